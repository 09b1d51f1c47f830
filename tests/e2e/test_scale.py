"""The game on a dense screen: the scale it takes from the screen, from Xft.dpi or from
sudoku.ini, and at 192 dpi every text, window and the board twice the size 96 dpi gives them.

Set SUDOKU_E2E_SHOTS to a folder to keep the screenshots the measures are read from."""

import os
import unittest

from harness import FL_GRAY, FL_LIGHT3, Game, GameTest, board_prefs, wait_for

SOLUTION = "976814532182653947435972681364798215719325468528146793653289174291437856847561329"
# Givens where row + column is even.
PUZZLE = "".join(ch if (i // 9 + i % 9) % 2 == 0 else "." for i, ch in enumerate(SOLUTION))
# A board whose count of solutions runs for ever: the progress window shows.
ENDLESS = "........9" + "." * 63 + "12345678."


def ink_lines(shot, x, y, w, h):
    """The heights of the runs of rows that hold dark ink (lines of text) in a box of the shot,
    top to bottom."""
    rows = [j for j in range(h) if any(sum(shot.rgb(x + i, y + j)) < 200 for i in range(w))]
    lines = []
    for j in rows:
        if lines and j == lines[-1][1] + 1:
            lines[-1][1] = j
        else:
            lines.append([j, j])
    return [last - first + 1 for first, last in lines]


def ink_rows(shot, x, y, w, h):
    """How many rows, from the first to the last, hold dark ink (text) in a box of the shot."""
    rows = [j for j in range(h) if any(sum(shot.rgb(x + i, y + j)) < 200 for i in range(w))]
    return rows[-1] - rows[0] + 1 if rows else 0


def keep(shot, name, box):
    folder = os.environ.get("SUDOKU_E2E_SHOTS")
    if folder:
        shot.save_png(os.path.join(folder, name + ".png"), box)


class ScaleChosen(GameTest):
    def test_the_screen_xft_dpi_or_sudoku_ini_sets_the_smallest_window(self):
        stored = {"x": 0, "y": 0, "width": 480, "height": 505}
        cases = [
            # (screen dpi, Xft.dpi, sudoku.ini, store, the smallest window)
            (192, 192, None, {}, (960, 1010)),
            (192, None, None, {}, (960, 1010)),
            (None, 144, None, {}, (720, 758)),
            # A size kept from a less dense screen is raised to the smallest.
            (192, 192, None, stored, (960, 1010)),
            (None, None, "[user]\nScale=1.5\n", {}, (720, 758)),
            (192, 192, "[user]\nScale=1\n", {}, (480, 505)),
            (192, 192, "[user]\nScale=4.5\n", {}, (960, 1010)),
            (192, 96, "[user]\nScale=1,5\n", {}, (480, 505)),
        ]
        for dpi, xft, ini, prefs, (w, h) in cases:
            with self.subTest(dpi=dpi, xft=xft, ini=ini, prefs=prefs):
                with Game(prefs=dict(prefs, hassound=0), ini=ini, dpi=dpi, xft_dpi=xft) as g:
                    self.assertEqual(g.geometry()[2:], (w, h))
                    hints = g.size_hints()
                    self.assertEqual(hints["min"], "%d %d" % (w, h))
                    self.assertEqual(hints["aspect"], "%d/%d %d/%d" % (w, h, w, h))
                    self.assertEqual(g.quit(), 0)
                    if prefs:
                        self.assertEqual((g.prefs()["width"], g.prefs()["height"]), (w, h))


class TwiceAsLarge(GameTest):
    def measure(self, scale):
        """What a player sees of the texts and windows at the scale of a 96 or 192-dpi screen,
        in pixels: the height of the text of a menu title, a menu entry, a question, the help
        and the progress window, and the size of the windows the game opens."""
        dpi = 96 * scale
        found = {}
        prefs = dict(board_prefs(ENDLESS), hassound=0, imported=1, hassolution=0)
        with Game(prefs=prefs, dpi=dpi, xft_dpi=dpi, scale=scale) as g:
            wx, wy, ww, wh = g.geometry()
            shot = g.shot()
            keep(shot, "game-%d" % dpi, (wx, wy, ww, wh))
            # "Game", its G underlined.
            found["menu title"] = ink_rows(shot, wx + g.px(3), wy + 1, g.px(50) - g.px(3), g.px(25) - 2)

            menus = g.open_menu("Game")
            mx, my, mw, mh = max((g.geometry(m) for m in menus), key=lambda b: b[2] * b[3])
            shot = g.shot()
            keep(shot, "menu-%d" % dpi, (mx, my, mw, mh))
            middle = g.menu_entry_y(0) - g.menu_height()
            # "New Puzzle", left of its shortcut.
            found["menu entry"] = ink_rows(shot, mx + g.px(4), my + 1, g.px(80), 2 * middle - 2)
            g.key("Escape")
            g.close_menu(menus)

            before = g.visible_windows()
            g.key("ctrl+i")
            box = g.new_window(before, "the input box")
            bx, by, bw, bh = g.geometry(box)
            shot = self.drawn(g, (bx, by, bw, bh))
            keep(shot, "input-%d" % dpi, (bx, by, bw, bh))
            found["input box"] = (bw, bh)
            # "new sudoku:", in the text's place right of the icon and above the input field.
            found["question"] = ink_rows(shot, bx + g.px(70), by + g.px(10), g.px(130), g.px(30))
            g.xdotool("windowfocus", "--sync", box, check=False)
            g.xdotool("key", "Escape")
            g.wait_closed(box)

            for name, keys in (("help", "F1"), ("file chooser", "ctrl+x")):
                before = g.visible_windows()
                g.key(keys)
                window = g.new_window(before, "the " + name)
                hx, hy, hw, hh = g.geometry(window)
                found[name] = (hw, hh)
                shot = self.drawn(g, (hx, hy, hw, hh))
                keep(shot, "%s-%d" % (name.replace(" ", "-"), dpi), (hx, hy, hw, hh))
                if name == "help":
                    # The first line of its text, under the first heading. (A heading is the
                    # text's size and a few pixels more, which the toolkit does not scale.)
                    found["help text"] = ink_lines(shot, hx + g.px(12), hy + g.px(50), g.px(140), g.px(80))[1]
                g.close_box(window)
                g.wait_closed(window)

            before = g.visible_windows()
            g.pick("Unique Puzzle", 0)
            progress = g.new_window(before, "the progress window")
            px, py, pw, ph = g.geometry(progress)
            # Its numbers change a few times a second: drawn once it is no bare background.
            shot = self.drawn(g, (px, py, pw, ph), still=False)
            keep(shot, "progress-%d" % dpi, (px, py, pw, ph))
            found["progress window"] = (pw, ph)
            # Its two lines: what it does, and for how long.
            found["progress text"] = ink_rows(shot, px + g.px(10), py + g.px(10), g.px(300), g.px(55))
            g.xdotool("windowfocus", "--sync", progress, check=False)
            g.xdotool("key", "Escape")
            g.wait_closed(progress)
            self.assertEqual(g.quit(), 0)
        return found

    @staticmethod
    def drawn(g, box, still=True):
        """A shot once the box has been drawn: not as a bare background, and (when it is to
        hold `still`) the same in two shots a moment apart."""
        last = [None]

        def steady():
            shot = g.shot()
            now = shot.region(*box)
            same = (now == last[0] or not still) and len(set(now)) > 1
            last[0] = now
            return shot if same else None
        return wait_for(steady, timeout=g.dialog_timeout, what="the window drawn")

    def test_texts_and_windows_at_192_dpi(self):
        natural, double = self.measure(1), self.measure(2)
        # A font drawn twice as large is not drawn exactly twice as tall: each size rounds its
        # glyphs to whole pixels its own way.
        for what in ("menu title", "menu entry", "question", "help text", "progress text"):
            with self.subTest(what):
                self.assertGreater(natural[what], 5)
                self.assertTrue(1.75 <= double[what] / natural[what] <= 2.25, (natural[what], double[what]))
        for what in ("input box", "help", "file chooser", "progress window"):
            with self.subTest(what):
                (w1, h1), (w2, h2) = natural[what], double[what]
                self.assertLessEqual(abs(w2 - 2 * w1), 1, (natural[what], double[what]))
                self.assertLessEqual(abs(h2 - 2 * h1), 1, (natural[what], double[what]))

    def test_the_board_at_192_dpi(self):
        prefs = dict(board_prefs(PUZZLE, solution=SOLUTION), hassound=0)
        with Game(prefs=prefs, dpi=192, xft_dpi=192, scale=2) as g:
            self.assertEqual(g.geometry()[2:], (960, 1010))
            shot = g.shot()
            keep(shot, "board-192", g.geometry())
            for r in range(9):
                for c in range(9):
                    want = g.colour(FL_GRAY if PUZZLE[9 * r + c] != "." else FL_LIGHT3)
                    self.assertEqual(g.cell_rgb(r, c, shot), want, (r, c))
            # Cell (4, 4), a given: its background runs as far across as down, twice the 50
            # pixels of the natural cell less its bevel, now as wide as the scale's.
            x, y = g.cell_point(4, 4, dx=25, dy=6)
            colour = g.window_rgb(shot, x, y)

            def run(dx, dy, x0, y0):
                return next(k for k in range(1, 400) if g.window_rgb(shot, x0 + k * dx, y0 + k * dy) != colour)
            across = run(1, 0, x, y) + run(-1, 0, x, y) - 1
            x, y = g.cell_point(4, 4, dx=6, dy=25)
            down = run(0, 1, x, y) + run(0, -1, x, y) - 1
            self.assertLessEqual(abs(across - down), 1)
            self.assertLessEqual(abs(across - 92), 2)
            g.quit()


if __name__ == "__main__":
    unittest.main()
