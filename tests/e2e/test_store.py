"""Levels, settings and the game kept across starts, as a player meets them."""

import os
import signal
import threading
import time
import unittest

from harness import FL_DARK_YELLOW, FL_GRAY, FL_LIGHT3, Game, GameTest, board_prefs, wait_for

SOLUTION = "976814532182653947435972681364798215719325468528146793653289174291437856847561329"


def grey_count(g, shot=None):
    shot = shot or g.shot()
    return sum(1 for r in range(9) for c in range(9) if g.cell_rgb(r, c, shot) == g.colour(FL_GRAY))


def board_keys(prefs):
    return {k: v for k, v in prefs.items() if k.startswith(("value", "state", "readonly", "test"))}


class Restart(GameTest):
    def test_quit_and_start_again_brings_back_the_game(self):
        with Game(prefs={"hassound": 0, "difficulty": 2}) as g:
            self.assertEqual(g.title(), "Sudoku - Hard")
            shot = g.shot()
            empty = [(r, c) for r in range(9) for c in range(9)
                     if g.cell_rgb(r, c, shot) == g.colour(FL_LIGHT3)]
            self.assertEqual(len(empty), 51)
            g.click_cell(*empty[0])
            g.key("5")
            g.click_cell(*empty[1])
            g.key("shift+3", "shift+7")
            before = [[g.cell_rgb(r, c, shot) for c in range(9)] for r in range(9)]
            g.quit()
            saved = board_keys(g.prefs())
            self.assertEqual(saved["state%d.%d" % empty[0]], 5)
            self.assertEqual(saved["test3%d.%d" % empty[1]], 3)

            g.start()
            self.assertEqual(g.title(), "Sudoku - Hard")
            self.assertEqual(g.menu_marks("Difficulty", 5), [False, False, True, False, False])
            shot = g.shot()
            self.assertEqual([[g.cell_rgb(r, c, shot) for c in range(9)] for r in range(9)], before)
            g.key("ctrl+s")  # the remembered solution came back too
            shot = g.shot()
            yellow = sum(1 for r in range(9) for c in range(9)
                         if g.cell_rgb(r, c, shot) == g.colour(FL_DARK_YELLOW))
            self.assertEqual(yellow, 51)
            g.quit()
            after = board_keys(g.prefs())
            solution = {k: v for k, v in after.items() if k.startswith("value")}
            self.assertEqual(solution, {k: v for k, v in saved.items() if k.startswith("value")})

    def test_an_imported_game_keeps_its_title_and_level(self):
        puzzle = SOLUTION[:17] + "." * 64
        prefs = dict(board_prefs(puzzle), hassound=0, imported=1, hassolution=0, difficulty=2)
        with Game(prefs=prefs) as g:
            self.assertEqual(g.title(), "Sudoku - !!Imported(17)!!")
            self.assertEqual(g.menu_marks("Difficulty", 5), [False, False, True, False, False])
            g.quit()
            g.start()
            self.assertEqual(g.title(), "Sudoku - !!Imported(17)!!")
            g.quit()
            self.assertEqual((g.prefs()["imported"], g.prefs()["hassolution"]), (1, 0))

    def test_damaged_or_unusable_stores(self):
        # A level out of range starts as Easy; a board of givens only is no game to go on with.
        prefs = dict(board_prefs(SOLUTION, solution=SOLUTION), hassound=0, difficulty=9)
        with Game(prefs=prefs) as g:
            self.assertEqual(g.title(), "Sudoku - Easy")
            self.assertEqual(g.menu_marks("Difficulty", 5), [True, False, False, False, False])
            self.assertEqual(grey_count(g), 50)
            g.quit()

    def test_termination_signals_save_the_board(self):
        for sig in (signal.SIGTERM, signal.SIGHUP, signal.SIGINT):
            with self.subTest(signal=sig.name), Game(prefs={"hassound": 0}) as g:
                shot = g.shot()
                empty = [(r, c) for r in range(9) for c in range(9)
                         if g.cell_rgb(r, c, shot) == g.colour(FL_LIGHT3)]
                g.click_cell(*empty[0])
                g.key("6")
                g.proc.send_signal(sig)
                self.assertEqual(g.wait_exit(10), 0)
                self.assertEqual(g.prefs()["state%d.%d" % empty[0]], 6)

    def test_a_killed_game_keeps_its_moves(self):
        # The game reaches the disk within about two seconds of a change, one write for a
        # burst of keys, each write a whole new file renamed over the old one.
        with Game(prefs={"hassound": 0}) as g:
            shot = g.shot()
            empty = [(r, c) for r in range(9) for c in range(9)
                     if g.cell_rgb(r, c, shot) == g.colour(FL_LIGHT3)]
            time.sleep(2.5)
            # Every write, seen from another thread while the keys go in: a new file (a new
            # inode, a new time) in place of the old.
            writes, stop = [], threading.Event()

            def watch():
                seen = os.stat(g.prefs_path())
                while not stop.is_set():
                    now = os.stat(g.prefs_path())
                    if (now.st_ino, now.st_mtime_ns) != (seen.st_ino, seen.st_mtime_ns):
                        writes.append(now.st_ino != seen.st_ino)
                        seen = now
                    time.sleep(0.01)

            watcher = threading.Thread(target=watch)
            watcher.start()
            try:
                for (r, c), digit in zip(empty[:4], "5678"):
                    g.click_cell(r, c)
                    g.key(digit)
                time.sleep(2.5)
            finally:
                stop.set()
                watcher.join()
            # Four keys over a second or two: fewer writes than keys (one or two, or three on
            # a machine slow enough to spread the keys over more than two seconds).
            self.assertIn(len(writes), (1, 2, 3))
            self.assertTrue(all(writes))  # each a new file, none rewritten in place
            g.proc.kill()
            g.wait_exit(10)
            p = g.prefs()
            self.assertEqual([p["state%d.%d" % cell] for cell in empty[:4]], [5, 6, 7, 8])
            g.start()
            shot = g.shot()
            still_empty = [(r, c) for r in range(9) for c in range(9)
                           if g.cell_rgb(r, c, shot) == g.colour(FL_LIGHT3)]
            self.assertEqual(len(still_empty), len(empty))  # the same puzzle, not a new one
            self.assertEqual(g.quit(), 0)
            self.assertEqual([g.prefs()["state%d.%d" % cell] for cell in empty[:4]], [5, 6, 7, 8])

    def test_moves_from_the_keyboard_alone_reach_the_store(self):
        # Keys the focused cell takes never pass the window's own handling; they reach the
        # disk all the same, the last of a burst included.
        puzzle = "." * 18 + SOLUTION[18:]
        prefs = dict({"hassound": 0}, **board_prefs(puzzle, solution=SOLUTION))
        with Game(prefs=prefs) as g:
            # No click at all: the first cell has the focus from the start.
            g.key("5", "Right", "6", "Right", "shift+4")
            time.sleep(2.5)
            g.proc.kill()
            g.wait_exit(10)
            p = g.prefs()
            self.assertEqual([p["state0.%d" % c] for c in range(3)], [5, 6, 0])
            self.assertEqual(p["test40.2"], 4)

            # One click, then a long burst of keys alone: arrows and digits over two rows.
            g.start()
            g.click_cell(1, 0)
            time.sleep(2.5)
            keys = ["1"]
            for i in range(1, 9):
                keys += ["Right", str(i + 1)]
            keys += ["Up"] + ["Left"] * 8 + ["7", "Right", "8"]
            g.key(*keys, delay=60)
            time.sleep(2.5)
            g.proc.kill()
            g.wait_exit(10)
            p = g.prefs()
            self.assertEqual([p["state1.%d" % c] for c in range(9)], list(range(1, 10)))
            self.assertEqual([p["state0.%d" % c] for c in range(3)], [7, 8, 0])


