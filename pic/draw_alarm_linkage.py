#!/usr/bin/env python3
"""Draws the alarm linkage editor's pictures (24 pixels): the disabled Delete bin, the
e-mail envelope of "Email Parameters" and the "Copy To" sheets.
Standard library only; run from any folder:

    python3 pic/draw_alarm_linkage.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import imagelib  # noqa: E402
from imagelib import hexc  # noqa: E402

DISABLED = hexc('#5a6472')
LINK = hexc('#339cff')
LIGHT = hexc('#dfe6ef')


def delete_bin(col):
    # The same bin as the enabled Delete button: lid, handle, body with three slots.
    c = imagelib.Canvas(24, 24)
    c.rect(5, 6, 19, 7.6, col)
    c.rect(9.5, 3.5, 14.5, 6, col, r=1)
    c.frame(6.5, 8.5, 17.5, 20.5, 1.6, col, r=1.5)
    for x in (9.6, 12, 14.4):
        c.rect(x - 0.6, 11, x + 0.6, 18, col)
    return c


def envelope():
    # A letter with its flap folded down.
    c = imagelib.Canvas(24, 24)
    c.frame(3, 6, 21, 18, 1.6, LINK, r=1.5)
    c.polyline([(3.8, 7), (12, 13.2), (20.2, 7)], 1.6, LINK)
    return c


def copy_sheets():
    # Two overlapping sheets, the front one whole.
    c = imagelib.Canvas(24, 24)
    c.frame(4, 3, 15, 16, 1.6, LIGHT, r=1.5)
    c.rect(8.5, 7.5, 20.5, 21, hexc('#2b3440'), r=1.5)
    c.frame(9, 8, 20, 21, 1.6, LIGHT, r=1.5)
    c.line(11.5, 12, 17.5, 12, 1.3, LIGHT)
    c.line(11.5, 15, 17.5, 15, 1.3, LIGHT)
    c.line(11.5, 18, 15.5, 18, 1.3, LIGHT)
    return c


def main():
    button = os.path.join(HERE, 'button')
    plan = os.path.join(HERE, 'plan')
    os.makedirs(plan, exist_ok=True)
    delete_bin(DISABLED).save(os.path.join(button, 'del_disabled.png'))
    envelope().save(os.path.join(button, 'email_normal.png'))
    copy_sheets().save(os.path.join(plan, 'copy.png'))


if __name__ == '__main__':
    main()
