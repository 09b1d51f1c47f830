"""Ctrl+G through the real window: a nudge tints where to look and says so under the board, a
second names the technique, Ctrl+E then shows the whole step, and a puzzle solved after a
nudge is no best time."""

import unittest

from harness import Game, GameTest, board_prefs, wait_for

PUZZLE = "100070009026100050008002000500010800030906070001030006000400900010007460200060005"
SOLUTION = "143578629926143758758692314567214893432986571891735246685421937319857462274369185"
# Every value but r1c2, r1c3 and r1c4 (4, 3 and 5): the next step is the Full House of
# column 2, in r1c2.
VALUES = SOLUTION[:1] + "..." + SOLUTION[4:]
CLOCK = "[user]\nClock=1\n"
PALE, BLUE, ORANGE = (224, 236, 255), (186, 214, 255), (255, 206, 150)


class Nudge(GameTest):
    def test_two_nudges_then_ctrl_e_and_the_solve_is_no_best(self):
        prefs = dict(board_prefs(PUZZLE, values=VALUES, solution=SOLUTION), hassound=0)
        prefs["best.plain.0"] = 3600
        with Game(prefs=prefs, ini=CLOCK) as g:
            plain = g.cell_rgb(0, 1)
            g.key("ctrl+g")
            # The search runs on a thread: the strip is there once the window has grown.
            wait_for(lambda: g.geometry()[3] == 505 + 96, timeout=30, what="the strip")
            g.strip = 96
            x, y, w, h = g.geometry()

            def strip(shot):
                return shot.region(x, y + h - 96, w - 20, 50)

            wait_for(lambda: g.cell_rgb(8, 1) == PALE, what="column 2 tinted")
            where = g.shot()
            g.keep(where, "nudge-where.png")
            # Column 2 in the pale tint, its empty cell too; nothing else, and no value shown.
            for r in range(9):
                self.assertEqual(g.cell_rgb(r, 1, where), PALE, r)
            for r, c in ((0, 0), (0, 2), (0, 3), (8, 8)):
                self.assertNotIn(g.cell_rgb(r, c, where), (PALE, BLUE, ORANGE), (r, c))

            # Again: the technique is named, the strip's sentence changes, the tint stays.
            g.key("ctrl+g")
            wait_for(lambda: strip(g.shot()) != strip(where), what="the technique named")
            what = g.shot()
            g.keep(what, "nudge-what.png")
            self.assertEqual(g.cell_rgb(0, 1, what), PALE)
            self.assertEqual(g.geometry()[2:], (480, 505 + 96))

            # Ctrl+E: the whole step, the cell it fills in its orange; nothing is filled yet.
            g.key("ctrl+e")
            wait_for(lambda: g.cell_rgb(0, 1) == ORANGE, what="the whole step")
            whole = g.shot()
            g.keep(whole, "nudge-all.png")
            self.assertNotEqual(strip(whole), strip(what))
            g.key("Escape")
            g.strip = 0
            wait_for(lambda: g.geometry()[3] == 505, what="the strip to go")
            self.assertEqual(g.cell_rgb(0, 1), plain)

            # The player fills the three cells: solved, and the nudge was help, so no best.
            for col in (1, 2, 3):
                g.click_cell(0, col)
                g.key(SOLUTION[col])
            wait_for(lambda: "solved" in g.title(), timeout=10, what="the solve in the title")
            self.assertRegex(g.title(), r"^Sudoku - Easy - solved in 0:\d\d$")
            self.assertEqual(g.quit(), 0)
            self.assertEqual(g.prefs()["best.plain.0"], 3600)
            self.assertEqual(g.prefs()["clock.aided"], 1)


if __name__ == "__main__":
    unittest.main()
