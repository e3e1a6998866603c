#!/usr/bin/env python3
"""Draws the alarm task tree's images listed in wall_tasks.qrc (16 pixels): the wall
node and the radio marks of a task node (chosen and not chosen).
Standard library only; run from any folder:

    python3 pic/draw_wall_tasks.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import imagelib  # noqa: E402
from imagelib import hexc  # noqa: E402

LIGHT = hexc('#dfe6ef')
ACCENT = hexc('#3a8ee6')
SCREEN = hexc('#2a3a4e')


def wall():
    # Four screens of a wall on a stand.
    c = imagelib.Canvas(16, 16)
    c.frame(1, 2, 15, 12, 1.2, LIGHT, r=1)
    c.rect(2.5, 3.5, 7.6, 6.8, SCREEN)
    c.rect(8.4, 3.5, 13.5, 6.8, SCREEN)
    c.rect(2.5, 7.6, 7.6, 10.5, SCREEN)
    c.rect(8.4, 7.6, 13.5, 10.5, SCREEN)
    c.line(8, 12, 8, 14, 1.2, LIGHT)
    c.line(5, 14.4, 11, 14.4, 1.2, LIGHT)
    return c


def radio(checked):
    c = imagelib.Canvas(16, 16)
    c.circle(8, 8, 6, ACCENT if checked else LIGHT, ring=1.3)
    if checked:
        c.circle(8, 8, 3, ACCENT)
    return c


def main():
    def out(*parts):
        path = os.path.join(HERE, *parts)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        return path

    wall().save(out('tree_node', 'wall.png'))
    radio(False).save(out('widget', 'radiobox.png'))
    radio(True).save(out('widget', 'radiobox_checked.png'))


if __name__ == '__main__':
    main()
