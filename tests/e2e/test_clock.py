"""The game's running time (sudoku.ini [user] Clock=1) as the player sees it: in the title,
held by Pause and by a hidden window, kept across a restart, and the best time told when the
board is solved."""

import re
import time
import unittest

from harness import FL_LIGHT3, Game, GameTest, board_prefs, wait_for

PUZZLE = "9...5...6.6.2...3...83..4.....5.271.1...3...8.839.1.....1..56...5...6.4.4...2...5"
SOLUTION = "934157826765248931218369457649582713127634598583971264371495682852716349496823175"
CLOCK = "[user]\nClock=1\n"


def seconds(title):
    """The time the title shows, in seconds."""
    m = re.match(r"^Sudoku - Easy - (\d+):(\d\d)$", title)
    if not m:
        raise AssertionError("no running time in the title: " + title)
    return int(m.group(1)) * 60 + int(m.group(2))


class Clock(GameTest):
    def test_the_time_runs_in_the_title_stops_when_held_and_goes_on_after_a_restart(self):
        with Game(prefs=dict(board_prefs(PUZZLE, solution=SOLUTION), hassound=0), ini=CLOCK) as g:
            wait_for(lambda: seconds(g.title()) >= 2, timeout=10, what="the title to count two seconds")
            # Pause: the board is covered and the time stands; a key goes on and does nothing
            # else (the 5 typed into the selected empty cell is not placed).
            g.click_cell(0, 1)
            g.key("Pause")
            shot = g.shot()
            cover = g.cell_rgb(4, 4, shot)
            self.assertEqual(g.cell_rgb(0, 1, shot), cover)
            self.assertNotEqual(cover, g.colour(FL_LIGHT3))
            held = seconds(g.title())
            time.sleep(2.2)
            self.assertEqual(seconds(g.title()), held)
            g.key("5")
            self.assertEqual(g.cell_rgb(0, 1), g.colour(FL_LIGHT3))
            wait_for(lambda: seconds(g.title()) > held, timeout=5, what="the time to go on")
            # Ctrl+Space pauses too, and a click goes on.
            g.key("ctrl+space")
            self.assertEqual(g.cell_rgb(0, 1), cover)
            g.click_cell(4, 4)
            self.assertEqual(g.cell_rgb(0, 1), g.colour(FL_LIGHT3))
            # A hidden window holds it.
            g.xdotool("windowunmap", "--sync", g.window)
            hidden = seconds(g.title())
            time.sleep(2.2)
            self.assertLessEqual(seconds(g.title()), hidden + 1)
            g.xdotool("windowmap", "--sync", g.window)
            g.wait_idle(0.5)
            at_quit = seconds(g.title())
            self.assertEqual(g.quit(), 0)
            self.assertEqual(g.stdout().count("5"), 0)
            # The next start goes on from where it was.
            g.start()
            self.assertGreaterEqual(seconds(g.title()), at_quit)
            self.assertLessEqual(seconds(g.title()), at_quit + 2)
            self.assertIsNone(g.prefs().get("state0.1") or None)
            self.assertEqual(g.quit(), 0)

    def test_a_solve_without_help_is_told_against_the_best(self):
        values = SOLUTION[:80] + "."
        prefs = dict(board_prefs(PUZZLE, values=values, solution=SOLUTION), hassound=0)
        prefs["best.plain.0"] = 3600
        with Game(prefs=prefs, ini=CLOCK) as g:
            g.click_cell(8, 8)
            g.key(SOLUTION[80])
            wait_for(lambda: "solved" in g.title(), timeout=10, what="the solve in the title")
            self.assertRegex(g.title(), r"^Sudoku - Easy - solved in 0:0\d, new best$")
            self.assertEqual(g.quit(), 0)
            self.assertLess(g.prefs()["best.plain.0"], 3600)

    def test_without_the_setting_the_title_is_the_designs(self):
        with Game(prefs=dict(board_prefs(PUZZLE, solution=SOLUTION), hassound=0)) as g:
            time.sleep(1.5)
            self.assertEqual(g.title(), "Sudoku - Easy")
            g.key("Pause", "ctrl+space")
            self.assertEqual(g.cell_rgb(0, 1), g.colour(FL_LIGHT3))
            self.assertEqual(g.quit(), 0)
            self.assertNotIn("clock.elapsed", g.prefs())


if __name__ == "__main__":
    unittest.main()
