#!/usr/bin/env python3
"""Draws the wall page images listed in wall_page.qrc: the header buttons of the signal
sources and the scenes (24 x 24) at rest, under the pointer and checked, the large
add-wall button's icon (24 x 24) at rest and under the pointer, and the hourglass
animation of a pending delayed switch-off (gif/delaying.gif, 54 x 54). Standard library
only; run from any folder:

    python3 pic/draw_wall_page.py
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from imagelib import Canvas, gif, hexc, write_file  # noqa: E402

TAB_STATES = (("normal", hexc("#9aa6b8")), ("hover", hexc("#d8dde6")), ("checked", hexc("#339cff")))
ADD_STATES = (("normal", hexc("#c8d2e0")), ("hover", hexc("#339cff")))


def signal_source(c):
    # A plug on a cable feeding a monitor.
    cv = Canvas(24, 24)
    cv.frame(2.5, 3.5, 21.5, 15.5, 1.6, c, 1.2)
    cv.rect(10.5, 15.5, 13.5, 18.5, c)
    cv.rect(7, 18.5, 17, 20.2, c, 0.6)
    cv.circle(12, 9.5, 3, c)
    return cv


def scene(c):
    # Three stacked cards: saved layouts of a wall.
    cv = Canvas(24, 24)
    cv.frame(7.5, 3, 21, 12, 1.4, c, 1)
    cv.frame(5, 6.5, 18.5, 15.5, 1.4, c, 1)
    cv.rect(2.5, 10, 16, 20, c, 1)
    return cv


def add_wall(c):
    # A two-by-two wall with a plus in its corner.
    cv = Canvas(24, 24)
    for x, y in ((2, 3), (10, 3), (2, 10), (10, 10)):
        cv.rect(x, y, x + 7, y + 6, c, 0.8)
    cv.rect(16, 16.8, 23, 19.2, c)
    cv.rect(18.3, 14.5, 20.7, 21.5, c)
    return cv


def hourglass_frames():
    # The hourglass's sand runs from the top bulb to the bottom in eight steps.
    size = 54
    frames = []
    for step in range(8):
        cv = Canvas(size, size)
        white = (255, 255, 255, 255)
        sand = (98, 168, 246, 255)
        cv.rect(14, 6, 40, 9, white, 1)
        cv.rect(14, 45, 40, 48, white, 1)
        cv.poly([(17, 9), (37, 9), (28.5, 27), (25.5, 27)], white)
        cv.poly([(25.5, 27), (28.5, 27), (37, 45), (17, 45)], white)
        fill = step / 7.0
        top = 10 + 15 * fill
        if fill < 1:
            half = 9.5 * (1 - (top - 10) / 17.0)
            cv.poly([(27 - half, top), (27 + half, top), (27.8, 26), (26.2, 26)], sand)
        if fill > 0:
            level = 44 - 15 * fill
            half = 9.5 * (1 - (44 - level) / 17.0) + 1.5
            cv.poly([(27 - half, level), (27 + half, level), (36, 44), (18, 44)], sand)
            cv.rect(26.4, 27, 27.6, level, sand)
        frames.append(cv.px)
    return size, frames


def write_hourglass():
    size, frames = hourglass_frames()
    palette = [(0, 0, 0), (255, 255, 255), (98, 168, 246)]

    def index(p):
        if p[3] < 128:
            return 0
        return 2 if p[2] > p[0] + 60 else 1

    indices = [[index(p) for p in frame] for frame in frames]
    write_file(os.path.join(HERE, "gif", "delaying.gif"), gif(size, size, palette, indices, 15), make_dirs=True)


def main():
    out = os.path.join(HERE, "wall_page")
    for name, draw, states in (("tab_signal", signal_source, TAB_STATES), ("tab_scene", scene, TAB_STATES),
                               ("add_wall_big", add_wall, ADD_STATES)):
        for state, colour in states:
            draw(colour).save(os.path.join(out, "%s_%s.png" % (name, state)))
    write_hourglass()


if __name__ == "__main__":
    main()