class LevelsAndSettings(GameTest):
    def test_new_puzzle_asks_and_keep_changes_nothing(self):
        with Game(prefs={"hassound": 0}) as g:
            before = g.shot()
            windows = g.search(".*", visible=True)
            g.key("ctrl+n")
            dialog = wait_for(lambda: [w for w in g.search(".*", visible=True) if w not in windows],
                              what="the question")
            self.assertEqual(len(dialog), 1)
            g.xdotool("windowfocus", "--sync", dialog[0], check=False)
            g.xdotool("key", "Escape")  # the dialog's first button: "Keep Current Game"
            wait_for(lambda: not g.search(".*", visible=True).count(dialog[0]), what="the answer")
            self.assertEqual(g.title(), "Sudoku - Easy")
            after = g.shot()
            for r in range(9):
                for c in range(9):
                    self.assertEqual(g.cell_rgb(r, c, after), g.cell_rgb(r, c, before))
            # Picking the level that carries the mark changes nothing either.
            g.pick("Difficulty", 0)
            self.assertEqual(g.search(".*", visible=True), windows)
            self.assertEqual(g.cell_pixels(0, 0, g.shot(), 10, 10, 30, 30),
                             g.cell_pixels(0, 0, before, 10, 10, 30, 30))
            g.quit()
            self.assertNotIn("imported", g.prefs())

    def test_auto_promote_switches_on_what_it_needs(self):
        with Game(prefs={"hassound": 0}) as g:
            g.pick("Settings", 3)
            self.assertEqual(g.menu_marks("Settings", 4), [False, True, True, True])
            g.quit()
            self.assertIn("item[23] = Auto hints update\nswitch ON autohints TOO \n"
                          "item[24] = Auto unique hints\nswitch ON autounique TOO \n", g.stdout())
            p = g.prefs()
            self.assertEqual((p["autohints"], p["autounique"], p["promoteunique"]), (1, 1, 1))

    def test_user_defined_level_from_the_ini_file(self):
        with Game(prefs={"hassound": 0}, ini="[user]\nDifficulty=35\n") as g:
            g.pick("Difficulty", 4)
            wait_for(lambda: g.title() == "Sudoku - User defined difficulty(35)", what="the title")
            self.assertEqual(grey_count(g), 35)
            self.assertEqual(g.menu_marks("Difficulty", 5), [False, False, False, False, True])
            g.quit()
            self.assertEqual(g.prefs()["difficulty"], 4)


if __name__ == "__main__":
    unittest.main()
