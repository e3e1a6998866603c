#!/usr/bin/env python3
"""Draws the wall dialogs' required-field marker: a red six-pointed asterisk, 16 x 16.
Standard library only; run from any folder:

    python3 pic/draw_wall_dialogs.py
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import imagelib  # noqa: E402


def star():
    c = imagelib.Canvas(16, 16)
    red = (232, 64, 52, 255)
    for i in range(3):
        a = math.pi / 2 + i * math.pi / 3
        dx, dy = 5.5 * math.cos(a), 5.5 * math.sin(a)
        c.line(8 - dx, 8 - dy, 8 + dx, 8 + dy, 2.2, red)
    return c


def main():
    out = os.path.join(HERE, 'wall_dialogs')
    os.makedirs(out, exist_ok=True)
    star().save(os.path.join(out, 'star.png'))


if __name__ == '__main__':
    main()
