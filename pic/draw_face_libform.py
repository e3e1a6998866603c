#!/usr/bin/env python3
"""Draws the view switch of the face library page listed in face_libform.qrc, in
pic/face_libform/: the table view (24 x 24, four bars with a square at their left) and
the picture view (24 x 24, a 2 x 2 grid of tiles), each grey and in the checked blue.
Standard library only; run from any folder:

    python3 pic/draw_face_libform.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from imagelib import Canvas, hexc  # noqa: E402

GREY = hexc("#9aa3b0")
BLUE = hexc("#339cff")


def table(colour):
    cv = Canvas(24, 24)
    for top in (4, 9, 14, 19):
        cv.rect(3, top, 6, top + 2, colour)
        cv.rect(8, top, 21, top + 2, colour)
    return cv


def pictures(colour):
    cv = Canvas(24, 24)
    for x in (3, 13):
        for y in (3, 13):
            cv.rect(x, y, x + 8, y + 8, colour)
    return cv


def main():
    out = os.path.join(HERE, "face_libform")
    os.makedirs(out, exist_ok=True)
    table(GREY).save(os.path.join(out, "view_table.png"))
    table(BLUE).save(os.path.join(out, "view_table_checked.png"))
    pictures(GREY).save(os.path.join(out, "view_pic.png"))
    pictures(BLUE).save(os.path.join(out, "view_pic_checked.png"))


if __name__ == "__main__":
    main()
