#!/usr/bin/env python3
"""Draws the wall sub-window status bar's alarm animation: a red warning triangle that
flashes between bright and dim, 16 x 16. Standard library only; run from any folder:

    python3 pic/draw_wall_status.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import imagelib  # noqa: E402
from imagelib import gif, write_file  # noqa: E402


def raster(draw):
    """Palette indices of a 16 x 16 drawing in palette colour 1 (0 transparent)."""
    c = imagelib.Canvas(16, 16)
    draw(c, (255, 255, 255, 255))
    return [1 if p[3] >= 128 else 0 for p in c.px]


def main():
    triangle = raster(lambda c, col: c.poly([(8, 1.5), (15, 14.5), (1, 14.5)], col))
    mark = raster(lambda c, col: (c.rect(7, 5, 9, 10, col), c.rect(7, 11.5, 9, 13.5, col)))
    # 1 body, 2 mark; the second frame uses the dim pair 3 and 4.
    bright = [2 if m else (1 if t else 0) for t, m in zip(triangle, mark)]
    dim = [v + 2 if v else 0 for v in bright]
    palette = [(0, 0, 0), (232, 64, 52), (255, 255, 255), (120, 36, 30), (200, 200, 200)]
    write_file(os.path.join(HERE, 'gif', 'alarm.gif'), gif(16, 16, palette, [bright, dim], 40), make_dirs=True)


if __name__ == '__main__':
    main()
