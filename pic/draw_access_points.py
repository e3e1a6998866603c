#!/usr/bin/env python3
"""Draws the door and alarm-host pictures: the command buttons (24 x 24, normal and
active: open door, close door, bypass, cancel bypass, arm, disarm), which the tables'
row buttons show too, and the table state marks (16 x 16: online, offline, open or
bypassed or armed, closed or unbypassed or disarmed). Standard library only; run from
any folder:

    python3 pic/draw_access_points.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import imagelib  # noqa: E402

NORMAL = (186, 196, 212, 255)
ACTIVE = (64, 160, 255, 255)
DARK = (32, 40, 54, 255)


def door(c, col, open_):
    # Frame, and the leaf shut or swung open.
    c.frame(5, 3, 19, 22, 1.6, col)
    if open_:
        c.poly([(7, 5), (14, 7), (14, 22.5), (7, 20.5)], col)
        c.circle(12.2, 14, 1, DARK)
    else:
        c.rect(7, 5, 17, 20.5, col, r=0.5)
        c.circle(14.8, 13, 1.1, DARK)
    c.line(2, 22.5, 22, 22.5, 1.4, col)


def shield(c, col):
    c.poly([(12, 2.5), (20.5, 5.5), (19.5, 14), (12, 21.5), (4.5, 14), (3.5, 5.5)], col)
    c.poly([(12, 5), (18, 7.2), (17.3, 13.3), (12, 18.8), (6.7, 13.3), (6, 7.2)], DARK)


def arm(c, col):
    shield(c, col)
    c.polyline([(8.5, 11.5), (11, 14.5), (15.8, 8.5)], 2, col)


def disarm(c, col):
    shield(c, col)
    c.line(9, 8.5, 15, 14.5, 2, col)
    c.line(15, 8.5, 9, 14.5, 2, col)


def bypass(c, col):
    # A path that leaves the line and rejoins it around a gap.
    c.line(2, 16, 7, 16, 2, col)
    c.line(17, 16, 22, 16, 2, col)
    c.polyline([(7, 16), (7, 7), (17, 7), (17, 16)], 2, col)
    c.circle(12, 16, 2.2, col, ring=1.2)


def cancel_bypass(c, col):
    c.line(2, 16, 22, 16, 2, col)
    c.circle(12, 16, 2.2, col)
    c.line(7, 5, 17, 11, 1.8, col)
    c.line(17, 5, 7, 11, 1.8, col)


def button(draw, col):
    c = imagelib.Canvas(24, 24)
    draw(c, col)
    return c


def mark(fill, inner=None):
    c = imagelib.Canvas(16, 16)
    c.circle(8, 8, 6.5, fill)
    if inner:
        inner(c)
    return c


def main():
    buttons = os.path.join(HERE, 'button')
    status = os.path.join(HERE, 'status')
    for d in (buttons, status):
        os.makedirs(d, exist_ok=True)
    drawings = {
        'open_door': lambda c, col: door(c, col, True),
        'close_door': lambda c, col: door(c, col, False),
        'bypass': bypass,
        'cancel_bypass': cancel_bypass,
        'arm': arm,
        'disarm': disarm,
    }
    for name, draw in drawings.items():
        button(draw, NORMAL).save(os.path.join(buttons, name + '_normal.png'))
        button(draw, ACTIVE).save(os.path.join(buttons, name + '_active.png'))
    mark((60, 200, 90, 255)).save(os.path.join(status, 'status_online.png'))
    mark((130, 138, 150, 255), lambda c: c.line(5, 8, 11, 8, 1.8, DARK)).save(
        os.path.join(status, 'status_offline.png'))
    mark((64, 160, 255, 255), lambda c: c.circle(8, 8, 2.6, (255, 255, 255, 255), ring=1.3)).save(
        os.path.join(status, 'status_open.png'))
    mark((240, 170, 40, 255), lambda c: c.rect(5.5, 5.5, 10.5, 10.5, (255, 255, 255, 255), r=0.8)).save(
        os.path.join(status, 'status_close.png'))


if __name__ == '__main__':
    main()
