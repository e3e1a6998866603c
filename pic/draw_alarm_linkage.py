#!/usr/bin/env python3
"""Draws the alarm linkage editor's pictures (24 pixels): the e-mail envelope of "Email
Parameters" and the "Copy To" sheets (draw_ptz_dialogs.py draws its Delete bins).
Standard library only; run from any folder:

    python3 pic/draw_alarm_linkage.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import imagelib  # noqa: E402
from imagelib import hexc  # noqa: E402

LINK = hexc('#339cff')
LIGHT = hexc('#dfe6ef')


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
    envelope().save(os.path.join(button, 'email_normal.png'))
    copy_sheets().save(os.path.join(plan, 'copy.png'))


if __name__ == '__main__':
    main()
