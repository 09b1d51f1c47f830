"""A whole evening with the game, as a player spends it: every menu entry is picked at least
once with the mouse on the menu bar, in an order that makes sense, and the board is read back
from the screen (pixel colours at the cells) and from the files the game writes."""

import os
import time
import unittest

from harness import (FL_CYAN, FL_DARK_YELLOW, FL_GRAY, FL_GREEN, FL_LIGHT3, FL_MAGENTA, Game,
                     GameTest, wait_for)

# A puzzle with a single solution, typed in later.
PUZZLE = "9.65..8............8.9.3...........2.6.3..5..813..9....3..6..98...1....7.5...7.26"
SOLUTION = "926541873345786219187923645574618932269374581813259764732465198698132457451897326"

GAME, LEVELS, SETTINGS, FUNCTIONS, UNIQUE, HELP = ("Game", "Difficulty", "Settings", "Functions",
                                                    "Unique Puzzle", "Help")


class Playthrough(GameTest):
    def colours(self, g, shot=None):
        """The background of every cell, as toolkit colour indices where they match one."""
        shot = shot or g.shot()
        known = {g.colour(i): i for i in (FL_CYAN, FL_DARK_YELLOW, FL_GRAY, FL_GREEN, FL_LIGHT3,
                                          FL_MAGENTA)}
        return [[known.get(g.cell_rgb(r, c, shot)) for c in range(9)] for r in range(9)]

    def count(self, grid, index):
        return sum(row.count(index) for row in grid)

    def user_cells(self, g):
        grid = self.colours(g)
        return [(r, c) for r in range(9) for c in range(9) if grid[r][c] == FL_LIGHT3]

    def pick_and_dismiss(self, g, title, index, what):
        before = g.visible_windows()
        g.pick(title, index)
        g.dismiss(before, what)

    def pick_and_answer(self, g, title, index, text):
        return g.answer(lambda: g.pick(title, index), text)

    def test_an_evening_with_the_game(self):
        with Game(prefs={"hassound": 0}) as g:
            work = g.workdir
            # ---- a new puzzle, pencil marks and the automatic settings ----
            self.pick_and_dismiss(g, GAME, 0, "the question before a new puzzle")
            self.assertEqual(g.title(), "Sudoku - Easy")
            empty = self.user_cells(g)
            self.assertEqual(len(empty), 31)
            g.click_cell(*empty[0])
            g.key("shift+1", "shift+2")
            g.pick(SETTINGS, 1)  # Auto hints update
            g.pick(SETTINGS, 2)  # Auto unique hints
            g.pick(SETTINGS, 3)  # Auto promote unique to values
            self.assertEqual(g.menu_marks(SETTINGS, 4), [False, True, True, True])
            g.pick(SETTINGS, 1)  # off again, and the two that need it with it
            self.assertEqual(g.menu_marks(SETTINGS, 4), [False, False, False, False])

            # ---- hints, unique hints and their promotion ----
            g.pick(FUNCTIONS, 5)  # Remove Hints
            g.click_cell(*empty[1])
            g.pick(FUNCTIONS, 1)  # Hint This cell
            g.pick(FUNCTIONS, 0)  # Hints
            g.pick(FUNCTIONS, 2)  # Update Hints from this cell (an empty one: nothing)
            g.pick(FUNCTIONS, 3)  # Show unique hints
            marked = self.count(self.colours(g), FL_CYAN)
            self.assertGreater(marked, 0)
            g.pick(FUNCTIONS, 4)  # Promote unique to values
            after = self.colours(g)
            self.assertEqual(self.count(after, FL_CYAN), 0)
            # Promoted cells stay user cells, unless the promotion solved an easy puzzle.
            self.assertIn((self.count(after, FL_LIGHT3), self.count(after, FL_GREEN)),
                          ((31, 0), (0, 81)))
            g.key("ctrl+z")  # the promotion, undone: the marks are back
            self.assertEqual(self.count(self.colours(g), FL_CYAN), marked)

            # ---- highlights, check, spoil and undo, solution, restart ----
            grid = self.colours(g)
            g.click_cell(*[(r, c) for r in range(9) for c in range(9) if grid[r][c] == FL_GRAY][0])
            g.pick(FUNCTIONS, 6)  # Show this value, from a given
            self.assertGreater(self.count(self.colours(g), FL_MAGENTA), 0)
            g.pick(FUNCTIONS, 7)  # Remove background colors
            self.assertEqual(self.count(self.colours(g), FL_MAGENTA), 0)
            self.assertEqual(self.count(self.colours(g), FL_CYAN), 0)
            g.pick(GAME, 1)  # Check Game
            spoilable = self.user_cells(g)
            g.pick(FUNCTIONS, 8)  # Help me: spoil a cell
            self.assertEqual(self.count(self.colours(g), FL_GREEN), 1)
            g.key("ctrl+z")  # undone
            self.assertEqual(self.count(self.colours(g), FL_GREEN), 0)
            self.assertEqual(self.user_cells(g), spoilable)
            g.pick(GAME, 3)  # Show solution
            self.assertEqual(self.count(self.colours(g), FL_DARK_YELLOW), 31)
            g.pick(GAME, 2)  # Restart Game
            self.assertEqual(self.count(self.colours(g), FL_LIGHT3), 31)
            self.assertEqual(self.count(self.colours(g), FL_GRAY), 50)

            # ---- the levels ----
            for index, title, givens in ((1, "Sudoku - Medium", 40), (2, "Sudoku - Hard", 30),
                                         (3, "Sudoku - Impossible", 20),
                                         (4, "Sudoku - User defined difficulty(28)", 28),
                                         (0, "Sudoku - Easy", 50)):
                g.pick(LEVELS, index)
                wait_for(lambda: g.title() == title, what=title)
                self.assertEqual(self.count(self.colours(g), FL_GRAY), givens, title)

            # ---- a puzzle of one's own: count it, promote and degrade a cell ----
            self.pick_and_answer(g, GAME, 4, PUZZLE)  # Input Puzzle
            givens = sum(ch != "." for ch in PUZZLE)
            self.assertEqual(g.title(), "Sudoku - !!Imported(%d)!!" % givens)
            self.pick_and_dismiss(g, UNIQUE, 0, "the count's result")  # Calculate
            self.assertIn("Solution [1] checks:", g.stdout())
            g.pick(UNIQUE, 3)  # Auto check number of solutions
            first = PUZZLE.index(".")
            g.click_cell(*divmod(first, 9))
            g.key(SOLUTION[first])
            self.pick_and_dismiss(g, UNIQUE, 1, "the count after promoting")  # Promote cell
            self.assertEqual(g.title(), "Sudoku - !!Imported(%d)!!" % (givens + 1))
            g.click_cell(0, 0)
            self.pick_and_dismiss(g, UNIQUE, 2, "the count after degrading")  # Degrade
            self.assertEqual(g.title(), "Sudoku - !!Imported(%d)!!" % givens)
            g.click_cell(0, 0)
            g.key("9")

            # ---- files ----
            game_file = os.path.join(work, "evening.su")
            self.assertEqual(self.pick_and_answer(g, GAME, 6, game_file), "save game")
            self.assertEqual(self.pick_and_answer(g, GAME, 5, os.path.join(work, "evening.sdk")),
                             "save puzzle")
            g.pick(GAME, 2)  # Restart, then load the game back
            self.assertEqual(self.pick_and_answer(g, GAME, 7, game_file), "load game")
            kinds = (("Printable Puzzle\n", 8), ("Printable Puzzle with strikethrough hints\n", 9),
                     ("Printable Game\n", 10))
            for first_line, index in kinds:
                name = os.path.join(work, "print-%d.txt" % index)
                self.pick_and_answer(g, GAME, index, name)
                with open(name) as f:
                    self.assertEqual(f.readline(), first_line)
            with open(game_file) as f:
                saved = f.read().splitlines()
            self.assertEqual(saved[1], "0,0:9")  # the degraded cell, filled in by the player

            # ---- sound, help, quit, and the game as it was at the next start ----
            g.pick(SETTINGS, 0)  # Has Sound on
            g.pick(SETTINGS, 0)  # and off
            windows = g.visible_windows()
            g.pick(HELP, 0)  # About Sudoku
            help_window = g.new_window(windows, "the help")
            self.assertEqual(g.title(help_window), "Sudoku Help")
            # No window manager places it: out of the way of the menu bar.
            g.xdotool("windowmove", "--sync", help_window, 700, 300, check=False)
            kept = self.colours(g)
            title = g.title()
            g.focus()
            g.pick(GAME, 11)  # Quit, with the help still open
            self.assertEqual(g.wait_exit(10), 0)
            g.start()
            self.assertEqual(g.title(), title)
            self.assertEqual(self.colours(g), kept)
            self.assertEqual(g.menu_marks(UNIQUE, 4)[3], True)
            g.quit()
            p = g.prefs()
            self.assertEqual((p["imported"], p["state0.0"], p["readonly0.0"]), (1, 9, 0))


if __name__ == "__main__":
    unittest.main()
