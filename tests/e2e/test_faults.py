"""Fault runs: the game meets a HOME it cannot write, audio that is missing or fails, damaged
files, odd file names, a damaged sudoku.ini or store, and a second copy of itself. Each time
it must keep working and lose nothing it could keep."""

import os
import random
import shutil
import signal
import subprocess
import time
import unittest

from harness import FL_GRAY, FL_LIGHT3, SUDOKU, Game, GameTest, board_prefs, wait_for

SOLUTION = "976814532182653947435972681364798215719325468528146793653289174291437856847561329"
PUZZLE = SOLUTION[:40] + "." * 41


def seeded(**settings):
    prefs = dict(board_prefs(PUZZLE, solution=SOLUTION), hassound=0)
    prefs.update(settings)
    return prefs


def noise(size, seed):
    return random.Random(seed).randbytes(size)


class Faults(GameTest):
    @staticmethod
    def stage_for_another_user(g):
        """The checkout may lie in a folder that only its owner can enter (a root's home):
        what the other user runs and reads (the game, the sanitizers' suppressions) is
        copied where everyone can read it."""
        staged = os.path.join(g.tmp, "sudoku")
        shutil.copy2(g.binary, staged)
        os.chmod(staged, 0o755)
        g.binary = staged
        options = os.environ.get("LSAN_OPTIONS", "")
        parts = []
        for part in options.split(":") if options else []:
            if part.startswith("suppressions="):
                supp = os.path.join(g.tmp, "lsan.supp")
                shutil.copy2(part[len("suppressions="):], supp)
                os.chmod(supp, 0o644)
                part = "suppressions=" + supp
            parts.append(part)
        if parts:
            g.extra_env["LSAN_OPTIONS"] = ":".join(parts)

    def play_a_little(self, g):
        """A move the store must keep: a value in the first empty cell."""
        g.click_cell(8, 8)
        g.key("9")

    def test_a_home_that_cannot_be_written(self):
        # As root, permissions stop nobody: the game then runs as an ordinary user.
        wrapper = []
        if os.geteuid() == 0:
            wrapper = ["setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups", "--"]
        g = Game()
        try:
            for d in (g.tmp, g.workdir):
                os.chmod(d, 0o755)
            os.chmod(g.home, 0o555)
            g.wrapper = wrapper
            if wrapper:
                self.stage_for_another_user(g)
            g.start_x()
            g.start()
            self.play_a_little(g)
            self.assertEqual(g.title(), "Sudoku - Easy")
            before = g.visible_windows()
            g.key("ctrl+q")
            g.dismiss(before, "the message that the game could not be kept")
            self.assertEqual(g.wait_exit(10), 0)
        finally:
            os.chmod(g.home, 0o755)
            g.stop()
        self.assertFalse(os.path.exists(g.prefs_path()))

    def test_no_audio_device_and_one_that_fails(self):
        # No device at all: the tones become beeps, and a new puzzle still comes.
        with Game(prefs=seeded(hassound=1)) as g:
            before = g.visible_windows()
            g.key("ctrl+n")
            g.dismiss(before, "the question")  # Return: "Start New Game"
            time.sleep(3)  # the givens with their beeps
            self.assertEqual(g.quit(), 0)
            p = g.prefs()
            self.assertEqual(sum(p["readonly%d.%d" % (r, c)] for r in range(9) for c in range(9)), 50)
            self.assertEqual(p["state8.8"] == 0 or p["readonly8.8"] == 1, True)
        # A device that opens and then fails: a pipe whose reader goes away after a few tones.
        g = Game(prefs=seeded(hassound=1))
        fifo = os.path.join(g.tmp, "audio")
        os.mkfifo(fifo)
        with open(os.path.join(g.home, ".asoundrc"), "w") as f:
            f.write('pcm.!default { type file slave.pcm "null" file "%s" format "raw" }\n' % fifo)
        reader = subprocess.Popen(["head", "-c", "30000", fifo], stdout=subprocess.DEVNULL)
        try:
            with g:
                g.key("ctrl+r")  # restart: no value yet, no tone
                self.play_a_little(g)
                g.key("ctrl+s")  # the solution, row by row with tones, through a dead pipe
                time.sleep(1.5)
                self.assertTrue(g.running())
                self.assertEqual(g.quit(), 0)
                self.assertEqual(g.prefs()["state8.8"], int(SOLUTION[80]))
        finally:
            reader.kill()
            reader.wait()

    def test_damaged_files_offered_to_load_game(self):
        long_lines = "".join("%d,%d:%s\n" % (i % 9, i % 7, "1" * 1000) for i in range(10000))
        files = {"noise.su": noise(1 << 20, 1), "long.su": PUZZLE + "\n" + long_lines,
                 "nul.su": PUZZLE.encode()[:30] + b"\0" + PUZZLE.encode()[31:] + b"\n0,0:0\0\n"}
        with Game(prefs=seeded(), files={}) as g:
            for name, data in files.items():
                with open(os.path.join(g.workdir, name), "wb") as f:
                    f.write(data if isinstance(data, bytes) else data.encode())
            self.play_a_little(g)
            for name in files:
                before = g.visible_windows()
                started = time.monotonic()
                g.answer("ctrl+l", os.path.join(g.workdir, name))
                # An invalid character and a wrong line are both told in a message box.
                g.dismiss(before, "the message about " + name)
                self.assertLess(time.monotonic() - started, 8, name)
                self.assertEqual(g.title(), "Sudoku - Easy", name)
            self.assertEqual(g.stdout().count("quited reading file"), 3)
            self.assertEqual(g.quit(), 0)
            self.assertEqual(g.prefs()["state8.8"], 9)

    def test_odd_file_names_for_every_save_and_load(self):
        names = ["100% sure.su", "two  blanks .sdk", "quote\"d 'name'.txt", "naïve café ☺.su",
                 "%s%n%d.txt"]
        with Game(prefs=seeded()) as g:
            self.play_a_little(g)
            writers = ["ctrl+a", "ctrl+x", "p", "h", "ctrl+o"]
            for keys, name in zip(writers, names):
                g.answer(keys, os.path.join(g.workdir, name))
                self.assertTrue(os.path.isfile(os.path.join(g.workdir, name)), name)
            self.assertEqual(sorted(os.listdir(g.workdir)), sorted(names))
            g.key("ctrl+r")
            g.answer("ctrl+l", os.path.join(g.workdir, names[0]))
            self.assertEqual(g.title(), "Sudoku - !!Imported(40)!!")
            before = g.visible_windows()
            g.answer("ctrl+l", os.path.join(g.workdir, "missing %s \"ü\".su"))
            g.dismiss(before, "the unable-to-open message")
            self.assertEqual(g.quit(), 0)
            self.assertEqual(g.prefs()["state8.8"], 9)

    def test_a_damaged_ini_file(self):
        inis = [noise(4096, 2), b"[user]\nDifficulty=" + b"7" * 200000 + b"\n",
                b"[user]\nDifficulty=2147483648\n[saveOffline]\nSize=" + b"x" * 5000 + b"\n"]
        for ini in inis:
            with self.subTest(size=len(ini)):
                with Game(prefs={"hassound": 0}) as g:
                    with open(os.path.join(g.workdir, "sudoku.ini"), "wb") as f:
                        f.write(ini)
                    g.pick("Difficulty", 4)  # the user-defined level reads the file again
                    printed = os.path.join(g.workdir, "out.txt")
                    g.answer("p", printed)
                    with open(printed) as f:
                        self.assertEqual(f.readline(), "Printable Puzzle\n")
                    self.assertEqual(g.quit(), 0)
                    p = g.prefs()
                    self.assertEqual(p["difficulty"], 4)
                    self.assertEqual(sum(p["readonly%d.%d" % (r, c)] for r in range(9) for c in range(9)), 28)

    def test_a_sudoku_ini_that_is_a_pipe_or_an_endless_device(self):
        # Read at the start, at every user-defined puzzle and before every drawing: a pipe
        # without a writer and a link to an endless device read as no file at all.
        for kind in ("pipe", "/dev/zero"):
            with self.subTest(ini=kind):
                g = Game(prefs={"hassound": 0})
                ini = os.path.join(g.workdir, "sudoku.ini")
                if kind == "pipe":
                    os.mkfifo(ini)
                else:
                    os.symlink(kind, ini)
                started = time.monotonic()
                with g:
                    self.assertLess(time.monotonic() - started, 5.0)
                    g.pick("Difficulty", 4)
                    self.assertEqual(g.title(), "Sudoku - User defined difficulty(28)")
                    printed = os.path.join(g.workdir, "out.txt")
                    g.answer("p", printed)
                    with open(printed) as f:
                        self.assertEqual(f.read().splitlines()[:2],
                                         ["Printable Puzzle", "print normal size"])
                    started = time.monotonic()
                    self.assertEqual(g.quit(), 0)
                    self.assertLess(time.monotonic() - started, 1.5)

    def test_a_damaged_store(self):
        # Random bytes hold no board: a first start. A store cut off in the middle of the
        # board is damaged: the player is told once, the file is kept aside as it was, and
        # the game starts as on an empty store instead of showing a board that never was.
        whole = Game(prefs=seeded())
        with open(whole.prefs_path(), "rb") as f:
            text = f.read()
        whole.stop()
        self.assertGreater(len(text), 6000)
        for name, data in (("noise", noise(20000, 3)), ("cut", text[:6000])):
            with self.subTest(store=name):
                g = Game()
                os.makedirs(os.path.dirname(g.prefs_path()), exist_ok=True)
                with open(g.prefs_path(), "wb") as f:
                    f.write(data)
                kept = g.prefs_path() + ".damaged"
                with g:
                    if name == "cut":
                        g.dismiss(None, "the message that the store is damaged")
                        with open(kept, "rb") as f:
                            self.assertEqual(f.read(), data)
                        self.assertEqual(g.title(), "Sudoku - Easy")
                    else:
                        self.assertFalse(os.path.exists(kept))
                    self.play_a_little(g)
                    self.assertTrue(g.running())
                    self.assertEqual(g.quit(), 0)
                    p = g.prefs()
                    self.assertIn("state8.8", p)
                    self.assertTrue(all(0 <= p["state%d.%d" % (r, c)] <= 9
                                        for r in range(9) for c in range(9)))
                    self.assertEqual(sum(p["readonly%d.%d" % (r, c)] for r in range(9)
                                         for c in range(9)), 50)
                    # Told once: the next start restores the new game without a word.
                    g.start()
                    time.sleep(0.5)
                    self.assertEqual(g.message_boxes(), [])
                    self.assertEqual(g.quit(), 0)

    def test_a_stored_geometry_far_off_the_screen(self):
        prefs = seeded(x=-99999, y=99999, width=99999999, height=-5)
        with Game(prefs=prefs) as g:
            x, y, w, h = g.geometry()
            self.assertGreaterEqual((w, h), (480, 505))
            self.assertTrue(0 <= x and x + w <= 1280 and 0 <= y and y + h <= 1024, (x, y, w, h))
            self.assertGreaterEqual(h, 505)
            self.assertEqual(g.quit(), 0)
            p = g.prefs()
            self.assertEqual((p["x"], p["y"], p["width"], p["height"]), (x, y, w, h))

    def test_two_copies_on_one_home(self):
        # The second copy says that the game is open already and ends without touching the
        # store; the first keeps its game.
        with Game(prefs=seeded()) as a:
            a.click_cell(8, 8)
            a.key("1")
            time.sleep(2.5)  # the move reaches the store
            with open(a.prefs_path(), "rb") as f:
                stored = f.read()
            inode = os.stat(a.prefs_path()).st_ino
            before = a.visible_windows()
            out = os.path.join(a.tmp, "second.txt")
            with open(out, "wb") as second_out:
                second = subprocess.Popen([SUDOKU], cwd=a.workdir, env=a.env,
                                          stdout=second_out, stderr=subprocess.STDOUT)
            try:
                a.dismiss(before, "the second copy's message")
                self.assertEqual(second.wait(10), 1)
            finally:
                if second.poll() is None:
                    second.kill()
                    second.wait()
            with open(out) as f:
                self.assertIn("Sudoku is already open", f.read())
            with open(a.prefs_path(), "rb") as f:
                self.assertEqual(f.read(), stored)
            self.assertEqual(os.stat(a.prefs_path()).st_ino, inode)
            a.click_cell(8, 7)
            a.key("3")
            self.assertEqual(a.quit(), 0)
            p = a.prefs()
            self.assertEqual((p["state8.7"], p["state8.8"]), (3, 1))

if __name__ == "__main__":
    unittest.main()
