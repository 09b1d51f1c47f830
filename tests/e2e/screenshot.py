"""Makes docs/screenshot.png: the game window with a puzzle in progress, in a virtual X server.
Run it after building: python3 tests/e2e/screenshot.py (SUDOKU_BIN names another game)."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import Game, board_prefs  # noqa: E402

SOLUTION = "926541873345786219187923645574618932269374581813259764732465198698132457451897326"
PUZZLE = "9.65..8............8.9.3...........2.6.3..5..813..9....3..6..98...1....7.5...7.26"
# The player's values so far: the first three rows.
VALUES = SOLUTION[:27] + "." * 54


def main():
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "docs",
                       "screenshot.png")
    prefs = dict(board_prefs(PUZZLE, values=VALUES, solution=SOLUTION), hassound=0)
    with Game(prefs=prefs) as g:
        g.key("ctrl+h")  # pencil marks in every empty cell
        g.key("ctrl+1")  # the unique hints, in cyan
        g.click_cell(4, 4)
        x, y, w, h = g.geometry()
        g.shot().save_png(out, (x, y, w, h))
        g.quit()
    print("wrote", os.path.normpath(out))


if __name__ == "__main__":
    main()
