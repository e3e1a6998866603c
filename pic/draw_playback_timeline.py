#!/usr/bin/env python3
"""Draws the playback timeline's marks: the lock flag, the play marker, the box behind the
time under the pointer, and the date button's calendar icon. Standard library only; run
from any folder:

    python3 pic/draw_playback_timeline.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import imagelib  # noqa: E402
from imagelib import hexc  # noqa: E402

ORANGE = hexc('#ff6600')
MARKER = hexc('#ffb94b')
TIP = hexc('#ffd493')
TIP_EDGE = hexc('#c9a060')
ICON = hexc('#b9c3d2')
ICON_DARK = hexc('#263040')


def lock_flag():
    # A pole on the left with a pennant, 10 x 9.
    c = imagelib.Canvas(10, 9)
    c.rect(0, 0, 1.5, 9, ORANGE)
    c.poly([(1.5, 0), (10, 2.5), (1.5, 5.5)], ORANGE)
    return c


def timepoint():
    # A small triangle pointing up, 8 x 4.
    c = imagelib.Canvas(8, 4)
    c.poly([(0, 4), (4, 0), (8, 4)], MARKER)
    return c


def timetip():
    # A rounded box with a notch at the bottom middle, 100 x 23.
    c = imagelib.Canvas(100, 23)
    c.rect(0, 0, 100, 19, TIP_EDGE, r=3)
    c.rect(1, 1, 99, 18, TIP, r=2)
    c.poly([(45, 18), (50, 23), (55, 18)], TIP)
    return c


def calendar():
    # A sheet with two rings and a grid of days, 24 x 24.
    c = imagelib.Canvas(24, 24)
    c.frame(3, 5, 21, 21, 1.6, ICON, r=2)
    c.rect(3, 5, 21, 9, ICON, r=2)
    c.rect(7, 2, 9, 7, ICON)
    c.rect(15, 2, 17, 7, ICON)
    for row in range(3):
        for col in range(4):
            x = 6 + col * 3.5
            y = 11 + row * 3
            c.rect(x, y, x + 2, y + 2, ICON)
    return c


def zoom(plus, col):
    # A magnifier-free plus or minus for the 18 x 14 zoom buttons.
    c = imagelib.Canvas(18, 14)
    c.rect(4, 6, 14, 8, col)
    if plus:
        c.rect(8, 2, 10, 12, col)
    return c


for folder in ('status', 'timeline', 'button'):
    os.makedirs(os.path.join(HERE, folder), exist_ok=True)
lock_flag().save(os.path.join(HERE, 'status', 'lock_flag.png'))
timepoint().save(os.path.join(HERE, 'timeline', 'timepoint.png'))
timetip().save(os.path.join(HERE, 'timeline', 'timetip.png'))
calendar().save(os.path.join(HERE, 'button', 'calendar.png'))
zoom(True, ICON).save(os.path.join(HERE, 'timeline', 'zoom_in.png'))
zoom(False, ICON).save(os.path.join(HERE, 'timeline', 'zoom_out.png'))
zoom(True, hexc('#ffffff')).save(os.path.join(HERE, 'timeline', 'zoom_in_hover.png'))
zoom(False, hexc('#ffffff')).save(os.path.join(HERE, 'timeline', 'zoom_out_hover.png'))
