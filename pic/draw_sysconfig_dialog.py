#!/usr/bin/env python3
"""Draws the client configuration dialog's pictures: the fold marks of its tree
(24 x 24), a chevron pointing down for an unfolded heading and right for a folded one,
and the speaker of the alarm page's test buttons (16 x 16). Standard library only; run
from any folder:

    python3 pic/draw_sysconfig_dialog.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import imagelib  # noqa: E402

LIGHT = (214, 222, 235, 255)


def chevron(unfolded):
    c = imagelib.Canvas(24, 24)
    if unfolded:
        c.polyline([(7.5, 10), (12, 14.5), (16.5, 10)], 1.8, LIGHT)
    else:
        c.polyline([(10, 7.5), (14.5, 12), (10, 16.5)], 1.8, LIGHT)
    return c


def speaker():
    c = imagelib.Canvas(16, 16)
    c.poly([(2, 6), (5, 6), (9, 2.5), (9, 13.5), (5, 10), (2, 10)], LIGHT)
    c.line(11.5, 5.5, 12.5, 8, 1.2, LIGHT)
    c.line(12.5, 8, 11.5, 10.5, 1.2, LIGHT)
    c.line(13.5, 3.5, 15, 8, 1.2, LIGHT)
    c.line(15, 8, 13.5, 12.5, 1.2, LIGHT)
    return c


def main():
    tree = os.path.join(HERE, 'tree')
    os.makedirs(tree, exist_ok=True)
    chevron(True).save(os.path.join(tree, 'tree_unfold_normal.png'))
    chevron(False).save(os.path.join(tree, 'tree_fold_normal.png'))
    sysconfig = os.path.join(HERE, 'sysconfig')
    os.makedirs(sysconfig, exist_ok=True)
    speaker().save(os.path.join(sysconfig, 'sound_test.png'))


if __name__ == '__main__':
    main()
