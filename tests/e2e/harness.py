"""End-to-end harness: the real game in its own virtual X server, HOME and working folder,
driven with real key presses and clicks (xdotool), read back the way a player sees it:
window title and geometry, screenshot colours, standard output, written files and the
preferences store after the game has quit.

A test case is a few lines:

    with Game(prefs={"hassound": 0}) as g:
        g.click_cell(4, 4)
        g.key("5")
        self.assertEqual(g.cell_rgb(4, 4), g.colour(FL_LIGHT3))
        g.quit()
        self.assertEqual(g.prefs()["state4.4"], 5)
"""

import math
import os
import re
import shutil
import subprocess
import tempfile
import time
import unittest
import zlib
import struct

_BUILD = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "build")
SUDOKU = os.path.abspath(os.environ.get("SUDOKU_BIN", os.path.join(_BUILD, "sudoku")))
XSHOT = os.path.abspath(os.environ.get("XSHOT_BIN", os.path.join(_BUILD, "tests/e2e/xshot")))
FLCOLORS = os.path.abspath(os.environ.get("FLCOLORS_BIN", os.path.join(_BUILD, "tests/e2e/flcolors")))
XPASTE = os.path.abspath(os.environ.get("XPASTE_BIN", os.path.join(_BUILD, "tests/e2e/xpaste")))
CORE = os.path.abspath(os.environ.get("CORE_BIN", os.path.join(_BUILD, "sudoku-core")))
VENDOR = "sudoku-fl"
# A sanitized game (make test-sanitized) runs several times slower: bounds on how long the
# game may take to answer are this many times longer for it.
SLOWER = 3 if os.environ.get("SUDOKU_SANITIZED") else 1

# Toolkit colour indices the game uses.
FL_GRAY = 49
FL_LIGHT3 = 54
FL_YELLOW = 95
FL_GREEN = 63
FL_DARK_YELLOW = 76
FL_CYAN = 223
FL_MAGENTA = 248
FL_DARK3 = 39
FL_DARK2 = 45
FL_RED = 88
FL_BLACK = 56

_palette = None


def palette():
    """RGB of every toolkit colour index, as the toolkit defines them."""
    global _palette
    if _palette is None:
        out = subprocess.run([FLCOLORS], check=True, capture_output=True, text=True).stdout
        _palette = {}
        for line in out.splitlines():
            i, r, g, b = (int(x) for x in line.split())
            _palette[i] = (r, g, b)
    return _palette


def cell_origin(row, col):
    """Top-left corner of a cell inside the 480 x 505 window."""
    return 5 + 50 * col + 10 * (col // 3), 30 + 50 * row + 10 * (row // 3)


class Shot:
    """A screenshot of the whole virtual screen."""

    def __init__(self, path):
        with open(path, "rb") as f:
            data = f.read()
        m = re.match(rb"P6\s+(\d+)\s+(\d+)\s+255\s", data)
        self.width, self.height = int(m.group(1)), int(m.group(2))
        self.pixels = data[m.end():]
        # The game window's place and size, asked when the shot is first read (Game.shot_geometry).
        self.geometry = None

    def rgb(self, x, y):
        i = 3 * (y * self.width + x)
        return tuple(self.pixels[i:i + 3])

    def region(self, x, y, w, h):
        return [self.rgb(x + i, y + j) for j in range(h) for i in range(w)]

    def save_png(self, path, box=None):
        """Writes the screenshot (or the box x, y, w, h of it) as a PNG, to look at by eye."""
        x0, y0, w, h = box or (0, 0, self.width, self.height)
        raw = b"".join(b"\0" + self.pixels[3 * ((y0 + j) * self.width + x0):
                                           3 * ((y0 + j) * self.width + x0 + w)] for j in range(h))

        def chunk(kind, body):
            return (struct.pack(">I", len(body)) + kind + body +
                    struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))

        with open(path, "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n")
            f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0)))
            f.write(chunk(b"IDAT", zlib.compress(raw)))
            f.write(chunk(b"IEND", b""))


