#!/usr/bin/env python3
"""Draws the device status window's pictures: the expander marks of device rows
(19 x 19), the online, offline, recording and not-recording marks (15 x 15) and the
disk table's arrow marker (14 x 14). Standard library only; run from any folder:

    python3 pic/draw_dev_status.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import imagelib  # noqa: E402

LIGHT = (214, 222, 235, 255)


def expander(open_):
    c = imagelib.Canvas(19, 19)
    c.frame(4, 4, 15, 15, 1.2, LIGHT, 2)
    c.line(6.5, 9.5, 12.5, 9.5, 1.6, LIGHT)
    if not open_:
        c.line(9.5, 6.5, 9.5, 12.5, 1.6, LIGHT)
    return c


def dot(fill, ring=None):
    c = imagelib.Canvas(15, 15)
    c.circle(7.5, 7.5, 6, fill)
    if ring:
        c.circle(7.5, 7.5, 6, ring, ring=1.2)
    return c


def recording(on):
    c = imagelib.Canvas(15, 15)
    c.circle(7.5, 7.5, 6.5, (230, 236, 245, 255), ring=1.2)
    c.circle(7.5, 7.5, 3.6, (226, 48, 48, 255) if on else (140, 150, 166, 255))
    return c


def arrow():
    c = imagelib.Canvas(14, 14)
    c.poly([(7, 1), (13, 12), (1, 12)], (30, 30, 30, 255))
    c.poly([(7, 4), (10.6, 10.6), (3.4, 10.6)], (250, 200, 40, 255))
    return c


def main():
    tree = os.path.join(HERE, 'tree')
    status = os.path.join(HERE, 'status')
    png = os.path.join(HERE, 'dev_status')
    for d in (tree, status, png):
        os.makedirs(d, exist_ok=True)
    expander(True).save(os.path.join(tree, 'tree_fold.png'))
    expander(False).save(os.path.join(tree, 'tree_unfold.png'))
    dot((60, 200, 90, 255)).save(os.path.join(status, 'online.png'))
    dot((120, 128, 140, 255)).save(os.path.join(status, 'offline.png'))
    recording(True).save(os.path.join(status, 'recording.png'))
    recording(False).save(os.path.join(status, 'not_recording.png'))
    arrow().save(os.path.join(png, 'arrow.png'))


if __name__ == '__main__':
    main()
