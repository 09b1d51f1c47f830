"""The store a scripted evening leaves, for comparing two builds byte for byte:

    python3 scripts/golden-store.py GAME OUT

starts GAME (in its own virtual X server, HOME and folder) on a stored game, types values and
pencil marks, takes hints, unique hints, a check, undo and redo, switches settings, quits, and
copies the store it wrote to OUT. Nothing in the script depends on the time or on chance."""

import os
import shutil
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
os.environ["SUDOKU_BIN"] = os.path.abspath(sys.argv[1])
from harness import Game, board_prefs  # noqa: E402

PUZZLE = "9...5...6.6.2...3...83..4.....5.271.1...3...8.839.1.....1..56...5...6.4.4...2...5"
SOLUTION = "934157826765248931218369457649582713127634598583971264371495682852716349496823175"


def main():
    prefs = dict(board_prefs(PUZZLE, solution=SOLUTION, hints={(0, 1): [3, 7]}), hassound=0, x=40, y=40,
                 width=480, height=505)
    with Game(prefs=prefs) as g:
        g.click_cell(0, 1)
        g.key("3", "Right", "shift+4", "shift+7", "Down", "7")
        g.key("ctrl+h", "ctrl+1", "ctrl+z", "ctrl+y", "ctrl+c", "alt+h")
        g.key("alt+s", "alt+s", "ctrl+u", "space", "ctrl+z")
        g.click_cell(4, 4)
        g.key("9", "BackSpace", "2")
        g.quit()
        shutil.copyfile(g.prefs_path(), sys.argv[2])


if __name__ == "__main__":
    main()
