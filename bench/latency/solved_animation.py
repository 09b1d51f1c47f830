"""How long a solved board takes to turn green, row by row with a tone for each, as the player
sees it: the last value typed, then the first row and the last row drawn green.

    python3 bench/latency/solved_animation.py [BUILD] [ROUNDS]

Each round is a fresh start of the game with one cell left to fill and sound on (without an
audio device the tones are the bell's, as on most test machines). Prints the median and the
spread of the time from the key to the first row's green and to the last row's.
"""

import os
import statistics
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..", "..")
BUILD = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build"))
ROUNDS = int(sys.argv[2]) if len(sys.argv) > 2 else 7
os.environ.setdefault("SUDOKU_BIN", os.path.join(BUILD, "sudoku"))
sys.path.insert(0, os.path.join(ROOT, "tests", "e2e"))
from harness import FL_GREEN, Game, board_prefs  # noqa: E402

KEYLATENCY = os.path.join(BUILD, "bench", "keylatency")
SOLUTION = "934157826765248931218369457649582713127634598583971264371495682852716349496823175"


def one_round(row):
    values = SOLUTION[:80] + "."
    with Game(prefs=dict(board_prefs("." * 81, values=values, solution=SOLUTION), hassound=1)) as g:
        g.click_cell(8, 8)
        g.wait_idle(0.5)
        x, y, _, _ = g.geometry()
        # The row's first eight cells: the typed value shows in the ninth.
        left, top = g.cell_point(row, 0, dx=3, dy=3)
        right, bottom = g.cell_point(row, 7, dx=47, dy=47)
        env = dict(g.env, KEYLATENCY_UNTIL="%d,%d,%d" % g.colour(FL_GREEN))
        out = subprocess.run([KEYLATENCY, str(x + left), str(y + top), str(right - left), str(bottom - top), "5000",
                              str(g.window), SOLUTION[80]], env=env, capture_output=True, text=True).stdout.split()
        g.quit()
        return None if out[0] == "timeout" else float(out[0])


def main():
    first, last = [], []
    for _ in range(ROUNDS):
        first.append(one_round(0))
        last.append(one_round(8))
    for name, times in (("first row green", first), ("last row green", last)):
        times = [t for t in times if t is not None]
        print("%-16s %2d rounds: median %6.1f ms (%.1f to %.1f)" % (name, len(times), statistics.median(times),
                                                                  min(times), max(times)))


if __name__ == "__main__":
    main()
