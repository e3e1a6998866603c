#!/usr/bin/env python3
"""Draws the playback channel picker's images listed in playback_controls.qrc: the mark
of a channel that a playback pane shows (24 x 24). Standard library only; run from any
folder:

    python3 pic/draw_playback_controls.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from imagelib import Canvas, hexc  # noqa: E402

BLUE = hexc("#3d8fe0")
DARK = hexc("#1a1d23")
WHITE = hexc("#ffffff")


def res_bind():
    # 24 x 24: a blue disc holding a small white pane with a play triangle, in the
    # lower right quarter so that it sits over the corner of the node icon.
    cv = Canvas(24, 24)
    cv.circle(17, 17, 6.5, DARK)
    cv.circle(17, 17, 5.5, BLUE)
    cv.frame(13.4, 14.0, 20.6, 20.0, 1.0, WHITE, 0.8)
    cv.poly([(16.0, 15.6), (16.0, 18.4), (18.4, 17.0)], WHITE)
    return cv


def main():
    res_bind().save(os.path.join(HERE, "status", "res_bind.png"))


if __name__ == "__main__":
    main()
