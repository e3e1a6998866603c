#!/usr/bin/env python3
"""Draws the map items' pictures: the hot-zone icon (20 x 16, a small map sheet),
the icon of a hot spot whose channel is unknown (16 x 16, a target mark) and the
blinking alarm dot (10 x 10) and the map tree's Locate pin (16 x 16, normal and active). Standard library only; run from any folder:

    python3 pic/draw_emap_items.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import imagelib  # noqa: E402


def hot_area():
    c = imagelib.Canvas(20, 16)
    # A folded map sheet with a marked block.
    c.poly([(1, 3), (7, 1), (13, 3), (19, 1), (19, 13), (13, 15), (7, 13), (1, 15)], (236, 242, 250, 255))
    c.line(7, 1.5, 7, 13, 1, (120, 140, 165, 255))
    c.line(13, 3, 13, 14.5, 1, (120, 140, 165, 255))
    c.rect(8.5, 5, 11.5, 9, (60, 130, 220, 255))
    return c


def hot_point():
    c = imagelib.Canvas(16, 16)
    c.circle(8, 8, 7, (240, 244, 250, 255))
    c.circle(8, 8, 6.2, (90, 110, 135, 255), ring=1.6)
    c.circle(8, 8, 3.2, (90, 110, 135, 255), ring=1.4)
    c.circle(8, 8, 1.2, (220, 60, 50, 255))
    return c


def alarm_dot():
    c = imagelib.Canvas(10, 10)
    c.circle(5, 5, 4.6, (255, 255, 255, 255))
    c.circle(5, 5, 3.6, (230, 30, 30, 255))
    return c


def locate(colour):
    # A map pin: a round head over a point, a white dot inside.
    c = imagelib.Canvas(16, 16)
    c.poly([(3.5, 7), (8, 15), (12.5, 7)], colour)
    c.circle(8, 6, 5, colour)
    c.circle(8, 6, 2, (255, 255, 255, 255))
    return c


def main():
    mini = os.path.join(HERE, 'minibtn')
    status = os.path.join(HERE, 'status')
    hot_area().save(os.path.join(mini, 'hot_area.png'))
    hot_point().save(os.path.join(mini, 'hot_point.png'))
    alarm_dot().save(os.path.join(status, 'alarm_dot.png'))
    tree = os.path.join(HERE, 'tree')
    locate((120, 140, 165, 255)).save(os.path.join(tree, 'location_normal.png'))
    locate((40, 130, 230, 255)).save(os.path.join(tree, 'location_active.png'))


if __name__ == '__main__':
    main()
