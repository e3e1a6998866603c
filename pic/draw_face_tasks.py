#!/usr/bin/env python3
"""Draws the pictures of the face import and monitoring task forms listed in
face_tasks.qrc, in pic/face_tasks/: the template download button (24 x 24, a white
arrow down onto a tray) and the mark of a channel that a monitoring task uses (24 x 24,
a blue disc with a white eye in the lower right quarter, over the corner of the node
icon). Standard library only; run from any folder:

    python3 pic/draw_face_tasks.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from imagelib import Canvas, hexc  # noqa: E402

WHITE = hexc("#e8edf4")
BLUE = hexc("#2f8de4")
DARK = hexc("#1a1d23")


def download():
    cv = Canvas(24, 24)
    cv.rect(10.5, 3, 13.5, 13, WHITE)
    cv.poly([(6.5, 11), (17.5, 11), (12, 17)], WHITE)
    cv.rect(4, 16, 6, 21, WHITE)
    cv.rect(18, 16, 20, 21, WHITE)
    cv.rect(4, 19, 20, 21, WHITE)
    return cv


def monitor_sign():
    cv = Canvas(24, 24)
    cv.circle(17, 17, 6.5, DARK)
    cv.circle(17, 17, 5.5, BLUE)
    cv.poly([(12.8, 17), (15, 14.8), (17, 14.2), (19, 14.8), (21.2, 17), (19, 19.2), (17, 19.8), (15, 19.2)],
            hexc("#ffffff"))
    cv.circle(17, 17, 1.6, BLUE)
    return cv


def main():
    out = os.path.join(HERE, "face_tasks")
    os.makedirs(out, exist_ok=True)
    download().save(os.path.join(out, "download.png"))
    monitor_sign().save(os.path.join(out, "monitor_sign.png"))


if __name__ == "__main__":
    main()
