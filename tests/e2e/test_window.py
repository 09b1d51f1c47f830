"""The window, its menu, the cells' input and drawing, geometry, help and quitting."""

import os
import time
import unittest

from harness import (FL_DARK2, FL_DARK3, FL_GRAY, FL_LIGHT3, FL_RED, Game, GameTest,
                     board_prefs, cell_origin, wait_for)

SOLUTION = "976814532182653947435972681364798215719325468528146793653289174291437856847561329"
# Givens where row + column is even, so (0, 0) is a given and (0, 1) a user cell.
PUZZLE = "".join(ch if (i // 9 + i % 9) % 2 == 0 else "." for i, ch in enumerate(SOLUTION))


def seeded(**settings):
    prefs = {"hassound": 0}
    prefs.update(settings)
    prefs.update(board_prefs(PUZZLE, solution=SOLUTION))
    return prefs


def close_to(a, b, tolerance=3):
    return all(abs(x - y) <= tolerance for x, y in zip(a, b))


class FirstStart(GameTest):
    def test_defaults_of_an_empty_store(self):
        with Game() as g:
            self.assertEqual(g.title(), "Sudoku - Easy")
            self.assertEqual(g.geometry()[2:], (480, 505))
            self.assertEqual(g.menu_marks("Difficulty", 5), [True, False, False, False, False])
            self.assertEqual(g.menu_marks("Settings", 4), [True, False, False, False])
            self.assertEqual(g.menu_marks("Unique Puzzle", 4)[3], False)
            self.assertEqual(g.search_class("^org\\.sudoku_fl\\.Sudoku$"), [g.window])
            hints = g.size_hints()
            self.assertEqual(hints["min"], "480 505")
            self.assertEqual(hints["inc"], "5 5")
            self.assertEqual(hints["aspect"], "480/505 480/505")
            self.assertEqual(g.quit(), 0)

    def test_board_layout_on_screen(self):
        with Game(prefs=seeded()) as g:
            shot = g.shot()
            dark2, dark3 = g.colour(FL_DARK2), g.colour(FL_DARK3)
            self.assertFalse(close_to(dark2, dark3))
            for i in range(3):
                for j in range(3):
                    want = dark3 if (i == 1) != (j == 1) else dark2
                    # The frame shows in the 5-pixel margin around its cells.
                    for x, y in ((160 * j + 3, 25 + 160 * i + 80), (160 * j + 80, 25 + 160 * i + 157)):
                        self.assertTrue(close_to(g.window_rgb(shot, x, y), want), (i, j))
            for r in range(9):
                for c in range(9):
                    x, y = cell_origin(r, c)
                    want = g.colour(FL_GRAY if PUZZLE[9 * r + c] != "." else FL_LIGHT3)
                    self.assertEqual(g.window_rgb(shot, x + 3, y + 25), want, (r, c))
                    self.assertEqual(g.window_rgb(shot, x + 46, y + 25), want, (r, c))
                    if c % 3 == 0:  # the frame starts right left of the box's first cell
                        self.assertNotEqual(g.window_rgb(shot, x - 2, y + 25), want, (r, c))
                    if c % 3 == 2:
                        self.assertNotEqual(g.window_rgb(shot, x + 51, y + 25), want, (r, c))
            self.assertEqual(cell_origin(4, 4), (215, 240))
            self.assertEqual(cell_origin(8, 8), (425, 450))
            g.quit()


class CellInput(GameTest):
    @staticmethod
    def red_pixels(g, shot, row, col, dx, dy, w=12, h=12):
        red = g.colour(FL_RED)
        return sum(1 for p in g.cell_pixels(row, col, shot, dx, dy, w, h) if close_to(p, red, 40))

    @staticmethod
    def ink_pixels(g, shot, row, col):
        """Pixels of a drawn value digit in the middle of the cell (dark or light on the focus)."""
        pixels = g.cell_pixels(row, col, shot, 18, 14, 14, 22)
        return sum(1 for p in pixels if sum(p) < 150 or sum(p) > 700)

    def test_values_and_hints_typed_into_a_cell(self):
        with Game(prefs=seeded()) as g:
            g.click_cell(0, 1)
            self.assertLess(self.ink_pixels(g, g.shot(), 0, 1), 5)
            g.key("5")
            self.assertGreater(self.ink_pixels(g, g.shot(), 0, 1), 20)
            g.key("7")  # replaces the 5
            g.key("shift+3")
            shot = g.shot()
            self.assertGreater(self.red_pixels(g, shot, 0, 1, 33, 4), 3, "hint 3 top right")
            g.key("shift+5")
            self.assertGreater(self.red_pixels(g, g.shot(), 0, 1, 19, 19), 3, "hint 5 in the centre")
            g.key("shift+5")
            self.assertEqual(self.red_pixels(g, g.shot(), 0, 1, 19, 19), 0, "hint 5 toggled off")
            g.click_cell(0, 0)  # a given refuses digits and clearing
            g.key("5", "BackSpace")
            g.click_cell(0, 3)
            g.key("KP_4")
            self.assertEqual(g.quit(), 0)
            p = g.prefs()
            self.assertEqual((p["state0.1"], p["test30.1"], p["test50.1"]), (7, 3, 0))
            self.assertEqual((p["state0.0"], p["readonly0.0"]), (9, 1))
            self.assertEqual(p["state0.3"], 4)

            g.start()
            g.click_cell(0, 1)
            self.assertGreater(self.ink_pixels(g, g.shot(), 0, 1), 20)
            g.key("BackSpace")  # clears the value and the hints, on the screen too
            self.assertLess(self.ink_pixels(g, g.shot(), 0, 1), 5)
            g.click_cell(0, 3)
            g.key("Delete")
            g.click_cell(0, 5)
            g.key("6")
            g.key("0")
            g.quit()
            p = g.prefs()
            self.assertEqual((p["state0.1"], p["test30.1"]), (0, 0))
            self.assertEqual((p["state0.3"], p["state0.5"]), (0, 0))

    def test_undo_and_redo_keys(self):
        with Game(prefs=seeded()) as g:
            g.click_cell(0, 1)
            g.key("5")
            g.key("shift+3")
            g.key("ctrl+r")  # Restart Game empties the cell
            self.assertLess(self.ink_pixels(g, g.shot(), 0, 1), 5)
            g.key("ctrl+z")  # the restart
            self.assertGreater(self.ink_pixels(g, g.shot(), 0, 1), 20)
            g.key("ctrl+z")  # the hint
            self.assertEqual(self.red_pixels(g, g.shot(), 0, 1, 33, 4), 0)
            g.key("ctrl+shift+z")  # the hint again
            self.assertGreater(self.red_pixels(g, g.shot(), 0, 1, 33, 4), 3)
            g.key("ctrl+z", "ctrl+z")  # the hint, then the value
            self.assertLess(self.ink_pixels(g, g.shot(), 0, 1), 5)
            g.key("ctrl+y")
            g.key("Escape")  # no longer ends the game
            self.assertTrue(g.running())
            self.assertEqual(g.quit(), 0)
            p = g.prefs()
            self.assertEqual((p["state0.1"], p["test30.1"]), (5, 0))

    def test_multiple_clicks_step_the_value(self):
        with Game(prefs=seeded()) as g:
            # Row 0, column 1 and the first box hold 1, 2, 4, 5, 6, 8 and 9: 3 is proposed.
            g.click_cell(0, 1, repeat=2)
            g.click_cell(0, 3, repeat=3)  # 8 is the only value left free there; the third click: 9
            g.click_cell(2, 0, repeat=2)  # a given: 4 steps to 5 and stays a given
            g.quit()
            p = g.prefs()
            self.assertEqual((p["state0.1"], p["state0.3"]), (3, 9))
            self.assertEqual((p["state2.0"], p["readonly2.0"]), (5, 1))

    def test_arrow_keys_move_the_focus(self):
        with Game(prefs=seeded()) as g:
            def focused(shot, row, col):
                return g.window_rgb(shot, *g.cell_point(row, col, dx=8, dy=8))

            g.click_cell(4, 3)
            shot = g.shot()
            highlight = focused(shot, 4, 3)
            self.assertNotEqual(highlight, g.colour(FL_LIGHT3))
            g.key("Right")
            shot = g.shot()
            self.assertNotEqual(focused(shot, 4, 4), g.colour(FL_GRAY))
            self.assertEqual(focused(shot, 4, 3), g.colour(FL_LIGHT3))
            g.key("Down")
            shot = g.shot()
            self.assertNotEqual(focused(shot, 5, 4), g.colour(FL_LIGHT3))
            self.assertEqual(focused(shot, 4, 4), g.colour(FL_GRAY))
            g.key("7")  # typed into the cell that has the focus now
            g.quit()
            self.assertEqual(g.prefs()["state5.4"], 7)


class Geometry(GameTest):
    def test_stored_geometry_is_restored_and_written_back(self):
        stored = {"x": 100, "y": 200, "width": 600, "height": 630}
        with Game(prefs=dict(seeded(), **stored)) as g:
            self.assertEqual(g.geometry(), (100, 200, 600, 630))
            g.quit()
            p = g.prefs()
            self.assertEqual({k: p[k] for k in stored}, stored)

    def test_moves_and_resizes_reach_the_store(self):
        with Game(prefs=seeded()) as g:
            g.xdotool("windowmove", g.window, 50, 60)
            wait_for(lambda: g.geometry()[:2] == (50, 60), what="the move")
            g.xdotool("windowsize", g.window, 600, 630)
            wait_for(lambda: g.geometry()[2:] == (600, 630), what="the resize")
            time.sleep(0.3)
            # The board scales with the window: cell (8, 8) now ends 6 pixels inside the corner.
            shot = g.shot()
            self.assertEqual(g.window_rgb(shot, 600 - 6 - 4, 630 - 6 - 30), g.colour(FL_GRAY))
            g.quit()
            p = g.prefs()
            self.assertEqual((p["x"], p["y"], p["width"], p["height"]), (50, 60, 600, 630))


    def test_a_wide_or_tall_window_keeps_the_cells_square(self):
        # As a maximised window on a wide screen: the board stays square and centred.
        with Game(prefs=seeded()) as g:
            for w, h in ((1200, 600), (500, 1000)):
                g.xdotool("windowsize", g.window, w, h)
                wait_for(lambda: g.geometry()[2:] == (w, h), what="the resize")
                time.sleep(0.3)
                shot = g.shot()
                if os.environ.get("SUDOKU_E2E_SHOTS"):
                    shot.save_png(os.path.join(os.environ["SUDOKU_E2E_SHOTS"], "wide-%dx%d.png" % (w, h)),
                                  g.geometry())
                # Cell (4, 4): the run of its background along a line just inside its top edge,
                # and down a line just inside its left edge.
                x, y = g.cell_point(4, 4, dx=25, dy=3)
                colour = g.window_rgb(shot, x, y)
                run = lambda dx, dy, x0, y0: next(k for k in range(1, 400)
                                                  if g.window_rgb(shot, x0 + k * dx, y0 + k * dy) != colour)
                width = run(1, 0, x, y) + run(-1, 0, x, y) - 1
                x, y = g.cell_point(4, 4, dx=3, dy=25)
                height = run(0, 1, x, y) + run(0, -1, x, y) - 1
                self.assertLessEqual(abs(width - height), 2, (w, h, width, height))
                side = min(w, h - 25)
                # The background runs inside the cell's bevelled frame.
                self.assertAlmostEqual(width, 50 * side / 480.0, delta=6)
            g.quit()


class HelpAndQuit(GameTest):
    def help_windows(self, g, visible):
        return g.search("^Sudoku Help$", visible=visible)

    def test_f1_twice_shows_one_dialog(self):
        with Game(prefs=seeded()) as g:
            g.key("F1")
            dialog = wait_for(lambda: self.help_windows(g, True), what="the help dialog")[0]
            g.xdotool("windowunmap", "--sync", dialog)
            self.assertEqual(self.help_windows(g, True), [])
            g.key("F1")
            wait_for(lambda: self.help_windows(g, True), what="the help dialog again")
            self.assertEqual(self.help_windows(g, False), [dialog])
            # Quitting with the dialog open ends the process.
            self.assertEqual(g.quit(), 0)

    def test_ctrl_q_ends_the_game_and_saves_the_board(self):
        with Game(prefs=seeded()) as g:
            g.click_cell(0, 1)
            g.key("8")
            self.assertEqual(g.quit(), 0)
            self.assertFalse(g.running())
            self.assertEqual(g.prefs()["state0.1"], 8)


if __name__ == "__main__":
    unittest.main()
