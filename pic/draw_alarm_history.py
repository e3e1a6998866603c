#!/usr/bin/env python3
"""Draws the alarm history page's tool buttons (details, acknowledge, export; 24
pixels), the preview icons of its table (a picture, hovered or missing) and its page
buttons (first, previous, next, last, each also disabled) and the sub-type dialog's
remove button (16 pixels).
Standard library only; run from any folder:

    python3 pic/draw_alarm_history.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import imagelib  # noqa: E402
from imagelib import hexc  # noqa: E402

LIGHT = hexc('#dfe6ef')
ACCENT = hexc('#3d9be9')
DIM = hexc('#7d8a9c')
RED = hexc('#e0574f')


def details():
    # A sheet with lines of text.
    c = imagelib.Canvas(24, 24)
    c.frame(5, 3, 19, 21, 1.6, LIGHT, r=1.5)
    for y in (8, 12, 16):
        c.line(8, y, 16, y, 1.6, LIGHT)
    return c


def acknowledge():
    # A tick in a ring.
    c = imagelib.Canvas(24, 24)
    c.circle(12, 12, 9, LIGHT, ring=1.8)
    c.polyline([(7.5, 12.5), (10.8, 15.8), (16.8, 8.8)], 2.2, LIGHT)
    return c


def export():
    # A tray with an arrow leaving it.
    c = imagelib.Canvas(24, 24)
    c.polyline([(4, 13), (4, 20), (20, 20), (20, 13)], 1.8, LIGHT)
    c.line(12, 4, 12, 15, 1.8, LIGHT)
    c.polyline([(8, 8), (12, 4), (16, 8)], 1.8, LIGHT)
    return c


def picture(colour, crossed=False):
    # A framed landscape, 16 pixels.
    c = imagelib.Canvas(16, 16)
    c.frame(1, 2, 15, 14, 1.3, colour, r=1)
    c.poly([(3, 12), (7, 7), (10, 10), (12, 8), (13.5, 12)], colour)
    c.circle(11, 5.5, 1.3, colour)
    if crossed:
        c.line(2, 2, 14, 14, 1.5, RED)
    return c


def page_arrow(kind, colour):
    # First, previous, next and last page: one or two chevrons, with a bar at an end.
    c = imagelib.Canvas(16, 16)
    left = kind in ('first', 'prev')
    xs = (9,) if kind in ('prev', 'next') else (7, 11)
    for x in xs:
        pts = [(x + 2, 4), (x - 2, 8), (x + 2, 12)] if left else [(x - 2, 4), (x + 2, 8), (x - 2, 12)]
        c.polyline(pts, 1.6, colour)
    if kind == 'first':
        c.line(3.5, 4, 3.5, 12, 1.6, colour)
    if kind == 'last':
        c.line(12.5, 4, 12.5, 12, 1.6, colour)
    return c


def delete_icon():
    # A bin, 16 pixels.
    c = imagelib.Canvas(16, 16)
    c.line(3, 4, 13, 4, 1.4, LIGHT)
    c.line(6.5, 2.5, 9.5, 2.5, 1.4, LIGHT)
    c.polyline([(4.5, 5), (5.5, 14), (10.5, 14), (11.5, 5)], 1.4, LIGHT)
    c.line(8, 7, 8, 12, 1.2, LIGHT)
    return c


def main():
    button = os.path.join(HERE, 'alarm_history')
    os.makedirs(button, exist_ok=True)
    details().save(os.path.join(button, 'detail_normal.png'))
    acknowledge().save(os.path.join(button, 'acknowledge_normal.png'))
    export().save(os.path.join(button, 'export.png'))
    picture(LIGHT).save(os.path.join(button, 'picture_normal.png'))
    picture(DIM, crossed=True).save(os.path.join(button, 'nopicture.png'))
    delete_icon().save(os.path.join(button, 'delete.png'))
    for kind in ('first', 'prev', 'next', 'last'):
        page_arrow(kind, LIGHT).save(os.path.join(button, 'page_%s.png' % kind))
        page_arrow(kind, DIM).save(os.path.join(button, 'page_%s_disabled.png' % kind))


if __name__ == '__main__':
    main()
