"""Ctrl+E through the real window: the next step shown, applied, taken back, and a whole
puzzle solved by following the explanations."""

import os
import time
import unittest

from harness import FL_GREEN, FL_LIGHT3, Game, GameTest, board_prefs, wait_for

# Rated 3.2: an X-Wing is the hardest step.
PUZZLE = "9...5...6.6.2...3...83..4.....5.271.1...3...8.839.1.....1..56...5...6.4.4...2...5"
SOLUTION = "934157826765248931218369457649582713127634598583971264371495682852716349496823175"


class Explain(GameTest):
    def test_following_the_explanations_solves_a_puzzle(self):
        with Game(prefs={"hassound": 0}) as g:
            g.answer("ctrl+i", PUZZLE)
            # The first step shown changes nothing; Escape takes it away.
            g.key("ctrl+e")
            g.key("Escape")
            g.key("ctrl+z")  # nothing to undo: the import started a new history
            g.key("ctrl+e", "ctrl+e")
            g.key("ctrl+z")  # the applied step taken back in one move
            g.focus()
            # A second Ctrl+E typed while a long search still runs is refused, as any key is
            # then: on a busy machine some pairs do nothing, so there are pairs to spare.
            for _ in range(300):
                g.xdotool("key", "--clearmodifiers", "ctrl+e", "ctrl+e")
                if g.cell_rgb(8, 8) == g.colour(FL_GREEN):
                    break
            time.sleep(0.3)
            shot = g.shot()
            self.assertTrue(all(g.cell_rgb(r, c, shot) == g.colour(FL_GREEN)
                                for r in range(9) for c in range(9)))
            self.assertEqual(g.quit(), 0)
            p = g.prefs()
            board = "".join(str(p["state%d.%d" % (r, c)]) for r in range(9) for c in range(9))
            self.assertEqual(board, SOLUTION)

    # The strip under the board is 96 pixels high; while it shows, the window is that much
    # taller and the board where it was: the harness is told (g.strip).

    def test_an_explained_x_wing_is_drawn_on_the_board_which_holds_still(self):
        with Game(prefs={"hassound": 0}) as g:
            g.answer("ctrl+i", PUZZLE)
            # The 23rd step of this puzzle's path is its X-Wing (see sudoku-core explain).
            for _ in range(22):
                g.key("ctrl+e", "ctrl+e")
            before = g.shot()
            g.key("ctrl+e")
            time.sleep(0.3)
            g.strip = 96  # the strip of text under the board
            shot = g.shot()
            if os.environ.get("SUDOKU_E2E_SHOTS"):
                shot.save_png(os.path.join(os.environ["SUDOKU_E2E_SHOTS"], "x-wing.png"),
                              g.geometry())
            # Rows 1 and 9 and columns 4 and 7 in the pale tint, the four corners in the
            # step's own blue, the cells that lose a candidate in its orange.
            pale, blue, orange = (224, 236, 255), (186, 214, 255), (255, 206, 150)
            for r, c in ((0, 3), (0, 6), (8, 3), (8, 6)):
                self.assertEqual(g.cell_rgb(r, c, shot), blue, (r, c))
            for r, c in ((1, 6), (7, 3)):
                self.assertEqual(g.cell_rgb(r, c, shot), orange, (r, c))
            self.assertEqual(g.cell_rgb(4, 3, shot), pale)
            # The board holds still: the window grew for the text below it, and the board's
            # frame is where it was, pixel for pixel.
            x, y, w, h = g.geometry()
            self.assertEqual((w, h), (480, 505 + 96))
            frame = [(0, 0), (479, 0), (0, 479), (479, 479), (160, 240), (320, 240), (240, 160), (240, 320)]
            for fx, fy in frame:
                self.assertEqual(before.rgb(x + fx, y + 25 + fy), shot.rgb(x + fx, y + 25 + fy), (fx, fy))
            # The next explanation, and dismissing it, keep it there; the window goes back.
            g.key("ctrl+e", "ctrl+e")
            self.assertEqual(g.geometry()[2:], (480, 505 + 96))
            g.key("Escape")
            g.strip = 0
            self.assertEqual(g.geometry()[2:], (480, 505))
            self.assertEqual(g.cell_rgb(0, 3), g.colour(FL_LIGHT3))
            self.assertEqual(g.quit(), 0)
            # The size kept is the one the player chose.
            self.assertEqual(g.prefs()["height"], 505)

    def test_a_board_without_room_below_makes_room_once_while_the_player_explains(self):
        def frame(g, shot):
            """A column of pixels just inside the board's left edge, where only the board's
            place and size show: no cell reaches there."""
            wx, wy, _, h = g.geometry()
            left, _, _ = g.board_box()
            return shot.region(wx + left + 2, wy + 25, 1, h - 25 - g.strip)

        # The window fills the screen: the strip cannot go below it.
        prefs = {"hassound": 0, "x": 0, "y": 0, "width": 1280, "height": 1024}
        with Game(prefs=prefs) as g:
            g.answer("ctrl+i", PUZZLE)
            whole = frame(g, g.shot())
            g.key("ctrl+e")
            g.strip = 96
            made = frame(g, g.shot())
            self.assertNotEqual(made, whole[:len(made)])  # the board made room
            # Carrying the step out, the next step, and the next: the board stays put.
            for keys in (("ctrl+e",), ("ctrl+e",), ("ctrl+e", "ctrl+e")):
                g.key(*keys)
                self.assertEqual(frame(g, g.shot()), made, keys)
            self.assertEqual(g.geometry()[2:], (1280, 1024))
            g.key("Escape")
            g.strip = 0
            self.assertEqual(frame(g, g.shot()), whole)
            self.assertEqual(g.geometry()[2:], (1280, 1024))
            self.assertEqual(g.quit(), 0)
            self.assertEqual((g.prefs()["width"], g.prefs()["height"]), (1280, 1024))

    def test_a_size_the_player_gives_while_the_strip_shows_is_kept(self):
        with Game(prefs={"hassound": 0}) as g:
            g.answer("ctrl+i", PUZZLE)
            # The window grew for the strip, then the player made it fill the screen: when the
            # strip goes its room goes to the board, and the window keeps the player's size.
            g.key("ctrl+e")
            self.assertEqual(g.geometry()[2:], (480, 505 + 96))
            g.xdotool("windowmove", "--sync", g.window, 0, 0)
            g.xdotool("windowsize", "--sync", g.window, 1280, 1024)
            g.wait_idle()
            g.key("Escape")
            self.assertEqual(g.geometry()[2:], (1280, 1024))
            # Back to the smallest size while the strip shows: never below it afterwards.
            g.xdotool("windowsize", "--sync", g.window, 480, 400)
            g.wait_idle()
            g.key("ctrl+e")
            g.xdotool("windowsize", "--sync", g.window, 480, 505)
            g.wait_idle()
            g.key("Escape")
            self.assertEqual(g.geometry()[2:], (480, 505))
            self.assertEqual(g.quit(), 0)
            self.assertEqual((g.prefs()["width"], g.prefs()["height"]), (480, 505))

    def test_the_grade_line_comes_in_under_the_players_scroll(self):
        # One of the hardest puzzles, 50 steps into its path, with its candidates as the
        # player's marks: the next step is an almost locked set, whose sentence (371
        # characters, not summarised as a chain's is) fills more than a strip, and grading the
        # puzzle takes a second or more.
        puzzle = "..6.....48..9...3..2....1.....8.9.1....7.5...7...3..5...2...6..5....8.7..4......1"
        values = "." * 55 + "8" + "." * 6 + "5" + "." * 11 + "7" + "." * 6
        marks = ("19 3579 1235 58 1237 5789 28 157 14 126 12467 257 267 349 359 3456 578 3467 689 "
                 "6789 246 356 35 246 2347 2367 24 1369 1389 126 23489 4689 23689 169 1489 1246 "
                 "1246 249 2689 139 134 79 137 49 1369 19 1246 1246 2349 239 36 25 59 236 38 289").split()
        empty = [divmod(i, 9) for i in range(81) if puzzle[i] == "." and values[i] == "."]
        hints = {cell: [int(d) for d in m] for cell, m in zip(empty, marks)}
        with Game(prefs=dict(board_prefs(puzzle, values=values, hints=hints), hassound=0)) as g:
            g.key("ctrl+e")
            # The search for a nested chain can take longer than a key's wait: the strip is
            # there once the window has grown for it.
            wait_for(lambda: g.geometry()[3] == 505 + 96, what="the strip")
            g.strip = 96
            x, y, w, h = g.geometry()

            def text(shot):
                """The strip's first lines: the grade line may add one at its end."""
                return shot.region(x, y + h - 96, w - 20, 50)

            top = g.shot()
            g.key("Next", "Next")  # Page Down, twice
            read = g.shot()
            self.assertNotEqual(text(read), text(top))
            # The grade takes the place of "being worked out" when the game has finished
            # working it out: the game's clock stops running.
            def busy():
                with open("/proc/%d/stat" % g.proc.pid) as f:
                    fields = f.read().rsplit(")", 1)[1].split()
                return int(fields[11]) + int(fields[12])

            spent = [busy()]

            def idle():
                time.sleep(0.5)
                spent.append(busy())
                return spent[-1] == spent[-2]

            wait_for(idle, timeout=120, what="the grade to be worked out")
            self.assertEqual(text(g.shot()), text(read))
            self.assertEqual(g.quit(), 0)

    def test_a_mistake_in_the_marks_is_shown_over_them_and_mended(self):
        with Game(prefs={"hassound": 0}) as g:
            g.answer("ctrl+i", PUZZLE)
            # r1c2 needs 3; the player's marks there are 1 and 2.
            g.click_cell(0, 1)
            g.key("shift+1", "shift+2")
            marks = g.cell_pixels(0, 1, g.shot(), 5, 5, 40, 15)
            g.key("ctrl+e")
            time.sleep(0.3)
            g.strip = 96
            shot = g.shot()
            self.assertEqual(g.cell_rgb(0, 1, shot), (255, 160, 160))
            # The marks still drawn: red pixels where the 1 and the 2 sit.
            red = [p for p in g.cell_pixels(0, 1, shot, 5, 5, 40, 15) if p[0] > 150 and p[1] < 100 and p[2] < 100]
            self.assertGreater(len(red), 10)
            self.assertGreater(len([p for p in marks if p[0] > 150 and p[1] < 100]), 10)
            # Ctrl+E again mends them (the strip stays for the next Ctrl+E), Ctrl+Z takes it
            # back and ends explaining.
            g.key("ctrl+e")
            self.assertEqual(g.geometry()[2:], (480, 505 + 96))
            g.key("ctrl+z")
            g.strip = 0
            self.assertEqual(g.geometry()[2:], (480, 505))
            g.key("ctrl+y")
            self.assertEqual(g.quit(), 0)
            # Every candidate its row, column and box allow: 1, 2, 3, 4 and 7.
            p = g.prefs()
            self.assertEqual([p["test%d0.1" % d] for d in range(1, 10)], [1, 2, 3, 4, 0, 0, 7, 0, 0])

    def test_a_wrong_value_is_cleared_by_ctrl_e_twice_and_ctrl_z_brings_it_back(self):
        def inked(g):
            """Dark pixels of a digit in the middle of r1c2."""
            return sum(1 for p in g.cell_pixels(0, 1, g.shot(), 15, 10, 20, 30) if sum(p) < 200)

        with Game(prefs={"hassound": 0}) as g:
            g.answer("ctrl+i", PUZZLE)
            g.click_cell(0, 1)
            g.key("2")  # r1c2 needs 3
            self.assertGreater(inked(g), 20)
            g.key("ctrl+e", "ctrl+e")
            g.strip = 96  # the strip stays for the next Ctrl+E
            self.assertEqual(inked(g), 0)
            g.key("ctrl+z")  # another key: the strip goes, and the move is taken back
            g.strip = 0
            self.assertGreater(inked(g), 20)
            self.assertEqual(g.quit(), 0)
            self.assertEqual(g.prefs()["state0.1"], 2)

    def test_a_chain_is_drawn_across_the_board_and_a_single_is_not(self):
        # Rated 7.2: its first step is a Hidden Single, its 19th an Alternating Inference Chain
        # from r5c3 across the box border to r5c6 (see sudoku-core explain).
        puzzle = "....318...7..9....28.......6..4..7..5.......2..3..6..1.......96....7..5...294...."

        def gaps(g, shot):
            """The pixels between the boxes: frames that no cell covers, where only a line can
            change anything."""
            wx, wy, _, _ = g.geometry()
            left, top, _ = g.board_box()
            strips = []
            for edge in (155, 315):
                strips += shot.region(wx + left + edge, wy + top, 10, 480)
                strips += shot.region(wx + left, wy + top + edge, 480, 10)
            return strips

        def changed(before, after):
            return sum(1 for a, b in zip(before, after) if a != b)

        with Game(prefs={"hassound": 0}) as g:
            g.answer("ctrl+i", puzzle)
            before = gaps(g, g.shot())
            g.key("ctrl+e")
            time.sleep(0.3)
            g.strip = 96
            self.assertEqual(changed(before, gaps(g, g.shot())), 0)  # a single: no line
            g.key("Escape")
            g.strip = 0
            for _ in range(18):
                g.key("ctrl+e", "ctrl+e")
            g.strip = 96  # it stays from one Ctrl+E to the next
            before = gaps(g, g.shot())
            g.key("ctrl+e")
            time.sleep(0.3)
            g.strip = 96
            shot = g.shot()
            if os.environ.get("SUDOKU_E2E_SHOTS"):
                shot.save_png(os.path.join(os.environ["SUDOKU_E2E_SHOTS"], "chain.png"), g.geometry())
            self.assertGreater(changed(before, gaps(g, shot)), 10)
            # The chain ends "r4c3 is not 9 and r4c3 is 8": its 8 in the orange of a candidate
            # taken as true, its 9 in the violet of one taken as false (keypad places: 8 at the
            # bottom middle, 9 at the bottom right).
            orange, violet = (200, 80, 0), (120, 40, 220)
            eight = g.cell_pixels(3, 2, shot, 18, 31, 13, 13)
            nine = g.cell_pixels(3, 2, shot, 31, 31, 13, 13)
            self.assertIn(orange, eight)
            self.assertNotIn(violet, eight)
            self.assertIn(violet, nine)
            self.assertNotIn(orange, nine)
            self.assertEqual(g.quit(), 0)


if __name__ == "__main__":
    unittest.main()
