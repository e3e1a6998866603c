#!/usr/bin/env python3
"""Draws the saved-view tree images listed in view_tree.qrc: the node buttons menu,
play, add view and sequence display at rest and under the pointer (16 x 16), and the
node icons (16 x 16): the view group, a custom view, and the five default views (1, 4,
9, 16 and 25 panes), each also in its "selected" form for the view being shown. The
files live in pic/view_tree/ and the .qrc gives them their resource paths. Standard
library only; run from any folder:

    python3 pic/draw_view_tree.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from imagelib import Canvas, hexc  # noqa: E402

NORMAL = hexc("#c8d2e0")
ACTIVE = hexc("#339cff")
BLUE = hexc("#339cff")
GREEN = hexc("#39c27a")
GREY = hexc("#8a96a8")
DARK = hexc("#1a1d23")


def menu_button(c):
    # Three dots in a row.
    cv = Canvas(16, 16)
    for x in (3.5, 8, 12.5):
        cv.circle(x, 8, 1.7, c)
    return cv


def play_button(c):
    # A play triangle in a ring.
    cv = Canvas(16, 16)
    cv.circle(8, 8, 6.8, c, ring=1.3)
    cv.poly([(6.4, 4.9), (6.4, 11.1), (11.4, 8)], c)
    return cv


def add_button(c):
    # A plus sign over a small screen.
    cv = Canvas(16, 16)
    cv.frame(1, 3, 11, 11, 1.2, c, 1)
    cv.rect(4.5, 12.5, 7.5, 13.7, c)
    cv.rect(9, 9.6, 15.5, 11.4, DARK)
    cv.rect(11.4, 7, 13.2, 14, DARK)
    cv.rect(9.5, 9.9, 15.2, 11.1, c)
    cv.rect(11.7, 7.3, 12.9, 13.7, c)
    return cv


def patrol_button(c):
    # Two stacked screens and a round arrow: views shown in turn.
    cv = Canvas(16, 16)
    cv.frame(1, 2, 10, 8.5, 1.2, c, 1)
    cv.rect(5.5, 6, 15, 12.5, DARK, 1)
    cv.frame(5.5, 6, 15, 12.5, 1.2, c, 1)
    cv.poly([(9, 7.7), (9, 10.8), (11.8, 9.25)], c)
    cv.rect(8.5, 13.6, 12, 14.8, c)
    return cv


def grid_icon(n, frame_colour, cell_colour):
    # A screen split into n x n cells (n = 1 to 5).
    cv = Canvas(16, 16)
    cv.frame(1, 2, 15, 14, 1.1, frame_colour, 1)
    span = 12.0 / n
    gap = 0.9 if n > 1 else 0
    for row in range(n):
        for col in range(n):
            x0 = 2 + col * span + gap / 2
            y0 = 3 + row * (10.0 / n) + gap / 2
            cv.rect(x0, y0, x0 + span - gap, y0 + 10.0 / n - gap, cell_colour)
    return cv


def group_icon():
    # A stack of two view frames: the group of views.
    cv = Canvas(16, 16)
    cv.frame(3.5, 1.5, 15, 10.5, 1.1, GREY, 1)
    cv.rect(1, 5, 12.5, 14.5, DARK, 1)
    cv.frame(1, 5, 12.5, 14.5, 1.2, NORMAL, 1)
    cv.rect(3, 7, 6.3, 9.3, NORMAL)
    cv.rect(7.2, 7, 10.5, 9.3, NORMAL)
    cv.rect(3, 10.2, 6.3, 12.5, NORMAL)
    cv.rect(7.2, 10.2, 10.5, 12.5, NORMAL)
    return cv


def custom_icon(colour, accent):
    # A screen with a star-like mark: a view the operator saved.
    cv = Canvas(16, 16)
    cv.frame(1, 2, 15, 12.5, 1.2, colour, 1)
    cv.rect(5, 13.5, 11, 14.7, colour)
    cv.poly([(8, 4), (9.1, 6.6), (11.8, 6.8), (9.7, 8.5), (10.4, 11), (8, 9.6), (5.6, 11), (6.3, 8.5),
             (4.2, 6.8), (6.9, 6.6)], accent)
    return cv


def main():
    out = os.path.join(HERE, "view_tree")
    for name, draw in (("menu", menu_button), ("play", play_button), ("add", add_button),
                       ("patrol", patrol_button)):
        draw(NORMAL).save(os.path.join(out, name + "_normal.png"))
        draw(ACTIVE).save(os.path.join(out, name + "_active.png"))
    for n in (1, 2, 3, 4, 5):
        panes = n * n
        grid_icon(n, NORMAL, GREY).save(os.path.join(out, "view_%d.png" % panes))
        grid_icon(n, BLUE, GREEN).save(os.path.join(out, "default_view_%d_sel.png" % panes))
    group_icon().save(os.path.join(out, "custom_view.png"))
    custom_icon(NORMAL, GREY).save(os.path.join(out, "custom_view_item.png"))
    custom_icon(BLUE, GREEN).save(os.path.join(out, "custom_view_sel.png"))


if __name__ == "__main__":
    main()
