#!/usr/bin/env python3
"""Draws the encoding-device page's pictures: the device table's operation icons
(edit, configure, remote configuration, restart; 24 x 24, normal and active), the
"TimeSync" button's clock (24 x 24) and the discovery divider's handle (80 x 10, down
and up, normal, active and pressed). Standard library only; run from any folder:

    python3 pic/draw_dev_encode.py
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import imagelib  # noqa: E402

NORMAL = (186, 196, 212, 255)
ACTIVE = (64, 160, 255, 255)


def edit(c, col):
    c.poly([(5, 16), (15, 6), (18, 9), (8, 19), (4.5, 19.5)], col)
    c.line(4, 21.2, 20, 21.2, 1.2, col)


def configure(c, col):
    for k in range(8):
        a = k * math.pi / 4
        c.line(12 + 6 * math.cos(a), 12 + 6 * math.sin(a), 12 + 9 * math.cos(a), 12 + 9 * math.sin(a), 3, col)
    c.circle(12, 12, 6.5, col, ring=2.4)
    c.circle(12, 12, 2, col)


def remote(c, col):
    c.circle(12, 12, 8.5, col, ring=1.6)
    c.line(3.5, 12, 20.5, 12, 1.3, col)
    c.line(12, 3.5, 12, 20.5, 1.3, col)
    c.polyline([(8.5, 4.5), (6.8, 12), (8.5, 19.5)], 1.3, col)
    c.polyline([(15.5, 4.5), (17.2, 12), (15.5, 19.5)], 1.3, col)


def restart(c, col):
    pts = []
    for k in range(0, 301, 10):
        a = math.radians(k - 60)
        pts.append((12 + 7.5 * math.sin(a), 12 - 7.5 * math.cos(a)))
    c.polyline(pts, 2, col)
    c.line(12, 2.5, 12, 11, 2.2, col)


def clock(c, col):
    c.circle(12, 12, 8.5, col, ring=1.8)
    c.line(12, 12, 12, 6.5, 1.8, col)
    c.line(12, 12, 16, 14, 1.8, col)
    c.poly([(19.5, 2.5), (22, 7.5), (16.5, 6.5)], col)


def icon(draw, col):
    c = imagelib.Canvas(24, 24)
    draw(c, col)
    return c


def divider(down, state):
    fill = {'normal': (44, 52, 66, 255), 'active': (58, 70, 90, 255), 'pressed': (34, 40, 52, 255)}[state]
    mark = ACTIVE if state != 'normal' else NORMAL
    c = imagelib.Canvas(80, 10)
    c.rect(0, 0, 80, 10, fill, r=3)
    if down:
        c.poly([(33, 2.5), (47, 2.5), (40, 8)], mark)
    else:
        c.poly([(33, 8), (47, 8), (40, 2.5)], mark)
    return c


def main():
    button = os.path.join(HERE, 'button')
    widget = os.path.join(HERE, 'widget')
    for d in (button, widget):
        os.makedirs(d, exist_ok=True)
    for name, draw in (('edit', edit), ('cfg', configure), ('remote', remote), ('restart', restart)):
        icon(draw, NORMAL).save(os.path.join(button, 'dev_%s_normal.png' % name))
        icon(draw, ACTIVE).save(os.path.join(button, 'dev_%s_active.png' % name))
    icon(clock, NORMAL).save(os.path.join(button, 'time_sync_normal.png'))
    for down in (True, False):
        for state in ('normal', 'active', 'pressed'):
            name = 'divider_%s_%s.png' % ('down' if down else 'up', state)
            divider(down, state).save(os.path.join(widget, name))


if __name__ == '__main__':
    main()
