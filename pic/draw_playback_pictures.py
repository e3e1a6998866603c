#!/usr/bin/env python3
"""Draws the images listed in playback_pictures.qrc: the picture icon of the playback
picture list, the picture viewer's previous and next buttons with their hover looks,
the right panel's tag Modify button and the recording icon of the column recording-file tree.
Standard library only; run from any folder:

    python3 pic/draw_playback_pictures.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from imagelib import Canvas, hexc  # noqa: E402

WHITE = hexc("#ffffff")
DARK = hexc("#0f1721")
BLUE = hexc("#3597e8")
GREY = hexc("#93a0b1")
SKY = hexc("#8fd0ff")
GREEN = hexc("#39c27a")
RED = hexc("#d84a4a")


def picture_icon():
    # A framed photo: sky, a sun and a hill.
    cv = Canvas(24, 24)
    cv.rect(2, 4, 22, 20, GREY, r=2)
    cv.rect(3.5, 5.5, 20.5, 18.5, SKY)
    cv.circle(16.5, 9.5, 2.2, WHITE)
    cv.poly([(3.5, 18.5), (9, 11), (14.5, 18.5)], GREEN)
    cv.poly([(10.5, 18.5), (15, 13.5), (20.5, 18.5)], hexc("#2a9a5e"))
    return cv


def arrow_button(left, hover):
    # A round translucent button over the picture with a chevron.
    cv = Canvas(64, 64)
    cv.circle(32, 32, 22, hexc("#000000", 200 if hover else 120))
    cv.circle(32, 32, 22, BLUE if hover else hexc("#ffffff", 170), ring=2)
    if left:
        cv.polyline([(36, 21), (25, 32), (36, 43)], 4, WHITE)
    else:
        cv.polyline([(28, 21), (39, 32), (28, 43)], 4, WHITE)
    return cv


def edit_button(hover):
    # A pencil.
    cv = Canvas(24, 24)
    colour = WHITE if hover else GREY
    cv.line(7, 17, 17, 7, 4, colour)
    cv.poly([(4.5, 19.5), (5.5, 15.5), (8.5, 18.5)], colour)
    cv.line(16, 6, 18, 8, 4, BLUE if hover else colour)
    cv.rect(4, 20.5, 20, 21.5, colour)
    return cv


def record_icon():
    # A small camera tile for the light column tree, 20 x 20.
    cv = Canvas(20, 20)
    cv.rect(1, 4, 19, 16, BLUE, r=3)
    cv.rect(4, 7.5, 12, 12.5, WHITE, r=1)
    cv.poly([(12, 10), (16, 7.5), (16, 12.5)], WHITE)
    cv.circle(15.5, 5.5, 1.5, RED)
    return cv


def main():
    button = os.path.join(HERE, "button")
    picture_icon().save(os.path.join(button, "picture_active.png"))
    arrow_button(True, False).save(os.path.join(button, "picture_prev_normal.png"))
    arrow_button(True, True).save(os.path.join(button, "picture_prev_hover.png"))
    arrow_button(False, False).save(os.path.join(button, "picture_next_normal.png"))
    arrow_button(False, True).save(os.path.join(button, "picture_next_hover.png"))
    edit_button(False).save(os.path.join(button, "tag_edit_normal.png"))
    edit_button(True).save(os.path.join(button, "tag_edit_hover.png"))
    record_icon().save(os.path.join(HERE, "status", "record.png"))


if __name__ == "__main__":
    main()
