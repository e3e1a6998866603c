#!/usr/bin/env python3
"""Draws the pictures listed in shell_frame.qrc: the download animation of the status
bar (GIF), the customer-service icons and QR pictures, the title-bar and status-bar
button icons and the About dialog's pictures (PNG). Standard library only; run from
any folder:

    python3 pic/draw_shell_frame.py
"""
import math
import os
import random
import sys

OUT = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, OUT)
import imagelib  # noqa: E402
from imagelib import gif, hexc, write_file  # noqa: E402


class Canvas(imagelib.Canvas):
    """imagelib's canvas with a background colour, shapes over the whole picture by
    default and pictures saved under this folder."""

    def __init__(self, w, h, bg=(0, 0, 0, 0)):
        super().__init__(w, h)
        self.px = [bg] * (w * h)

    def shape(self, inside, c, box=None):
        super().shape(inside, c, box or (0, 0, self.w, self.h))

    def save(self, *parts):
        super().save(os.path.join(OUT, *parts))


WHITE = hexc('#e8ecf2')
BLUE = hexc('#2f6fb3')
LIGHT = hexc('#5aa0e6')
GREEN = hexc('#3aa55c')
ORANGE = hexc('#e08a2c')
RED = hexc('#d0453a')


# ---------- download animation: an arrow dropping into a tray ----------
def downloading(size=24, count=8):
    palette = [(0, 0, 0), (90, 160, 230), (232, 236, 242), (58, 165, 92)]
    frames = []
    for f in range(count):
        px = [0] * (size * size)
        def put(x, y, v):
            if 0 <= x < size and 0 <= y < size:
                px[y * size + x] = v
        # tray
        for x in range(3, size - 3):
            put(x, size - 4, 2)
        for y in range(size - 8, size - 3):
            put(3, y, 2)
            put(size - 4, y, 2)
        # arrow, moving down and starting again
        top = -4 + f * 2
        cx = size // 2
        for y in range(top, top + 8):
            put(cx - 1, y, 1)
            put(cx, y, 1)
        for i in range(5):
            for x in range(cx - 5 + i, cx + 5 - i):
                put(x, top + 8 + i, 1)
        # progress dots under the tray fill up
        for i in range(f + 1):
            put(4 + i * 2, size - 2, 3)
        frames.append(px)
    write_file(os.path.join(OUT, 'gif', 'downloading.gif'), gif(size, size, palette, frames, 12))


# ---------- customer-service panel icons (40 x 40, round) ----------
def service_icon(name, colour, glyph):
    c = Canvas(40, 40)
    c.circle(20, 20, 19.5, colour)
    c.circle(20, 20, 19.5, (255, 255, 255, 60), ring=1.5)
    glyph(c)
    c.save('service', name)


def glyph_qq(c):
    # a rounded figure with two eyes
    c.rect(12, 9, 28, 31, WHITE, r=8)
    c.circle(17, 17, 1.8, hexc('#1e2229'))
    c.circle(23, 17, 1.8, hexc('#1e2229'))
    c.rect(15, 22, 25, 25, ORANGE, r=1.5)


def glyph_wechat(c):
    c.circle(16, 17, 8, WHITE)
    c.poly([(11, 22), (9, 28), (16, 24)], WHITE)
    c.circle(25, 23, 6.5, hexc('#cfe9d6'))
    c.poly([(29, 27), (31, 31), (26, 29)], hexc('#cfe9d6'))
    for x, y in ((13, 16), (19, 16)):
        c.circle(x, y, 1.3, GREEN)


def glyph_hotline(c):
    # a telephone handset
    c.line(13, 13, 27, 27, 5, WHITE)
    c.rect(9, 9, 17, 15, WHITE, r=2)
    c.rect(23, 25, 31, 31, WHITE, r=2)


def glyph_support(c):
    # a headset
    c.circle(20, 20, 10, WHITE, ring=2.5)
    c.rect(8, 18, 14, 28, WHITE, r=2)
    c.rect(26, 18, 32, 28, WHITE, r=2)
    c.rect(0, 28, 40, 40, (0, 0, 0, 0))
    c.line(29, 28, 22, 32, 2, WHITE)


# ---------- QR-like pictures ----------
def qr(name, seed, module=3, n=25, fg=hexc('#111111'), bg=hexc('#ffffff')):
    rnd = random.Random(seed)
    size = n * module + 8
    c = Canvas(size, size, bg)

    def cell(i, j, on):
        if on:
            for y in range(4 + j * module, 4 + (j + 1) * module):
                for x in range(4 + i * module, 4 + (i + 1) * module):
                    c.px[y * size + x] = fg

    finder = set()
    for fx, fy in ((0, 0), (n - 7, 0), (0, n - 7)):
        for j in range(-1, 8):
            for i in range(-1, 8):
                finder.add((fx + i, fy + j))
                if 0 <= i < 7 and 0 <= j < 7:
                    ring = max(abs(i - 3), abs(j - 3))
                    cell(fx + i, fy + j, ring != 2)
    for j in range(n):
        for i in range(n):
            if (i, j) not in finder:
                cell(i, j, rnd.random() < 0.5)
    c.save('service', name)


# ---------- title-bar and status-bar buttons (24 x 24) ----------
def icon(folder, name, draw, w=24, h=24):
    c = Canvas(w, h)
    draw(c)
    c.save(folder, name)


