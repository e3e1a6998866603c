#!/usr/bin/env python3
"""Draws the eight in-pane PTZ cursors listed in ptz_cursors.qrc: 32 x 32 arrows
pointing from the picture's centre towards the region's direction (the cursor's hot
spot is the centre). Standard library only; run from any folder:

    python3 pic/draw_ptz_cursors.py
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from imagelib import Canvas, hexc  # noqa: E402

FILL = hexc("#ffffff")
EDGE = hexc("#1b1f24")

# Name and direction in degrees (0: right, counter-clockwise, y up).
CURSORS = [
    ("ptz_up", 90),
    ("ptz_bottom", 270),
    ("ptz_left", 180),
    ("ptz_right", 0),
    ("ptz_leftup", 135),
    ("ptz_rightup", 45),
    ("ptz_leftbottom", 225),
    ("ptz_rightbottom", 315),
]

# The arrow pointing right, around the centre (16, 16).
ARROW = [(15, 0), (3, -10), (3, -4), (-9, -4), (-9, 4), (3, 4), (3, 10)]


def arrow(angle, grow):
    a = math.radians(angle)
    ca, sa = math.cos(a), math.sin(a)
    pts = []
    for x, y in ARROW:
        # Outline: the same arrow a little larger.
        x *= grow
        y *= grow
        pts.append((16 + x * ca + y * sa, 16 - x * sa + y * ca))
    return pts


def draw(angle):
    cv = Canvas(32, 32)
    cv.poly(arrow(angle, 1.0), EDGE)
    cv.poly(arrow(angle, 0.8), FILL)
    return cv


def main():
    folder = os.path.join(HERE, "ptz")
    os.makedirs(folder, exist_ok=True)
    for name, angle in CURSORS:
        draw(angle).save(os.path.join(folder, name + ".png"))
    with open(os.path.join(HERE, "ptz_cursors.qrc"), "w") as qrc:
        qrc.write("<RCC>\n    <qresource prefix=\"/pic\">\n")
        for name, _ in CURSORS:
            qrc.write("        <file>ptz/%s.png</file>\n" % name)
        qrc.write("    </qresource>\n</RCC>\n")


if __name__ == "__main__":
    main()
