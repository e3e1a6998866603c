#!/usr/bin/env python3
"""Draws the people-counting images listed in counting.qrc: the counting mark of
channels (24 x 24, upper right quarter, so that it sits beside the playing mark in the
lower right). Standard library only; run from any folder:

    python3 pic/draw_counting.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from imagelib import Canvas, hexc  # noqa: E402

BLUE = hexc("#438de0")
DARK = hexc("#1a1d23")
WHITE = hexc("#ffffff")


def counting_mark():
    # A blue disc with a white figure of a person: head and shoulders.
    cv = Canvas(24, 24)
    cv.circle(17, 7, 6.5, DARK)
    cv.circle(17, 7, 5.5, BLUE)
    cv.circle(17, 5.2, 1.7, WHITE)
    cv.poly([(14.0, 11.0), (14.6, 8.4), (19.4, 8.4), (20.0, 11.0)], WHITE)
    return cv


def main():
    counting_mark().save(os.path.join(HERE, "status", "chn_counting.png"))


if __name__ == "__main__":
    main()
