#!/usr/bin/env python3
"""Draws the decoding-card icons of the wall configuration's decoder tree, listed in
wall_config.qrc: a card with its output ports, online and offline. Standard library
only; run from any folder:

    python3 pic/draw_wall_config.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from draw_common_texts import Canvas, DARK, OFFLINE, ONLINE, write_png  # noqa: E402


def card(colour):
    # 16 x 16: a circuit board with a bracket on the left and three output ports.
    cv = Canvas(16)
    cv.rect(1, 3, 3, 13, colour, 0.5)
    cv.rect(3, 4, 15, 12, colour, 1)
    cv.rect(5, 6, 9, 10, DARK, 0.5)
    for y in (5.5, 7.5, 9.5):
        cv.rect(10.5, y, 13.5, y + 1.2, DARK)
    cv.rect(5, 12, 13, 13.5, colour)
    return cv.pixels()


def main():
    write_png(os.path.join(HERE, "tree_node", "dev_decard.png"), card(ONLINE))
    write_png(os.path.join(HERE, "tree_node", "dev_decard_offline.png"), card(OFFLINE))


if __name__ == "__main__":
    main()
