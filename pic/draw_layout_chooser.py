#!/usr/bin/env python3
"""Draws the layout chooser's buttons listed in layout_chooser.qrc: each pane layout
as its cells in a 32 x 32 picture, in a normal (grey) and a hover (blue) colour, and
the rows-by-columns item. Standard library only; run from any folder:

    python3 pic/draw_layout_chooser.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from imagelib import Canvas, hexc  # noqa: E402

NORMAL = hexc("#8b94a3")
HOVER = hexc("#3fa9f5")
FILL_NORMAL = hexc("#2c323c")
FILL_HOVER = hexc("#1d3a52")


def even(n):
    return [(r, c, 1, 1) for r in range(n) for c in range(n)]


def along(row, first, count):
    return [(row, first + i, 1, 1) for i in range(count)]


def down(col, first, count):
    return [(first + i, col, 1, 1) for i in range(count)]


# (grid size, cells as (row, column, row span, column span)), by button name.
LAYOUTS = {
    "1": (1, even(1)),
    "2": (2, [(0, 0, 2, 1), (0, 1, 2, 1)]),
    "3": (3, [(0, 0, 3, 1), (0, 1, 3, 1), (0, 2, 3, 1)]),
    "4_1": (2, even(2)),
    "4_2": (3, [(0, 0, 3, 1), (0, 1, 2, 2), (2, 1, 1, 1), (2, 2, 1, 1)]),
    "5_1": (3, [(0, 0, 2, 2)] + down(2, 0, 2) + along(2, 0, 3)[:2]),
    "5_2": (3, [(0, 0, 3, 1), (0, 1, 3, 1)] + down(2, 0, 3)),
    "6": (3, [(0, 0, 2, 2)] + down(2, 0, 2) + along(2, 0, 3)),
    "7": (3, [(0, 0, 3, 1)] + [c for r in range(3) for c in along(r, 1, 2)]),
    "8": (4, [(0, 0, 3, 3)] + down(3, 0, 3) + along(3, 0, 4)),
    "9": (3, even(3)),
    "10_1": (5, [(0, 0, 4, 4)] + down(4, 0, 4) + along(4, 0, 5)),
    "10_2": (4, [(0, 0, 2, 2), (0, 2, 2, 2)] + along(2, 0, 4) + along(3, 0, 4)),
    "13": (4, along(0, 0, 4) + [(1, 0, 1, 1), (1, 1, 2, 2), (1, 3, 1, 1), (2, 0, 1, 1), (2, 3, 1, 1)]
           + along(3, 0, 4)),
    "16": (4, even(4)),
    "17": (5, along(0, 0, 5) + [(1, 0, 1, 1), (1, 1, 3, 3), (1, 4, 1, 1), (2, 0, 1, 1), (2, 4, 1, 1),
                                (3, 0, 1, 1), (3, 4, 1, 1)] + along(4, 0, 5)),
    "25": (5, even(5)),
    "32": (7, [(0, 0, 2, 2), (0, 2, 2, 2)] + along(0, 4, 3) + along(1, 4, 3)
           + [(2, 0, 2, 2), (2, 2, 3, 3), (2, 5, 1, 1), (2, 6, 1, 1), (3, 5, 1, 1), (3, 6, 1, 1),
              (4, 0, 1, 1), (4, 1, 1, 1), (4, 5, 1, 1), (4, 6, 1, 1)] + along(5, 0, 7) + along(6, 0, 7)),
    "36": (6, even(6)),
    "64": (8, even(8)),
}

SIZE = 32
X0, Y0, W = 4, 4, 24


def layout(grid, cells, line, fill):
    cv = Canvas(SIZE, SIZE)
    cv.rect(X0, Y0, X0 + W, Y0 + W, fill)
    step = W / grid
    t = 1.4 if grid <= 4 else (1.0 if grid <= 6 else 0.8)
    for (r, c, rs, cs) in cells:
        cv.frame(X0 + c * step, Y0 + r * step, X0 + (c + cs) * step, Y0 + (r + rs) * step, t, line)
    cv.frame(X0 - 0.5, Y0 - 0.5, X0 + W + 0.5, Y0 + W + 0.5, 1.4, line)
    return cv


def rows_by_columns(line, fill):
    cv = layout(3, even(3), line, fill)
    # "M*N": the grid with a diagonal arrow to its corner.
    cv.line(X0 + 6, Y0 + 6, X0 + W - 3, Y0 + W - 3, 1.6, line)
    cv.poly([(X0 + W - 1, Y0 + W - 1), (X0 + W - 9, Y0 + W - 3), (X0 + W - 3, Y0 + W - 9)], line)
    return cv


def main():
    folder = os.path.join(HERE, "layout")
    os.makedirs(folder, exist_ok=True)
    names = []
    for name, (grid, cells) in LAYOUTS.items():
        layout(grid, cells, NORMAL, FILL_NORMAL).save(os.path.join(folder, "screen%s_normal.png" % name))
        layout(grid, cells, HOVER, FILL_HOVER).save(os.path.join(folder, "screen%s_hover.png" % name))
        names.append("screen" + name)
    rows_by_columns(NORMAL, FILL_NORMAL).save(os.path.join(folder, "screenMN_normal.png"))
    rows_by_columns(HOVER, FILL_HOVER).save(os.path.join(folder, "screenMN_hover.png"))
    names.append("screenMN")
    with open(os.path.join(HERE, "layout_chooser.qrc"), "w") as qrc:
        qrc.write("<RCC>\n    <qresource prefix=\"/pic\">\n")
        for name in names:
            for state in ("normal", "hover"):
                qrc.write("        <file>layout/%s_%s.png</file>\n" % (name, state))
        qrc.write("    </qresource>\n</RCC>\n")


if __name__ == "__main__":
    main()
