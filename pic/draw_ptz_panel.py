#!/usr/bin/env python3
"""Draws the direction pad of the PTZ panel listed in ptz_panel.qrc: eight wedges of a
ring around the pad's centre, each in the box its button takes on the panel, and the
round stop button in the middle, and the 24 x 24 glyphs of the panel's other buttons
(normal and active). Outside the drawn shape the pictures are transparent:
the panel takes their alpha as the buttons' masks. Standard library only; run from any
folder:

    python3 pic/draw_ptz_panel.py
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from imagelib import Canvas, hexc  # noqa: E402

FILL = hexc("#3a414d")
EDGE = hexc("#56606f")
ARROW = hexc("#c9d1dc")
STOP = hexc("#2b313b")
STOP_MARK = hexc("#e05050")

# Centre of the pad and the ring's radii, in the coordinates of the panel's control area.
CX, CY = 68.0, 54.0
R_IN, R_OUT = 23.0, 56.0
GAP = 2.0  # degrees left free between two wedges

# Picture name, button box (x, y, size) on the panel, direction in degrees (0 = right,
# growing clockwise as y grows downwards).
WEDGES = [
    ("ptz-right", (86, 34, 39), 0),
    ("ptz-right-down", (74, 60, 39), 45),
    ("ptz-down", (49, 71, 39), 90),
    ("ptz-left-down", (22, 60, 39), 135),
    ("ptz-left", (11, 34, 39), 180),
    ("ptz-left-up", (22, 8, 39), 225),
    ("ptz-up", (49, -3, 39), 270),
    ("ptz-right-up", (74, 8, 39), 315),
]


def in_wedge(direction, x, y):
    dx, dy = x - CX, y - CY
    r = math.hypot(dx, dy)
    if r < R_IN or r > R_OUT:
        return False
    diff = (math.degrees(math.atan2(dy, dx)) - direction + 540) % 360 - 180
    return abs(diff) <= 22.5 - GAP / 2


def wedge(box, direction):
    bx, by, size = box
    cv = Canvas(size, size)
    cv.shape(lambda x, y: in_wedge(direction, bx + x, by + y), FILL, (0, 0, size, size))
    cv.shape(lambda x, y: in_wedge(direction, bx + x, by + y)
             and math.hypot(bx + x - CX, by + y - CY) > R_OUT - 1.5, EDGE, (0, 0, size, size))
    # An arrow on the ring's middle radius, pointing outwards.
    a = math.radians(direction)
    mid = (R_IN + R_OUT) / 2
    tip = (CX + math.cos(a) * (mid + 7) - bx, CY + math.sin(a) * (mid + 7) - by)
    base = (CX + math.cos(a) * (mid - 3) - bx, CY + math.sin(a) * (mid - 3) - by)
    side = (-math.sin(a) * 6, math.cos(a) * 6)
    cv.poly([tip, (base[0] + side[0], base[1] + side[1]), (base[0] - side[0], base[1] - side[1])], ARROW)
    return cv


def stop():
    cv = Canvas(44, 44)
    cv.circle(22, 22, 21.5, STOP)
    cv.circle(22, 22, 21.5, EDGE, ring=1.5)
    cv.rect(16, 16, 28, 28, STOP_MARK, 2)
    return cv


GLYPH = hexc("#c8d2e0")
GLYPH_ACTIVE = hexc("#339cff")
GLYPH_OFF = hexc("#e05050")


def slash(cv, col):
    cv.line(4, 20, 20, 4, 2, col)


def g_plus(cv, col):
    cv.rect(5, 11, 19, 13, col)
    cv.rect(11, 5, 13, 19, col)


def g_minus(cv, col):
    cv.rect(5, 11, 19, 13, col)


def g_zoom(cv, col):
    cv.circle(10, 10, 6, col, ring=1.8)
    cv.line(14, 14, 20, 20, 2.4, col)
    cv.rect(7, 9.2, 13, 10.8, col)
    cv.rect(9.2, 7, 10.8, 13, col)


def g_focus(cv, col):
    cv.circle(12, 12, 7.5, col, ring=1.6)
    cv.circle(12, 12, 2.2, col)
    for a, b, c, d in ((12, 1.5, 12, 5), (12, 19, 12, 22.5), (1.5, 12, 5, 12), (19, 12, 22.5, 12)):
        cv.line(a, b, c, d, 1.6, col)


def g_cube(cv, col):
    cv.polyline([(12, 3), (20, 7), (20, 16), (12, 21), (4, 16), (4, 7), (12, 3)], 1.6, col)
    cv.polyline([(4, 7), (12, 11.5), (20, 7)], 1.6, col)
    cv.line(12, 11.5, 12, 21, 1.6, col)


def g_cube_off(cv, col):
    g_cube(cv, col)
    slash(cv, GLYPH_OFF)


def g_bin(cv, col):
    cv.rect(5, 6, 19, 7.6, col)
    cv.rect(9.5, 3.5, 14.5, 6, col, r=1)
    cv.frame(6.5, 8.5, 17.5, 20.5, 1.6, col, r=1.5)
    for x in (9.6, 12, 14.4):
        cv.rect(x - 0.6, 11, x + 0.6, 18, col)


def g_edit(cv, col):
    cv.poly([(16, 4), (20, 8), (9, 19), (4.5, 19.5), (5, 15)], col)
    cv.rect(4, 21, 20, 22.4, col)


def g_goto(cv, col):
    cv.circle(15, 12, 6.5, col, ring=1.6)
    cv.circle(15, 12, 2, col)
    cv.line(2, 12, 9, 12, 2, col)
    cv.poly([(11, 12), (7, 8.5), (7, 15.5)], col)


def g_play(cv, col):
    cv.poly([(7, 4.5), (19.5, 12), (7, 19.5)], col)


def g_record(cv, col):
    cv.circle(12, 12, 8, col, ring=1.6)
    cv.circle(12, 12, 4.5, GLYPH_OFF)


def g_square(cv, col):
    cv.rect(6, 6, 18, 18, col, r=1.5)


def g_plan(cv, col):
    cv.frame(3.5, 5, 20.5, 20.5, 1.6, col, r=1.5)
    cv.rect(3.5, 5, 20.5, 9, col)
    cv.rect(7, 2.5, 8.6, 6.5, col)
    cv.rect(15.4, 2.5, 17, 6.5, col)
    for x in (7, 11, 15):
        for y in (11.5, 15.5):
            cv.rect(x, y, x + 2, y + 2, col)


def g_close(cv, col):
    cv.line(6, 6, 18, 18, 2, col)
    cv.line(18, 6, 6, 18, 2, col)


def g_light(cv, col):
    cv.circle(12, 9.5, 6, col, ring=1.6)
    cv.rect(9, 16, 15, 17.6, col)
    cv.rect(9.5, 19, 14.5, 20.6, col)


def g_wiper(cv, col):
    cv.polyline([(3, 17), (5, 11), (9, 7), (12, 6), (15, 7), (19, 11), (21, 17)], 1.6, col)
    cv.line(12, 19, 6, 8, 2, col)
    cv.circle(12, 19, 2, col)


def g_ir(cv, col):
    cv.circle(12, 12, 4, col)
    for i in range(8):
        a = math.radians(i * 45)
        cv.line(12 + math.cos(a) * 6.5, 12 + math.sin(a) * 6.5,
                12 + math.cos(a) * 10, 12 + math.sin(a) * 10, 1.6, col)


def g_heat(cv, col):
    for x in (7, 12, 17):
        cv.polyline([(x, 20), (x - 2, 16.5), (x, 13), (x - 2, 9.5), (x, 6), (x - 1, 4)], 1.6, col)


def g_snow(cv, col):
    for i in range(3):
        a = math.radians(i * 60 + 90)
        cv.line(12 + math.cos(a) * 9, 12 + math.sin(a) * 9,
                12 - math.cos(a) * 9, 12 - math.sin(a) * 9, 1.6, col)
    cv.circle(12, 12, 2, col)


def g_preset(cv, col):
    cv.circle(12, 9, 6, col, ring=1.8)
    cv.circle(12, 9, 2, col)
    cv.poly([(7, 12.5), (17, 12.5), (12, 21)], col)


def g_patrol(cv, col):
    pts = [(4, 18), (9, 7), (15, 15), (20, 5)]
    cv.polyline(pts, 1.6, col)
    for x, y in pts:
        cv.circle(x, y, 2.2, col)


def g_watch(cv, col):
    cv.poly([(12, 3), (21, 11), (18.5, 11), (18.5, 20), (5.5, 20), (5.5, 11), (3, 11)], col)
    cv.rect(10, 14, 14, 20, STOP)


def g_down(cv, col):
    cv.polyline([(5, 9), (12, 16), (19, 9)], 2.2, col)


def g_up(cv, col):
    cv.polyline([(5, 15), (12, 8), (19, 15)], 2.2, col)


def off(glyph):
    def draw(cv, col):
        glyph(cv, col)
        slash(cv, GLYPH_OFF)
    return draw


GLYPHS = [
    ("plus", g_plus), ("minus", g_minus), ("zoom", g_zoom), ("focus", g_focus),
    ("3d", g_cube), ("3d-off", g_cube_off), ("delete", g_bin), ("edit", g_edit),
    ("goto", g_goto), ("start", g_play), ("record", g_record), ("record-stop", g_square),
    ("plan", g_plan), ("close", g_close), ("light", g_light), ("light-off", off(g_light)),
    ("wiper", g_wiper), ("wiper-off", off(g_wiper)), ("ir", g_ir), ("ir-off", off(g_ir)),
    ("heat", g_heat), ("heat-off", off(g_heat)), ("snow", g_snow), ("snow-off", off(g_snow)),
    ("preset", g_preset), ("patrol", g_patrol),
    ("watch", g_watch), ("show", g_down), ("hide", g_up),
]


def glyph(draw, col):
    cv = Canvas(24, 24)
    draw(cv, col)
    return cv


def main():
    folder = os.path.join(HERE, "ptz")
    os.makedirs(folder, exist_ok=True)
    names = []
    for name, box, direction in WEDGES:
        wedge(box, direction).save(os.path.join(folder, name + ".png"))
        names.append(name)
    stop().save(os.path.join(folder, "ptz-stop.png"))
    names.append("ptz-stop")
    for name, draw in GLYPHS:
        for suffix, col in (("", GLYPH), ("-active", GLYPH_ACTIVE)):
            glyph(draw, col).save(os.path.join(folder, "icon-%s%s.png" % (name, suffix)))
            names.append("icon-%s%s" % (name, suffix))
    with open(os.path.join(HERE, "ptz_panel.qrc"), "w") as qrc:
        qrc.write("<RCC>\n    <qresource prefix=\"/pic\">\n")
        for name in names:
            qrc.write("        <file>ptz/%s.png</file>\n" % name)
        qrc.write("    </qresource>\n</RCC>\n")


if __name__ == "__main__":
    main()
