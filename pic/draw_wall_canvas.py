#!/usr/bin/env python3
"""Draws the wall canvas's pictures: the mouse mark of the open hint (22 x 22) and the
LED text box bar's disable button, 16 x 16, in its normal (LED shown) and checked (LED
disabled) looks. Standard library only; run from any folder:

    python3 pic/draw_wall_canvas.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from imagelib import Canvas, hexc  # noqa: E402

OUT = os.path.join(HERE, 'wall_canvas')
WHITE = hexc('#f2f4f7')
BLUE = hexc('#3b8fe0')


def right_click():
    # A mouse with its right button lit.
    c = Canvas(22, 22)
    c.rect(5, 2, 17, 20, WHITE, r=6)
    c.rect(11.6, 2.8, 16.2, 9.6, BLUE, r=2)
    c.line(11, 2.5, 11, 10, 1.2, hexc('#233f62'))
    c.line(5.5, 10, 16.5, 10, 1.2, hexc('#233f62'))
    return c


def led_shown():
    # An eye: the LED is shown; a click disables it.
    c = Canvas(16, 16)
    c.poly([(1, 8), (4, 4.5), (8, 3.5), (12, 4.5), (15, 8), (12, 11.5), (8, 12.5), (4, 11.5)], WHITE)
    c.circle(8, 8, 3, BLUE)
    c.circle(8, 8, 1.3, hexc('#111111'))
    return c


def led_hidden():
    # The eye struck through: the LED is disabled; a click enables it.
    c = Canvas(16, 16)
    grey = hexc('#8a93a3')
    c.poly([(1, 8), (4, 4.5), (8, 3.5), (12, 4.5), (15, 8), (12, 11.5), (8, 12.5), (4, 11.5)], grey)
    c.circle(8, 8, 3, hexc('#4a5466'))
    c.line(2.5, 13.5, 13.5, 2.5, 2, hexc('#e06060'))
    return c


def main():
    for name, draw in (('right-click-icon', right_click), ('led_enabled', led_shown),
                       ('led_disabled', led_hidden)):
        draw().save(os.path.join(OUT, name + '.png'))


if __name__ == '__main__':
    main()
