#!/usr/bin/env python3
"""Draws the cloud device lists' tool-bar buttons (24 x 24): Share, Sharing Records,
Cancel Sharing, and Cancel (take out of local management). Standard library only; run
from any folder:

    python3 pic/draw_cloud_devices.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import imagelib  # noqa: E402

NORMAL = (186, 196, 212, 255)
CANCEL = (232, 96, 88, 255)
DARK = (30, 36, 46, 255)


def share_nodes(c, col):
    # three linked nodes
    c.line(7, 12, 17, 6.5, 1.6, col)
    c.line(7, 12, 17, 17.5, 1.6, col)
    c.circle(6.5, 12, 3, col)
    c.circle(17.5, 6, 3, col)
    c.circle(17.5, 18, 3, col)


def share(c):
    share_nodes(c, NORMAL)


def share_records(c):
    # a sheet with lines and a small share mark
    c.rect(3.5, 3, 15.5, 21, NORMAL, r=1.5)
    for y in (7, 10.5, 14):
        c.line(6, y, 13, y, 1.4, DARK)
    c.line(16, 16, 20.5, 13.5, 1.3, NORMAL)
    c.line(16, 16, 20.5, 19.5, 1.3, NORMAL)
    c.circle(15.8, 16, 2, NORMAL)
    c.circle(20.5, 13.3, 1.8, NORMAL)
    c.circle(20.5, 19.7, 1.8, NORMAL)


def share_cancel(c):
    share_nodes(c, NORMAL)
    c.circle(17.5, 17.5, 5, DARK)
    c.line(15, 15, 20, 20, 1.8, CANCEL)
    c.line(20, 15, 15, 20, 1.8, CANCEL)


def relieve_manage(c):
    # a chain of two links, broken in the middle
    c.frame(2.5, 8, 11, 16, 2, NORMAL, r=4)
    c.frame(13, 8, 21.5, 16, 2, NORMAL, r=4)
    c.rect(10, 10.5, 14, 13.5, DARK)
    c.line(10.5, 4, 11.5, 7, 1.4, CANCEL)
    c.line(13.5, 17, 12.5, 20, 1.4, CANCEL)


def main():
    folder = os.path.join(HERE, 'cloud_devices')
    os.makedirs(folder, exist_ok=True)
    for name, draw in (('share_normal', share), ('share_records_normal', share_records),
                       ('share_cancel_normal', share_cancel), ('relieve_manage', relieve_manage)):
        c = imagelib.Canvas(24, 24)
        draw(c)
        c.save(os.path.join(folder, name + '.png'))


if __name__ == '__main__':
    main()
