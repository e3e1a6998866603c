#!/usr/bin/env python3
"""Draws the alarm picture cell's toolbar buttons (24 pixels in a cell, 40 in full
screen: zoom in, zoom out, previous, next, save, full screen and restore), the
placeholder of a cell without a picture and the snapshot view's page arrows.
Standard library only; run from any folder:

    python3 pic/draw_alarm_pictures.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import imagelib  # noqa: E402
from imagelib import hexc  # noqa: E402

LIGHT = hexc('#dfe6ef')
DIM = hexc('#7d8a9c')
ACCENT = hexc('#e0574f')


def scaled(n):
    # Drawing unit: the shapes are laid out on a 24-pixel grid.
    return lambda v: v * n / 24.0


def zoom(n, plus):
    s = scaled(n)
    c = imagelib.Canvas(n, n)
    c.circle(s(10), s(10), s(7), LIGHT, ring=s(1.8))
    c.line(s(15), s(15), s(21), s(21), s(2.6), LIGHT)
    c.line(s(6.5), s(10), s(13.5), s(10), s(1.8), LIGHT)
    if plus:
        c.line(s(10), s(6.5), s(10), s(13.5), s(1.8), LIGHT)
    return c


def arrow(n, left):
    s = scaled(n)
    c = imagelib.Canvas(n, n)
    pts = [(15, 5), (8, 12), (15, 19)] if left else [(9, 5), (16, 12), (9, 19)]
    c.polyline([(s(x), s(y)) for x, y in pts], s(2.4), LIGHT)
    return c


def save(n):
    # A floppy disk.
    s = scaled(n)
    c = imagelib.Canvas(n, n)
    c.frame(s(4), s(4), s(20), s(20), s(1.8), LIGHT, r=s(1.5))
    c.rect(s(8), s(4), s(16), s(9), LIGHT)
    c.rect(s(8), s(13), s(16), s(20), LIGHT, r=s(1))
    return c


def corners(n, inward):
    s = scaled(n)
    c = imagelib.Canvas(n, n)
    for sx, sy in ((1, 1), (-1, 1), (1, -1), (-1, -1)):
        cx, cy = 12 - sx * 8, 12 - sy * 8
        if inward:
            cx += sx * 4
            cy += sy * 4
            pts = [(cx - sx * 5, cy), (cx, cy), (cx, cy - sy * 5)]
        else:
            pts = [(cx, cy + sy * 5), (cx, cy), (cx + sx * 5, cy)]
        c.polyline([(s(x), s(y)) for x, y in pts], s(2), LIGHT)
    return c


def no_picture():
    # A picture frame with a mountain and a red cross: the picture cannot be shown.
    c = imagelib.Canvas(72, 60)
    c.frame(6, 6, 66, 54, 3, DIM, r=4)
    c.poly([(12, 48), (28, 28), (38, 40), (46, 32), (60, 48)], DIM)
    c.circle(22, 18, 5, DIM)
    c.circle(56, 16, 11, ACCENT)
    c.line(51, 11, 61, 21, 3, LIGHT)
    c.line(61, 11, 51, 21, 3, LIGHT)
    return c


def page_arrow(left, col):
    c = imagelib.Canvas(14, 28)
    pts = [(10, 8), (4, 14), (10, 20)] if left else [(4, 8), (10, 14), (4, 20)]
    c.polyline(pts, 2, col)
    return c


def out(*parts):
    return os.path.join(HERE, *parts)


for size, folder in ((24, 'button'), (40, 'play_ctrl')):
    zoom(size, True).save(out(folder, 'zoom_in.png'))
    zoom(size, False).save(out(folder, 'zoom_out.png'))
    save(size).save(out(folder, 'save.png'))
arrow(24, True).save(out('play_ctrl', 'prev_normal.png'))
arrow(24, False).save(out('play_ctrl', 'next_normal.png'))
arrow(40, True).save(out('bigbtn', 'prev_fullscreen.png'))
arrow(40, False).save(out('bigbtn', 'next_fullscreen.png'))
corners(24, False).save(out('play_ctrl', 'full_screen.png'))
corners(40, True).save(out('play_ctrl', 'restore_screen.png'))
no_picture().save(out('status', 'load_pic_fail.png'))
page_arrow(True, LIGHT).save(out('alarm_pictures', 'page_prev.png'))
page_arrow(False, LIGHT).save(out('alarm_pictures', 'page_next.png'))
page_arrow(True, hexc('#339cff')).save(out('alarm_pictures', 'page_prev_hover.png'))
page_arrow(False, hexc('#339cff')).save(out('alarm_pictures', 'page_next_hover.png'))
