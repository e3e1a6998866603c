#!/usr/bin/env python3
"""Draws the view editor's pictures listed in view_editor.qrc: the layout bar's "Layout"
button (a grid of panes over a caret pointing up to the pop-up it opens) in a normal
(grey) and a hover (blue) colour, 32 x 32 like the layout chooser's buttons. Standard
library only; run from any folder:

    python3 pic/draw_view_editor.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from imagelib import Canvas, hexc  # noqa: E402

NORMAL = hexc("#8b94a3")
HOVER = hexc("#3fa9f5")
FILL_NORMAL = hexc("#2c323c")
FILL_HOVER = hexc("#1d3a52")


def more_layouts(line, fill):
    cv = Canvas(32, 32)
    # A 3 x 3 grid of panes...
    x0, y0, w, h = 5, 3, 22, 18
    cv.rect(x0, y0, x0 + w, y0 + h, fill)
    for r in range(3):
        for c in range(3):
            cv.frame(x0 + c * w / 3, y0 + r * h / 3, x0 + (c + 1) * w / 3, y0 + (r + 1) * h / 3, 1.2, line)
    cv.frame(x0 - 0.5, y0 - 0.5, x0 + w + 0.5, y0 + h + 0.5, 1.4, line)
    # ...over a caret: the choice opens above the button.
    cv.poly([(16, 23.5), (22, 29.5), (10, 29.5)], line)
    return cv


def main():
    folder = os.path.join(HERE, "view_editor")
    os.makedirs(folder, exist_ok=True)
    more_layouts(NORMAL, FILL_NORMAL).save(os.path.join(folder, "layout_more_normal.png"))
    more_layouts(HOVER, FILL_HOVER).save(os.path.join(folder, "layout_more_hover.png"))
    with open(os.path.join(HERE, "view_editor.qrc"), "w") as qrc:
        qrc.write("<RCC>\n    <qresource prefix=\"/pic\">\n")
        for state in ("normal", "hover"):
            qrc.write("        <file>view_editor/layout_more_%s.png</file>\n" % state)
        qrc.write("    </qresource>\n</RCC>\n")


if __name__ == "__main__":
    main()