def wait_for(predicate, timeout=10.0, interval=0.05, what="condition"):
    deadline = time.monotonic() + timeout
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError("timed out waiting for " + what)
        time.sleep(interval)


class Game:
    """One run of the game in a fresh virtual X server with its own HOME and folder.

    prefs: dict of store keys to seed before the start; ini: text of sudoku.ini;
    files: dict of file names to contents, put into the working folder.

    dpi: the dots per inch the virtual screen reports (by its size in millimetres; the
    server's own 100 when None); xft_dpi: the Xft.dpi resource loaded before the game starts,
    as a desktop does (none when None); scale: the scale the game is expected to draw at
    there, which the board's and the menu's geometry below follow.
    """

    def __init__(self, prefs=None, ini=None, files=None, home=None, args=(), wrapper=(),
                 env=None, dpi=None, xft_dpi=None, scale=1):
        self.tmp = tempfile.mkdtemp(prefix="sudoku-e2e-")
        self.home = home or os.path.join(self.tmp, "home")
        self.workdir = os.path.join(self.tmp, "work")
        os.makedirs(self.home, exist_ok=True)
        os.makedirs(self.workdir, exist_ok=True)
        if prefs is not None:
            self.write_prefs(prefs)
        if ini is not None:
            with open(os.path.join(self.workdir, "sudoku.ini"), "w") as f:
                f.write(ini)
        for name, text in (files or {}).items():
            with open(os.path.join(self.workdir, name), "w") as f:
                f.write(text)
        self.args = list(args)
        # A command the game runs under (another user, valgrind), and extra environment.
        self.wrapper = list(wrapper)
        self.extra_env = dict(env or {})
        self.dpi = dpi
        self.xft_dpi = xft_dpi
        self.scale = scale
        # The game's executable; a test may run a copy of it.
        self.binary = SUDOKU
        self.xvfb = None
        self.proc = None
        self.window = None
        self.stdout_path = os.path.join(self.tmp, "stdout.txt")

    # Seconds the game may take to show its window, and a dialog to open or close; valgrind
    # needs far longer.
    start_timeout = 10.0
    dialog_timeout = 10.0

    # ---- life cycle ----
    def __enter__(self):
        try:
            self.start_x()
            self.start()
        except BaseException:
            self.stop()
            raise
        return self

    def __exit__(self, *exc):
        self.stop()
        if exc[0] is None:
            self.assert_no_sanitizer_report()
        return False

    SANITIZER_REPORTS = ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:")

    def assert_no_sanitizer_report(self):
        """A sanitized game reports what it finds on standard error, which goes to the same
        file as its standard output."""
        out = getattr(self, "final_output", "")
        for mark in self.SANITIZER_REPORTS:
            if mark in out:
                raise AssertionError("sanitizer report from the game:\n" + out[-4000:])

    def start_x(self):
        r, w = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(w), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
             # Without -noreset the server resets whenever its last client leaves, and a
             # client that connects meanwhile is refused; with it the resources loaded
             # below stay.
             "-noreset"] + (["-dpi", str(self.dpi)] if self.dpi else []),
            pass_fds=(w,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(w)
        number = b""
        while not number.endswith(b"\n"):
            part = os.read(r, 16)
            if not part:
                raise RuntimeError("Xvfb did not start")
            number += part
        os.close(r)
        self.display = ":" + number.decode().strip()
        # The game reads its language from the environment: the texts the tests expect are
        # the C locale's unless a test asks for a language (env={"LANG": ...}).
        neutral = {k: v for k, v in os.environ.items()
                   if k not in ("LANGUAGE", "LC_ALL", "LC_MESSAGES", "LC_CTYPE")}
        self.env = dict(neutral, LANG="C", DISPLAY=self.display, HOME=self.home)
        self.env.update(self.extra_env)
        wait_for(lambda: subprocess.run(["xdotool", "getdisplaygeometry"], env=self.env,
                                        capture_output=True).returncode == 0,
                 what="the virtual X server")
        if self.xft_dpi:
            subprocess.run([XSHOT, "resources", "Xft.dpi:\t%s\n" % self.xft_dpi], env=self.env,
                           check=True)

    def start(self):
        """Starts the game (again) in the same X server, HOME and folder."""
        self.stdout_file = open(self.stdout_path, "ab")
        self.proc = subprocess.Popen(self.wrapper + [self.binary] + self.args, cwd=self.workdir,
                                     env=self.env, stdout=self.stdout_file,
                                     stderr=subprocess.STDOUT)
        self.window = wait_for(lambda: self._find_main_window(), what="the game window",
                               timeout=self.start_timeout)
        self.wait_idle()

    def _find_main_window(self):
        if self.proc.poll() is not None:
            raise AssertionError("the game ended early: " + self.stdout())
        ids = self.search(r"^Sudoku", visible=True)
        return ids[0] if ids else None

    def stop(self):
        """Ends whatever this harness started and is still running."""
        for p in (self.proc, self.xvfb):
            if p and p.poll() is None:
                p.terminate()
                try:
                    p.wait(5)
                except subprocess.TimeoutExpired:
                    p.kill()
                    p.wait()
        if getattr(self, "stdout_file", None):
            self.stdout_file.close()
        try:
            with open(self.stdout_path, "rb") as f:
                self.final_output = f.read().decode(errors="replace")
        except FileNotFoundError:
            self.final_output = ""
        if os.environ.get("SUDOKU_E2E_KEEP"):
            print("kept", self.tmp)
        else:
            shutil.rmtree(self.tmp, ignore_errors=True)

    def quit(self, timeout=10):
        """Quits with Ctrl+q and returns the exit status."""
        self.key("ctrl+q")
        return self.wait_exit(timeout)

    def wait_exit(self, timeout=10):
        try:
            return self.proc.wait(timeout)
        finally:
            self.stdout_file.close()
            self.stdout_file = None

    def running(self):
        return self.proc.poll() is None

    # ---- X queries ----
    def xdotool(self, *args, check=True):
        return subprocess.run(["xdotool"] + [str(a) for a in args], env=self.env,
                              capture_output=True, text=True, check=check).stdout

    def search(self, name_regex, visible=False):
        args = ["search"] + (["--onlyvisible"] if visible else []) + ["--name", name_regex]
        out = self.xdotool(*args, check=False)
        return [int(x) for x in out.split()]

    def search_class(self, class_regex):
        out = self.xdotool("search", "--onlyvisible", "--class", class_regex, check=False)
        return [int(x) for x in out.split()]

    def title(self, window=None):
        return self.xdotool("getwindowname", window or self.window).rstrip("\n")

    def geometry(self, window=None):
        """(x, y, width, height) of a window on the screen."""
        out = self.xdotool("getwindowgeometry", window or self.window)
        x, y = map(int, re.search(r"Position: (-?\d+),(-?\d+)", out).groups())
        w, h = map(int, re.search(r"Geometry: (\d+)x(\d+)", out).groups())
        return x, y, w, h

    def wait_idle(self, settle=0.15):
        """Gives the game time to handle what was sent and to repaint."""
        time.sleep(settle)

    # ---- input ----
    def focus(self):
        self.xdotool("windowfocus", "--sync", self.window, check=False)

    def key(self, *keys, delay=None):
        self.focus()
        args = ["key", "--clearmodifiers"]
        if delay is not None:
            args += ["--delay", delay]
        self.xdotool(*(args + list(keys)))
        self.wait_idle()

    def type_text(self, text):
        self.focus()
        self.xdotool("type", "--delay", 20, text)
        self.wait_idle()

    def click(self, x, y, button=1, repeat=1):
        """Clicks at window coordinates."""
        wx, wy, _, _ = self.geometry()
        self.xdotool("mousemove", "--sync", wx + x, wy + y)
        self.xdotool("click", "--repeat", repeat, "--delay", 60, button)
        self.wait_idle()

    # The height of the strip an explanation (Ctrl+E) shows under the board, while it shows.
    strip = 0

    def px(self, natural):
        """A length of the natural (96-dpi) layout at the game's scale, as the game rounds it."""
        return int(math.floor(natural * self.scale + 0.5))

    def menu_height(self):
        return self.px(25)

    def board_box(self, geometry=None):
        """(left, top, side) of the board: the largest square under the menu bar (and above
        the strip of an explanation), centred; in the window's present geometry, or the one
        given."""
        _, _, w, h = geometry or self.geometry()
        menu = self.menu_height()
        side = min(w, h - menu - self.strip)
        return (w - side) // 2, menu + (h - menu - self.strip - side) // 2, side

    def cell_point(self, row, col, dx=25, dy=25, geometry=None):
        """Window coordinates of a point inside a cell, given at the 50-pixel size."""
        left, top, side = self.board_box(geometry)
        x, y = cell_origin(row, col)
        s = side / 480.0
        return int(left + (x + dx) * s), int(top + (y - 25 + dy) * s)

    def click_cell(self, row, col, repeat=1):
        self.click(*self.cell_point(row, col), repeat=repeat)

    # The menu bar does not scale with the window. At the natural scale titles are clicked at
    # these x positions; a pulled-down menu lists its entries 21 pixels apart, the first
    # centred at y 36, and draws the check or radio marks of its entries around MENU_MARK_X
    # (read at the natural scale only).
    MENU_TITLE_X = {"Game": 30, "Difficulty": 95, "Settings": 175, "Functions": 255,
                    "Unique Puzzle": 350, "Help": 433}
    MENU_MARK_X = {"Difficulty": 72, "Settings": 151, "Unique Puzzle": 308}

    def menu_title_x(self, title):
        """Where a title is clicked at the game's scale: its words grow with the scale, the
        room between titles (18 pixels) does not, and the first starts 9 pixels in."""
        i = list(self.MENU_TITLE_X).index(title)
        return int(9 + 18 * i + (self.MENU_TITLE_X[title] - 9 - 18 * i) * self.scale)

    def menu_entry_y(self, index):
        """The middle of entry `index` of a pulled-down menu: the entries are a line of the
        menu's font (DejaVu Sans, the tests' one font) and 4 pixels apart, under the bar."""
        entry = math.ceil(self.px(14) * 1.164) + 4
        return self.menu_height() + entry // 2 + 1 + entry * index

    def open_menu(self, title):
        """Pulls down a menu with the mouse and waits until it is drawn; returns the
        windows the menu opened (the toolkit's menus are windows of their own)."""
        before = self.visible_windows()
        self.click(self.menu_title_x(title), self.menu_height() // 2)
        menus = wait_for(lambda: [w for w in self.visible_windows() if w not in before],
                         timeout=self.dialog_timeout, what="the %s menu" % title)
        # Drawn: two shots a moment apart show the pulled-down list the same, and not as a
        # bare background.
        box = max((self.geometry(w) for w in menus), key=lambda g: g[2] * g[3])
        last = [None]

        def drawn():
            now = self.shot().region(*box)
            steady = now == last[0] and len(set(now)) > 1
            last[0] = now
            return steady
        wait_for(drawn, timeout=self.dialog_timeout, interval=0.05, what="the %s menu drawn" % title)
        return menus

    def close_menu(self, menus):
        """Waits until the windows of a pulled-down menu are gone."""
        wait_for(lambda: not [w for w in menus if w in self.visible_windows()],
                 timeout=self.dialog_timeout, what="the menu to close")

    def pick(self, title, index):
        """Picks entry `index` (0 = first) of a pulled-down menu with the mouse; returns once
        the menu has closed, which the toolkit does before it runs the entry's command."""
        menus = self.open_menu(title)
        self.click(self.menu_title_x(title) + 10, self.menu_entry_y(index))
        self.close_menu(menus)

    def menu_marks(self, title, count):
        """Which of the first `count` entries of a menu carry a check or radio mark."""
        menus = self.open_menu(title)
        shot = self.shot()
        marks = []
        for i in range(count):
            cx, cy = self.MENU_MARK_X[title], self.menu_entry_y(i)
            dark = sum(1 for dx in range(-2, 3) for dy in range(-2, 3)
                       if sum(self.window_rgb(shot, cx + dx, cy + dy)) < 200)
            marks.append(dark >= 4)
        self.key("Escape")
        self.close_menu(menus)
        return marks

    # ---- dialogs ----
    def visible_windows(self):
        return self.search(".*", visible=True)

    def new_window(self, before, what="a dialog"):
        """The first visible window that was not in `before`, once it shows."""
        return wait_for(lambda: [w for w in self.visible_windows() if w not in before],
                        timeout=self.dialog_timeout,
                        what=what)[0]

    def wait_closed(self, window, what="the dialog to close"):
        wait_for(lambda: window not in self.visible_windows(), timeout=self.dialog_timeout,
                 what=what)

    def paste_into(self, window, text):
        """Replaces the text of the focused field of `window` by `text`, through the
        clipboard (the file chooser would complete a typed name at every "/")."""
        paste = subprocess.Popen([XPASTE, text], env=self.env, stdout=subprocess.PIPE)
        try:
            paste.stdout.readline()
            self.xdotool("windowfocus", "--sync", window, check=False)
            self.xdotool("key", "ctrl+a", "ctrl+v")
            time.sleep(0.2)
        finally:
            paste.terminate()
            paste.wait()
            paste.stdout.close()

    def answer(self, keys, text, what="the dialog"):
        """Gives a command that opens a text box or a file chooser (`keys`, or a callable
        that gives it), enters `text` and presses Return. Returns the dialog's title."""
        before = self.visible_windows()
        keys() if callable(keys) else self.key(keys)
        dialog = self.new_window(before, what)
        time.sleep(0.2)
        title = self.title(dialog)
        self.paste_into(dialog, text)
        self.xdotool("key", "Return")
        self.wait_closed(dialog)
        self.wait_idle()
        return title

    def message_boxes(self):
        """The visible message boxes and questions: their title is the game's name alone."""
        return self.search("^Sudoku$", visible=True)

    def dismiss(self, before, what="the message"):
        """Waits for a message box that was not in `before` (None: any message box), presses
        its button and returns its window id."""
        if before is None:
            dialog = wait_for(self.message_boxes, what=what)[0]
        else:
            dialog = self.new_window(before, what)
        self.xdotool("windowfocus", "--sync", dialog, check=False)
        self.xdotool("key", "Return")
        self.wait_closed(dialog)
        self.wait_idle()
        return dialog

    # ---- reading back ----
    def shot(self, keep_as=None):
        path = os.path.join(self.tmp, "shot.ppm")
        subprocess.run([XSHOT, path], env=self.env, check=True)
        s = Shot(path)
        if keep_as:
            x, y, w, h = self.geometry()
            s.save_png(keep_as, (x, y, w, h))
        return s

    def keep(self, shot, name):
        """Saves the game window's part of `shot` as `name` in the folder SUDOKU_E2E_SHOTS names,
        when it names one: screenshots to look at after a run."""
        folder = os.environ.get("SUDOKU_E2E_SHOTS")
        if folder:
            shot.save_png(os.path.join(folder, name), self.geometry())

    def shot_geometry(self, shot):
        """The game window's geometry for reading `shot`: asked once per shot (a read of
        every cell would otherwise ask the X server twice per cell)."""
        if shot.geometry is None:
            shot.geometry = self.geometry()
        return shot.geometry

    def window_rgb(self, shot, x, y):
        wx, wy, _, _ = self.shot_geometry(shot)
        return shot.rgb(wx + x, wy + y)

    def cell_rgb(self, row, col, shot=None):
        """Background colour of a cell, read from the band just inside its border, outside
        the focus highlight and away from the digits."""
        shot = shot or self.shot()
        geometry = self.shot_geometry(shot)
        return self.window_rgb(shot, *self.cell_point(row, col, dx=3, dy=25, geometry=geometry))

    def cell_pixels(self, row, col, shot, dx, dy, w, h):
        geometry = self.shot_geometry(shot)
        x, y = self.cell_point(row, col, dx, dy, geometry=geometry)
        wx, wy, _, _ = geometry
        return shot.region(wx + x, wy + y, w, h)

    def close_box(self, window=None):
        """Closes a window as its close box would, through a window manager."""
        subprocess.run([XSHOT, "close", str(window or self.window)], env=self.env, check=True)
        self.wait_idle()

    def size_hints(self):
        """What the window asks of a window manager: min, inc and aspect lines."""
        out = subprocess.run([XSHOT, "hints", str(self.window)], env=self.env, check=True,
                             capture_output=True, text=True).stdout
        return dict(line.split(" ", 1) for line in out.splitlines())

    @staticmethod
    def colour(index):
        return palette()[index]

    def stdout(self):
        if getattr(self, "stdout_file", None):
            self.stdout_file.flush()
        try:
            with open(self.stdout_path, "r", errors="replace") as f:
                return f.read()
        except FileNotFoundError:
            return ""

    # ---- the preferences store ----
    def prefs_path(self):
        return os.path.join(self.home, ".fltk", VENDOR, "Sudoku.prefs")

    def prefs(self):
        """The store's top-level keys, values as int where they are numbers."""
        result = {}
        try:
            with open(self.prefs_path(), errors="replace") as f:
                lines = f.read().splitlines()
        except FileNotFoundError:
            return result
        section = None
        for line in lines:
            if line.startswith(";") or not line.strip():
                continue
            if line.startswith("["):
                section = line.strip()
                continue
            if section == "[.]" and ":" in line:
                key, value = line.split(":", 1)
                try:
                    result[key] = int(value)
                except ValueError:
                    result[key] = value
        return result

    def write_prefs(self, values):
        path = self.prefs_path()
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as f:
            f.write("; FLTK preferences file format 1.0\n; vendor: %s\n; application: Sudoku\n\n[.]\n\n"
                    % VENDOR)
            for key, value in values.items():
                f.write("%s:%s\n" % (key, value))


def board_prefs(puzzle, values=None, solution=None, hints=None):
    """Store keys of a saved board. puzzle: 81 chars, digits are givens; values: 81 chars of
    player values ('.' none); solution: 81 digits; hints: {(r, c): [digits]}."""
    keys = {}
    for i in range(81):
        r, c = divmod(i, 9)
        given = puzzle[i] in "123456789"
        value = int(puzzle[i]) if given else (int(values[i]) if values and values[i] in "123456789" else 0)
        keys["value%d.%d" % (r, c)] = int(solution[i]) if solution else 0
        keys["state%d.%d" % (r, c)] = value
        keys["readonly%d.%d" % (r, c)] = 1 if given else 0
        for h in range(10):
            keys["test%d%d.%d" % (h, r, c)] = h if hints and h in hints.get((r, c), ()) else 0
    return keys


class GameTest(unittest.TestCase):
    """Base class: fails clearly when the tools are missing."""

    @classmethod
    def setUpClass(cls):
        for tool in ("Xvfb", "xdotool"):
            if not shutil.which(tool):
                raise RuntimeError(tool + " is not installed: run make test, which installs it")
