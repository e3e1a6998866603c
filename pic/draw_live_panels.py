#!/usr/bin/env python3
"""Draws the live channel tree images listed in live_panels.qrc: the playing mark of
channels (24 x 24), the favourite stars of channel nodes and the refresh and refreshing
buttons of recorders. Standard library only; run from any folder:

    python3 pic/draw_live_panels.py
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from imagelib import Canvas, hexc  # noqa: E402

GREEN = hexc("#39c27a")
ORANGE = hexc("#f5a623")
OUTLINE = hexc("#c9ced6")
GREY = hexc("#9aa3b0")
DARK = hexc("#1a1d23")


def playing_sign():
    # 24 x 24: a green disc with a white play triangle, in the lower right quarter
    # so that it sits over the corner of the node icon.
    cv = Canvas(24, 24)
    cv.circle(17, 17, 6.5, DARK)
    cv.circle(17, 17, 5.5, GREEN)
    cv.poly([(15.2, 14), (15.2, 20), (20.2, 17)], hexc("#ffffff"))
    return cv


def star_points(cx, cy, r_out, r_in):
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        r = r_out if i % 2 == 0 else r_in
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def star(filled):
    # 16 x 16: a five-pointed star, filled orange or drawn as a light outline.
    cv = Canvas(16, 16)
    if filled:
        cv.poly(star_points(8, 8.6, 7.2, 3.0), ORANGE)
    else:
        cv.poly(star_points(8, 8.6, 7.2, 3.0), OUTLINE)
        cv.poly(star_points(8, 8.6, 5.0, 1.9), DARK)
    return cv


def arc_arrow(cv, c, gap_from, gap_to):
    # A ring with a gap, an arrow head at the gap's start.
    cx, cy, r = 8, 8, 5.6
    steps = 40
    pts = []
    for i in range(steps + 1):
        a = math.radians(gap_to + (360 - (gap_to - gap_from)) * i / steps)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    cv.polyline(pts, 1.6, c)
    a = math.radians(gap_from)
    tip = (cx + r * math.cos(a), cy + r * math.sin(a))
    # Tangent direction along the ring at its end.
    tx, ty = -math.sin(a), math.cos(a)
    nx, ny = math.cos(a), math.sin(a)
    cv.poly([(tip[0] + tx * 3.2, tip[1] + ty * 3.2), (tip[0] + nx * 2.6, tip[1] + ny * 2.6),
             (tip[0] - nx * 2.6, tip[1] - ny * 2.6)], c)


def refresh():
    # 16 x 16: a circular arrow.
    cv = Canvas(16, 16)
    arc_arrow(cv, GREY, -60, -20)
    return cv


def refreshing():
    # 16 x 16: the circular arrow in orange with a dot in the middle, legible on the
    # dark tree and on the selected row alike.
    cv = Canvas(16, 16)
    arc_arrow(cv, ORANGE, -60, -20)
    cv.circle(8, 8, 1.8, ORANGE)
    return cv


def main():
    playing_sign().save(os.path.join(HERE, "status", "playing_sign.png"))
    star(True).save(os.path.join(HERE, "button", "star_orange.png"))
    star(False).save(os.path.join(HERE, "button", "star_white.png"))
    refresh().save(os.path.join(HERE, "halvern", "button", "refresh_dev.png"))
    refreshing().save(os.path.join(HERE, "halvern", "button", "refresh_dev_wait.png"))


if __name__ == "__main__":
    main()
