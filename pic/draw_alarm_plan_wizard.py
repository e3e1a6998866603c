#!/usr/bin/env python3
"""Draws the alarm plan wizard's step buttons (33 pixels, a numbered disc, grey when
normal and orange when active) and the plan list's enable and disable buttons (24
pixels, a tick and a barred circle, light when normal and white when active).
Standard library only; run from any folder:

    python3 pic/draw_alarm_plan_wizard.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import imagelib  # noqa: E402
from imagelib import hexc  # noqa: E402

STEP_NORMAL = hexc('#8c96a5')
STEP_ACTIVE = hexc('#ff9933')
WHITE = hexc('#ffffff')
LIGHT = hexc('#dfe6ef')

# Strokes of the digits 1 to 3 in a 10 by 14 box.
DIGITS = {
    1: [[(3, 3), (6, 0), (6, 14)], [(3, 14), (9, 14)]],
    2: [[(0.5, 3), (2, 0.5), (5, 0), (8, 0.5), (9.5, 3), (9, 6), (0.5, 14), (9.5, 14)]],
    3: [[(0.5, 1.5), (3, 0), (7, 0), (9, 2), (9, 5), (7, 7), (4, 7)],
        [(7, 7), (9.5, 9), (9.5, 12), (7, 14), (3, 14), (0.5, 12.5)]],
}


def step(number, colour):
    c = imagelib.Canvas(33, 33)
    c.circle(16.5, 16.5, 15.5, colour)
    for stroke in DIGITS[number]:
        c.polyline([(x + 11.5, y + 9.5) for x, y in stroke], 2.2, WHITE)
    return c


def enable(colour):
    # A tick in a ring.
    c = imagelib.Canvas(24, 24)
    c.circle(12, 12, 9, colour, ring=1.8)
    c.polyline([(7.5, 12.5), (10.5, 15.5), (16.5, 8.5)], 2.0, colour)
    return c


def disable(colour):
    # A ring with a bar across.
    c = imagelib.Canvas(24, 24)
    c.circle(12, 12, 9, colour, ring=1.8)
    c.line(6, 18, 18, 6, 1.8, colour)
    return c


def main():
    wizard = os.path.join(HERE, 'wizard')
    os.makedirs(wizard, exist_ok=True)
    for n in (1, 2, 3):
        step(n, STEP_NORMAL).save(os.path.join(wizard, '%d_normal.png' % n))
        step(n, STEP_ACTIVE).save(os.path.join(wizard, '%d_active.png' % n))
    button = os.path.join(HERE, 'button')
    enable(LIGHT).save(os.path.join(button, 'enable_normal.png'))
    enable(WHITE).save(os.path.join(button, 'enable_active.png'))
    disable(LIGHT).save(os.path.join(button, 'disable_normal.png'))
    disable(WHITE).save(os.path.join(button, 'disable_active.png'))


if __name__ == '__main__':
    main()
