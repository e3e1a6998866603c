#!/usr/bin/env python3
"""Draws the sequence page and tree images listed in sequences.qrc: the edit, enable,
disable, play on screen and play on wall buttons at rest and under the pointer
(24 x 24), the sequence editor's import button (16 x 16) and the sequence node icon
(16 x 16). The delete button comes from
draw_ptz_dialogs.py, the bound mark of tree nodes from draw_playback_controls.py. The
files live in pic/sequences/ and the .qrc gives them their resource paths. Standard
library only; run from any folder:

    python3 pic/draw_sequences.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from imagelib import Canvas, hexc  # noqa: E402

NORMAL = hexc("#c8d2e0")
ACTIVE = hexc("#339cff")
BLUE = hexc("#339cff")
GREEN = hexc("#39c27a")
DARK = hexc("#1a1d23")


def edit_button(c):
    # A pencil leaning to the right over a short base line.
    cv = Canvas(24, 24)
    cv.poly([(15.5, 4.5), (19.5, 8.5), (10, 18), (6, 14)], c)
    cv.poly([(6, 14), (10, 18), (4.5, 19.5)], c)
    cv.rect(12, 19, 20, 20.5, c)
    return cv


def enable_button(c):
    # A ring holding a tick.
    cv = Canvas(24, 24)
    cv.circle(12, 12, 8.5, c, ring=1.6)
    cv.polyline([(8, 12.2), (11, 15.2), (16.2, 9)], 2.0, c)
    return cv


def disable_button(c):
    # A ring crossed by a slash.
    cv = Canvas(24, 24)
    cv.circle(12, 12, 8.5, c, ring=1.6)
    cv.line(6.5, 17.5, 17.5, 6.5, 1.8, c)
    return cv


def play_screen_button(c):
    # One screen with a play triangle.
    cv = Canvas(24, 24)
    cv.frame(3, 4.5, 21, 17.5, 1.6, c, 1.5)
    cv.poly([(10, 7.8), (10, 14.2), (15.2, 11)], c)
    cv.rect(8, 19, 16, 20.5, c)
    return cv


def play_wall_button(c):
    # Four screens of a wall with a play triangle in the middle.
    cv = Canvas(24, 24)
    for x, y in ((2.5, 3.5), (12.5, 3.5), (2.5, 12), (12.5, 12)):
        cv.frame(x, y, x + 9, y + 7.5, 1.3, c, 1)
    cv.circle(12, 11.75, 5, DARK)
    cv.poly([(10.2, 8.8), (10.2, 14.7), (15, 11.75)], c)
    cv.rect(8, 21, 16, 22.3, c)
    return cv


def import_button():
    # 16 x 16: an arrow pointing right into a list: checked channels taken in.
    cv = Canvas(16, 16)
    cv.rect(1, 7, 7.5, 9, BLUE)
    cv.poly([(7, 4), (7, 12), (11, 8)], BLUE)
    for y in (3, 7, 11):
        cv.rect(12.5, y, 15, y + 2, NORMAL)
    return cv


def patrol_res():
    # 16 x 16: two stacked screens with a round arrow: channels shown in turn.
    cv = Canvas(16, 16)
    cv.frame(1, 1.5, 11, 8.5, 1.2, NORMAL, 1)
    cv.rect(5, 5.5, 15, 12.5, DARK, 1)
    cv.frame(5, 5.5, 15, 12.5, 1.2, BLUE, 1)
    cv.poly([(8.6, 7.3), (8.6, 10.7), (11.6, 9)], GREEN)
    cv.rect(8, 13.2, 12, 14.4, BLUE)
    return cv


def main():
    out = os.path.join(HERE, "sequences")
    for name, draw in (("edit", edit_button), ("enable", enable_button),
                       ("disable", disable_button), ("play_screen", play_screen_button),
                       ("play_wall", play_wall_button)):
        draw(NORMAL).save(os.path.join(out, name + "_normal.png"))
        draw(ACTIVE).save(os.path.join(out, name + "_active.png"))
    patrol_res().save(os.path.join(out, "patrol_res.png"))
    import_button().save(os.path.join(out, "import_normal.png"))


if __name__ == "__main__":
    main()
