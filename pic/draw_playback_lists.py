#!/usr/bin/env python3
"""Draws the playback list images listed in playback_lists.qrc: the source icons of
recorded segments and locked ranges, the play button and its hover look, the fold marks
of channel rows and the playing mark (all 24 x 24 but the 20 x 24 fold marks).
Standard library only; run from any folder:

    python3 pic/draw_playback_lists.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from imagelib import Canvas, hexc  # noqa: E402

WHITE = hexc("#ffffff")
DARK = hexc("#0f1721")
BLUE = hexc("#3597e8")
VIOLET = hexc("#8a6de9")
GOLD = hexc("#e8b04a")
TEAL = hexc("#2bb3a3")
AMBER = hexc("#e0a030")
RED = hexc("#e05050")
GREEN = hexc("#39c27a")
GREY = hexc("#93a0b1")


def record_icon(colour, letter_pts):
    # A rounded tile with a film strip edge and a mark that tells the source apart.
    cv = Canvas(24, 24)
    cv.rect(2, 4, 22, 20, colour, r=3)
    for x in (4, 9, 14, 19):
        cv.rect(x, 5, x + 2, 7, DARK)
        cv.rect(x, 17, x + 2, 19, DARK)
    cv.poly(letter_pts, WHITE)
    return cv


def center_record():
    # Server: three stacked bars.
    cv = record_icon(VIOLET, [(0, 0), (0, 0), (0, 0)])
    for y in (9, 12, 15):
        cv.rect(7, y - 0.2, 17, y + 1.6, WHITE)
    return cv


def device_record():
    # Camera: a body with a lens.
    cv = record_icon(TEAL, [(14, 12), (18, 9.5), (18, 14.5)])
    cv.rect(6, 9.5, 14, 14.5, WHITE, r=1)
    return cv


def backup_record():
    # Backup: a disc.
    cv = record_icon(AMBER, [(0, 0), (0, 0), (0, 0)])
    cv.circle(12, 12, 4.5, WHITE)
    cv.circle(12, 12, 1.5, AMBER)
    return cv


def center_lock():
    cv = Canvas(24, 24)
    cv.frame(7, 3, 17, 13, 2.2, GREY, r=5)
    cv.rect(4, 10, 20, 21, GOLD, r=2)
    cv.circle(12, 14.5, 2, DARK)
    cv.rect(11.2, 15, 12.8, 18.5, DARK)
    return cv


def unlock_button(hover):
    # The lock list's Unlock button: an open shackle over the body.
    cv = Canvas(24, 24)
    colour = WHITE if hover else GREY
    cv.frame(11, 2, 21, 12, 2.2, colour, r=5)
    cv.clear(lambda x, y: 16 <= x <= 23 and 7 <= y <= 10, (16, 7, 23, 10))
    cv.rect(3, 10, 17, 21, GOLD if hover else colour, r=2)
    cv.circle(10, 14.5, 1.8, DARK)
    cv.rect(9.2, 15, 10.8, 18.5, DARK)
    return cv


def detail_button(hover):
    # The lock list's Details button: a sheet with lines.
    cv = Canvas(24, 24)
    colour = WHITE if hover else GREY
    cv.rect(5, 3, 19, 21, colour, r=2)
    for y in (7, 11, 15):
        cv.rect(8, y, 16, y + 1.6, DARK)
    return cv


def play(active):
    cv = Canvas(24, 24)
    cv.circle(12, 12, 10.5, WHITE if active else GREY)
    cv.circle(12, 12, 9, BLUE if active else DARK)
    cv.poly([(9.5, 7), (9.5, 17), (17.5, 12)], WHITE)
    return cv


def fold(expanded):
    cv = Canvas(20, 24)
    if expanded:
        cv.poly([(5, 9), (15, 9), (10, 15)], WHITE)
    else:
        cv.poly([(7, 7), (13, 12), (7, 17)], GREY)
    return cv


def playing_sign():
    # Over the lower right corner of the source icon.
    cv = Canvas(24, 24)
    cv.circle(17, 17, 6.5, DARK)
    cv.circle(17, 17, 5.5, GREEN)
    cv.poly([(15.2, 14), (15.2, 20), (20.2, 17)], WHITE)
    return cv


def main():
    button = os.path.join(HERE, "button")
    center_record().save(os.path.join(button, "center_record.png"))
    device_record().save(os.path.join(button, "device_record.png"))
    backup_record().save(os.path.join(button, "backup_record.png"))
    center_lock().save(os.path.join(button, "center_lock.png"))
    unlock_button(False).save(os.path.join(button, "lock_unlock_normal.png"))
    unlock_button(True).save(os.path.join(button, "lock_unlock_hover.png"))
    detail_button(False).save(os.path.join(button, "lock_detail_normal.png"))
    detail_button(True).save(os.path.join(button, "lock_detail_hover.png"))
    play(False).save(os.path.join(button, "play_normal.png"))
    play(True).save(os.path.join(button, "play_active.png"))
    fold(True).save(os.path.join(button, "playback_tree_fold.png"))
    fold(False).save(os.path.join(button, "playback_tree_unfold.png"))
    playing_sign().save(os.path.join(HERE, "status", "playback_playing_sign.png"))


if __name__ == "__main__":
    main()
