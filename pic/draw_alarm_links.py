#!/usr/bin/env python3
"""Draws the add arrow of the panels that move ticked tree nodes into a table (32 by 24
pixels: a white arrow pointing right).
Standard library only; run from any folder:

    python3 pic/draw_alarm_links.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import imagelib  # noqa: E402
from imagelib import hexc  # noqa: E402

WHITE = hexc('#ffffff')


def import_arrow():
    # A shaft and a head, centred.
    c = imagelib.Canvas(32, 24)
    c.rect(6, 10, 19, 14, WHITE)
    c.poly([(18, 5), (27, 12), (18, 19)], WHITE)
    return c


def main():
    folder = os.path.join(HERE, 'widget')
    os.makedirs(folder, exist_ok=True)
    import_arrow().save(os.path.join(folder, 'import_normal.png'))


if __name__ == '__main__':
    main()
