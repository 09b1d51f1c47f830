"""A whole evening with the game, as a player spends it: every menu entry is picked at least
once with the mouse on the menu bar, in an order that makes sense, and the board is read back
from the screen (pixel colours at the cells) and from the files the game writes.

Nothing is read on a guess of how long the game takes: each reading waits until the screen
shows what the last input asked for and holds still, or until a deadline."""

import os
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

    def settled(self, g, ready, what, timeout=10):
        """The board's colours once `ready(grid)` holds and two readings a moment apart agree:
        the game has drawn what it was asked to, all of it."""
        last = [None]

        def check():
            grid = self.colours(g)
            done = grid == last[0] and ready(grid)
            last[0] = grid
            return grid if done else None
        try:
            return wait_for(check, timeout=timeout, interval=0.05, what=what)
        except AssertionError:
            raise AssertionError("timed out waiting for %s; the board last read (toolkit colours):\n%s"
                                 % (what, "\n".join(" ".join("%4s" % c for c in row) for row in last[0])))

    @staticmethod
    def drawn(grid):
        """Every cell shows one of the colours the game gives cells."""
        return None not in sum(grid, [])

    def counted(self, g, index, number, what):
        """The board once it shows `number` cells of colour `index`."""
        return self.settled(g, lambda grid: self.count(grid, index) == number, what)

    @staticmethod
    def user_cells(grid):
        return [(r, c) for r in range(9) for c in range(9) if grid[r][c] == FL_LIGHT3]

    def wait_title(self, g, title):
        wait_for(lambda: g.title() == title, what="the title " + title)

    def written(self, name, first_line):
        """A file the game writes, once it is there: the game writes each one whole under
        another name and renames it."""
        def read():
            try:
                with open(name) as f:
                    return f.read()
            except FileNotFoundError:
                return None
        text = wait_for(read, what=name)
        self.assertEqual(text.splitlines(True)[0], first_line)
        return text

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
            first = self.settled(g, self.drawn, "the first puzzle")
            self.pick_and_dismiss(g, GAME, 0, "the question before a new puzzle")
            self.assertEqual(g.title(), "Sudoku - Easy")
            grid = self.settled(g, lambda grid: self.drawn(grid) and grid != first, "the new puzzle")
            empty = self.user_cells(grid)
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
            marked = self.count(self.settled(g, lambda grid: self.count(grid, FL_CYAN) > 0,
                                             "the unique hints"), FL_CYAN)
            g.pick(FUNCTIONS, 4)  # Promote unique to values
            after = self.counted(g, FL_CYAN, 0, "the promotion")
            # Promoted cells stay user cells, unless the promotion solved an easy puzzle.
            self.assertIn((self.count(after, FL_LIGHT3), self.count(after, FL_GREEN)),
                          ((31, 0), (0, 81)))
            g.key("ctrl+z")  # the promotion, undone: the marks are back
            self.counted(g, FL_CYAN, marked, "the unique hints back")

            # ---- highlights, check, spoil and undo, solution, restart ----
            grid = self.settled(g, self.drawn, "the board")
            g.click_cell(*[(r, c) for r in range(9) for c in range(9) if grid[r][c] == FL_GRAY][0])
            g.pick(FUNCTIONS, 6)  # Show this value, from a given
            self.settled(g, lambda grid: self.count(grid, FL_MAGENTA) > 0, "the value shown")
            g.pick(FUNCTIONS, 7)  # Remove background colors
            grid = self.counted(g, FL_MAGENTA, 0, "the colours removed")
            self.assertEqual(self.count(grid, FL_CYAN), 0)
            g.pick(GAME, 1)  # Check Game
            spoilable = self.user_cells(self.settled(g, self.drawn, "the check"))
            g.pick(FUNCTIONS, 8)  # Help me: spoil a cell
            self.counted(g, FL_GREEN, 1, "the spoilt cell")
            g.key("ctrl+z")  # undone
            grid = self.counted(g, FL_GREEN, 0, "the spoil undone")
            self.assertEqual(self.user_cells(grid), spoilable)
            g.pick(GAME, 3)  # Show solution
            self.counted(g, FL_DARK_YELLOW, 31, "the solution")
            g.pick(GAME, 2)  # Restart Game
            grid = self.counted(g, FL_LIGHT3, 31, "the restart")
            self.assertEqual(self.count(grid, FL_GRAY), 50)

            # ---- the levels ----
            for index, title, givens in ((1, "Sudoku - Medium", 40), (2, "Sudoku - Hard", 30),
                                         (3, "Sudoku - Impossible", 20),
                                         (4, "Sudoku - User defined difficulty(28)", 28),
                                         (0, "Sudoku - Easy", 50)):
                g.pick(LEVELS, index)
                self.wait_title(g, title)
                self.counted(g, FL_GRAY, givens, title)

            # ---- a puzzle of one's own: count it, promote and degrade a cell ----
            self.pick_and_answer(g, GAME, 4, PUZZLE)  # Input Puzzle
            givens = sum(ch != "." for ch in PUZZLE)
            self.wait_title(g, "Sudoku - !!Imported(%d)!!" % givens)
            self.pick_and_dismiss(g, UNIQUE, 0, "the count's result")  # Calculate
            self.assertIn("Solution [1] checks:", g.stdout())
            g.pick(UNIQUE, 3)  # Auto check number of solutions
            first = PUZZLE.index(".")
            g.click_cell(*divmod(first, 9))
            g.key(SOLUTION[first])
            self.pick_and_dismiss(g, UNIQUE, 1, "the count after promoting")  # Promote cell
            self.wait_title(g, "Sudoku - !!Imported(%d)!!" % (givens + 1))
            g.click_cell(0, 0)
            self.pick_and_dismiss(g, UNIQUE, 2, "the count after degrading")  # Degrade
            self.wait_title(g, "Sudoku - !!Imported(%d)!!" % givens)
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
                self.written(name, first_line)
            with open(game_file) as f:
                saved = f.read().splitlines()
            self.assertEqual(saved[1], "0,0:9")  # the degraded cell, filled in by the player

            # ---- sound, help, quit, and the game as it was at the next start ----
            g.pick(SETTINGS, 0)  # Has Sound on
            g.pick(SETTINGS, 0)  # and off
            # The board as it goes into the store, read before the help covers it.
            kept = self.settled(g, self.drawn, "the board")
            title = g.title()
            windows = g.visible_windows()
            g.pick(HELP, 0)  # About Sudoku
            help_window = g.new_window(windows, "the help")
            self.assertEqual(g.title(help_window), "Sudoku Help")
            # No window manager places it, and it opens over the game: out of the way of the
            # menu bar, before the menu is clicked.
            g.xdotool("windowmove", "--sync", help_window, 700, 300, check=False)
            wait_for(lambda: g.geometry(help_window)[:2] == (700, 300), what="the help moved")
            g.focus()
            g.pick(GAME, 11)  # Quit, with the help still open
            # The store is written before the game ends.
            self.assertEqual(g.wait_exit(10), 0)
            g.start()
            self.wait_title(g, title)
            self.assertEqual(self.settled(g, lambda grid: grid == kept, "the board kept"), kept)
            self.assertEqual(g.menu_marks(UNIQUE, 4)[3], True)
            g.quit()
            p = g.prefs()
            self.assertEqual((p["imported"], p["state0.0"], p["readonly0.0"]), (1, 9, 0))


if __name__ == "__main__":
    unittest.main()
