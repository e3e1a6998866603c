#!/usr/bin/env python3
"""Draws the bind and splice bar's buttons listed in wall_binding.qrc: Unbind All, Bind
All, Splice and Unsplice, 24 x 24, each in its normal, hover and disabled colour.
Standard library only; run from any folder:

    python3 pic/draw_wall_binding.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import imagelib  # noqa: E402
from imagelib import hexc  # noqa: E402

COLOURS = {'normal': hexc('#9aa3b0'), 'hover': hexc('#3fa9f5'), 'disabled': hexc('#4a5260')}


def bind_all(c, col):
    # A 2 x 2 screen grid with a chain over it: every screen gets an output.
    for gx, gy in ((2, 2), (8, 2), (2, 8), (8, 8)):
        c.frame(gx, gy, gx + 5, gy + 5, 1.2, col, 0.8)
    c.frame(11, 13, 20, 18, 1.6, col, 2.5)
    c.frame(15, 16, 23, 21, 1.6, col, 2.5)


def unbind(c, col):
    # A chain broken in two, with the break's sparks between the halves.
    c.frame(1, 9, 10, 15, 1.8, col, 3)
    c.frame(14, 9, 23, 15, 1.8, col, 3)
    c.line(12, 3, 12, 7, 1.6, col)
    c.line(8, 4, 9.5, 7, 1.4, col)
    c.line(16, 4, 14.5, 7, 1.4, col)
    c.line(12, 17, 12, 21, 1.6, col)


def splice(c, col):
    # Four screens pulled together into one: the outline with arrows pointing inwards.
    c.frame(5, 5, 19, 19, 1.6, col, 1)
    for sx, sy in ((1, 1), (-1, 1), (1, -1), (-1, -1)):
        x0, y0 = 12 - sx * 11, 12 - sy * 11
        x1, y1 = 12 - sx * 8, 12 - sy * 8
        c.line(x0, y0, x1, y1, 1.5, col)
        c.poly([(x1 + sx * 0.8, y1 + sy * 0.8), (x1 - sx * 2.6, y1 + sy * 0.8), (x1 + sx * 0.8, y1 - sy * 2.6)], col)


def unsplice(c, col):
    # One screen split again into four, with a gap between them.
    for gx, gy in ((3, 3), (13, 3), (3, 13), (13, 13)):
        c.frame(gx, gy, gx + 8, gy + 8, 1.5, col, 1)


DRAWINGS = {'unbind_all': unbind, 'bind_all': bind_all, 'splice': splice, 'unsplice': unsplice}


def main():
    out = os.path.join(HERE, 'wall_binding')
    os.makedirs(out, exist_ok=True)
    for name, draw in DRAWINGS.items():
        for state, col in COLOURS.items():
            c = imagelib.Canvas(24, 24)
            draw(c, col)
            c.save(os.path.join(out, '%s_%s.png' % (name, state)))


if __name__ == '__main__':
    main()
