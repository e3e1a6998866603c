#!/usr/bin/env python3
"""Draws the pictures of the pane's action dialogs: the alarm output dialog's Trigger
All and Clear All icons, its row buttons (normal, hover and disabled), and the manual
snapshot tiles' Save and Copy buttons (normal and hover). Standard library only; run from any folder:

    python3 pic/draw_pane_actions.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from imagelib import Canvas, hexc  # noqa: E402

NORMAL = hexc('#c3ccd8')
ACTIVE = hexc('#ff9933')
DISABLED = hexc('#5c6470')
DARK = hexc('#1e2229')
ACTIONS = os.path.join(HERE, 'video', 'actions')
BUTTONS = os.path.join(HERE, 'button')


def bell(c, col, s):
    k = s / 20.0
    c.poly([(10 * k, 3 * k), (14.5 * k, 6 * k), (15 * k, 13 * k), (17 * k, 15 * k),
            (3 * k, 15 * k), (5 * k, 13 * k), (5.5 * k, 6 * k)], col)
    c.circle(10 * k, 16.6 * k, 1.8 * k, col)


def trigger(c, col, s):
    bell(c, col, s)
    k = s / 20.0
    c.line(1.5 * k, 4 * k, 3.5 * k, 7 * k, 1.3 * k, col)
    c.line(18.5 * k, 4 * k, 16.5 * k, 7 * k, 1.3 * k, col)


def clear(c, col, s):
    bell(c, col, s)
    k = s / 20.0
    c.line(2.5 * k, 2.5 * k, 17.5 * k, 17.5 * k, 1.8 * k, DARK)
    c.line(3 * k, 2 * k, 18 * k, 17 * k, 1.3 * k, col)


def save(c, col, s):
    k = s / 20.0
    c.rect(3 * k, 3 * k, 17 * k, 17 * k, col, r=1.5 * k)
    c.rect(6 * k, 3 * k, 14 * k, 8 * k, DARK)
    c.rect(11 * k, 4 * k, 13 * k, 7 * k, col)
    c.rect(5.5 * k, 11 * k, 14.5 * k, 15.5 * k, DARK, r=0.8 * k)


def copy(c, col, s):
    k = s / 20.0
    c.frame(3 * k, 3 * k, 13 * k, 13 * k, 1.5 * k, col, r=1.5 * k)
    c.rect(7 * k, 7 * k, 17 * k, 17 * k, col, r=1.5 * k)
    c.rect(9 * k, 9.5 * k, 15 * k, 10.7 * k, DARK)
    c.rect(9 * k, 12.5 * k, 15 * k, 13.7 * k, DARK)


def draw(folder, name, fn, col, s):
    c = Canvas(s, s)
    fn(c, col, s)
    os.makedirs(folder, exist_ok=True)
    c.save(os.path.join(folder, name))


def main():
    for name, fn in (('trigger', trigger), ('clear', clear)):
        draw(BUTTONS, name + '_normal.png', fn, NORMAL, 24)
        draw(BUTTONS, name + '_active.png', fn, ACTIVE, 24)
    for name, fn in (('trigger', trigger), ('clear', clear), ('snap_save', save), ('snap_copy', copy)):
        draw(ACTIONS, name + '.png', fn, NORMAL, 20)
        draw(ACTIONS, name + '_hover.png', fn, ACTIVE, 20)
    for name, fn in (('trigger', trigger), ('clear', clear)):
        draw(ACTIONS, name + '_disabled.png', fn, DISABLED, 20)


if __name__ == '__main__':
    main()
