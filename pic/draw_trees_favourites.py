#!/usr/bin/env python3
"""Draws the favourites-tree images listed in trees_favourites.qrc: the new-folder and
rename item buttons of folder nodes, and the add-channel and delete buttons of the
panel's button bar, each in its normal and its hover colour. Standard library only;
run from any folder:

    python3 pic/draw_trees_favourites.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from imagelib import Canvas, hexc  # noqa: E402

NORMAL = hexc("#9aa3b0")
ACTIVE = hexc("#3fa9f5")
CLEAR = hexc("#000000", 0)


def plus(cv, cx, cy, r, t, c):
    cv.line(cx - r, cy, cx + r, cy, t, c)
    cv.line(cx, cy - r, cx, cy + r, t, c)


def add_folder(c):
    # 16 x 16: a folder outline with a plus at its lower right.
    cv = Canvas(16, 16)
    cv.poly([(1, 3), (6, 3), (7.5, 4.5), (13, 4.5), (13, 7), (1, 7)], c)
    cv.frame(1, 4.5, 13, 13, 1.3, c, 0.8)
    cv.circle(12, 12, 4, hexc("#1a1d23"))
    plus(cv, 12, 12, 2.6, 1.5, c)
    return cv


def pencil(c):
    # 16 x 16: a pencil drawn across the icon, tip at the lower left.
    cv = Canvas(16, 16)
    cv.poly([(10.5, 2), (14, 5.5), (6, 13.5), (2.5, 10)], c)
    cv.poly([(2.5, 10), (6, 13.5), (1.5, 14.5)], c)
    cv.line(9.3, 3.4, 12.6, 6.7, 0.8, hexc("#1a1d23"))
    return cv


def add_channel(c):
    # 16 x 16: a camera with a plus.
    cv = Canvas(16, 16)
    cv.rect(1, 4, 10, 10.5, c, 1.2)
    cv.poly([(10, 6), (14.5, 4), (14.5, 10.5), (10, 8.5)], c)
    cv.circle(12, 12, 4, hexc("#1a1d23"))
    plus(cv, 12, 12, 2.6, 1.5, c)
    return cv


def delete(c):
    # 16 x 16: a waste bin.
    cv = Canvas(16, 16)
    cv.rect(2, 3, 14, 4.6, c, 0.6)
    cv.rect(6, 1.2, 10, 3, c, 0.6)
    cv.poly([(3.3, 5.5), (12.7, 5.5), (11.8, 15), (4.2, 15)], c)
    for x in (6.2, 8, 9.8):
        cv.line(x, 7.3, x, 13.2, 0.8, hexc("#1a1d23"))
    return cv


IMAGES = {
    "add_folder": add_folder,
    "edit": pencil,
    "collect_add": add_channel,
    "collect_delete": delete,
}


def main():
    for name, draw in IMAGES.items():
        draw(NORMAL).save(os.path.join(HERE, "tree", name + "_normal.png"))
        draw(ACTIVE).save(os.path.join(HERE, "tree", name + "_active.png"))


if __name__ == "__main__":
    main()
