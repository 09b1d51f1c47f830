"""The game's pages on paper as sudoku-core writes them (the same page Save offline writes for
a name ending in .pdf), read back with a PDF reader's own tools: the paper size, every digit
where it stands as text, the grid's lines in a rendering, and a booklet's puzzles and
solutions."""

import os
import resource
import shutil
import signal
import subprocess
import tempfile
import unittest

import pdfpage
from harness import CORE

PUZZLE = "9.65..8............8.9.3...........2.6.3..5..813..9....3..6..98...1....7.5...7.26"
# The player's values and marks on it: a value (one given's digit, 8, as well, to compare the
# two), marks in a cell's corners and centre, all nine, and none.
VALUES = {(0, 1): "2", (1, 0): "8", (8, 2): "4"}
HINTS = {(0, 4): "137", (1, 4): "59", (2, 0): "123456789"}


def game_file(path):
    with open(path, "w") as f:
        f.write(PUZZLE + "\n")
        for r in range(9):
            for c in range(9):
                given = PUZZLE[9 * r + c]
                value = given if given != "." else VALUES.get((r, c), "0")
                f.write("%d,%d:%s%s\n" % (r, c, value, HINTS.get((r, c), "")))


def core(*args, cwd=None, env=None, limit=None):
    def limited():
        # A file size limit makes the write fail as a full disk would; the signal it raises
        # would end the tool instead.
        signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
        resource.setrlimit(resource.RLIMIT_FSIZE, (limit, limit))

    return subprocess.run([CORE] + list(args), capture_output=True, text=True, timeout=120, cwd=cwd,
                          env=env, preexec_fn=limited if limit else None)


def c_env(**more):
    env = {k: v for k, v in os.environ.items() if not k.startswith("LC_") and k not in ("LANG", "LANGUAGE")}
    env.update(LC_ALL="C")
    env.update(more)
    return env


