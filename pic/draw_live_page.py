#!/usr/bin/env python3
"""Draws the live page images listed in live_page.qrc: the tab buttons over the side
panels (channels, favourites, history, views, sequences; 24 x 24) at rest, under the
pointer and checked, and the Save View button of the live control bar (24 x 24) at
rest, under the pointer and disabled. The files live in pic/live_page/. Standard
library only; run from any folder:

    python3 pic/draw_live_page.py
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from imagelib import Canvas, hexc  # noqa: E402

TAB_STATES = (("normal", hexc("#9aa6b8")), ("hover", hexc("#d8dde6")), ("checked", hexc("#339cff")))
BAR_STATES = (("normal", hexc("#c8d2e0")), ("hover", hexc("#339cff")), ("disabled", hexc("#5a6270")))


def camera(c):
    # A box camera on a short stand.
    cv = Canvas(24, 24)
    cv.rect(3, 6, 16, 14, c, 1.5)
    cv.poly([(16.5, 8.5), (21, 6), (21, 14), (16.5, 11.5)], c)
    cv.rect(8.5, 14, 10.5, 18, c)
    cv.rect(5, 18, 14, 19.6, c, 0.6)
    return cv


def star(c):
    # A five-pointed star.
    pts = []
    for i in range(10):
        r = 9 if i % 2 == 0 else 3.8
        a = -math.pi / 2 + i * math.pi / 5
        pts.append((12 + r * math.cos(a), 12.8 + r * math.sin(a)))
    cv = Canvas(24, 24)
    cv.poly(pts, c)
    return cv


def clock(c):
    # A clock face with its hands at ten past.
    cv = Canvas(24, 24)
    cv.circle(12, 12, 8.5, c, ring=1.7)
    cv.line(12, 12, 12, 6.8, 1.7, c)
    cv.line(12, 12, 15.8, 13.8, 1.7, c)
    return cv


def panes(c):
    # Four panes of a view.
    cv = Canvas(24, 24)
    for x, y in ((3.5, 4.5), (12.5, 4.5), (3.5, 12.5), (12.5, 12.5)):
        cv.rect(x, y, x + 8, y + 7, c, 1)
    return cv


def sequence(c):
    # Two panes with a turning arrow: views shown one after another.
    cv = Canvas(24, 24)
    cv.frame(2.5, 3.5, 12.5, 10.5, 1.5, c, 1)
    cv.rect(11.5, 13.5, 21.5, 20.5, c, 1)
    cv.polyline([(17, 3.8), (19.5, 3.8), (19.5, 10)], 1.6, c)
    cv.poly([(16.8, 9.5), (22.2, 9.5), (19.5, 12.6)], c)
    cv.polyline([(7, 20.2), (4.5, 20.2), (4.5, 14)], 1.6, c)
    cv.poly([(1.8, 14.5), (7.2, 14.5), (4.5, 11.4)], c)
    return cv


def save_view(c):
    # A floppy disk.
    cv = Canvas(24, 24)
    cv.poly([(4, 4), (17, 4), (20, 7), (20, 20), (4, 20)], c)
    cv.clear(lambda x, y: 7.5 <= x <= 15 and 4.8 <= y <= 9, (7, 4, 16, 10))
    cv.rect(12.3, 5.5, 14, 8.3, c)
    cv.clear(lambda x, y: 7 <= x <= 17 and 12.5 <= y <= 19.2, (6, 12, 18, 20))
    cv.rect(9, 14.5, 15, 15.5, c)
    cv.rect(9, 17, 15, 18, c)
    return cv


TABS = (
    ("tab_channel", camera),
    ("tab_collect", star),
    ("tab_history", clock),
    ("tab_view", panes),
    ("tab_sequence", sequence),
)
BAR = (("save_view", save_view),)


def main():
    out = os.path.join(HERE, "live_page")
    os.makedirs(out, exist_ok=True)
    for group, states in ((TABS, TAB_STATES), (BAR, BAR_STATES)):
        for name, draw in group:
            for state, colour in states:
                draw(colour).save(os.path.join(out, "%s_%s.png" % (name, state)))


if __name__ == "__main__":
    main()
