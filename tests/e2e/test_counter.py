"""Counting solutions and editing the puzzle from the "Unique Puzzle" menu."""

import os
import re
import signal
import time
import unittest

from harness import SLOWER, FL_DARK_YELLOW, FL_GRAY, FL_LIGHT3, Game, GameTest, board_prefs, wait_for

# A puzzle with a single solution, and that solution.
PUZZLE = "9.65..8............8.9.3...........2.6.3..5..813..9....3..6..98...1....7.5...7.26"
SOLUTION = "926541873345786219187923645574618932269374581813259764732465198698132457451897326"
GIVENS = sum(ch != "." for ch in PUZZLE)


class Counter(GameTest):
    def dismiss_message(self, g, windows):
        dialog = wait_for(lambda: [w for w in g.search(".*", visible=True) if w not in windows],
                          what="the result message")
        g.xdotool("windowfocus", "--sync", dialog[0], check=False)
        g.xdotool("key", "Return")
        wait_for(lambda: dialog[0] not in g.search(".*", visible=True), what="the message to close")

    def test_count_an_imported_puzzle_then_show_its_solution(self):
        prefs = dict(board_prefs(PUZZLE), hassound=0, imported=1, hassolution=0)
        with Game(prefs=prefs) as g:
            self.assertEqual(g.title(), "Sudoku - !!Imported(%d)!!" % GIVENS)
            windows = g.search(".*", visible=True)
            g.pick("Unique Puzzle", 0)
            self.dismiss_message(g, windows)
            lines = re.findall(r"Solution \[(\d)\] checks:(\d+) => (\d{81})\n", g.stdout())
            self.assertEqual([(n, grid) for n, _, grid in lines], [("1", SOLUTION)])
            g.key("ctrl+s")
            shot = g.shot()
            shown = sum(1 for r in range(9) for c in range(9)
                        if g.cell_rgb(r, c, shot) == g.colour(FL_DARK_YELLOW))
            self.assertEqual(shown, 81 - GIVENS)
            g.quit()
            self.assertEqual(g.prefs()["hassolution"], 1)

    def test_promote_and_degrade_the_focused_cell(self):
        user = [i for i, ch in enumerate(PUZZLE) if ch == "."]
        given = [i for i, ch in enumerate(PUZZLE) if ch != "."]
        values = "".join(SOLUTION[i] if i == user[-1] else "." for i in range(81))
        prefs = dict(board_prefs(PUZZLE, values=values, solution=SOLUTION), hassound=0)
        with Game(prefs=prefs) as g:
            self.assertEqual(g.title(), "Sudoku - Easy")
            g.click_cell(*divmod(user[-1], 9))
            g.pick("Unique Puzzle", 1)
            self.assertEqual(g.title(), "Sudoku - User defined difficulty(%d)" % (GIVENS + 1))
            self.assertEqual(g.cell_rgb(*divmod(user[-1], 9)), g.colour(FL_GRAY))
            g.click_cell(*divmod(given[0], 9))
            g.pick("Unique Puzzle", 2)
            self.assertEqual(g.title(), "Sudoku - User defined difficulty(%d)" % GIVENS)
            self.assertEqual(g.cell_rgb(*divmod(given[0], 9)), g.colour(FL_LIGHT3))
            self.assertEqual(g.menu_marks("Difficulty", 5), [False, False, False, False, True])
            g.quit()
            p = g.prefs()
            r, c = divmod(user[-1], 9)
            self.assertEqual((p["readonly%d.%d" % (r, c)], p["state%d.%d" % (r, c)]),
                             (1, int(SOLUTION[user[-1]])))
            r, c = divmod(given[0], 9)
            self.assertEqual((p["readonly%d.%d" % (r, c)], p["state%d.%d" % (r, c)]), (0, 0))
            self.assertEqual(p["difficulty"], 4)

    def test_a_long_count_can_be_left(self):
        endless = "........9" + "." * 63 + "12345678."
        prefs = dict(board_prefs(endless), hassound=0, imported=1, hassolution=0)
        with Game(prefs=prefs) as g:
            windows = g.visible_windows()
            started = time.monotonic()
            g.pick("Unique Puzzle", 0)
            progress = g.new_window(windows, "the progress window")
            self.assertGreater(time.monotonic() - started, 0.8)
            self.assertEqual(g.title(progress), "Sudoku")
            time.sleep(0.6)
            # The game window is still drawn: its cells show their colours.
            shot = g.shot()
            if os.environ.get("SUDOKU_E2E_SHOTS"):
                shot.save_png(os.path.join(os.environ["SUDOKU_E2E_SHOTS"], "counting.png"),
                              (0, 0, 900, 620))
            self.assertEqual(g.cell_rgb(0, 0, shot), g.colour(FL_LIGHT3))
            self.assertEqual(g.cell_rgb(0, 8, shot), g.colour(FL_GRAY))
            g.xdotool("windowfocus", "--sync", progress, check=False)
            g.xdotool("key", "Escape")  # Cancel
            g.wait_closed(progress)
            time.sleep(0.5)
            self.assertEqual(g.visible_windows(), windows)  # no message
            self.assertNotIn("Solution", g.stdout())

            # A termination request during a count ends it and quits as usual; so do Ctrl+Q,
            # pressed in the progress window or in the game's, and the game's close box.
            quits = {
                "signal": lambda progress: g.proc.send_signal(signal.SIGTERM),
                "ctrl+q in the progress window": lambda progress: (
                    g.xdotool("windowfocus", "--sync", progress, check=False),
                    g.xdotool("key", "ctrl+q")),
                "ctrl+q in the game window": lambda progress: g.key("ctrl+q"),
                "close box": lambda progress: g.close_box(),
            }
            for n, (how, quit) in enumerate(quits.items()):
                with self.subTest(quit=how):
                    if n:
                        g.start()
                    windows = g.visible_windows()
                    g.pick("Unique Puzzle", 0)
                    progress = g.new_window(windows, "the progress window")
                    time.sleep(0.3)
                    stopped = time.monotonic()
                    quit(progress)
                    self.assertEqual(g.wait_exit(5), 0)
                    self.assertLess(time.monotonic() - stopped, 1.5 * SLOWER)
                    p = g.prefs()
                    self.assertEqual((p["hassolution"], p["readonly0.8"], p["readonly8.0"]),
                                     (0, 1, 1))

    def test_after_cancel_the_keys_go_to_the_cell_that_had_them(self):
        # Clicking Cancel gives the button the keyboard; once its window has gone the cell
        # that had the keys has them again: a number, an arrow and another number all land.
        endless = "........9" + "." * 63 + "12345678."
        prefs = dict(board_prefs(endless), hassound=0, imported=1, hassolution=0)
        with Game(prefs=prefs) as g:
            g.click_cell(0, 0)
            windows = g.visible_windows()
            g.pick("Unique Puzzle", 0)
            progress = g.new_window(windows, "the progress window")
            px, py, _, _ = g.geometry(progress)
            g.xdotool("mousemove", "--sync", px + 265, py + 86)
            g.xdotool("click", 1)
            g.wait_closed(progress)
            # The keys as the server hands them to the window with the input focus, without
            # the focus moved first.
            g.xdotool("key", "--clearmodifiers", "5", "Right", "6")
            g.wait_idle()
            self.assertEqual(g.quit(), 0)
            p = g.prefs()
            self.assertEqual((p["state0.0"], p["state0.1"]), (5, 6))


if __name__ == "__main__":
    unittest.main()
