#!/usr/bin/env python3
"""Draws the people-counting images listed in counting.qrc: the counting mark of
channels (24 x 24, upper right quarter, so that it sits beside the playing mark in the
lower right); the report chart's legend icons (16 x 16: a line or a bar in the colour
of people entered or left, grey while the series is hidden) and its line and bar
switch buttons (32 x 32). Standard library only; run from any folder:

    python3 pic/draw_counting.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from imagelib import Canvas, hexc  # noqa: E402

BLUE = hexc("#438de0")
DARK = hexc("#1a1d23")
WHITE = hexc("#ffffff")
ENTERED = hexc("#7ec036")
LEFT = hexc("#ffb94b")
GREY = hexc("#7d8795")
LIGHT = hexc("#c8d0dc")


def counting_mark():
    # A blue disc with a white figure of a person: head and shoulders.
    cv = Canvas(24, 24)
    cv.circle(17, 7, 6.5, DARK)
    cv.circle(17, 7, 5.5, BLUE)
    cv.circle(17, 5.2, 1.7, WHITE)
    cv.poly([(14.0, 11.0), (14.6, 8.4), (19.4, 8.4), (20.0, 11.0)], WHITE)
    return cv


def legend_line(colour):
    # A short line through a ringed point.
    cv = Canvas(16, 16)
    cv.line(1, 8, 15, 8, 2, colour)
    cv.circle(8, 8, 3.2, colour)
    cv.circle(8, 8, 1.6, DARK)
    return cv


def legend_bar(colour):
    # Two bars of a bar chart.
    cv = Canvas(16, 16)
    cv.rect(2, 6, 7, 15, colour)
    cv.rect(9, 2, 14, 15, colour)
    return cv


def switch_line():
    # A rising and falling line over an axis.
    cv = Canvas(32, 32)
    cv.polyline([(4, 27), (28, 27)], 1.6, LIGHT)
    cv.polyline([(5, 21), (11, 13), (17, 18), (26, 7)], 2.2, LIGHT)
    for x, y in [(11, 13), (17, 18)]:
        cv.circle(x, y, 2.2, LIGHT)
    return cv


def switch_bar():
    # Three bars over an axis.
    cv = Canvas(32, 32)
    cv.polyline([(4, 27), (28, 27)], 1.6, LIGHT)
    for x0, top in [(7, 15), (14, 8), (21, 19)]:
        cv.rect(x0, top, x0 + 5, 26, LIGHT)
    return cv


def main():
    counting_mark().save(os.path.join(HERE, "status", "chn_counting.png"))
    statistic = os.path.join(HERE, "statistic")
    os.makedirs(statistic, exist_ok=True)
    legend_line(ENTERED).save(os.path.join(statistic, "enter_line.png"))
    legend_line(LEFT).save(os.path.join(statistic, "leave_line.png"))
    legend_line(GREY).save(os.path.join(statistic, "line_gray.png"))
    legend_bar(ENTERED).save(os.path.join(statistic, "enter_bar.png"))
    legend_bar(LEFT).save(os.path.join(statistic, "leave_bar.png"))
    legend_bar(GREY).save(os.path.join(statistic, "bar_gray.png"))
    switch_line().save(os.path.join(statistic, "switch_line.png"))
    switch_bar().save(os.path.join(statistic, "switch_bar.png"))


if __name__ == "__main__":
    main()