def draw_user(c):
    c.circle(12, 8, 4.5, WHITE)
    c.shape(lambda x, y: (x - 12) ** 2 / 64 + (y - 21) ** 2 / 36 <= 1 and y <= 21, WHITE)


def draw_lock(c):
    c.frame(7, 3, 17, 15, 2, WHITE, r=5)
    c.rect(5, 10, 19, 21, WHITE, r=2)
    c.rect(11, 13, 13, 18, hexc('#262b33'))


def draw_manual(c):
    c.rect(5, 3, 19, 21, WHITE, r=2)
    for y in (8, 12, 16):
        c.rect(8, y, 16, y + 1.5, hexc('#262b33'))


def draw_service(c):
    c.circle(12, 12, 8, WHITE, ring=2)
    c.rect(3, 11, 7, 18, WHITE, r=1.5)
    c.rect(17, 11, 21, 18, WHITE, r=1.5)


def draw_min(c):
    c.rect(6, 15, 18, 17, WHITE)


def draw_max(c):
    c.frame(6, 6, 18, 18, 1.6, WHITE)


def draw_restore(c):
    c.frame(8, 5, 19, 16, 1.4, WHITE)
    c.rect(5, 8, 16, 19, hexc('#262b33'))
    c.frame(5, 8, 16, 19, 1.4, WHITE)


def draw_close(c):
    c.line(7, 7, 17, 17, 1.8, WHITE)
    c.line(17, 7, 7, 17, 1.8, WHITE)


def draw_menu(c):
    # the system menu mark: a small camera lens and three bars
    c.circle(14, 12, 8, LIGHT)
    c.circle(14, 12, 4, hexc('#262b33'))
    c.circle(14, 12, 2, WHITE)


def draw_alarm(c):
    c.poly([(12, 3), (4, 20), (20, 20)], ORANGE)
    c.rect(11, 8, 13, 15, hexc('#1e2229'))
    c.rect(11, 16.5, 13, 18.5, hexc('#1e2229'))


def draw_task(c):
    c.rect(4, 4, 20, 20, WHITE, r=2)
    for y in (8, 12, 16):
        c.rect(7, y - 0.8, 9, y + 0.8, GREEN)
        c.rect(11, y - 0.8, 17, y + 0.8, hexc('#262b33'))


def draw_multi_down(c):
    c.rect(3, 17, 21, 20, WHITE)
    for x in (8, 16):
        c.rect(x - 1, 4, x + 1, 12, LIGHT)
        c.poly([(x - 4, 11), (x + 4, 11), (x, 16)], LIGHT)


def main():
    os.makedirs(os.path.join(OUT, 'gif'), exist_ok=True)
    downloading()
    service_icon('custom_qq.png', hexc('#2a8fd6'), glyph_qq)
    service_icon('custom_wechat.png', GREEN, glyph_wechat)
    service_icon('custom_hotline.png', ORANGE, glyph_hotline)
    service_icon('custom_support.png', hexc('#7a5ad0'), glyph_support)
    qr('custom_qqrcode.png', 11)
    qr('custom_wechatrcode.png', 23)
    for name, draw in (('user', draw_user), ('lock', draw_lock), ('manual', draw_manual), ('service', draw_service),
                       ('min', draw_min), ('max', draw_max), ('restore', draw_restore), ('close', draw_close),
                       ('menu', draw_menu)):
        icon('frame', name + '.png', draw)
    for name, draw in (('alarm', draw_alarm), ('task', draw_task), ('multi_down', draw_multi_down)):
        icon('status', 'bar_' + name + '.png', draw)
    # About dialog: the logo, the mobile-app QR code and the small mark before the notice
    logo = Canvas(64, 64)
    logo.rect(0, 0, 64, 64, BLUE, r=12)
    logo.circle(32, 32, 18, WHITE)
    logo.circle(32, 32, 10, hexc('#1e2229'))
    logo.circle(32, 32, 4, LIGHT)
    logo.save('custom', 'about_logo.png')
    qr_small(37).save('custom', 'about_qrcode.png')
    mark = Canvas(16, 16)
    mark.circle(8, 8, 7.5, WHITE, ring=1.4)
    mark.shape(lambda x, y: 3.5 <= math.hypot(x - 8, y - 8) <= 5 and not (x > 8 and abs(y - 8) < 2.2), WHITE)
    mark.save('custom', 'copyright.png')


def qr_small(seed):
    rnd = random.Random(seed)
    n, module = 21, 3
    size = n * module + 6
    c = Canvas(size, size, hexc('#ffffff'))
    for j in range(n):
        for i in range(n):
            on = rnd.random() < 0.5
            for fx, fy in ((0, 0), (n - 7, 0), (0, n - 7)):
                if fx - 1 <= i <= fx + 7 and fy - 1 <= j <= fy + 7:
                    ii, jj = i - fx, j - fy
                    on = 0 <= ii < 7 and 0 <= jj < 7 and max(abs(ii - 3), abs(jj - 3)) != 2
            if on:
                for y in range(3 + j * module, 3 + (j + 1) * module):
                    for x in range(3 + i * module, 3 + (i + 1) * module):
                        c.px[y * size + x] = hexc('#111111')
    return c


if __name__ == '__main__':
    main()
