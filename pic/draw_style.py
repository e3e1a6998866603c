#!/usr/bin/env python3
"""Draws the pictures that res/style_halvern.qss puts on buttons, check boxes, arrows and
frames (listed in style.qrc): title-bar glyphs, check-box indicators, the login dialog's
field icons and logo, arrows, the search box's reset mark and the splash picture.
Standard library only; run from any folder:

    python3 pic/draw_style.py
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from imagelib import Canvas, hexc  # noqa: E402

GLYPH = hexc('#c8d0dc')
BRIGHT = hexc('#ffffff')
DIM = hexc('#5c6575')
ACCENT = hexc('#2f80d1')
ACCENT_LIGHT = hexc('#4ca3ff')
RED = hexc('#d9534f')
LENS_DARK = hexc('#141e2d')
LENS_RING = hexc('#e6f0fa')


def save(c, rel):
    c.save(os.path.join(HERE, rel))


# ---------------------------------------------------------------- title-bar glyphs (16 x 16)

def glyph_close(col, size=16, inset=4.0, t=1.6):
    c = Canvas(size, size)
    a, b = inset, size - inset
    c.line(a, a, b, b, t, col)
    c.line(b, a, a, b, t, col)
    return c


def glyph_max(col):
    c = Canvas(16, 16)
    c.frame(3.5, 3.5, 12.5, 12.5, 1.4, col)
    c.rect(3.5, 3.5, 12.5, 5.4, col)
    return c


def glyph_restore(col):
    c = Canvas(16, 16)
    c.frame(5.5, 2.5, 13.5, 10.5, 1.3, col)
    c.clear(lambda x, y: 2.5 <= x <= 11.2 and 4.8 <= y <= 13.5, (2.5, 4.8, 11.2, 13.5))
    c.frame(2.5, 5.5, 10.5, 13.5, 1.3, col)
    return c


def glyph_min(col):
    c = Canvas(16, 16)
    c.rect(3.5, 7.3, 12.5, 8.8, col)
    return c


def title_glyphs():
    for state, col in (('normal', GLYPH), ('hover', BRIGHT)):
        save(glyph_close(col), 'title/close_%s.png' % state)
        save(glyph_max(col), 'title/max_%s.png' % state)
        save(glyph_restore(col), 'title/restore_%s.png' % state)
        save(glyph_min(col), 'title/min_%s.png' % state)
    # The notice's close mark: a little smaller.
    save(glyph_close(GLYPH, 12, 3.0, 1.4), 'title/close_small_normal.png')
    save(glyph_close(BRIGHT, 12, 3.0, 1.4), 'title/close_small_hover.png')


# ---------------------------------------------------------------- main window title bar (24 x 24)

def person(c, cx, cy, s, col):
    c.circle(cx, cy - 4 * s, 3.2 * s, col)
    c.shape(lambda x, y: y >= cy + 1.2 * s and (x - cx) ** 2 / (6.5 * s) ** 2 + (y - cy - 8 * s) ** 2 / (6.8 * s) ** 2 <= 1
            and y <= cy + 7.5 * s, col, (cx - 7 * s, cy + 1 * s, cx + 7 * s, cy + 8 * s))


def glyph_user_switch(col):
    c = Canvas(24, 24)
    person(c, 10, 9, 1.0, col)
    c.line(15, 19, 21, 19, 1.6, col)
    c.poly([(19, 16.5), (22.5, 19), (19, 21.5)], col)
    return c


def glyph_lock(col, size=24):
    c = Canvas(size, size)
    s = size / 24.0
    c.frame(7 * s, 3 * s, 17 * s, 15 * s, 1.8 * s, col, r=5 * s)
    c.clear(lambda x, y: y > 10.5 * s, (0, 10.5 * s, size, size))
    c.rect(5 * s, 10.5 * s, 19 * s, 21 * s, col, r=1.5 * s)
    c.clear(lambda x, y: (x - 12 * s) ** 2 + (y - 14.8 * s) ** 2 <= (1.7 * s) ** 2
            or (abs(x - 12 * s) <= 0.8 * s and 14.8 * s <= y <= 18.2 * s), (0, 0, size, size))
    return c


def glyph_manual(col):
    c = Canvas(24, 24)
    c.frame(4, 4, 20, 20, 1.7, col, r=2)
    c.line(12, 4.5, 12, 19.5, 1.5, col)
    for y in (8.5, 12, 15.5):
        c.line(6.8, y, 9.6, y, 1.2, col)
        c.line(14.4, y, 17.2, y, 1.2, col)
    return c


def glyph_service(col):
    c = Canvas(24, 24)
    c.circle(12, 12, 8.5, col, ring=1.8)
    c.clear(lambda x, y: y > 12.5, (0, 12.5, 24, 24))
    c.rect(2.8, 11.5, 6.8, 18.5, col, r=1.5)
    c.rect(17.2, 11.5, 21.2, 18.5, col, r=1.5)
    c.line(19.2, 18.5, 15, 21.2, 1.4, col)
    c.circle(13.8, 21.2, 1.5, col)
    return c


def lens(c, cx, cy, r):
    """The product mark: a camera lens."""
    c.circle(cx, cy, r, ACCENT)
    c.circle(cx, cy, r * 0.72, LENS_RING)
    c.circle(cx, cy, r * 0.58, ACCENT_LIGHT)
    c.circle(cx, cy, r * 0.32, LENS_DARK)
    c.circle(cx - r * 0.12, cy - r * 0.12, r * 0.09, hexc('#ffffff', 200))


def menu_button():
    # The system-menu button: the mark and a drop-down chevron.
    c = Canvas(56, 40)
    lens(c, 20, 20, 15)
    c.polyline([(41, 17.5), (45, 21.5), (49, 17.5)], 1.8, GLYPH)
    return c


def main_title_glyphs():
    for state, col in (('normal', GLYPH), ('hover', BRIGHT)):
        save(glyph_user_switch(col), 'title/user_%s.png' % state)
        save(glyph_lock(col), 'title/lock_%s.png' % state)
        save(glyph_manual(col), 'title/manual_%s.png' % state)
        save(glyph_service(col), 'title/service_%s.png' % state)
    save(menu_button(), 'title/menu.png')


# ---------------------------------------------------------------- check-box indicators (16 x 16)

def check_box(checked, border, fill, mark):
    c = Canvas(16, 16)
    if checked:
        c.rect(1, 1, 15, 15, fill, r=2)
        c.polyline([(4, 8.2), (7, 11.2), (12.2, 5)], 1.8, mark)
    else:
        c.rect(1, 1, 15, 15, hexc('#15181d'), r=2)
        c.frame(1, 1, 15, 15, 1.2, border, r=2)
    return c


def check_boxes():
    save(check_box(False, hexc('#8a95a6'), None, None), 'widget/checkbox_unchecked_hover.png')
    save(check_box(False, hexc('#3b4350'), None, None), 'widget/checkbox_unchecked_disabled.png')
    save(check_box(True, None, hexc('#4c8fd6'), BRIGHT), 'widget/checkbox_checked_hover.png')
    save(check_box(True, None, hexc('#3b4350'), hexc('#7d8795')), 'widget/checkbox_checked_disabled.png')


# ---------------------------------------------------------------- login dialog field icons (24 x 24)

def field_user(col):
    c = Canvas(24, 24)
    person(c, 12, 10, 1.05, col)
    return c


def field_server(col):
    # A server box with two lights: the button opens the server entry line.
    c = Canvas(24, 24)
    c.frame(4, 4, 20, 11, 1.5, col, r=1.5)
    c.frame(4, 13, 20, 20, 1.5, col, r=1.5)
    c.circle(7.5, 7.5, 1.1, col)
    c.circle(7.5, 16.5, 1.1, col)
    c.line(12, 7.5, 17, 7.5, 1.3, col)
    c.line(12, 16.5, 17, 16.5, 1.3, col)
    return c


def clear_mark(ring, cross, size=24, r=7.5):
    c = Canvas(size, size)
    m = size / 2.0
    c.circle(m, m, r, ring)
    k = r * 0.42
    c.line(m - k, m - k, m + k, m + k, 1.6, cross)
    c.line(m + k, m - k, m - k, m + k, 1.6, cross)
    return c


def login_icons():
    save(field_user(GLYPH), 'login/user.png')
    save(glyph_lock(GLYPH), 'login/password.png')
    save(field_server(GLYPH), 'login/server_normal.png')
    save(field_server(BRIGHT), 'login/server_hover.png')
    save(clear_mark(hexc('#4d5766'), hexc('#1e2229')), 'login/clear_normal.png')
    save(clear_mark(hexc('#8a95a6'), hexc('#1e2229')), 'login/clear_hover.png')


# ---------------------------------------------------------------- arrows

def chevron(direction, col, size=16, t=1.8):
    c = Canvas(size, size)
    m = size / 2.0
    k = size * 0.19
    pts = {
        'left': [(m + k * 0.7, m - 2 * k), (m - k * 0.9, m), (m + k * 0.7, m + 2 * k)],
        'right': [(m - k * 0.7, m - 2 * k), (m + k * 0.9, m), (m - k * 0.7, m + 2 * k)],
        'down': [(m - 2 * k, m - k * 0.7), (m, m + k * 0.9), (m + 2 * k, m - k * 0.7)],
        'up': [(m - 2 * k, m + k * 0.7), (m, m - k * 0.9), (m + 2 * k, m + k * 0.7)],
    }[direction]
    c.polyline(pts, t, col)
    return c


def arrows():
    for d in ('left', 'right'):
        save(chevron(d, GLYPH), 'arrow/%s_normal.png' % d)
        save(chevron(d, BRIGHT), 'arrow/%s_hover.png' % d)
        save(chevron(d, DIM), 'arrow/%s_disabled.png' % d)
    for d in ('up', 'down'):
        save(chevron(d, GLYPH, 12, 1.5), 'arrow/%s_small.png' % d)
        save(chevron(d, DIM, 12, 1.5), 'arrow/%s_small_disabled.png' % d)


# ---------------------------------------------------------------- search box reset (16 x 16)

def search_reset():
    save(clear_mark(hexc('#4d5766'), hexc('#15181d'), 16, 6.0), 'search/reset_normal.png')
    save(clear_mark(hexc('#8a95a6'), hexc('#15181d'), 16, 6.0), 'search/reset_hover.png')


# ---------------------------------------------------------------- product logo and splash

# Stroke letters on a 4 x 7 cell, y downwards.
LETTERS = {
    'H': [[(0, 0), (0, 7)], [(4, 0), (4, 7)], [(0, 3.5), (4, 3.5)]],
    'A': [[(0, 7), (2, 0), (4, 7)], [(0.85, 4.6), (3.15, 4.6)]],
    'L': [[(0, 0), (0, 7), (3.8, 7)]],
    'V': [[(0, 0), (2, 7), (4, 0)]],
    'E': [[(3.8, 0), (0, 0), (0, 7), (3.8, 7)], [(0, 3.5), (3.2, 3.5)]],
    'R': [[(0, 7), (0, 0), (2.8, 0), (3.8, 0.9), (3.8, 2.6), (2.8, 3.5), (0, 3.5)], [(2.2, 3.5), (4, 7)]],
    'N': [[(0, 7), (0, 0), (4, 7), (4, 0)]],
}


def word(c, text, x, y, height, t, col):
    """Writes text with the stroke letters; returns the x after the last letter."""
    s = height / 7.0
    for ch in text:
        for stroke in LETTERS[ch]:
            c.polyline([(x + px * s, y + py * s) for px, py in stroke], t, col)
        x += 6.2 * s
    return x


def logo():
    c = Canvas(190, 40)
    lens(c, 20, 20, 17)
    word(c, 'HALVERN', 48, 11, 18, 2.6, hexc('#e8ecf2'))
    return c


def splash():
    c = Canvas(500, 200)
    c.px = [(g, g + 4, g + 12, 255) for y in range(200) for g in [int(26 + 12 * y / 200)] for _ in range(500)]
    c.rect(0, 150, 500, 154, hexc('#2f6fb3'))
    lens(c, 104, 90, 56)
    word(c, 'HALVERN', 196, 70, 34, 4.2, hexc('#e8ecf2'))
    return c


if __name__ == '__main__':
    title_glyphs()
    main_title_glyphs()
    check_boxes()
    login_icons()
    arrows()
    search_reset()
    save(logo(), 'custom/logo.png')
