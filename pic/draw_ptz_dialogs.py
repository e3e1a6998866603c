#!/usr/bin/env python3
"""Draws the patrol-route editor's row buttons: delete (normal and active; disabled for the
alarm linkage editor) and the
four moves (top, up, down, bottom) and the go-to-preset operation, 24 x 24. Standard library only; run from any folder:

    python3 pic/draw_ptz_dialogs.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import imagelib  # noqa: E402
from imagelib import hexc  # noqa: E402

NORMAL = hexc('#c8d2e0')
ACTIVE = hexc('#339cff')
DISABLED = hexc('#5a6472')


def delete(col):
    # A bin: lid with its handle, and the body with three slots.
    c = imagelib.Canvas(24, 24)
    c.rect(5, 6, 19, 7.6, col)
    c.rect(9.5, 3.5, 14.5, 6, col, r=1)
    c.frame(6.5, 8.5, 17.5, 20.5, 1.6, col, r=1.5)
    for x in (9.6, 12, 14.4):
        c.rect(x - 0.6, 11, x + 0.6, 18, col)
    return c


def arrow(col, up, bar):
    # A chevron-headed arrow; bar adds the stop line of top and bottom.
    c = imagelib.Canvas(24, 24)
    if up:
        c.poly([(12, 5), (19, 12.5), (14, 12.5), (14, 20), (10, 20), (10, 12.5), (5, 12.5)], col)
        if bar:
            c.rect(5, 2, 19, 3.8, col)
    else:
        c.poly([(12, 19), (19, 11.5), (14, 11.5), (14, 4), (10, 4), (10, 11.5), (5, 11.5)], col)
        if bar:
            c.rect(5, 20.2, 19, 22, col)
    return c


def goto(col):
    # An arrow running into a target: go to the row's preset.
    c = imagelib.Canvas(24, 24)
    c.circle(15, 12, 6.5, col, ring=1.6)
    c.circle(15, 12, 2, col)
    c.line(2, 12, 9, 12, 2, col)
    c.poly([(11, 12), (7, 8.5), (7, 15.5)], col)
    return c


button = os.path.join(HERE, 'button')
os.makedirs(button, exist_ok=True)
delete(NORMAL).save(os.path.join(button, 'del_normal.png'))
delete(ACTIVE).save(os.path.join(button, 'del_active.png'))
delete(DISABLED).save(os.path.join(button, 'del_disabled.png'))
arrow(NORMAL, True, True).save(os.path.join(button, 'top.png'))
arrow(NORMAL, True, False).save(os.path.join(button, 'up.png'))
arrow(NORMAL, False, False).save(os.path.join(button, 'down.png'))
arrow(NORMAL, False, True).save(os.path.join(button, 'bottom.png'))
goto(NORMAL).save(os.path.join(button, 'goto_normal.png'))
goto(ACTIVE).save(os.path.join(button, 'goto_active.png'))
