#!/usr/bin/env python3
"""Writes the seed corpora of the fuzz targets into tests/fuzz/corpus/<what>/.

The binary seeds (drawings and store) follow the input layouts described at the top of
fuzz_printout.cxx and fuzz_store.cxx. Regression inputs (crash-*) are kept by hand and are
not touched here. Run from anywhere: python3 tests/fuzz/seeds.py
"""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))

EXAMPLE17 = ".1......9...3..8........6......124..7.3......5........8..6.........4..2....7...5."
SOLUTION = "976814532182653947435972681364798215719325468528146793653289174291437856847561329"
# Givens taken from SOLUTION: every third cell.
PUZZLE = "".join(ch if i % 3 == 0 else "." for i, ch in enumerate(SOLUTION))

EXAMPLE_INI = """; Settings for Sudoku
[user]
Difficulty=35

[saveOffline]
Size=normal
Puzzle9=/-\\|v|\\_/
Value9=---|v|---
BigPuzzle49=+-----+|+   +|| + + ||  V  || + + ||+   +|+-----+
BigValue49=/-----\\|     ||     ||  V  ||     ||     |\\-----/
"""


def write(what, name, data):
    folder = os.path.join(HERE, "corpus", what)
    os.makedirs(folder, exist_ok=True)
    if isinstance(data, str):
        data = data.encode("latin-1")
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


def ini():
    write("ini", "example.ini", EXAMPLE_INI)
    write("ini", "example-crlf.ini", EXAMPLE_INI.replace("\n", "\r\n"))
    write("ini", "comments.ini",
          "[USER] ; the level\n;Difficulty=70\ndifficulty=12;comment\nDifficulty=99\n"
          "[saveoffline]\nSIZE=BIG   \t\nPuzzle9=12345678\nValue9=abcdefghijk\n[user\n"
          "=no key\nDifficulty\n[]\n=empty names\n")
    write("ini", "long-line.ini",
          "[saveOffline]\nBigValue49=" + "x" * 1100 + "\nSize=dot\n[user]\nDifficulty=" +
          "7" * 1030 + "\n")


def imports():
    write("import", "example17.txt", EXAMPLE17)
    write("import", "short.txt", "53..7....6..195")
    write("import", "long.txt", SOLUTION + "12345")
    write("import", "zeros.txt", PUZZLE.replace(".", "0"))


def game_text(puzzle, values, hints, eol="\n"):
    lines = [puzzle]
    for i in range(81):
        lines.append("%d,%d:%s%s" % (i // 9, i % 9, values[i], hints.get(i, "")))
    return eol.join(lines) + eol


def gamefiles():
    values = "".join(SOLUTION[i] if i % 7 == 1 else "0" for i in range(81))
    hints = {2: "357", 5: "19", 80: "123456789", 10: "4"}
    write("gamefile", "game.su", game_text(PUZZLE, values, hints))
    write("gamefile", "game-crlf.su", game_text(PUZZLE, values, hints, "\r\n"))
    write("gamefile", "puzzle-only.su", EXAMPLE17)
    write("gamefile", "any-order.su",
          EXAMPLE17 + "\n8,8:0123\n0,0:5\n0,0:0789\n0,1:3\n4,4:7junk\n")
    write("gamefile", "bad-line.su", PUZZLE + "\n0,0:0\n9,0:1\n")
    write("gamefile", "bad-char.su", PUZZLE[:40] + "x" + PUZZLE[41:] + "\n")


def printable(kind, size, cells, patterns=b""):
    """cells: {(r, c): (value, given, hint digits)}"""
    out = struct.pack("<ii", kind, size)
    for i in range(81):
        value, given, hint_digits = cells.get((i // 9, i % 9), (0, False, ""))
        mask = sum(1 << int(h) for h in hint_digits)
        out += struct.pack("<hBH", value, 1 if given else 0, mask)
    return out + patterns


def printouts():
    # The board of the worked examples: a given 1, an empty cell with hints 3, 5 and 7, a
    # user 4; then a user 5, an empty cell with every hint and a given 9.
    small = {(0, 1): (1, True, ""), (0, 2): (0, False, "357"), (1, 1): (4, False, ""),
             (4, 4): (5, False, ""), (7, 3): (0, False, "123456789"), (8, 8): (9, True, "")}
    write("printout", "example-game-normal.bin", printable(3, 1, small))
    write("printout", "example-game-big.bin", printable(3, 2, small))
    write("printout", "example-puzzle-dot.bin", printable(1, 0, small))
    full = {}
    for i in range(81):
        full[(i // 9, i % 9)] = (int(SOLUTION[i]), i % 3 == 0, "" if i % 3 else "2468")
    full[(4, 4)] = (12, False, "")
    full[(5, 5)] = (-3, True, "")
    patterns = b"\n\\|;#=\0\x7f\xff" + b"abcdefghi" + bytes(range(32, 81)) + bytes(range(128, 177))
    write("printout", "odd-values-patterns.bin", printable(2, 1, full, patterns))
    write("printout", "odd-size.bin", printable(3, 7, full))


def store_seed(solution, values, given, hints, cells=81):
    """One control byte per lookup: 0 missing, 1 + int32, or value + 16."""
    out = bytearray()

    def put(v):
        if -14 <= v <= 239:
            out.append(v + 16)
        else:
            out.append(1)
            out.extend(struct.pack("<i", v))

    for i in range(cells):
        put(int(solution[i]))
        put(int(values[i]))
        put(1 if given[i] else 0)
        for h in range(10):
            put(h if str(h) in hints.get(i, "") and h else 0)
    if cells < 81:
        out.append(0)
    return bytes(out)


def stores():
    given = [ch != "." for ch in PUZZLE]
    values = "".join(SOLUTION[i] if given[i] or i % 5 == 0 else "0" for i in range(81))
    hints = {1: "27", 4: "3", 80: "19"}
    write("store", "saved-game.bin", store_seed(SOLUTION, values, given, hints))
    write("store", "half-store.bin", store_seed(SOLUTION, values, given, hints, cells=40))
    write("store", "only-givens.bin", store_seed(SOLUTION, SOLUTION, [True] * 81, {}))
    odd = bytearray(store_seed("0" * 81, "0" * 81, [False] * 81, {}))
    odd[0:1] = b"\x01" + struct.pack("<i", -2**31)
    odd[1:1] = b"\x01" + struct.pack("<i", 2**31 - 1)
    write("store", "odd-ints.bin", bytes(odd))


def counters():
    write("counter", "example17.txt", EXAMPLE17)
    write("counter", "solved.txt", SOLUTION)
    write("counter", "two-solutions.txt",
          "976814532182653947435972681364798215719325468528146793.532.9174291437856.475.1329")
    write("counter", "conflict.txt",
          "..6...5.21....39..415...6.1.6.7..2......2.4.8...14.79..53.89.....1..7..6.4....3.9")
    write("counter", "hard.txt",
          "..............3.85..1.2.......5.7.....4...1...9.......5......73..2.1........4...9")


if __name__ == "__main__":
    ini()
    imports()
    gamefiles()
    printouts()
    stores()
    counters()
