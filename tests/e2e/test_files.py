"""Puzzles and games in and out as a player does it: the input box, the file choosers and
the message boxes of the game itself, and the files they leave."""

import os
import re
import subprocess
import time
import unittest

import pdfpage
from harness import CORE, FL_LIGHT3, Game, GameTest, board_prefs

DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data")
EXAMPLE = ".1......9...3..8........6......124..7.3......5........8..6.........4..2....7...5."
SOLUTION = "976814532182653947435972681364798215719325468528146793653289174291437856847561329"

# The board of the printable golden files: (0,1) a given 1, (0,2) hints 3 5 7, (1,1) a user 4,
# (4,4) a user 5, (7,3) all nine hints, (8,8) a given 9.
PRINT_PUZZLE = "." + "1" + "." * 78 + "9"
PRINT_VALUES = "." * 10 + "4" + "." * 29 + "5" + "." * 40
PRINT_HINTS = {(0, 2): (3, 5, 7), (7, 3): tuple(range(1, 10))}


def read(path):
    with open(path, "rb") as f:
        return f.read()


class Files(GameTest):
    def test_input_puzzle_with_the_offered_text_and_a_short_one(self):
        with Game(prefs={"hassound": 0}) as g:
            before = g.visible_windows()
            g.key("ctrl+i")
            box = g.new_window(before, "the input box")
            self.assertEqual(g.title(box), "Sudoku")
            g.xdotool("windowfocus", "--sync", box, check=False)
            g.xdotool("key", "Return")  # the offered puzzle
            g.wait_closed(box)
            g.wait_idle(0.5)
            self.assertEqual(g.visible_windows(), before)  # no message
            self.assertEqual(g.title(), "Sudoku - !!Imported(17)!!")
            self.assertIn("import=" + EXAMPLE + "\n", g.stdout())

            before = g.visible_windows()
            g.answer("ctrl+i", "123456789.")
            g.dismiss(before, "the TOO SHORT message")
            self.assertEqual(g.title(), "Sudoku - !!Imported(9)!!")
            self.assertEqual(g.menu_marks("Difficulty", 5), [False] * 5)
            g.quit()
            p = g.prefs()
            self.assertEqual((p["imported"], p["hassolution"]), (1, 0))
            self.assertEqual([p["readonly0.%d" % c] for c in range(9)], [1] * 9)
            self.assertEqual(p["readonly1.0"], 0)

    def test_a_puzzle_that_breaks_the_rules_is_told_over_its_own_board(self):
        # The board behind the message is the new one: r1c1 and r1c2 given, all else empty.
        with Game(prefs={"hassound": 0}) as g:
            before = g.visible_windows()
            g.answer("ctrl+i", "11" + "." * 79)
            box = g.new_window(before, "the breaks-the-rules message")
            # Out of the way of the board before it is read.
            g.xdotool("windowmove", "--sync", box, 800, 600, check=False)
            time.sleep(0.3)
            shot = g.shot()
            grey = [(r, c) for r in range(9) for c in range(9) if g.cell_rgb(r, c, shot) != g.colour(FL_LIGHT3)]
            self.assertEqual(grey, [(0, 0), (0, 1)])
            g.dismiss(before, "the breaks-the-rules message")
            g.quit()

    def test_save_game_then_load_it_back(self):
        puzzle = SOLUTION[:40] + "." * 41
        with Game(prefs=dict(board_prefs(puzzle, solution=SOLUTION), hassound=0)) as g:
            g.click_cell(8, 8)
            g.key("4", "shift+2")
            g.click_cell(8, 7)
            g.key("shift+6", "shift+3")
            game_file = os.path.join(g.workdir, "my game.su")
            self.assertEqual(g.answer("ctrl+a", game_file), "save game")
            text = read(game_file).decode()
            self.assertEqual(text.splitlines()[0], puzzle)
            self.assertIn("\n8,7:036\n8,8:42\n", text)
            puzzle_file = os.path.join(g.workdir, "puzzle.sdk")
            self.assertEqual(g.answer("ctrl+x", puzzle_file), "save puzzle")
            self.assertEqual(read(puzzle_file), puzzle.encode())

            g.key("ctrl+r")  # restart: the values and hints go
            self.assertEqual(g.answer("ctrl+l", game_file), "load game")
            self.assertEqual(g.title(), "Sudoku - !!Imported(40)!!")
            g.quit()
            p = g.prefs()
            self.assertEqual((p["state8.8"], p["test28.8"], p["test38.7"], p["test68.7"]), (4, 0, 3, 6))
            self.assertEqual((p["imported"], p["hassolution"]), (1, 0))

    def test_a_bad_or_missing_file_keeps_the_game(self):
        puzzle = SOLUTION[:40] + "." * 41
        files = {"short.su": "." * 80 + "\n", "lines.su": "." * 81 + "\n0,0:1\n0 1:2\n",
                 "echoed.sdk": EXAMPLE + "\n"}
        with Game(prefs=dict(board_prefs(puzzle, solution=SOLUTION), hassound=0), files=files) as g:
            g.click_cell(8, 8)
            g.key("7")
            # A wrong line is printed, and told in the window too: also for the puzzle with
            # the line feed that echo writes.
            # The design's own report comes first, whole: its lines on standard output and
            # the game restored; the window's message after all of it.
            for name, printed in (("lines.su", "wrong format in line 2: [0 1:2]\n"),
                                  ("echoed.sdk", "wrong format in line 1: []\n")):
                before = g.visible_windows()
                out = len(g.stdout())
                g.answer("ctrl+l", os.path.join(g.workdir, name))
                g.new_window(before, "the wrong-line message")
                self.assertEqual(g.stdout()[out:], printed + "quited reading file")
                self.assertEqual(g.title(), "Sudoku - Easy")
                g.dismiss(before, "the wrong-line message")

            before = g.visible_windows()
            g.answer("ctrl+l", os.path.join(g.workdir, "short.su"))
            g.dismiss(before, "the invalid-character message")
            before = g.visible_windows()
            g.answer("ctrl+l", os.path.join(g.workdir, "missing 100%.su"))
            g.dismiss(before, "the unable-to-open message")
            self.assertEqual(g.title(), "Sudoku - Easy")
            self.assertEqual(g.menu_marks("Difficulty", 5), [False] * 5)
            g.quit()
            p = g.prefs()
            self.assertEqual((p["state8.8"], p.get("imported", 0)), (7, 0))
            self.assertEqual(g.stdout().count("quited reading file"), 3)

    def test_printable_kinds_match_the_reference_files(self):
        prefs = dict(board_prefs(PRINT_PUZZLE, values=PRINT_VALUES, hints=PRINT_HINTS), hassound=0)
        with Game(prefs=prefs) as g:
            # The size comes from sudoku.ini, read again before every drawing.
            for size in ("dot", "normal", "big"):
                with open(os.path.join(g.workdir, "sudoku.ini"), "w") as f:
                    f.write("[saveOffline]\nSize=%s\n" % size)
                for kind, keys, title in (("puzzle", "p", "save printable puzzle"),
                                          ("hints", "h", "save printable puzzle with hints"),
                                          ("game", "ctrl+o", "save printable game")):
                    name = os.path.join(g.workdir, "%s-%s.txt" % (kind, size))
                    self.assertEqual(g.answer(keys, name), title)
                    self.assertEqual(read(name), read(os.path.join(DATA, "print", "%s-%s.txt" % (kind, size))),
                                     name)
            # The tool draws the same from the game file.
            game_file = os.path.join(g.workdir, "g.su")
            g.answer("ctrl+a", game_file)
            out = subprocess.run([CORE, "print", "--kind", "3", "--size", "big", game_file],
                                 capture_output=True, check=True, cwd=g.workdir).stdout
            self.assertEqual(out, read(os.path.join(DATA, "print", "game-big.txt")))
            g.quit()

    def test_a_name_ending_in_pdf_gets_the_page_the_tool_writes(self):
        prefs = dict(board_prefs(PRINT_PUZZLE, values=PRINT_VALUES, hints=PRINT_HINTS), hassound=0)
        # The C locale, whatever the machine's: its paper is A4.
        with Game(prefs=prefs, env={"LC_ALL": "C"}) as g:
            page = os.path.join(g.workdir, "game.PDF")
            self.assertEqual(g.answer("ctrl+o", page), "save printable game")
            game_file = os.path.join(g.workdir, "g.su")
            g.answer("ctrl+a", game_file)
            tool = os.path.join(g.workdir, "tool.pdf")
            subprocess.run([CORE, "page", "--kind", "3", "--level", "0", game_file, tool], check=True,
                           cwd=g.workdir, env=dict(os.environ, LC_ALL="C"))
            words = pdfpage.words(page)
            self.assertEqual(" ".join(w.text for w in words[0][:3]), "Sudoku \u2013 Easy")
            self.assertEqual([(w.text, round(w.x0), round(w.y0)) for w in words[0]],
                             [(w.text, round(w.x0), round(w.y0)) for w in pdfpage.words(tool)[0]])
            self.assertEqual(pdfpage.info(page)[3], "A4")
            # The paper of sudoku.ini, read before every page; a page that cannot be written is
            # told as every save is.
            with open(os.path.join(g.workdir, "sudoku.ini"), "w") as f:
                f.write("[saveOffline]\nPaper=Letter\n")
            puzzle = os.path.join(g.workdir, "puzzle.pdf")
            g.answer("p", puzzle)
            self.assertEqual(pdfpage.info(puzzle)[3], "letter")
            self.assertEqual(sorted(w.text for w in pdfpage.words(puzzle)[0][3:]), ["1", "9"])
            before = g.visible_windows()
            g.answer("h", os.path.join(g.workdir, "no such folder", "hints.pdf"))
            g.dismiss(before, "the unable-to-write message")
            self.assertEqual(sorted(os.listdir(g.workdir)), ["g.su", "game.PDF", "puzzle.pdf", "sudoku.ini", "tool.pdf"])
            g.quit()

    def test_a_save_that_cannot_be_written_says_so_and_leaves_nothing(self):
        with Game(prefs={"hassound": 0}) as g:
            target = os.path.join(g.workdir, "no such folder", "game.su")
            for keys in ("ctrl+a", "ctrl+x", "p", "h", "ctrl+o"):
                before = g.visible_windows()
                g.answer(keys, target)
                box = g.dismiss(before, "the unable-to-write message")
            self.assertEqual(sorted(os.listdir(g.workdir)), [])
            self.assertTrue(g.running())
            g.quit()

    def test_load_game_on_a_pipe_or_a_device_answers_at_once(self):
        # Opening a named pipe would wait for a writer for good; it is refused unread, as a
        # device is, and the game goes on answering.
        # The message is "Unable to open file (...)", one line high like the one for a missing
        # file, and nothing was read: no report of a failed read on standard output.
        with Game(prefs={"hassound": 0}) as g:
            fifo = os.path.join(g.workdir, "x.su")
            os.mkfifo(fifo)

            def load(name):
                before = g.visible_windows()
                g.answer("ctrl+l", name)
                started = time.monotonic()
                box = g.new_window(before, "the unable-to-open message for " + name)
                time.sleep(0.2)
                height = g.geometry(box)[3]
                g.dismiss(before, "the unable-to-open message for " + name)
                self.assertLess(time.monotonic() - started, 2.0)
                return height

            missing = load(os.path.join(g.workdir, "missing.su"))
            for name in (fifo, "/dev/zero", "/dev/tty"):
                self.assertEqual(load(name), missing, name)
            self.assertNotIn("quited reading file", g.stdout())
            self.assertNotIn("wrong format", g.stdout())
            started = time.monotonic()
            self.assertEqual(g.quit(), 0)
            self.assertLess(time.monotonic() - started, 1.5)

    def test_a_save_asks_before_replacing_a_file(self):
        with Game(prefs={"hassound": 0}) as g:
            existing = os.path.join(g.workdir, "existing.su")
            with open(existing, "w") as f:
                f.write("precious data\n")
            for answer in ("Escape", "Return"):  # Cancel, then Replace
                before = g.visible_windows()
                g.answer("ctrl+a", existing)
                question = g.new_window(before, "the replace question")
                g.xdotool("windowfocus", "--sync", question, check=False)
                g.xdotool("key", answer)
                g.wait_closed(question)
                g.wait_idle()
                if answer == "Escape":
                    self.assertEqual(read(existing), b"precious data\n")
            lines = read(existing).decode().splitlines()
            self.assertEqual((len(lines), len(lines[0])), (82, 81))
            self.assertTrue(g.running())
            g.quit()

    def test_a_message_about_a_long_name_fits_on_the_screen(self):
        with Game(prefs={"hassound": 0}) as g:
            target = os.path.join(g.workdir, "n" * 300 + ".su")
            before = g.visible_windows()
            g.answer("ctrl+a", target)
            box = g.new_window(before, "the unable-to-write message")
            time.sleep(0.3)
            x, y, w, h = g.geometry(box)
            self.assertLessEqual(w, 1280)
            self.assertTrue(0 <= x and x + w <= 1280, (x, w))
            g.dismiss(before, "the unable-to-write message")
            g.quit()

    def test_a_name_that_fits_on_the_screen_is_shown_whole(self):
        # Both names are far longer than 60 characters and both fit: shown whole, the longer
        # one makes the wider box.
        with Game(prefs={"hassound": 0}) as g:
            widths = []
            for length in (20, 50):
                target = os.path.join(g.workdir, "missing-" + "n" * length, "game.su")
                before = g.visible_windows()
                g.answer("ctrl+a", target)
                box = g.new_window(before, "the unable-to-write message")
                time.sleep(0.3)
                widths.append(g.geometry(box)[2])
                g.dismiss(before, "the unable-to-write message")
            self.assertGreater(widths[1] - widths[0], 150, widths)
            self.assertLessEqual(widths[1], 1280)
            g.quit()


if __name__ == "__main__":
    unittest.main()
