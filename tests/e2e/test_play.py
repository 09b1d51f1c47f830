"""Playing: a generated puzzle, the solution, a solved board, conflicts and highlights."""

import unittest

from harness import (FL_DARK_YELLOW, FL_GRAY, FL_GREEN, FL_LIGHT3, FL_MAGENTA, FL_YELLOW, Game,
                     GameTest, board_prefs, wait_for)

SOLUTION = "976814532182653947435972681364798215719325468528146793653289174291437856847561329"


def colours(g, shot):
    return [[g.cell_rgb(r, c, shot) for c in range(9)] for r in range(9)]


class Play(GameTest):
    def test_new_player_gets_an_easy_puzzle_and_the_solution_turns_green(self):
        with Game(prefs={"hassound": 0}) as g:
            shot = g.shot()
            grid = colours(g, shot)
            flat = [c for row in grid for c in row]
            self.assertEqual(flat.count(g.colour(FL_GRAY)), 50)
            self.assertEqual(flat.count(g.colour(FL_LIGHT3)), 31)
            g.key("ctrl+s")
            flat = [c for row in colours(g, g.shot()) for c in row]
            self.assertEqual(flat.count(g.colour(FL_DARK_YELLOW)), 31)
            # The next click finds a full board that obeys the rules.
            g.click_cell(0, 0)
            flat = [c for row in colours(g, g.shot()) for c in row]
            self.assertEqual(flat, [g.colour(FL_GREEN)] * 81)
            g.quit()

    def test_the_last_digit_in_conflict_turns_yellow(self):
        values = SOLUTION[:80] + "."
        puzzle = SOLUTION[:40] + "." * 41
        with Game(prefs=dict(board_prefs(puzzle, values=values, solution=SOLUTION), hassound=0)) as g:
            g.click_cell(8, 8)
            g.key("8")  # 8 stands at (8, 0) and at (4, 8) already
            shot = g.shot()
            self.assertEqual(g.cell_rgb(8, 8, shot), g.colour(FL_YELLOW))
            self.assertEqual(g.cell_rgb(8, 0, shot), g.colour(FL_YELLOW))
            self.assertEqual(g.cell_rgb(4, 8, shot), g.colour(FL_YELLOW))
            self.assertEqual(g.cell_rgb(7, 7, shot), g.colour(FL_LIGHT3))
            g.key("9")
            self.assertEqual(g.cell_rgb(4, 4), g.colour(FL_GREEN))
            g.quit()

    def test_show_this_value_and_remove_background_colours(self):
        puzzle = SOLUTION[:40] + "." * 41
        with Game(prefs=dict(board_prefs(puzzle, solution=SOLUTION), hassound=0)) as g:
            g.click_cell(0, 0)  # a 9
            g.key("v")
            shot = g.shot()
            nines = [(r, c) for r in range(9) for c in range(9) if puzzle[9 * r + c] == "9"]
            magenta = [(r, c) for r in range(9) for c in range(9)
                       if g.cell_rgb(r, c, shot) == g.colour(FL_MAGENTA)]
            self.assertEqual(magenta, nines)
            g.key("space")
            shot = g.shot()
            for r in range(9):
                for c in range(9):
                    base = FL_GRAY if puzzle[9 * r + c] != "." else FL_LIGHT3
                    self.assertEqual(g.cell_rgb(r, c, shot), g.colour(base), (r, c))
            g.quit()


class Sound(GameTest):
    def test_generation_with_sound_and_a_new_puzzle_asked_for_meanwhile(self):
        # Sound is on by default; the virtual server has no audio device, so every tone is
        # the bell's 50 ms, and the givens appear row by row.
        with Game() as g:
            g.key("ctrl+n")  # refused while the puzzle is being revealed

            def grey_cells():
                flat = [c for row in colours(g, g.shot()) for c in row]
                return flat.count(g.colour(FL_GRAY))

            first = grey_cells()
            self.assertLess(first, 50, "the reveal should still be running")
            wait_for(lambda: grey_cells() == 50, timeout=60, what="50 givens")
            self.assertEqual(g.quit(), 0)
            p = g.prefs()
            self.assertEqual(sum(p["readonly%d.%d" % (r, c)] for r in range(9) for c in range(9)), 50)


if __name__ == "__main__":
    unittest.main()
