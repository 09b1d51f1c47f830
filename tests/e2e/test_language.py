"""The game in German and in French, as a player there starts it (LANG=de_DE.UTF-8,
LANG=fr_FR.UTF-8): the window's title, the menu bar whole within the narrowest window, a
menu and its entry reached by their translated shortcut letters, the file chooser's title,
and a title with a count. The same story in the C locale gives the baseline: every line the
design prints on standard output and every file the game writes are the same bytes in each
language. sudoku-core answers the same in every language. (The explanation's sentences are
read in the window tests: the strip's text is not readable from outside.)"""

import os
import subprocess
import unittest

from harness import CORE, Game, GameTest, board_prefs, wait_for

PUZZLE = "9...5...6.6.2...3...83..4.....5.271.1...3...8.839.1.....1..56...5...6.4.4...2...5"
SOLUTION = "934157826765248931218369457649582713127634598583971264371495682852716349496823175"
# Typed into Input Puzzle: its first rows only, so the game pads the rest and says so.
SHORT = PUZZLE[:40]

# Per locale: the titles the player reads, the shortcut letters of the menus the story opens
# (Game, Difficulty, Unique Puzzle) and of Save Game, and the file chooser's title. Settings is
# reached from Difficulty with the Right key: Alt+S is Has Sound's own shortcut.
LANGUAGES = {
    "C": {"title": "Sudoku - Medium", "imported": "Sudoku - !!Imported(14)!!",
          "game": "g", "difficulty": "d", "unique": "u", "save": "a", "chooser": "save game"},
    "de_DE.UTF-8": {"title": "Sudoku - Mittel", "imported": "Sudoku - !!Importiert(14)!!",
                    "game": "p", "difficulty": "w", "unique": "t", "save": "s",
                    "chooser": "Spiel speichern"},
    "fr_FR.UTF-8": {"title": "Sudoku - Moyen", "imported": "Sudoku - !!Import\u00e9e(14)!!",
                    "game": "p", "difficulty": "d", "unique": "g", "save": "e",
                    "chooser": "Enregistrer la partie"},
}


def menu_bar_text_right(g, shot):
    """The rightmost column of the menu bar where a title's text is drawn, left of the bar's
    frame."""
    _, _, w, _ = g.geometry()
    right = -1
    for x in range(2, w - 3):
        if any(sum(g.window_rgb(shot, x, y)) < 150 for y in range(6, 20)):
            right = x
    return right


class Languages(GameTest):
    results = {}

    def story(self, locale):
        """Plays the story under `locale`; returns its standard output and the game file it
        saved."""
        lang = LANGUAGES[locale]
        prefs = dict(board_prefs(PUZZLE, solution=SOLUTION), hassound=0, difficulty=1)
        with Game(prefs=prefs, env={"LANG": locale}) as g:
            self.assertEqual(g.title(), lang["title"])

            if locale != "C":
                # The menu bar holds every title whole: the last one's text ends inside the
                # window, and a click on it opens the Help menu, of one entry.
                right = menu_bar_text_right(g, g.shot())
                self.assertLess(right, 472, "the menu bar's titles run into its right end")
                before = g.visible_windows()
                g.click(right - 2, 12)
                menu = g.new_window(before, "the last menu")
                self.assertLess(g.geometry(menu)[3], 40, "the last title is not Help's")
                g.key("Escape")
                g.close_menu([menu])

            # Input Puzzle, short: the design prints what was typed, the title counts givens.
            before = g.visible_windows()
            g.answer("ctrl+i", SHORT)
            g.dismiss(before, "the TOO SHORT message")
            self.assertEqual(g.title(), lang["imported"])

            # Unique Puzzle's first entry counts the solutions, which the design prints.
            before = g.visible_windows()
            g.key("alt+" + lang["unique"])
            g.key("Down", "Return")
            g.dismiss(before, "the count's message")

            # Settings' fourth entry, switched on, switches on what it needs: printed too.
            g.key("alt+" + lang["difficulty"])
            g.key("Right", "Down", "Down", "Down", "Down", "Return")
            wait_for(lambda: "switch ON autounique" in g.stdout(), what="the settings' report")

            # Save Game by its letters: the chooser's title is the player's language.
            path = os.path.join(g.workdir, "game.su")
            title = g.answer(lambda: g.key("alt+" + lang["game"], lang["save"]), path,
                             "the file chooser")
            self.assertEqual(title, lang["chooser"])
            wait_for(lambda: os.path.exists(path), what="the saved game")
            self.assertEqual(g.quit(), 0)
            with open(path, "rb") as f:
                saved = f.read()
            return g.stdout(), saved

    def test_the_game_in_german_and_french_prints_and_writes_what_it_does_in_c(self):
        out_c, saved_c = self.story("C")
        self.assertIn("import=" + SHORT + "\n", out_c)
        self.assertIn("item[", out_c)
        self.assertIn("Solution [1] checks:", out_c)
        for locale in ("de_DE.UTF-8", "fr_FR.UTF-8"):
            with self.subTest(locale):
                out, saved = self.story(locale)
                self.assertEqual(out, out_c)
                self.assertEqual(saved, saved_c)

    def test_sudoku_core_answers_the_same_in_every_language(self):
        def run(locale, *args):
            env = dict(os.environ, LANG=locale, LC_ALL=locale, LANGUAGE="")
            return subprocess.run([CORE] + list(args), env=env, capture_output=True, timeout=60)
        for args in (("explain", PUZZLE), ("grade", PUZZLE), ("explain", "--upto", "Hart", PUZZLE)):
            c = run("C", *args)
            self.assertTrue(c.stdout or c.stderr)
            for locale in ("de_DE.UTF-8", "fr_FR.UTF-8"):
                with self.subTest(locale=locale, args=args[0]):
                    other = run(locale, *args)
                    self.assertEqual((other.returncode, other.stdout, other.stderr),
                                     (c.returncode, c.stdout, c.stderr))


if __name__ == "__main__":
    unittest.main()
