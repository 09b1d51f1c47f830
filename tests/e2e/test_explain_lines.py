"""A chain's lines as Ctrl+E draws them, read back pixel by pixel: clear of the digits they
join, arrowheads beside the digits, links two branches share showing both colours, and links
within a cell drawn long enough to tell solid from dashed."""

import os
import time
import unittest

from harness import Game, GameTest

# Rated 7.x (see sudoku-core explain): its 7th step is an Alternating Inference Chain, its 11th
# a Unit Forcing Chain from the 5s of column 3. Their links, as (row, column, digit) from and
# to, 0-based, by branch; and the candidates each cell of the step shows.
PUZZLE = "074000280900020005000040000000705000300000001080030090060000050002000600103608402"
CHAIN_STEP = 7
CHAIN = {0: [((0, 0, 5), (0, 0, 6)), ((0, 0, 6), (1, 2, 6)), ((1, 2, 6), (1, 5, 6)), ((1, 5, 6), (1, 5, 7)),
             ((1, 5, 7), (1, 6, 7)), ((1, 6, 7), (5, 6, 7)), ((5, 6, 7), (5, 6, 5))]}
CHAIN_SHOWN = {(0, 0): "56", (1, 2): "168", (1, 5): "367", (1, 6): "137", (5, 6): "57"}
FORCING_STEP = 11
FORCING = {0: [((2, 2, 5), (0, 0, 6)), ((0, 0, 6), (1, 5, 6)), ((1, 5, 6), (1, 5, 3))],
           1: [((4, 2, 5), (4, 6, 7)), ((4, 6, 7), (1, 5, 7)), ((1, 5, 7), (1, 5, 3))],
           2: [((5, 2, 5), (5, 6, 7)), ((5, 6, 7), (1, 5, 7)), ((1, 5, 7), (1, 5, 3))]}
FORCING_SHOWN = {(0, 0): "56", (1, 5): "367", (2, 2): "1568", (4, 2): "579", (4, 6): "578", (5, 2): "1567",
                 (5, 6): "57"}

BLUE, GREEN, CRIMSON, TEAL = (0, 70, 170), (0, 120, 40), (190, 0, 90), (0, 120, 120)


def paler(c):
    """A nested branch's colour: the branch's, most of the way to white."""
    return tuple(int(v * 0.6 + 255 * 0.4) for v in c)


LINE_COLOURS = {BLUE, GREEN, CRIMSON, TEAL} | {paler(c) for c in (BLUE, GREEN, CRIMSON, TEAL)}


