#!/usr/bin/env python3
"""Draws the fisheye panel's buttons listed in fisheye.qrc: the three mounts and the
eleven display modes, each 40 x 40 in a normal (grey) and an active (blue) colour.
Standard library only; run from any folder:

    python3 pic/draw_fisheye.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from imagelib import Canvas, hexc  # noqa: E402

NORMAL = hexc("#8b94a3")
ACTIVE = hexc("#3fa9f5")
FRAME_NORMAL = hexc("#2c323c")
FRAME_ACTIVE = hexc("#1d3a52")


def base(active):
    cv = Canvas(40, 40)
    cv.rect(1, 1, 39, 39, FRAME_ACTIVE if active else FRAME_NORMAL, 4)
    return cv


def half_disc(cv, cx, cy, r, c, side):
    # The half of a disc on one side ("up", "down", "right") of its centre line.
    keep = {"up": lambda x, y: y <= cy, "down": lambda x, y: y >= cy, "right": lambda x, y: x >= cx}[side]
    cv.shape(lambda x, y: keep(x, y) and (x - cx) ** 2 + (y - cy) ** 2 <= r * r, c,
             (cx - r, cy - r, cx + r, cy + r))


def mount_ceil(c, active):
    cv = base(active)
    cv.rect(7, 9, 33, 11.5, c)
    half_disc(cv, 20, 12, 7, c, "down")
    cv.circle(20, 15, 2, FRAME_ACTIVE if active else FRAME_NORMAL)
    cv.line(20, 23, 20, 31, 1.2, c)
    cv.line(20, 23, 12, 31, 1.2, c)
    cv.line(20, 23, 28, 31, 1.2, c)
    return cv


def mount_table(c, active):
    cv = base(active)
    cv.rect(7, 28.5, 33, 31, c)
    half_disc(cv, 20, 28, 7, c, "up")
    cv.circle(20, 25, 2, FRAME_ACTIVE if active else FRAME_NORMAL)
    cv.line(20, 17, 20, 9, 1.2, c)
    cv.line(20, 17, 12, 9, 1.2, c)
    cv.line(20, 17, 28, 9, 1.2, c)
    return cv


def mount_wall(c, active):
    cv = base(active)
    cv.rect(8, 7, 10.5, 33, c)
    half_disc(cv, 11, 20, 7, c, "right")
    cv.circle(14, 20, 2, FRAME_ACTIVE if active else FRAME_NORMAL)
    cv.line(19, 20, 31, 20, 1.2, c)
    cv.line(19, 20, 29, 12, 1.2, c)
    cv.line(19, 20, 29, 28, 1.2, c)
    return cv


def fisheye_disc(cv, cx, cy, r, c):
    cv.circle(cx, cy, r, c, ring=1.6)
    cv.circle(cx, cy, r * 0.45, c, ring=1.0)


def small_boxes(cv, boxes, c):
    for (x0, y0, x1, y1) in boxes:
        cv.frame(x0, y0, x1, y1, 1.2, c)


def grid(x0, y0, x1, y1, cols, rows, gap=1.5):
    w = (x1 - x0 - gap * (cols - 1)) / cols
    h = (y1 - y0 - gap * (rows - 1)) / rows
    return [(x0 + i * (w + gap), y0 + j * (h + gap), x0 + i * (w + gap) + w, y0 + j * (h + gap) + h)
            for j in range(rows) for i in range(cols)]


def mode_original(c, active):
    cv = base(active)
    fisheye_disc(cv, 20, 20, 12, c)
    return cv


def mode_180(c, active):
    cv = base(active)
    small_boxes(cv, [(7, 10, 33, 19), (7, 21, 33, 30)], c)
    cv.line(12, 16, 28, 16, 1.0, c)
    cv.line(12, 27, 28, 27, 1.0, c)
    return cv


def mode_360_ptz(n):
    def draw(c, active):
        cv = base(active)
        small_boxes(cv, [(6, 8, 34, 19)], c)
        cv.line(10, 15, 30, 15, 1.0, c)
        if n == 1:
            small_boxes(cv, [(14, 22, 26, 32)], c)
        else:
            small_boxes(cv, grid(6, 22, 34, 32, 3, 2), c)
        return cv
    return draw


def mode_fish_ptz(n, left=False):
    def draw(c, active):
        cv = base(active)
        if left:
            fisheye_disc(cv, 15, 20, 9, c)
            small_boxes(cv, grid(26, 8, 34, 32, 1, 4, 1.2), c)
        elif n == 3:
            fisheye_disc(cv, 15, 20, 9, c)
            small_boxes(cv, grid(26, 9, 34, 31, 1, 3), c)
        else:
            fisheye_disc(cv, 20, 20, 7, c)
            cells = grid(6, 6, 34, 34, 3, 3)
            small_boxes(cv, [b for i, b in enumerate(cells) if i != 4], c)
        return cv
    return draw


def mode_panorama(n):
    def draw(c, active):
        cv = base(active)
        if n == 0:
            small_boxes(cv, [(5, 13, 35, 27)], c)
            cv.line(9, 20, 31, 20, 1.0, c)
            return cv
        small_boxes(cv, [(5, 7, 35, 18)], c)
        cv.line(9, 13, 31, 13, 1.0, c)
        cols, rows = {3: (3, 1), 4: (4, 1), 8: (4, 2)}[n]
        small_boxes(cv, grid(5, 21, 35, 33, cols, rows), c)
        return cv
    return draw


BUTTONS = [
    ("ceil", mount_ceil),
    ("table", mount_table),
    ("wall", mount_wall),
    ("original", mode_original),
    ("2-180", mode_180),
    ("360+1PTZ", mode_360_ptz(1)),
    ("360+6PTZ", mode_360_ptz(6)),
    ("fish+3PTZ", mode_fish_ptz(3)),
    ("fishleft+4PTZ", mode_fish_ptz(4, left=True)),
    ("fish+8PTZ", mode_fish_ptz(8)),
    ("full_fisheye", mode_panorama(0)),
    ("full+3PTZ", mode_panorama(3)),
    ("full+4PTZ", mode_panorama(4)),
    ("full+8PTZ", mode_panorama(8)),
]


def main():
    folder = os.path.join(HERE, "fish_eye")
    os.makedirs(folder, exist_ok=True)
    for name, draw in BUTTONS:
        draw(NORMAL, False).save(os.path.join(folder, name + "_normal.png"))
        draw(ACTIVE, True).save(os.path.join(folder, name + "_active.png"))
    with open(os.path.join(HERE, "fisheye.qrc"), "w") as qrc:
        qrc.write("<RCC>\n    <qresource prefix=\"/pic\">\n")
        for name, _ in BUTTONS:
            for state in ("normal", "active"):
                qrc.write("        <file>fish_eye/%s_%s.png</file>\n" % (name, state))
        qrc.write("    </qresource>\n</RCC>\n")


if __name__ == "__main__":
    main()
