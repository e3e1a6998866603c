#!/usr/bin/env python3
"""Draws the two cursors of the week schedule grid listed in schedule_cursors.qrc, 24 x 24:
plan/edit.png, a pencil whose tip is the hot spot (9, 22), and plan/erasetime.png, an
eraser whose lower edge touches the hot spot (12, 22). Standard library only; run from
any folder:

    python3 pic/draw_schedule_cursors.py
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from imagelib import Canvas, hexc  # noqa: E402

EDGE = hexc("#1b1f24")
WHITE = hexc("#ffffff")
BODY = hexc("#8ac9e5")
WOOD = hexc("#f3d19c")
RUBBER = hexc("#f08a8a")


def along(tip, angle, u, v):
    """The point u pixels from tip along the direction angle (degrees, y up) and v across."""
    a = math.radians(angle)
    ca, sa = math.cos(a), math.sin(a)
    return (tip[0] + u * ca + v * sa, tip[1] - u * sa + v * ca)


def pencil():
    cv = Canvas(24, 24)
    tip = (9.0, 22.0)
    ang = 60
    def quad(u0, u1, h):
        return [along(tip, ang, u0, -h), along(tip, ang, u1, -h), along(tip, ang, u1, h), along(tip, ang, u0, h)]
    # Outline first, then the parts inside it.
    cv.poly([tip] + [along(tip, ang, 6, -3.6), along(tip, ang, 21, -3.6), along(tip, ang, 21, 3.6),
                     along(tip, ang, 6, 3.6)], EDGE)
    cv.poly([along(tip, ang, 1.2, 0), along(tip, ang, 6, -2.4), along(tip, ang, 6, 2.4)], WOOD)
    cv.poly([tip, along(tip, ang, 2.2, -0.9), along(tip, ang, 2.2, 0.9)], EDGE)
    cv.poly(quad(6.6, 17, 2.4), BODY)
    cv.poly(quad(17.6, 20.2, 2.4), WHITE)
    return cv


def eraser():
    cv = Canvas(24, 24)
    foot = (12.0, 22.0)
    ang = 50
    # A block standing on one corner edge near the hot spot, tilted to the upper right.
    def quad(u0, u1, h0, h1):
        return [along(foot, ang, u0, h0), along(foot, ang, u1, h0), along(foot, ang, u1, h1), along(foot, ang, u0, h1)]
    cv.poly(quad(0, 17, -5, 4), EDGE)
    cv.poly(quad(1.2, 7, -3.8, 2.8), RUBBER)
    cv.poly(quad(8, 15.8, -3.8, 2.8), WHITE)
    # The line the eraser wipes along.
    cv.line(3, 22.5, 11, 22.5, 1.2, EDGE)
    return cv


def main():
    pencil().save(os.path.join(HERE, "plan", "edit.png"))
    eraser().save(os.path.join(HERE, "plan", "erasetime.png"))
    with open(os.path.join(HERE, "schedule_cursors.qrc"), "w") as qrc:
        qrc.write("<RCC>\n    <qresource prefix=\"/pic\">\n")
        qrc.write("        <file>plan/edit.png</file>\n")
        qrc.write("        <file>plan/erasetime.png</file>\n")
        qrc.write("    </qresource>\n</RCC>\n")


if __name__ == "__main__":
    main()