class Board:
    """A shot of the board read at the natural scale: 50-pixel cells whose candidates sit in
    13-pixel places 5 pixels in from the cell's edge, as on a telephone keypad."""

    def __init__(self, g, shot):
        self.g, self.shot = g, shot
        self.wx, self.wy, _, _ = g.shot_geometry(shot)

    def rgb(self, x, y):
        return self.shot.rgb(self.wx + x, self.wy + y)

    def place(self, row, col, digit):
        """The top left corner of a candidate's place, in the window."""
        return self.g.cell_point(row, col, 5 + 13 * ((digit - 1) % 3), 5 + 13 * ((digit - 1) // 3),
                                 geometry=self.g.shot_geometry(self.shot))

    def glyph(self, row, col, digit):
        """The box (left, top, right, bottom; right and bottom outside) of the digit drawn in
        a candidate's place: its pixels that are neither the place's background nor a line's."""
        x0, y0 = self.place(row, col, digit)
        pixels = {(x, y): self.rgb(x, y) for x in range(x0, x0 + 13) for y in range(y0, y0 + 13)}
        counts = {}
        for p in pixels.values():
            counts[p] = counts.get(p, 0) + 1
        background = max(counts, key=counts.get)
        ink = [(x, y) for (x, y), p in pixels.items()
               if p not in LINE_COLOURS and sum(abs(a - b) for a, b in zip(p, background)) > 60]
        assert ink, (row, col, digit)
        return (min(x for x, _ in ink), min(y for _, y in ink), max(x for x, _ in ink) + 1,
                max(y for _, y in ink) + 1)

    def colours(self, box):
        left, top, right, bottom = box
        return {self.rgb(x, y) for x in range(left, right) for y in range(top, bottom)}

    def count(self, box, colour):
        left, top, right, bottom = box
        return sum(1 for x in range(left, right) for y in range(top, bottom) if self.rgb(x, y) == colour)

    def pieces(self, box, colour):
        """How many separate pieces (touching at an edge or a corner) `colour` makes in the box."""
        left, top, right, bottom = box
        todo = {(x, y) for x in range(left, right) for y in range(top, bottom) if self.rgb(x, y) == colour}
        count = 0
        while todo:
            count += 1
            stack = [todo.pop()]
            while stack:
                x, y = stack.pop()
                for n in ((x + i, y + j) for i in (-1, 0, 1) for j in (-1, 0, 1)):
                    if n in todo:
                        todo.remove(n)
                        stack.append(n)
        return count


def grown(box, by):
    left, top, right, bottom = box
    return left - by, top - by, right + by, bottom + by


def open_step(g, step):
    """The board as the game draws the explanation of the puzzle's `step`th step."""
    g.answer("ctrl+i", PUZZLE)
    for _ in range(step - 1):
        g.key("ctrl+e", "ctrl+e")
    g.key("ctrl+e")
    time.sleep(0.3)
    g.strip = 96
    shot = g.shot()
    if os.environ.get("SUDOKU_E2E_SHOTS"):
        shot.save_png(os.path.join(os.environ["SUDOKU_E2E_SHOTS"], "chain-step-%d.png" % step), g.geometry())
    return Board(g, shot)


class ExplainLines(GameTest):
    def assert_clear_of_digits(self, board, links, shown, passed=frozenset()):
        """No line ends or puts its arrowhead over a digit that a link joins (but those in
        `passed`, which a straight line crosses on its way), each arrowhead lies just beyond
        the digit it leads to, and near it no other digit of its cell has a line's colour.
        Returns the digits' boxes."""
        glyphs = {(r, c, int(d)): board.glyph(r, c, int(d)) for (r, c), ds in shown.items() for d in ds}
        for colour, branch in zip((BLUE, GREEN, CRIMSON, TEAL), links.values()):
            for start, end in branch:
                for digit in {start, end} - passed:
                    self.assertFalse(board.colours(glyphs[digit]) & LINE_COLOURS, digit)
                self.assertIn(colour, board.colours(grown(glyphs[end], 4)), (start, end))
        for start, end in (link for branch in links.values() for link in branch):
            r, c, digit = end
            near = grown(glyphs[end], 9)
            for d in shown[(r, c)]:
                left, top, right, bottom = glyphs[(r, c, int(d))]
                part = (max(left, near[0]), max(top, near[1]), min(right, near[2]), min(bottom, near[3]))
                if int(d) != digit and part[0] < part[2] and part[1] < part[3]:
                    self.assertFalse(board.colours(part) & LINE_COLOURS, (end, d))
        return glyphs

    def test_a_chain_is_drawn_so_that_it_can_be_followed(self):
        with Game(prefs={"hassound": 0}) as g:
            board = open_step(g, CHAIN_STEP)
            glyphs = self.assert_clear_of_digits(board, CHAIN, CHAIN_SHOWN)
            # r1c1's 5 to its 6, strong: one unbroken curve above the two digits, long enough
            # to see.
            five, six = glyphs[(0, 0, 5)], glyphs[(0, 0, 6)]
            cell_x, cell_y = g.cell_point(0, 0, 0, 0, geometry=g.shot_geometry(board.shot))
            above = (cell_x - 2, cell_y - 10, cell_x + 52, min(five[1], six[1]))
            self.assertEqual(board.pieces(above, BLUE), 1)
            self.assertGreater(board.count(above, BLUE), 2 * 20)
            self.assertEqual(g.quit(), 0)

    def test_a_forcing_chain_is_drawn_so_that_it_can_be_followed(self):
        with Game(prefs={"hassound": 0}) as g:
            board = open_step(g, FORCING_STEP)
            # The line from r6c7 up column 7 to r2c6 passes over r5c7's 7 on its way.
            glyphs = self.assert_clear_of_digits(board, FORCING, FORCING_SHOWN, passed={(4, 6, 7)})
            # r2c6's 7 to its 3 is a link of two branches: on the curve from the one up to the
            # other both their colours show.
            three, seven = glyphs[(1, 5, 3)], glyphs[(1, 5, 7)]
            cell_x, cell_y = g.cell_point(1, 5, 0, 0, geometry=g.shot_geometry(board.shot))
            self.assertLessEqual({GREEN, CRIMSON}, board.colours((cell_x + 1, cell_y + 1, three[0], seven[1])))
            # r2c6's 6 to its 3, weak: a curve of several dashes beside them.
            six = glyphs[(1, 5, 6)]
            beside = (max(three[2], six[2]), three[1] - 4, cell_x + 62, six[3] + 4)
            self.assertGreaterEqual(board.pieces(beside, BLUE), 3)
            self.assertEqual(g.quit(), 0)


if __name__ == "__main__":
    unittest.main()
