"""The command-line twin of the game, sudoku-core, as scripts call it."""

import os
import subprocess
import tempfile
import unittest

from harness import CORE

PUZZLE = "9.65..8............8.9.3...........2.6.3..5..813..9....3..6..98...1....7.5...7.26"


def core(*args):
    return subprocess.run([CORE] + list(args), capture_output=True, text=True, timeout=60)


class Core(unittest.TestCase):
    def test_unique_takes_fresh_hints_when_the_board_has_none(self):
        # A board without hints gets every empty cell's hints first; a game file with hints
        # is searched as it is, so both give the same marks here.
        bare = core("unique", PUZZLE)
        self.assertEqual(bare.returncode, 0)
        marks = bare.stdout.splitlines()
        self.assertTrue(marks)
        for line in marks:
            self.assertRegex(line, r"^[0-8],[0-8]=[1-9]$")
        with tempfile.TemporaryDirectory() as tmp:
            game = os.path.join(tmp, "hinted.su")
            with open(game, "w") as f:
                f.write(core("hints", PUZZLE).stdout)
            self.assertEqual(core("unique", game).stdout.splitlines(), marks)


if __name__ == "__main__":
    unittest.main()
