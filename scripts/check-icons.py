#!/usr/bin/env python3
"""Reads the game's installed PNG icons back and compares every pixel with the picture.

    check-icons.py HICOLOR_DIR PICTURE_HEADER SIZE...

Each HICOLOR_DIR/<SIZE>x<SIZE>/apps/org.sudoku_fl.Sudoku.png must be a well-formed PNG (chunk
CRCs, zlib stream and its checksum, as zlib itself reads them) whose pixels are the picture of
PICTURE_HEADER enlarged pixel by pixel. Prints one line per icon; exits non-zero on any fault.
"""
import re
import struct
import sys
import zlib

ICON_NAME = "org.sudoku_fl.Sudoku.png"


def read_picture(header_path):
    text = open(header_path, encoding="utf-8").read()
    palette = {
        key: (int(r, 16), int(g, 16), int(b, 16))
        for key, r, g, b in re.findall(
            r"\{'(.)', 0x([0-9a-f]{2}), 0x([0-9a-f]{2}), 0x([0-9a-f]{2})\}", text)
    }
    rows = re.findall(r'^\s*"([^"]*)",\s*$', text, re.MULTILINE)
    if len(palette) != 16 or len(rows) != 32 or any(len(r) != 32 for r in rows):
        raise ValueError(f"{header_path}: expected 16 colours and 32 rows of 32 pixels")
    return [[palette[k] for k in row] for row in rows]


def decode_png(data):
    """Returns (width, height, rows of RGB tuples) for the PNG forms the icon uses."""
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("no PNG signature")
    pos, chunks = 8, []
    while pos < len(data):
        (length,) = struct.unpack(">I", data[pos:pos + 4])
        ctype, body = data[pos + 4:pos + 8], data[pos + 8:pos + 8 + length]
        (crc,) = struct.unpack(">I", data[pos + 8 + length:pos + 12 + length])
        if zlib.crc32(ctype + body) != crc:
            raise ValueError(f"bad CRC in chunk {ctype!r}")
        chunks.append((ctype, body))
        pos += 12 + length
    if chunks[0][0] != b"IHDR" or chunks[-1][0] != b"IEND":
        raise ValueError("chunks out of order")
    width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", chunks[0][1])
    if depth != 8 or interlace != 0 or colour not in (2, 3):
        raise ValueError(f"unexpected form: depth {depth}, colour type {colour}")
    plte = next((b for t, b in chunks if t == b"PLTE"), b"")
    palette = [tuple(plte[i:i + 3]) for i in range(0, len(plte), 3)]
    raw = zlib.decompress(b"".join(b for t, b in chunks if t == b"IDAT"))
    step = 3 if colour == 2 else 1
    stride = width * step + 1
    if len(raw) != stride * height:
        raise ValueError(f"{len(raw)} bytes of pixel data, expected {stride * height}")
    rows = []
    for y in range(height):
        line = raw[y * stride:(y + 1) * stride]
        if line[0] != 0:
            raise ValueError(f"row {y}: filter {line[0]} (the icon writer uses none)")
        if colour == 3:
            rows.append([palette[i] for i in line[1:]])
        else:
            rows.append([tuple(line[1 + 3 * x:4 + 3 * x]) for x in range(width)])
    return width, height, rows


def main(argv):
    if len(argv) < 4:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    root, picture = argv[1], read_picture(argv[2])
    faults = 0
    for size in map(int, argv[3:]):
        path = f"{root}/{size}x{size}/apps/{ICON_NAME}"
        try:
            width, height, rows = decode_png(open(path, "rb").read())
            if (width, height) != (size, size):
                raise ValueError(f"{width}x{height}, expected {size}x{size}")
            for y in range(size):
                for x in range(size):
                    want = picture[y * 32 // size][x * 32 // size]
                    if rows[y][x] != want:
                        raise ValueError(f"pixel ({x},{y}) is {rows[y][x]}, expected {want}")
            print(f"ok   {path}")
        except (OSError, ValueError, zlib.error) as e:
            print(f"FAIL {path}: {e}")
            faults += 1
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