class Page(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.mkdtemp(prefix="sudoku-paper-")
        self.addCleanup(shutil.rmtree, self.tmp)
        self.game = os.path.join(self.tmp, "game.su")
        game_file(self.game)

    def page(self, kind, *options, name="page.pdf"):
        out = os.path.join(self.tmp, name)
        result = core("page", "--kind", str(kind), *options, self.game, out, cwd=self.tmp, env=c_env())
        self.assertEqual((result.returncode, result.stderr), (0, ""))
        return out

    def test_the_paper_is_the_setting_else_the_locale_else_a4(self):
        cases = [((), "", "A4"),
                 (("--paper", "letter"), "", "letter"),
                 ((), "[saveOffline]\nPaper=LETTER\n", "letter"),
                 (("--paper", "a4"), "[saveOffline]\nPaper=letter\n", "A4"),
                 ((), "[saveOffline]\nPaper=legal\n", "A4")]
        for options, ini, paper in cases:
            with open(os.path.join(self.tmp, "sudoku.ini"), "w") as f:
                f.write(ini)
            pages, width, height, name = pdfpage.info(self.page(1, *options))
            self.assertEqual((pages, name), (1, paper), (options, ini))
            self.assertEqual((round(width), round(height)), (595, 842) if paper == "A4" else (612, 792))
        self.assertEqual(core("page", "--kind", "1", "--paper", "a5", PUZZLE, "x.pdf", cwd=self.tmp).returncode, 2)

    def test_a_locale_on_letter_paper_gives_letter(self):
        # A locale is compiled for the test where the C library's sources are at hand.
        locales = os.path.join(self.tmp, "locales")
        os.mkdir(locales)
        made = subprocess.run(["localedef", "-i", "en_US", "-f", "UTF-8", os.path.join(locales, "en_US.UTF-8")],
                              capture_output=True) if shutil.which("localedef") else None
        if not made or made.returncode not in (0, 1) or not os.path.isdir(os.path.join(locales, "en_US.UTF-8")):
            self.skipTest("no locale with Letter paper can be made here")
        for env, paper in ((dict(LC_ALL="", LC_PAPER="en_US.UTF-8"), "letter"),
                           (dict(LC_ALL="", LANG="en_US.UTF-8"), "letter"),
                           (dict(LC_ALL="C", LC_PAPER="en_US.UTF-8"), "A4")):
            out = os.path.join(self.tmp, "l.pdf")
            result = core("page", "--kind", "1", PUZZLE, out, cwd=self.tmp, env=c_env(LOCPATH=locales, **env))
            self.assertEqual(result.returncode, 0, result.stderr)
            self.assertEqual(pdfpage.info(out)[3], paper, env)

    def test_each_kind_shows_its_digits_as_text_in_their_cells(self):
        givens = {(i // 9, i % 9): d for i, d in enumerate(PUZZLE) if d != "."}
        open_cells = [(r, c) for r in range(9) for c in range(9) if (r, c) not in givens]
        every_place = {k: str(k + 1) for k in range(9)}
        expected = {
            1: (givens, {}),
            2: (givens, {cell: every_place for cell in open_cells}),
            3: ({**givens, **VALUES},
                {cell: {int(d) - 1: d for d in marks} for cell, marks in HINTS.items()}),
        }
        for kind, (large, small) in expected.items():
            path = self.page(kind, "--level", "2")
            words = pdfpage.words(path)[0]
            self.assertEqual(" ".join(w.text for w in words[:3]), "Sudoku \u2013 Hard", kind)
            self.assertEqual(pdfpage.read_grid(words, pdfpage.Grid(pdfpage.Picture(path, 72))), (large, small), kind)
        # Without a level the title counts the givens, as an imported puzzle's does.
        words = pdfpage.words(self.page(1))[0]
        self.assertEqual(" ".join(w.text for w in words[:4]), "Sudoku \u2013 %d givens" % len(givens))

    def test_thin_cell_lines_thick_box_lines(self):
        for options in ((), ("--paper", "letter")):
            grid = pdfpage.Grid(pdfpage.Picture(self.page(3, *options), 100))
            for found in (grid.columns, grid.rows):
                self.assertEqual(len(found), 10, options)
                centres = [centre for centre, _ in found]
                steps = [b - a for a, b in zip(centres, centres[1:])]
                self.assertLess(max(steps) - min(steps), 1.5, "the cells are not even: %s" % steps)
                box = [ink for i, (_, ink) in enumerate(found) if i % 3 == 0]
                cell = [ink for i, (_, ink) in enumerate(found) if i % 3 != 0]
                self.assertGreater(min(box), 2 * max(cell), options)
            # The grid fills the paper's width within its margins, on A4 as on Letter.
            self.assertGreater(grid.cell * 9, 480)

    def test_givens_bold_values_lighter(self):
        path = self.page(3)
        grid = pdfpage.Grid(pdfpage.Picture(path, 72))
        picture = pdfpage.Picture(path, 200)
        given, value = picture.box(*grid.cell_box(0, 6)), picture.box(*grid.cell_box(1, 0))  # both an 8
        self.assertLess(min(given), 40)
        self.assertTrue(80 < min(value) < 180, min(value))
        inked = lambda pixels: sum(v < 220 for v in pixels)
        self.assertGreater(inked(given), 1.2 * inked(value))

    def test_a_page_that_cannot_be_written_is_told_and_the_old_file_stays(self):
        out = os.path.join(self.tmp, "old.pdf")
        with open(out, "w") as f:
            f.write("the old page")
        result = core("page", "--kind", "1", PUZZLE, out, cwd=self.tmp, limit=2000)
        self.assertEqual(result.returncode, 1)
        self.assertIn("cannot write", result.stderr)
        with open(out) as f:
            self.assertEqual(f.read(), "the old page")
        missing = os.path.join(self.tmp, "no folder", "new.pdf")
        self.assertEqual(core("page", "--kind", "1", PUZZLE, missing).returncode, 1)
        self.assertEqual(sorted(os.listdir(self.tmp)), ["game.su", "old.pdf"])


class Booklet(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.mkdtemp(prefix="sudoku-booklet-")
        self.addCleanup(shutil.rmtree, self.tmp)

    def booklet(self, *options, name="booklet.pdf"):
        out = os.path.join(self.tmp, name)
        result = core("booklet", *options, out, cwd=self.tmp, env=c_env())
        self.assertEqual((result.returncode, result.stderr), (0, ""))
        lines = result.stdout.split()
        return out, list(zip(lines[0::2], lines[1::2]))

    @staticmethod
    def grids(words):
        """The digits under each "Puzzle N" label of a page, row by row: {N: digits}."""
        labels, digits = [], []
        for i, w in enumerate(words):
            if w.text == "Puzzle":
                labels.append((w.y1, w.x0, int(words[i + 1].text)))
        numbers = {id(words[i + 1]) for i, w in enumerate(words) if w.text == "Puzzle"}
        for w in words:
            if id(w) not in numbers and w.text.isdigit() and labels and w.y0 > min(l[0] for l in labels):
                digits.extend(w.characters())
        found = {}
        for d in digits:
            y, x, n = max(l for l in labels if l[0] <= d.cy and l[1] <= d.cx + 1)
            found.setdefault(n, []).append(d)
        out = {}
        for n, ds in found.items():
            ds.sort(key=lambda d: d.cy)
            rows, row = [], [ds[0]]
            for d in ds[1:]:
                if d.cy - row[-1].cy > d.height / 2:
                    rows.append(row)
                    row = []
                row.append(d)
            rows.append(row)
            out[n] = "".join(d.text for r in rows for d in sorted(r, key=lambda d: d.cx))
        return out

    def test_the_solutions_are_the_puzzles_solutions(self):
        path, puzzles = self.booklet("--level", "2", "--seed", "7", "--count", "6")
        self.assertEqual(len(puzzles), 6)
        self.assertEqual(pdfpage.info(path)[:1] + pdfpage.info(path)[3:], (2, "A4"))
        # Each puzzle is Hard and has the one solution listed.
        graded = core("grade", *[p for p, _ in puzzles]).stdout.splitlines()
        self.assertEqual([line.split("\t")[1] for line in graded], ["Hard"] * 6)
        for puzzle, solution in puzzles:
            count = core("count", puzzle).stdout
            self.assertIn("solutions: 1\n", count)
            self.assertIn("=> " + solution, count)
        pages = pdfpage.words(path)
        self.assertEqual(" ".join(w.text for w in pages[0][:8]), "Sudoku \u2013 Hard \u2013 page 1 of 2")
        self.assertEqual(pages[1][0].text, "Solutions")
        self.assertEqual(self.grids(pages[0]), {n + 1: p.replace(".", "") for n, (p, _) in enumerate(puzzles)})
        self.assertEqual(self.grids(pages[1]), {n + 1: s for n, (_, s) in enumerate(puzzles)})

    def test_a_seed_names_the_booklet(self):
        path, puzzles = self.booklet("--level", "0", "--seed", "11", "--count", "9", "--per-page", "4")
        again, same = self.booklet("--level", "0", "--seed", "11", "--count", "9", "--per-page", "4", name="b.pdf")
        self.assertEqual(same, puzzles)
        self.assertEqual(pdfpage.run("pdftotext", path, "-"), pdfpage.run("pdftotext", again, "-"))
        # Four to a page: three pages of puzzles and the solutions' page, each puzzle there.
        pages = pdfpage.words(path)
        self.assertEqual(len(pages), 4)
        self.assertEqual([sorted(self.grids(p)) for p in pages], [[1, 2, 3, 4], [5, 6, 7, 8], [9], list(range(1, 10))])
        _, other = self.booklet("--level", "0", "--seed", "12", "--count", "9", "--per-page", "4", name="c.pdf")
        self.assertFalse(set(other) & set(puzzles))

    def test_sixty_at_most_and_letter_lays_out_like_a4(self):
        path, puzzles = self.booklet("--level", "0", "--seed", "3", "--count", "60", "--paper", "letter")
        pages = pdfpage.words(path)
        self.assertEqual(pdfpage.info(path)[3], "letter")
        self.assertEqual(len(pages), 11)
        self.assertEqual(self.grids(pages[-1]), {n + 1: s for n, (_, s) in enumerate(puzzles)})
        for wrong in (("--count", "61"), ("--count", "0"), ("--per-page", "5"), ("--level", "4")):
            options = dict(zip(*[iter(("--level", "0", "--seed", "3", "--count", "6") + wrong)] * 2))
            args = [a for kv in options.items() for a in kv]
            result = core("booklet", *args, os.path.join(self.tmp, "x.pdf"))
            self.assertEqual((result.returncode, result.stdout), (2, ""), wrong)
        self.assertFalse(os.path.exists(os.path.join(self.tmp, "x.pdf")))


if __name__ == "__main__":
    unittest.main()
