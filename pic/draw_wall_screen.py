#!/usr/bin/env python3
"""Draws the wall window's and sub-window's marks, 16 x 16: the sub-window state icons
(live, playback on the wall, sequence display), the window status bar's lock and edit
marks and the alarm-window mark. Standard library only; run from any folder:

    python3 pic/draw_wall_screen.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from imagelib import Canvas, hexc  # noqa: E402

OUT = os.path.join(HERE, 'wall_screen')
WHITE = hexc('#f2f4f7')


def live():
    c = Canvas(16, 16)
    c.rect(1, 4, 11, 12, hexc('#2fb36b'), r=1.5)
    c.poly([(11, 8), (15, 5), (15, 11)], hexc('#2fb36b'))
    c.circle(4, 6.5, 1.2, WHITE)
    return c


def rec():
    c = Canvas(16, 16)
    c.circle(8, 8, 6.5, hexc('#3b8fe0'))
    c.poly([(6, 4.5), (12, 8), (6, 11.5)], WHITE)
    return c


def seq():
    c = Canvas(16, 16)
    col = hexc('#f0a030')
    c.frame(1.5, 1.5, 14.5, 14.5, 1.6, col, r=3)
    c.polyline([(4.5, 8), (7, 10.5), (11.5, 5.5)], 1.8, col)
    c.poly([(9.5, 4.5), (12.5, 4.5), (12.5, 7.5)], col)
    return c


def lock():
    c = Canvas(16, 16)
    col = hexc('#f0c040')
    c.frame(4.5, 1.5, 11.5, 10, 1.6, col, r=3.5)
    c.rect(3, 7, 13, 15, col, r=1.5)
    c.rect(7.2, 9.5, 8.8, 12.5, hexc('#222222'))
    return c


def edit():
    c = Canvas(16, 16)
    c.line(4, 12, 12.5, 3.5, 3, hexc('#9fc6f0'))
    c.poly([(2, 14), (2.8, 10.8), (5.2, 13.2)], WHITE)
    c.line(11.2, 2.2, 13.8, 4.8, 2.2, hexc('#e06060'))
    return c


def alarm_window():
    c = Canvas(16, 16)
    c.rect(0.5, 0.5, 15.5, 15.5, hexc('#c8342a'), r=2)
    c.poly([(8, 2.5), (13.5, 13), (2.5, 13)], WHITE)
    c.rect(7.3, 6, 8.7, 10, hexc('#c8342a'))
    c.rect(7.3, 11, 8.7, 12.3, hexc('#c8342a'))
    return c


def main():
    for name, draw in (('wall-live-status', live), ('wall-rec-status', rec), ('wall-seq-status', seq),
                       ('lock', lock), ('edit', edit), ('alarm_channel', alarm_window)):
        draw().save(os.path.join(OUT, name + '.png'))


if __name__ == '__main__':
    main()
