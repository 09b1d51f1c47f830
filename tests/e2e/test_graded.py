"""Graded puzzles (sudoku.ini [user] Graded=1) as a player meets them: the next puzzle of the
level is ready, New Puzzle shows it at once, and it has exactly one solution."""

import subprocess
import time
import unittest

from harness import CORE, FL_GRAY, Game, GameTest, board_prefs, wait_for

INI = "[user]\nGraded=1\n"

# An Easy puzzle made ahead as the store keeps it ("seed count puzzle solution"), and an entry
# that is no puzzle: its givens have many solutions.
EASY = ("1000 0 21..7.5..584361.2.39.4..61.143.829..729...186..871.243.72..3.65.3.296471..1.5..92 "
        "216978534584361729397425618143682957729534186658719243972143865835296471461857392")
SOLVED = "976814532182653947435972681364798215719325468528146793653289174291437856847561329"
DAMAGED = "5 0 " + "." * 81 + " " + SOLVED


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
            g.dismiss(before, "the new-puzzle question")  # Return: "Start New Game"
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

    def test_puzzles_kept_from_the_last_evening_after_a_restored_game(self):
        # A game in progress comes back; the Easy puzzle made ahead last time is shown at once
        # by the first New Puzzle, and the damaged Medium one is made again.
        store = board_prefs("".join(d if i % 2 == 0 else "." for i, d in enumerate(SOLVED)),
                            solution=SOLVED)
        store.update(hassound=0, difficulty=0, graded0=EASY, graded1=DAMAGED)
        with Game(prefs=store, ini=INI) as g:
            before = g.visible_windows()
            g.key("ctrl+n")
            g.dismiss(before, "the new-puzzle question")
            time.sleep(0.3)
            self.assertEqual(g.visible_windows(), before)
            shot = g.shot()
            kept = EASY.split()
            shown = "".join(kept[3][9 * r + c] if g.cell_rgb(r, c, shot) == g.colour(FL_GRAY) else "."
                            for r in range(9) for c in range(9))
            self.assertEqual(shown, kept[2])
            wait_for(lambda: g.prefs().get("graded1", DAMAGED) != DAMAGED, timeout=60,
                     interval=0.2, what="the Medium puzzle made again")
            _, count, puzzle, solution = g.prefs()["graded1"].split()
            self.assertEqual(count, "0")
            self.assertTrue(all(p in (".", s) for p, s in zip(puzzle, solution)))
            out = subprocess.run([CORE, "count", puzzle], capture_output=True, text=True,
                                 timeout=60).stdout
            self.assertIn("solutions: 1\n", out)
            self.assertEqual(g.quit(), 0)

    def test_the_setting_off_leaves_the_store_as_it_was(self):
        with Game(prefs={"hassound": 0}, ini="[user]\nGraded=0\n") as g:
            time.sleep(1.5)
            self.assertEqual(g.quit(), 0)
            self.assertFalse([k for k in g.prefs() if k.startswith("graded")])

    def test_the_difficulty_menu_follows_the_setting(self):
        # Graded puzzles have the givens their grade needs: the four graded levels go by their
        # names alone, and the labels change whenever the setting is read again.
        def rows(g):
            g.open_menu("Difficulty")
            shot = g.shot()
            wx, wy, _, _ = g.geometry()
            strips = [tuple(shot.region(wx + 64, wy + g.menu_entry_y(i) - 8, 136, 16)) for i in range(5)]
            g.key("Escape")
            return strips

        with Game(prefs={"hassound": 0}, ini=INI) as g:
            wait_for(lambda: givens(g) > 16, what="the first graded puzzle")
            graded = rows(g)
            with open(g.workdir + "/sudoku.ini", "w") as f:
                f.write("[user]\nGraded=0\n")
            before = g.visible_windows()
            g.key("ctrl+n")
            g.dismiss(before, "the new-puzzle question")  # Return: "Start New Game"
            plain = rows(g)
            # "Easy" against "Easy(50)" and so on; "User defined(28)" in both.
            self.assertEqual([graded[i] != plain[i] for i in range(5)], [True] * 4 + [False])
            # The plain labels are wider: more dark pixels of text in each.
            for i in range(4):
                dark = [sum(1 for p in strip if sum(p) < 200) for strip in (graded[i], plain[i])]
                self.assertLess(dark[0], dark[1])
            self.assertEqual(g.quit(), 0)

        # Read at the start as well.
        with Game(prefs={"hassound": 0}, ini=INI) as g:
            self.assertEqual(rows(g)[:4], graded[:4])
            self.assertEqual(g.quit(), 0)


if __name__ == "__main__":
    unittest.main()
