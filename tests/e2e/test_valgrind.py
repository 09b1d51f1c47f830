"""One whole game under valgrind's memcheck: start, a new puzzle, a few moves, save, load,
count the solutions, quit. No invalid access anywhere, and no memory lost for good by the
game's own code (the system's libraries keep some for the life of the process)."""

import os
import re
import shutil
import time
import unittest

from harness import Game, GameTest

FRAME = re.compile(r"==\d+==\s+(?:at|by) 0x[0-9A-F]+: (.*)")
OWN_SOURCE = re.compile(r"\(\w+\.(?:cxx|h):\d+\)$")
ON_BEHALF = ("vgpreload", "libstdc++", "libc.so")


def allocated_by_own_code(record):
    """Whether the block was allocated by the game's own code: the first frame past the
    allocator and the standard library (which allocate on behalf of their caller) is one of
    the game's sources, which carry file and line."""
    for line in record.splitlines():
        m = FRAME.match(line)
        if not m:
            continue
        frame = m.group(1)
        if any(lib in frame for lib in ON_BEHALF) or frame.startswith(("operator new", "malloc",
                                                                       "calloc", "realloc")):
            continue
        return bool(OWN_SOURCE.search(frame))
    return False


@unittest.skipIf(os.environ.get("SUDOKU_SANITIZED"), "valgrind cannot run a sanitized game")
@unittest.skipUnless(shutil.which("valgrind"), "valgrind is not installed: make test installs it")
class Memcheck(GameTest):
    def test_a_whole_game(self):
        g = Game(prefs={"hassound": 0})
        log = os.path.join(g.tmp, "memcheck.log")
        g.wrapper = ["valgrind", "--tool=memcheck", "--leak-check=full",
                     "--show-leak-kinds=definite", "--num-callers=30", "--log-file=" + log]
        g.start_timeout = 120.0
        g.dialog_timeout = 60.0
        with g:
            before = g.visible_windows()
            g.key("ctrl+n")
            g.dismiss(before, "the question")
            time.sleep(1)
            g.click_cell(8, 8)
            g.key("shift+4", "5", "ctrl+z", "ctrl+y")
            game_file = os.path.join(g.workdir, "game.su")
            g.answer("ctrl+a", game_file)
            g.answer("ctrl+l", game_file)
            before = g.visible_windows()
            g.pick("Unique Puzzle", 0)
            g.dismiss(before, "the count's result")
            g.key("ctrl+q")
            self.assertEqual(g.wait_exit(120), 0)
            with open(log) as f:
                text = f.read()
        errors = [b for b in re.split(r"\n==\d+== \n", text)
                  if re.search(r"Invalid (read|write|free)|uninitialised|Mismatched free|"
                               r"overlap|Syscall param", b)]
        self.assertEqual(errors, [], "memcheck found invalid accesses")
        lost = [b for b in re.split(r"\n==\d+== \n", text)
                if "definitely lost in loss record" in b and allocated_by_own_code(b)]
        self.assertEqual(lost, [], "memory lost by the game's own code")
        self.assertIn("ERROR SUMMARY", text)


if __name__ == "__main__":
    unittest.main()
