"""The first Ctrl+E as a player waits for it: from the key to the step drawn on the board.

Each puzzle is a fresh start of the game with the puzzle stored as the game in progress (the
first Ctrl+E of a run is the one that pays for whatever is made at first use); the board's
pixels are read until the step's highlights appear (keylatency). Prints, per puzzle set, the
median and the largest time.

    python3 bench/latency/first_explain.py [BUILD] [ROUNDS]

Needs Xvfb and xdotool (make test installs them); make bench runs it.
"""

import os
import statistics
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..", "..")
BUILD = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build"))
ROUNDS = int(sys.argv[2]) if len(sys.argv) > 2 else 1
os.environ.setdefault("SUDOKU_BIN", os.path.join(BUILD, "sudoku"))
os.environ.setdefault("XSHOT_BIN", os.path.join(BUILD, "tests/e2e/xshot"))
os.environ.setdefault("FLCOLORS_BIN", os.path.join(BUILD, "tests/e2e/flcolors"))
sys.path.insert(0, os.path.join(ROOT, "tests", "e2e"))
from harness import Game, board_prefs  # noqa: E402

KEYLATENCY = os.path.join(BUILD, "bench", "keylatency")
DATA = os.path.join(ROOT, "tests", "data")


def rated():
    with open(os.path.join(DATA, "rated-puzzles.tsv")) as f:
        rows = [line.split("\t") for line in f if line[:1].isdigit()]
    return [row[1].replace("0", ".") for row in rows if float(row[0]) >= 8.9]


def extreme():
    with open(os.path.join(DATA, "extreme-puzzles.txt")) as f:
        return [line.strip() for line in f if line.strip() and not line.startswith("#")]


def first_explain(puzzle):
    with Game(prefs=dict(board_prefs(puzzle), hassound=0, imported=1, hassolution=0)) as g:
        g.focus()
        g.wait_idle(0.5)
        x, y, _, _ = g.geometry()
        left, top, side = g.board_box()
        out = subprocess.run(
            [KEYLATENCY, str(x + left), str(y + top), str(side), str(side), "5000", str(g.window),
             "ctrl+e"],
            env=g.env, capture_output=True, text=True).stdout.split()
        g.quit()
        if out[0] == "timeout":
            return None
        return [float(v) for v in out]


def main():
    for name, puzzles in (("rated 8.9 to 9.0", rated()), ("extreme", extreme())):
        firsts, lasts = [], []
        for _ in range(ROUNDS):
            for p in puzzles:
                t = first_explain(p)
                if t is None:
                    print("  no step drawn within 5 s: " + p)
                    continue
                firsts.append(t[0])
                lasts.append(t[1])
        print("%-18s %3d starts: key to drawn step: median %6.1f ms, largest %6.1f ms "
              "(drawing done: median %6.1f, largest %6.1f)"
              % (name, len(firsts), statistics.median(firsts), max(firsts), statistics.median(lasts),
                 max(lasts)))


if __name__ == "__main__":
    main()
