#!/usr/bin/env python3
"""Draws the alarm pop-up window's sound switch (on and off, normal and hover) and the
alarm tables' play button. Standard library only; run from any folder:

    python3 pic/draw_alarm_pop.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import imagelib  # noqa: E402
from imagelib import hexc  # noqa: E402

NORMAL = hexc('#b9c3d2')
ACTIVE = hexc('#ffffff')
MUTE = hexc('#e0574f')


def speaker(c, col):
    # Box and cone of the loudspeaker.
    c.rect(3, 9, 8, 15, col, r=1)
    c.poly([(7, 9), (13, 4), (13, 20), (7, 15)], col)


def sound_on(col):
    c = imagelib.Canvas(24, 24)
    speaker(c, col)
    # Two sound waves to the right of the cone.
    for r in (5, 9):
        def wave(x, y, r=r):
            d = ((x - 13) ** 2 + (y - 12) ** 2) ** 0.5
            return x >= 15.5 and r - 1.6 <= d <= r
        c.shape(wave, col, (13, 12 - r, 13 + r, 12 + r))
    return c


def sound_off(col):
    c = imagelib.Canvas(24, 24)
    speaker(c, col)
    c.line(15, 8, 22, 16, 1.8, MUTE)
    c.line(22, 8, 15, 16, 1.8, MUTE)
    return c


def play(col, ring):
    c = imagelib.Canvas(16, 16)
    c.circle(8, 8, 7.5, ring)
    c.poly([(6, 4.5), (12, 8), (6, 11.5)], col)
    return c


video = os.path.join(HERE, 'video')
minibtn = os.path.join(HERE, 'minibtn')
os.makedirs(video, exist_ok=True)
os.makedirs(minibtn, exist_ok=True)
sound_on(NORMAL).save(os.path.join(video, 'sound_on_normal.png'))
sound_on(ACTIVE).save(os.path.join(video, 'sound_on_active.png'))
sound_off(NORMAL).save(os.path.join(video, 'sound_off_normal.png'))
sound_off(ACTIVE).save(os.path.join(video, 'sound_off_active.png'))
play(ACTIVE, hexc('#2568cc')).save(os.path.join(minibtn, 'play_recording.png'))
play(ACTIVE, hexc('#4cafff')).save(os.path.join(minibtn, 'play_recording_hl.png'))
