#!/usr/bin/env python3
"""Draws the buttons of the alarm-linked live view window: alarm records, layout,
locate on map, full screen and exit full screen, each normal and hover. Standard
library only; run from any folder:

    python3 pic/draw_alarm_view.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import imagelib  # noqa: E402
from imagelib import hexc  # noqa: E402

NORMAL = hexc('#b9c3d2')
HOVER = hexc('#ffffff')
ACCENT = hexc('#e0574f')


def records(col):
    # A list sheet with an alarm mark at its corner.
    c = imagelib.Canvas(24, 24)
    c.frame(4, 3, 17, 21, 1.6, col, r=1.5)
    for y in (8, 12, 16):
        c.line(7, y, 14, y, 1.4, col)
    c.circle(18, 17, 4.5, ACCENT)
    c.rect(17.3, 14.5, 18.7, 17.8, HOVER)
    c.rect(17.3, 18.6, 18.7, 19.8, HOVER)
    return c


def layout(col):
    # Four panes.
    c = imagelib.Canvas(24, 24)
    for x0, y0 in ((3, 3), (13, 3), (3, 13), (13, 13)):
        c.frame(x0, y0, x0 + 8, y0 + 8, 1.6, col, r=1)
    return c


def map_pin(col):
    # A folded map with a location pin.
    c = imagelib.Canvas(24, 24)
    c.polyline([(2, 8), (8, 5), (15, 8), (22, 5), (22, 19), (15, 22), (8, 19), (2, 22), (2, 8)], 1.5, col)
    c.line(8, 5, 8, 19, 1.2, col)
    c.line(15, 8, 15, 22, 1.2, col)
    c.circle(15, 8, 4.5, ACCENT)
    c.poly([(11.2, 9.5), (18.8, 9.5), (15, 15.5)], ACCENT)
    c.circle(15, 8, 1.8, HOVER)
    return c


def full_screen(col, leave):
    # Four corner brackets pointing out (enter) or in (leave).
    c = imagelib.Canvas(24, 24)
    for sx, sy in ((1, 1), (-1, 1), (1, -1), (-1, -1)):
        cx = 12 - sx * 8
        cy = 12 - sy * 8
        if leave:
            cx += sx * 4
            cy += sy * 4
            c.polyline([(cx - sx * 5, cy), (cx, cy), (cx, cy - sy * 5)], 1.8, col)
        else:
            c.polyline([(cx, cy + sy * 5), (cx, cy), (cx + sx * 5, cy)], 1.8, col)
    return c


out = os.path.join(HERE, 'alarm_view')
os.makedirs(out, exist_ok=True)
for name, draw in (('records', records), ('layout', layout), ('map', map_pin)):
    draw(NORMAL).save(os.path.join(out, name + '_normal.png'))
    draw(HOVER).save(os.path.join(out, name + '_hover.png'))
full_screen(NORMAL, False).save(os.path.join(out, 'full_screen_normal.png'))
full_screen(HOVER, False).save(os.path.join(out, 'full_screen_hover.png'))
full_screen(NORMAL, True).save(os.path.join(out, 'exit_full_screen_normal.png'))
full_screen(HOVER, True).save(os.path.join(out, 'exit_full_screen_hover.png'))
