#!/usr/bin/env python3
"""Draws the face library list's in-use marks listed in face_libraries.qrc: a camera
eye in green (a monitoring task uses the library) and in grey with a slash (none
does), 16 x 16, in pic/face_libraries/. Standard library only; run from any folder:

    python3 pic/draw_face_libraries.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from imagelib import Canvas, hexc  # noqa: E402

GREEN = hexc("#39c27a")
GREY = hexc("#8a94a6")


def eye(c, slash):
    cv = Canvas(16, 16)
    cv.poly([(1, 8), (4.5, 4.2), (8, 3), (11.5, 4.2), (15, 8), (11.5, 11.8), (8, 13), (4.5, 11.8)], c)
    cv.circle(8, 8, 3.2, hexc("#1a1d23"))
    cv.circle(8, 8, 1.6, c)
    if slash:
        cv.line(2.5, 13.5, 13.5, 2.5, 1.8, hexc("#e05a5a"))
    return cv


def main():
    out = os.path.join(HERE, "face_libraries")
    os.makedirs(out, exist_ok=True)
    eye(GREEN, False).save(os.path.join(out, "monitor.png"))
    eye(GREY, True).save(os.path.join(out, "dismonitor.png"))


if __name__ == "__main__":
    main()
