#!/usr/bin/env python3
"""Draws the wall side panels' images listed in wall_panels.qrc: the signal-source icons
by input type (BNC, VGA, HDMI, DVI-D, DVI-I, DP, SDI) online and offline, the patrol
veil's pause, resume and stop buttons, and the wall menu bar's add-wall, overflow and
wall-menu buttons, each in its normal and hover colour. Standard library only; run
from any folder:

    python3 pic/draw_wall_panels.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from draw_common_texts import Canvas, DARK, OFFLINE, ONLINE, write_png  # noqa: E402
from imagelib import hexc  # noqa: E402

NORMAL = hexc("#9aa3b0")
ACTIVE = hexc("#3fa9f5")
VEIL_NORMAL = hexc("#d9dee5")
VEIL_ACTIVE = hexc("#ffffff")
STOP = hexc("#e8503a")


# ---------------------------------------------------------------- signal sources (16 x 16)

def pins(cv, xs, y, r=0.75):
    for x in xs:
        cv.circle(x, y, r, DARK)


def bnc(cv, c):
    # A round bayonet plug: outer ring, locking lugs and the centre pin.
    cv.circle(8, 8, 6.5, c)
    cv.circle(8, 8, 4.3, DARK)
    cv.circle(8, 8, 1.6, c)
    cv.rect(0.5, 7, 2.5, 9, c)
    cv.rect(13.5, 7, 15.5, 9, c)


def vga(cv, c):
    # A trapezoid shell with three rows of pins.
    cv.polygon([(0.5, 3.5), (15.5, 3.5), (13.5, 12.5), (2.5, 12.5)], c)
    pins(cv, (3.8, 6.4, 9, 11.6), 6, 0.8)
    pins(cv, (4.8, 7.4, 10, 12.2), 8.2, 0.8)
    pins(cv, (5.2, 8, 10.8), 10.4, 0.8)


def hdmi(cv, c):
    # A flat plug with bevelled lower corners and a contact strip.
    cv.polygon([(0.5, 4.5), (15.5, 4.5), (15.5, 8.5), (12.5, 11.5), (3.5, 11.5), (0.5, 8.5)], c)
    cv.rect(3, 6.5, 13, 8.5, DARK)


def dvi(cv, c, analog):
    # A wide shell with a pin block; DVI-I adds the analogue cross at the right.
    cv.rect(0.5, 3.5, 15.5, 12.5, c, 1.2)
    for row in (6, 8, 10):
        pins(cv, (2.8, 4.8, 6.8, 8.8), row, 0.7)
    cv.rect(10.5, 7.4, 14.2, 8.6, DARK)
    if analog:
        cv.rect(11.8, 5.6, 12.9, 10.4, DARK)


def dp(cv, c):
    # A plug with one cut corner and a contact strip.
    cv.polygon([(0.5, 4.5), (15.5, 4.5), (15.5, 11.5), (3.5, 11.5), (0.5, 8.5)], c)
    cv.rect(3.5, 6.8, 13, 8.8, DARK)


def sdi(cv, c):
    # A round plug with a square body behind it (a broadcast coax link).
    cv.rect(1, 4, 6, 12, c, 0.8)
    cv.circle(10, 8, 5.5, c)
    cv.circle(10, 8, 3.3, DARK)
    cv.circle(10, 8, 1.3, c)


SOURCES = {
    "BNC": bnc,
    "VGA": vga,
    "HDMI": hdmi,
    "DVI_D": lambda cv, c: dvi(cv, c, False),
    "DVI_I": lambda cv, c: dvi(cv, c, True),
    "DP": dp,
    "SDI": sdi,
}


def source_icon(draw, colour):
    cv = Canvas(16)
    draw(cv, colour)
    return cv.pixels()


# ---------------------------------------------------------------- patrol veil (72 x 72)

def veil_button(colour, glyph):
    cv = Canvas(72)
    cv.circle(36, 36, 34, hexc("#10151c", 200))
    cv.ring(36, 36, 31, 34, colour)
    glyph(cv, colour)
    return cv.pixels()


def pause_glyph(cv, c):
    cv.rect(25, 22, 32, 50, c, 1.5)
    cv.rect(40, 22, 47, 50, c, 1.5)


def resume_glyph(cv, c):
    cv.polygon([(28, 20), (52, 36), (28, 52)], c)


def stop_glyph(cv, c):
    cv.rect(24, 24, 48, 48, STOP if c == VEIL_NORMAL else hexc("#ff6a52"), 2.5)


# ---------------------------------------------------------------- menu bar

def add_wall(c):
    # 24 x 24: a screen outline with a plus.
    cv = Canvas(24)
    cv.rect(2, 4, 22, 18, c, 1.5)
    cv.rect(3.8, 5.8, 20.2, 16.2, hexc("#1b212b"))
    cv.rect(9, 18, 15, 20.5, c)
    cv.rect(6, 20, 18, 21.6, c, 0.6)
    cv.rect(11.1, 7.5, 12.9, 14.5, c)
    cv.rect(8.5, 10.1, 15.5, 11.9, c)
    return cv.pixels()


def overflow(c):
    # 24 x 24: a double chevron pointing down.
    cv = Canvas(24)
    for y in (6, 12):
        cv.polygon([(6, y), (8, y), (12, y + 4), (16, y), (18, y), (12, y + 6)], c)
    return cv.pixels()


def wall_menu(c):
    # 12 x 12: a small downward triangle.
    cv = Canvas(12)
    cv.polygon([(2.5, 4), (9.5, 4), (6, 8.5)], c)
    return cv.pixels()


def main():
    out = lambda *parts: os.path.join(HERE, *parts)  # noqa: E731
    for name, draw in SOURCES.items():
        write_png(out("tree_node", name + ".png"), source_icon(draw, ONLINE))
        write_png(out("tree_node", name + "_offline.png"), source_icon(draw, OFFLINE))
    for state, colour in (("normal", VEIL_NORMAL), ("hover", VEIL_ACTIVE)):
        write_png(out("wall", "patrol_pause_%s.png" % state), veil_button(colour, pause_glyph))
        write_png(out("wall", "patrol_resume_%s.png" % state), veil_button(colour, resume_glyph))
        write_png(out("wall", "patrol_stop_%s.png" % state), veil_button(colour, stop_glyph))
    for state, colour in (("normal", NORMAL), ("hover", ACTIVE)):
        write_png(out("wall", "add_wall_%s.png" % state), add_wall(colour))
        write_png(out("wall", "wall_more_%s.png" % state), overflow(colour))
        write_png(out("wall", "wall_menu_%s.png" % state), wall_menu(colour))


if __name__ == "__main__":
    main()
