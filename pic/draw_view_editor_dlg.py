#!/usr/bin/env python3
"""Draws the view editor's images listed in view_editor_dlg.qrc: the Batch Add button of
its channel tree at rest and under the pointer (24 x 24). The files live in
pic/view_editor_dlg/ and the .qrc gives them their resource paths. Standard library only;
run from any folder:

    python3 pic/draw_view_editor_dlg.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from imagelib import Canvas, hexc  # noqa: E402

NORMAL = hexc("#c8d2e0")
ACTIVE = hexc("#339cff")
GREEN = hexc("#39c27a")


def batch_add_button(c):
    # Three checked rows, an arrow and a grid of four panes: checked channels to panes.
    cv = Canvas(24, 24)
    for y in (5, 11, 17):
        cv.polyline([(1.2, y + 0.9), (2.6, y + 2.3), (5, y - 0.2)], 1.3, GREEN)
        cv.rect(6.3, y + 0.4, 10, y + 1.8, c)
    cv.poly([(9.8, 10.9), (11, 10.9), (11, 9.2), (13.2, 11.5), (11, 13.8), (11, 12.1), (9.8, 12.1)], c)
    cv.frame(14, 7, 23, 16, 1, c)
    cv.rect(18, 7, 19, 16, c)
    cv.rect(14, 11, 23, 12, c)
    return cv


def main():
    out = os.path.join(HERE, "view_editor_dlg")
    os.makedirs(out, exist_ok=True)
    batch_add_button(NORMAL).save(os.path.join(out, "batch_add_normal.png"))
    batch_add_button(ACTIVE).save(os.path.join(out, "batch_add_active.png"))


if __name__ == "__main__":
    main()
