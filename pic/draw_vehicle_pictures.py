#!/usr/bin/env python3
"""Draws the vehicle views' substitutes for a plate picture that is missing or does not
decode: the snapshot list's (200 x 64), the alarm table's (74 x 28) and the detail
dialogs' (260 x 90), each a grey plate outline with a question mark.
Standard library only; run from any folder:

    python3 pic/draw_vehicle_pictures.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import imagelib  # noqa: E402
from imagelib import hexc  # noqa: E402

BACK = hexc('#2b3340')
EDGE = hexc('#7d8a9c')
MARK = hexc('#dfe6ef')


def unidentified(w, h):
    c = imagelib.Canvas(w, h)
    c.rect(0, 0, w, h, BACK)
    u = h / 28.0
    c.frame(2 * u, 2 * u, w - 2 * u, h - 2 * u, 1.5 * u, EDGE, r=3 * u)
    # A question mark in the middle.
    cx, cy = w / 2.0, h / 2.0
    c.circle(cx, cy - 3 * u, 5 * u, MARK, ring=2 * u)
    c.rect(cx - 6 * u, cy - 3 * u, cx, cy + 3 * u, BACK)
    c.line(cx, cy + 2 * u, cx, cy + 4.5 * u, 2 * u, MARK)
    c.circle(cx, cy + 8 * u, 1.3 * u, MARK)
    return c


def out(*parts):
    return os.path.join(HERE, *parts)


unidentified(200, 64).save(out('status', 'vehicle_unidentified_snap.png'))
unidentified(74, 28).save(out('status', 'vehicle_unidentified_list.png'))
unidentified(260, 90).save(out('status', 'vehicle_unidentified_details.png'))
