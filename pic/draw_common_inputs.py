#!/usr/bin/env python3
"""Draws the fold marks of the side-panel point buttons listed in common_inputs.qrc
(pull_down: area open, pull_up: area folded). Standard library only; run from any folder:

    python3 pic/draw_common_inputs.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from imagelib import png_encode, write_file  # noqa: E402
W, H = 16, 16
SS = 4  # supersampling factor
COLOUR = (0xc8, 0xd0, 0xdc)


def inside_triangle(x, y, pts):
    (x0, y0), (x1, y1), (x2, y2) = pts

    def side(ax, ay, bx, by):
        return (bx - ax) * (y - ay) - (by - ay) * (x - ax)

    d0 = side(x0, y0, x1, y1)
    d1 = side(x1, y1, x2, y2)
    d2 = side(x2, y2, x0, y0)
    neg = d0 < 0 or d1 < 0 or d2 < 0
    pos = d0 > 0 or d1 > 0 or d2 > 0
    return not (neg and pos)


def draw(pts):
    rows = []
    for y in range(H):
        row = bytearray([0])  # filter: none
        for x in range(W):
            hits = 0
            for sy in range(SS):
                for sx in range(SS):
                    if inside_triangle(x + (sx + 0.5) / SS, y + (sy + 0.5) / SS, pts):
                        hits += 1
            alpha = round(255 * hits / (SS * SS))
            row += bytes(COLOUR) + bytes([alpha])
        rows.append(bytes(row))
    return b"".join(rows)


def write_png(path, raw):
    write_file(path, png_encode(W, H, raw))


def main():
    folder = os.path.join(HERE, "button")
    os.makedirs(folder, exist_ok=True)
    write_png(os.path.join(folder, "pull_down.png"), draw([(3, 5.5), (13, 5.5), (8, 11)]))
    write_png(os.path.join(folder, "pull_up.png"), draw([(3, 10.5), (13, 10.5), (8, 5)]))


if __name__ == "__main__":
    main()
