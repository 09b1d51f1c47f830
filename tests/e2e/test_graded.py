"""Graded puzzles (sudoku.ini [user] Graded=1) as a player meets them: the next puzzle of the
level is ready, New Puzzle shows it at once, and it has exactly one solution."""

import time
import unittest

from harness import FL_GRAY, Game, GameTest, wait_for

INI = "[user]\nGraded=1\n"


def givens(g):
    shot = g.shot()
    return sum(1 for r in range(9) for c in range(9) if g.cell_rgb(r, c, shot) == g.colour(FL_GRAY))


class Graded(GameTest):
    def test_new_puzzle_at_hard_is_ready_and_has_one_solution(self):
        with Game(prefs={"hassound": 0, "difficulty": 2}, ini=INI) as g:
            self.assertEqual(g.title(), "Sudoku - Hard")
            # The first puzzle is made at the start (none was made ahead yet).
            wait_for(lambda: givens(g) > 16, what="the first graded puzzle")
            # The next Hard puzzle is made while the player plays, and kept in the store.
            wait_for(lambda: "graded2" in g.prefs(), timeout=60, interval=0.2,
                     what="the next Hard puzzle in the store")
            prepared = g.prefs()["graded2"].split()
            before = g.visible_windows()
            started = time.monotonic()
            g.key("ctrl+n")
            question = g.new_window(before, "the new-puzzle question")
            g.xdotool("windowfocus", "--sync", question, check=False)
            g.xdotool("key", "Return")  # Start New Game
            g.wait_closed(question)
            # No progress window: the puzzle shows at once.
            time.sleep(0.3)
            self.assertEqual(g.visible_windows(), before)
            self.assertLess(time.monotonic() - started, 3.0)
            shot = g.shot()
            shown = "".join(prepared[3][9 * r + c] if g.cell_rgb(r, c, shot) == g.colour(FL_GRAY) else "."
                            for r in range(9) for c in range(9))
            self.assertEqual(shown, prepared[2])
            self.assertEqual(g.title(), "Sudoku - Hard")
            # Counted through the menu: one solution.
            before = g.visible_windows()
            g.pick("Unique Puzzle", 0)
            g.dismiss(before, "the count's result")
            out = g.stdout()
            self.assertIn("Solution [1]", out)
            self.assertNotIn("Solution [2]", out)
            self.assertEqual(g.quit(), 0)

    def test_the_setting_off_leaves_the_store_as_it_was(self):
        with Game(prefs={"hassound": 0}, ini="[user]\nGraded=0\n") as g:
            time.sleep(1.5)
            self.assertEqual(g.quit(), 0)
            self.assertFalse([k for k in g.prefs() if k.startswith("graded")])


if __name__ == "__main__":
    unittest.main()
