#!/usr/bin/env python3
"""Draws the picture list's stand-in for a map picture that does not load
(174 x 120: a dim picture frame with a mountain and a red cross). Standard library
only; run from any folder:

    python3 pic/draw_emap_pictures.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import imagelib  # noqa: E402

BACK = (52, 62, 78, 255)
DIM = (120, 134, 152, 255)
ACCENT = (214, 64, 58, 255)
LIGHT = (250, 250, 250, 255)


def load_fail():
    c = imagelib.Canvas(174, 120)
    c.rect(0, 0, 174, 120, BACK)
    c.frame(52, 28, 122, 88, 3, DIM, r=4)
    c.poly([(58, 82), (74, 60), (84, 72), (94, 62), (116, 82)], DIM)
    c.circle(70, 44, 6, DIM)
    c.circle(114, 34, 13, ACCENT)
    c.line(108, 28, 120, 40, 3, LIGHT)
    c.line(120, 28, 108, 40, 3, LIGHT)
    return c


def main():
    load_fail().save(os.path.join(HERE, 'status', 'load_pic_fail_2.png'))


if __name__ == '__main__':
    main()
