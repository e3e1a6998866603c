#!/usr/bin/env python3
"""Draws the discovery panel's image listed in device_discovery.qrc: the discovery
configuration button, a gear. Standard library only; run from any folder:

    python3 pic/draw_device_discovery.py
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from imagelib import Canvas, hexc  # noqa: E402

GEAR = hexc("#9aa3b0")


def gear(c):
    # 24 x 24: a gear of eight teeth with a hole.
    cv = Canvas(24, 24)
    cv.circle(12, 12, 7, c)
    for k in range(8):
        a = k * math.pi / 4
        x, y = 12 + 8.2 * math.cos(a), 12 + 8.2 * math.sin(a)
        cv.line(12 + 5 * math.cos(a), 12 + 5 * math.sin(a), x, y, 3.2, c)
    cv.clear(lambda x, y: (x - 12) ** 2 + (y - 12) ** 2 < 3.2 ** 2, (8, 8, 16, 16))
    return cv


def main():
    gear(GEAR).save(os.path.join(HERE, "button", "config.png"))


if __name__ == "__main__":
    main()
