#!/usr/bin/env python3
"""Draws the alarm plan source list's tool buttons (24 pixels): delete (a bin) and
search (a magnifier).
Standard library only; run from any folder:

    python3 pic/draw_alarm_plan.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import imagelib  # noqa: E402
from imagelib import hexc  # noqa: E402

LIGHT = hexc('#dfe6ef')


def delete_bin():
    # A bin with a lid and two grooves.
    c = imagelib.Canvas(24, 24)
    c.line(5, 6.5, 19, 6.5, 1.8, LIGHT)
    c.line(10, 4, 14, 4, 1.8, LIGHT)
    c.frame(7, 8, 17, 20, 1.6, LIGHT, r=1.5)
    c.line(10.5, 11, 10.5, 17, 1.4, LIGHT)
    c.line(13.5, 11, 13.5, 17, 1.4, LIGHT)
    return c


def search():
    # A lens with its handle.
    c = imagelib.Canvas(24, 24)
    c.circle(10.5, 10.5, 6, LIGHT, ring=1.8)
    c.line(15, 15, 20, 20, 2.4, LIGHT)
    return c


def main():
    folder = os.path.join(HERE, 'alarm_plan')
    os.makedirs(folder, exist_ok=True)
    delete_bin().save(os.path.join(folder, 'delete.png'))
    search().save(os.path.join(folder, 'search.png'))


if __name__ == '__main__':
    main()
