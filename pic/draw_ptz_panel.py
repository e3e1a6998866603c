#!/usr/bin/env python3
"""Draws the direction pad of the PTZ panel listed in ptz_panel.qrc: eight wedges of a
ring around the pad's centre, each in the box its button takes on the panel, and the
round stop button in the middle. Outside the drawn shape the pictures are transparent:
the panel takes their alpha as the buttons' masks. Standard library only; run from any
folder:

    python3 pic/draw_ptz_panel.py
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from imagelib import Canvas, hexc  # noqa: E402

FILL = hexc("#3a414d")
EDGE = hexc("#56606f")
ARROW = hexc("#c9d1dc")
STOP = hexc("#2b313b")
STOP_MARK = hexc("#e05050")

# Centre of the pad and the ring's radii, in the coordinates of the panel's control area.
CX, CY = 68.0, 54.0
R_IN, R_OUT = 23.0, 56.0
GAP = 2.0  # degrees left free between two wedges

# Picture name, button box (x, y, size) on the panel, direction in degrees (0 = right,
# growing clockwise as y grows downwards).
WEDGES = [
    ("ptz-right", (86, 34, 39), 0),
    ("ptz-right-down", (74, 60, 39), 45),
    ("ptz-down", (49, 71, 39), 90),
    ("ptz-left-down", (22, 60, 39), 135),
    ("ptz-left", (11, 34, 39), 180),
    ("ptz-left-up", (22, 8, 39), 225),
    ("ptz-up", (49, -3, 39), 270),
    ("ptz-right-up", (74, 8, 39), 315),
]


def in_wedge(direction, x, y):
    dx, dy = x - CX, y - CY
    r = math.hypot(dx, dy)
    if r < R_IN or r > R_OUT:
        return False
    diff = (math.degrees(math.atan2(dy, dx)) - direction + 540) % 360 - 180
    return abs(diff) <= 22.5 - GAP / 2


def wedge(box, direction):
    bx, by, size = box
    cv = Canvas(size, size)
    cv.shape(lambda x, y: in_wedge(direction, bx + x, by + y), FILL, (0, 0, size, size))
    cv.shape(lambda x, y: in_wedge(direction, bx + x, by + y)
             and math.hypot(bx + x - CX, by + y - CY) > R_OUT - 1.5, EDGE, (0, 0, size, size))
    # An arrow on the ring's middle radius, pointing outwards.
    a = math.radians(direction)
    mid = (R_IN + R_OUT) / 2
    tip = (CX + math.cos(a) * (mid + 7) - bx, CY + math.sin(a) * (mid + 7) - by)
    base = (CX + math.cos(a) * (mid - 3) - bx, CY + math.sin(a) * (mid - 3) - by)
    side = (-math.sin(a) * 6, math.cos(a) * 6)
    cv.poly([tip, (base[0] + side[0], base[1] + side[1]), (base[0] - side[0], base[1] - side[1])], ARROW)
    return cv


def stop():
    cv = Canvas(44, 44)
    cv.circle(22, 22, 21.5, STOP)
    cv.circle(22, 22, 21.5, EDGE, ring=1.5)
    cv.rect(16, 16, 28, 28, STOP_MARK, 2)
    return cv


def main():
    folder = os.path.join(HERE, "ptz")
    os.makedirs(folder, exist_ok=True)
    names = []
    for name, box, direction in WEDGES:
        wedge(box, direction).save(os.path.join(folder, name + ".png"))
        names.append(name)
    stop().save(os.path.join(folder, "ptz-stop.png"))
    names.append("ptz-stop")
    with open(os.path.join(HERE, "ptz_panel.qrc"), "w") as qrc:
        qrc.write("<RCC>\n    <qresource prefix=\"/pic\">\n")
        for name in names:
            qrc.write("        <file>ptz/%s.png</file>\n" % name)
        qrc.write("    </qresource>\n</RCC>\n")


if __name__ == "__main__":
    main()
