"""Reading the game's PDF pages back as a reader does, with poppler-utils: the page size and
count (pdfinfo), every word where it stands (pdftotext -bbox), and the page rendered in grey
(pdftoppm), in which the grid's lines are found by how much ink each pixel column and row
holds. Positions are in points from the page's top left, as pdftotext gives them."""

import html
import re
import subprocess

_PAGE = re.compile(r'<page width="([\d.]+)" height="([\d.]+)">')
_WORD = re.compile(r'<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>')


def run(*args):
    return subprocess.run(list(args), capture_output=True, check=True, timeout=60).stdout


def info(path):
    """Pages and the first page's size: (pages, width, height, name) as pdfinfo says them,
    name being "A4" or "letter"."""
    out = run("pdfinfo", path).decode()
    pages = int(re.search(r"^Pages:\s+(\d+)", out, re.M).group(1))
    size = re.search(r"^Page size:\s+([\d.]+) x ([\d.]+) pts(?: \((\w+)\))?", out, re.M)
    return pages, float(size.group(1)), float(size.group(2)), size.group(3)


class Word:
    def __init__(self, x0, y0, x1, y1, text):
        self.x0, self.y0, self.x1, self.y1, self.text = x0, y0, x1, y1, text

    @property
    def cx(self):
        return (self.x0 + self.x1) / 2

    @property
    def cy(self):
        return (self.y0 + self.y1) / 2

    @property
    def height(self):
        return self.y1 - self.y0

    def characters(self):
        """The word as one Word per character, the width shared evenly: digits drawn close
        together may be read as one word."""
        step = (self.x1 - self.x0) / len(self.text)
        return [Word(self.x0 + i * step, self.y0, self.x0 + (i + 1) * step, self.y1, ch)
                for i, ch in enumerate(self.text)]


def words(path):
    """Per page, its words in the order the file draws them."""
    out = run("pdftotext", "-bbox", path, "-").decode()
    pages = []
    for chunk in out.split("<page ")[1:]:
        pages.append([Word(float(a), float(b), float(c), float(d), html.unescape(t))
                      for a, b, c, d, t in _WORD.findall(chunk)])
    return pages


class Picture:
    """A page rendered in grey at `dpi`: 0 black, 255 white."""

    def __init__(self, path, dpi, page=1):
        data = run("pdftoppm", "-gray", "-r", str(dpi), "-f", str(page), "-l", str(page), path)
        fields = data.split(maxsplit=4)
        assert fields[0] == b"P5", fields[0]
        self.width, self.height = int(fields[1]), int(fields[2])
        self.pixels = fields[4][-self.width * self.height:]
        self.scale = 72.0 / dpi  # points per pixel

    def at(self, x, y):
        return self.pixels[y * self.width + x]

    def ink_columns(self):
        """How much ink each column of pixels holds."""
        w, h = self.width, self.height
        return [255 * h - sum(self.pixels[x::w]) for x in range(w)]

    def ink_rows(self):
        w = self.width
        return [255 * w - sum(self.pixels[y * w:(y + 1) * w]) for y in range(self.height)]

    def box(self, x0, y0, x1, y1):
        """The grey values inside a box given in points."""
        s = self.scale
        return [self.at(x, y) for y in range(int(y0 / s), int(y1 / s))
                for x in range(int(x0 / s), int(x1 / s))]


def lines(ink, share=0.3):
    """The lines across a profile of ink: each run of pixels holding more than `share` of the
    most ink, as (centre in pixels, ink of the run)."""
    top = max(ink)
    found, start = [], None
    for i, v in enumerate(ink + [0]):
        if v > share * top and start is None:
            start = i
        elif v <= share * top and start is not None:
            run_ink = sum(ink[start:i])
            centre = sum(k * ink[k] for k in range(start, i)) / run_ink
            found.append((centre, run_ink))
            start = None
    return found


class Grid:
    """The grid of a page, from its ten vertical and ten horizontal lines in the rendering:
    where each cell lies in points."""

    def __init__(self, picture):
        self.columns = lines(picture.ink_columns())
        self.rows = lines(picture.ink_rows())
        s = picture.scale
        self.x0, self.y0 = self.columns[0][0] * s, self.rows[0][0] * s
        self.cell = (self.columns[-1][0] - self.columns[0][0]) * s / 9

    def cell_of(self, x, y):
        """(row, col) of a point, or None outside the grid."""
        r, c = int((y - self.y0) // self.cell), int((x - self.x0) // self.cell)
        return (r, c) if 0 <= r < 9 and 0 <= c < 9 else None

    def place_of(self, x, y):
        """The keypad place (0..8: 1 2 3 along the top) of a point within its cell."""
        third = self.cell / 3
        return int(((y - self.y0) % self.cell) // third) * 3 + int(((x - self.x0) % self.cell) // third)

    def cell_box(self, r, c, inset=0.1):
        """A cell's box in points, `inset` of its side inside its lines."""
        x, y, k = self.x0 + c * self.cell, self.y0 + r * self.cell, self.cell
        return x + inset * k, y + inset * k, x + (1 - inset) * k, y + (1 - inset) * k


def read_grid(words, grid):
    """What a page's grid shows, from its words: {(r, c): digit} of the large digits and
    {(r, c): {place: digit}} of the small ones (a small one is under a third of a cell high)."""
    large, small = {}, {}
    for word in words:
        for ch in word.characters():
            cell = grid.cell_of(ch.cx, ch.cy)
            if cell is None:
                continue
            if ch.height > grid.cell / 3:
                assert cell not in large, (cell, ch.text)
                large[cell] = ch.text
            else:
                small.setdefault(cell, {})[grid.place_of(ch.cx, ch.cy)] = ch.text
    return large, small
