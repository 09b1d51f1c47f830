"""Ctrl+E through the real window: the next step shown, applied, taken back, and a whole
puzzle solved by following the explanations."""

import os
import time
import unittest

from harness import FL_GREEN, FL_LIGHT3, Game, GameTest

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
            for _ in range(120):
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

    def test_an_explained_x_wing_is_drawn_on_the_board(self):
        with Game(prefs={"hassound": 0}) as g:
            g.answer("ctrl+i", PUZZLE)
            # The 23rd step of this puzzle's path is its X-Wing (see sudoku-core explain).
            for _ in range(22):
                g.key("ctrl+e", "ctrl+e")
            g.key("ctrl+e")
            time.sleep(0.3)
            g.strip = 64  # the text's three lines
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
            # The board made room for the text: the window's size is unchanged.
            self.assertEqual(g.geometry()[2:], (480, 505))
            g.key("Escape")
            g.strip = 0
            self.assertEqual(g.cell_rgb(0, 3), g.colour(FL_LIGHT3))
            self.assertEqual(g.quit(), 0)


if __name__ == "__main__":
    unittest.main()
