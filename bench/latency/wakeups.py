"""How often the idle game wakes up: the switches of the game's process in ten seconds of no
input, with the clock off, on, and paused (sudoku.ini [user] Clock=1).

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
    total = 0
    for task in os.listdir("/proc/%d/task" % pid):
        with open("/proc/%d/task/%s/status" % (pid, task)) as f:
            for line in f:
                if line.startswith(("voluntary_ctxt_switches", "nonvoluntary_ctxt_switches")):
                    total += int(line.split()[1])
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
        return (after - before) / seconds


def main():
    for name, ini, pause in (("clock off", "", False), ("clock on", "[user]\nClock=1\n", False),
                             ("clock on, paused", "[user]\nClock=1\n", True)):
        print("%-18s %5.1f wake-ups a second" % (name, idle(ini, pause)))


if __name__ == "__main__":
    main()
