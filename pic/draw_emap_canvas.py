#!/usr/bin/env python3
"""Draws the map canvas's pictures: the overview strip's collapse and expand arrows
(8 x 14), the Add Map icon (24 x 24), the zoom panel's Reset, Zoom In and Zoom Out
buttons (32 x 32, normal and hover) and the overview strip's background (12 x 40).
Standard library only; run from any folder:

    python3 pic/draw_emap_canvas.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import imagelib  # noqa: E402

LIGHT = (222, 230, 242, 255)
ACCENT = (92, 170, 255, 255)


def strip_arrow(left):
    c = imagelib.Canvas(8, 14)
    if left:
        c.polyline([(6, 2), (2, 7), (6, 12)], 1.8, LIGHT)
    else:
        c.polyline([(2, 2), (6, 7), (2, 12)], 1.8, LIGHT)
    return c


def add_map():
    c = imagelib.Canvas(24, 24)
    # A folded map sheet with a plus.
    c.poly([(2, 6), (8, 3), (15, 6), (21, 3), (21, 18), (15, 21), (8, 18), (2, 21)], (214, 226, 240, 255))
    c.line(8, 3.5, 8, 18, 1, (120, 140, 165, 255))
    c.line(15, 6, 15, 20.5, 1, (120, 140, 165, 255))
    c.circle(17.5, 17.5, 6, (46, 160, 90, 255))
    c.line(17.5, 14.3, 17.5, 20.7, 1.8, (255, 255, 255, 255))
    c.line(14.3, 17.5, 20.7, 17.5, 1.8, (255, 255, 255, 255))
    return c


def zoom_button(kind, hover):
    c = imagelib.Canvas(32, 32)
    back = (58, 72, 94, 235) if hover else (38, 47, 61, 225)
    c.rect(1, 1, 31, 31, back, 4)
    c.frame(1, 1, 31, 31, 1, (96, 112, 136, 255), 4)
    ink = ACCENT if hover else LIGHT
    if kind == 'reset':
        # Four corner brackets around the picture's frame: fit to the canvas.
        for (x, y, dx, dy) in ((8, 8, 1, 1), (24, 8, -1, 1), (8, 24, 1, -1), (24, 24, -1, -1)):
            c.polyline([(x, y + 5 * dy), (x, y), (x + 5 * dx, y)], 2, ink)
        c.rect(12.5, 12.5, 19.5, 19.5, ink, 1)
    else:
        c.circle(14, 14, 7.5, ink, ring=2)
        c.line(19.5, 19.5, 25, 25, 2.6, ink)
        c.line(10.5, 14, 17.5, 14, 2, ink)
        if kind == 'in':
            c.line(14, 10.5, 14, 17.5, 2, ink)
    return c


def strip_back(hover):
    c = imagelib.Canvas(12, 40)
    c.rect(0, 0, 12, 40, (52, 64, 82, 255) if hover else (40, 49, 63, 255))
    c.line(0.5, 0, 0.5, 40, 1, (84, 98, 120, 255))
    return c


def main():
    mini = os.path.join(HERE, 'minibtn')
    emap = os.path.join(HERE, 'emap')
    for d in (mini, emap):
        os.makedirs(d, exist_ok=True)
    strip_arrow(True).save(os.path.join(mini, 'left.png'))
    strip_arrow(False).save(os.path.join(mini, 'right.png'))
    add_map().save(os.path.join(emap, 'map_add.png'))
    for kind in ('reset', 'in', 'out'):
        name = {'reset': 'map_reset', 'in': 'map_zoom_in', 'out': 'map_zoom_out'}[kind]
        zoom_button(kind, False).save(os.path.join(emap, name + '.png'))
        zoom_button(kind, True).save(os.path.join(emap, name + '_hover.png'))
    strip_back(False).save(os.path.join(emap, 'emap_pre.png'))
    strip_back(True).save(os.path.join(emap, 'emap_pre_hover.png'))


if __name__ == '__main__':
    main()
