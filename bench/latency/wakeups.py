"""How often the idle game wakes up: the switches of the game's process in ten seconds of no
input, with the clock off, on, and paused (sudoku.ini [user] Clock=1). A wake-up is a
voluntary switch (the game slept and something woke it); the switches forced on it by other
programs on a busy machine are counted apart.

    python3 bench/latency/wakeups.py [BUILD]
"""

import os
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..", "..")
BUILD = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build"))
os.environ.setdefault("SUDOKU_BIN", os.path.join(BUILD, "sudoku"))
sys.path.insert(0, os.path.join(ROOT, "tests", "e2e"))
from harness import Game, board_prefs  # noqa: E402

PUZZLE = "9...5...6.6.2...3...83..4.....5.271.1...3...8.839.1.....1..56...5...6.4.4...2...5"


def switches(pid):
    """(voluntary, forced) switches of all the game's threads so far."""
    total = [0, 0]
    for task in os.listdir("/proc/%d/task" % pid):
        with open("/proc/%d/task/%s/status" % (pid, task)) as f:
            for line in f:
                if line.startswith("voluntary_ctxt_switches"):
                    total[0] += int(line.split()[1])
                elif line.startswith("nonvoluntary_ctxt_switches"):
                    total[1] += int(line.split()[1])
    return total


def idle(ini, pause=False, seconds=10):
    with Game(prefs=dict(board_prefs(PUZZLE), hassound=0), ini=ini) as g:
        time.sleep(2)
        if pause:
            g.key("Pause")
        time.sleep(1)
        before = switches(g.proc.pid)
        time.sleep(seconds)
        after = switches(g.proc.pid)
        if pause:
            g.key("Escape")
        g.quit()
        return [(a - b) / seconds for a, b in zip(after, before)]


def main():
    for name, ini, pause in (("clock off", "", False), ("clock on", "[user]\nClock=1\n", False),
                             ("clock on, paused", "[user]\nClock=1\n", True)):
        woken, forced = idle(ini, pause)
        print("%-18s %5.1f wake-ups a second (and %.1f switches forced by other programs)" % (name, woken, forced))


if __name__ == "__main__":
    main()
