#!/usr/bin/env python3
"""Writes data/LOGO.HQW, the picture of the title's second page.

The picture is a cross-stitch sampler in rows 1..PICTURE_ROWS of the pattern grid: a
stitched border, the word NEEDLEPAD and a needle with its thread. Each build draws the
logo at the place and scale of its cloth picture, so the picture must fit inside the
smallest of the three title frames, the CGA one: a cell (c, r) lands on pixel
(c + 60, r + 10) there, and the frame's inside ends at y = 100. Kept above row 68 it also
stays clear of the release and notice lines the EGA and Hercules titles print from text
row 13 (y = 168, where cell row r lands at y = 2r + 29).

The file uses the run-length pattern layout: a header "first column,last column,first
row,last row" and one quoted record per row of (run + 36, code + 36) character pairs,
colour 0 written as code 21 and empty cells as code 20, every line ended with CR LF.

Usage: make_logo.py [OUTPUT]   (default: data/LOGO.HQW beside this script's folder)
"""

import os
import sys

COLUMNS, ROWS = 200, 140
PICTURE_ROWS = 66  # the border's last row; at most 90 for the CGA frame, 68 for the texts
EMPTY = 20

BLACK, BLUE, GREEN, CYAN, RED, MAGENTA, BROWN, GREY = 0, 1, 2, 3, 4, 5, 6, 7
DARK_GREY, LIGHT_BLUE, LIGHT_GREEN, LIGHT_CYAN = 8, 9, 10, 11
LIGHT_RED, LIGHT_MAGENTA, YELLOW = 12, 13, 14

FONT = {
    "N": ["X...X", "XX..X", "X.X.X", "X..XX", "X...X", "X...X", "X...X"],
    "E": ["XXXXX", "X....", "X....", "XXXX.", "X....", "X....", "XXXXX"],
    "D": ["XXXX.", "X...X", "X...X", "X...X", "X...X", "X...X", "XXXX."],
    "L": ["X....", "X....", "X....", "X....", "X....", "X....", "XXXXX"],
    "P": ["XXXX.", "X...X", "X...X", "XXXX.", "X....", "X....", "X...."],
    "A": [".XXX.", "X...X", "X...X", "XXXXX", "X...X", "X...X", "X...X"],
}


class Grid:
    def __init__(self):
        self.cells = [[EMPTY] * (COLUMNS + 1) for _ in range(ROWS + 1)]

    def set(self, c, r, code):
        if 1 <= c <= COLUMNS and 1 <= r <= ROWS:
            self.cells[r][c] = code

    def get(self, c, r):
        return self.cells[r][c]

    def block(self, c1, r1, c2, r2, code):
        for r in range(r1, r2 + 1):
            for c in range(c1, c2 + 1):
                self.set(c, r, code)


def border(g):
    """A band of diamonds in red and green between two single lines."""
    top, bottom, left, right = 3, PICTURE_ROWS, 3, COLUMNS - 2
    for c in range(left, right + 1):
        g.set(c, top, GREEN)
        g.set(c, bottom, GREEN)
    for r in range(top, bottom + 1):
        g.set(left, r, GREEN)
        g.set(right, r, GREEN)

    def diamond(cx, cy, code):
        for dy in range(-2, 3):
            w = 2 - abs(dy)
            for dx in range(-w, w + 1):
                g.set(cx + dx, cy + dy, code)

    for i, c in enumerate(range(left + 5, right - 2, 7)):
        code = RED if i % 2 == 0 else LIGHT_RED
        diamond(c, top + 4, code)
        diamond(c, bottom - 4, code)
    for i, r in enumerate(range(top + 11, bottom - 8, 7)):
        code = RED if i % 2 == 0 else LIGHT_RED
        diamond(left + 4, r, code)
        diamond(right - 4, r, code)


def word(g, text, left, top, size):
    """Letters of the 5 x 7 font, each dot a size x size square, with a light shadow."""
    for shadow, code in ((1, LIGHT_BLUE), (0, BLUE)):
        x = left
        for ch in text:
            for row, line in enumerate(FONT[ch]):
                for col, dot in enumerate(line):
                    if dot == "X":
                        c = x + col * size + shadow
                        r = top + row * size + shadow
                        g.block(c, r, c + size - 1, r + size - 1, code)
            x += 6 * size


def line(g, c1, r1, c2, r2, code):
    """Cells from (c1, r1) to (c2, r2), eight-connected."""
    n = max(abs(c2 - c1), abs(r2 - r1))
    for i in range(n + 1):
        t = i / n if n else 0
        g.set(round(c1 + (c2 - c1) * t), round(r1 + (r2 - r1) * t), code)


def needle_and_thread(g):
    """A needle lying across the picture under the word, its thread waving from the eye."""
    r = 45
    point, head = 30, 168
    # The sharp end tapers over six cells; the shaft has a light middle line.
    for c in range(point, point + 3):
        g.set(c, r, DARK_GREY)
    for c in range(point + 3, head + 1):
        g.set(c, r - 1, DARK_GREY)
        g.set(c, r, GREY)
        g.set(c, r + 1, DARK_GREY)
    g.set(head + 1, r, DARK_GREY)
    # The eye: a slot near the blunt end.
    for c in range(head - 12, head - 3):
        g.set(c, r, EMPTY)
    # The thread rises out of the eye, loops over the head and trails off to the left
    # below the needle in a gentle wave.
    points = [(head - 8, r), (head - 6, r - 5), (head, r - 8), (head + 8, r - 6),
              (head + 11, r), (head + 8, r + 6), (head, r + 8)]
    c = head
    while c > point + 10:
        points.append((c - 8, r + 11))
        points.append((c - 16, r + 8))
        c -= 16
    for (c1, r1), (c2, r2) in zip(points, points[1:]):
        line(g, c1, r1, c2, r2, RED)
    # The needle lies over the thread where they cross.
    for c in range(head - 12, head - 3):
        g.set(c, r - 1, DARK_GREY)
        g.set(c, r + 1, DARK_GREY)


def picture():
    g = Grid()
    border(g)
    word(g, "NEEDLEPAD", 20, 12, 3)
    needle_and_thread(g)
    return g


def extents(g):
    cols = [c for r in range(1, ROWS + 1) for c in range(1, COLUMNS + 1) if g.get(c, r) != EMPTY]
    rows = [r for r in range(1, ROWS + 1) for c in range(1, COLUMNS + 1) if g.get(c, r) != EMPTY]
    return min(cols), max(cols), min(rows), max(rows)


def encode(g):
    first_c, last_c, first_r, last_r = extents(g)
    out = bytearray(f"{first_c},{last_c},{first_r},{last_r}\r\n".encode("ascii"))
    for r in range(first_r, last_r + 1):
        record = bytearray()
        c = first_c
        while c <= last_c:
            code = g.get(c, r)
            n = 1
            while c + n <= last_c and g.get(c + n, r) == code:
                n += 1
            written = 21 if code == 0 else code
            record += bytes((n + 36, written + 36))
            c += n
        out += b'"' + record + b'"\r\n'
    return bytes(out)


def main():
    g = picture()
    if extents(g)[3] > PICTURE_ROWS:
        sys.exit("the picture reaches below row %d" % PICTURE_ROWS)
    here = os.path.dirname(os.path.abspath(__file__))
    target = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "data", "LOGO.HQW")
    with open(target, "wb") as f:
        f.write(encode(g))


if __name__ == "__main__":
    main()
