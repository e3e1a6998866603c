#!/usr/bin/env python3
"""Draws the channel tree icons, the title-bar alarm animation and the add-button
images listed in common_texts.qrc. Standard library only; run from any folder:

    python3 pic/draw_common_texts.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from imagelib import gif, hexc, in_polygon, in_round_rect, png_from_rows, write_file  # noqa: E402
SS = 4  # supersampling factor


class Canvas:
    def __init__(self, size):
        self.size = size
        self.w = size * SS
        self.px = [[(0, 0, 0, 0)] * self.w for _ in range(self.w)]

    def _put(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.w:
            self.px[y][x] = c

    def fill(self, inside, c):
        """Fills every sub-pixel whose centre (in icon units) satisfies inside(x, y)."""
        for y in range(self.w):
            fy = (y + 0.5) / SS
            row = self.px[y]
            for x in range(self.w):
                if inside((x + 0.5) / SS, fy):
                    row[x] = c

    def rect(self, x0, y0, x1, y1, c, r=0.0):
        self.fill(lambda x, y: in_round_rect(x0, y0, x1, y1, r, x, y), c)

    def circle(self, cx, cy, r, c):
        self.fill(lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r, c)

    def ring(self, cx, cy, r0, r1, c):
        self.fill(lambda x, y: r0 * r0 <= (x - cx) ** 2 + (y - cy) ** 2 <= r1 * r1, c)

    def polygon(self, pts, c):
        self.fill(lambda x, y: in_polygon(pts, x, y), c)

    def pixels(self):
        """Downsampled RGBA rows (premultiplied averaging)."""
        out = []
        for y in range(self.size):
            row = []
            for x in range(self.size):
                r = g = b = a = 0
                for sy in range(SS):
                    for sx in range(SS):
                        pr, pg, pb, pa = self.px[y * SS + sy][x * SS + sx]
                        r += pr * pa
                        g += pg * pa
                        b += pb * pa
                        a += pa
                if a:
                    row.append((r // a, g // a, b // a, a // (SS * SS)))
                else:
                    row.append((0, 0, 0, 0))
            out.append(row)
        return out


def write_png(path, rows):
    write_file(path, png_from_rows(rows), make_dirs=True)


ONLINE = hexc("#3fa9f5")
OFFLINE = hexc("#7d8795")
WHITE = hexc("#ffffff")
DARK = hexc("#1d2633")

# ---------------------------------------------------------------- tree icons (16 x 16)


def camera(cv, c):
    cv.rect(1.5, 4.5, 11, 11.5, c, 1.5)
    cv.polygon([(11, 6.5), (14.5, 4.5), (14.5, 11.5), (11, 9.5)], c)
    cv.circle(5, 8, 1.3, DARK)


def dome(cv, c):
    cv.rect(2, 3, 14, 5, c, 0.8)
    cv.fill(lambda x, y: y >= 5 and (x - 8) ** 2 + (y - 5) ** 2 <= 5.5 ** 2, c)
    cv.circle(8, 7.5, 1.6, DARK)


def cloud_badge(cv):
    cv.circle(10.5, 12.8, 2.0, WHITE)
    cv.circle(12.8, 11.8, 2.4, WHITE)
    cv.circle(14.2, 13.4, 1.6, WHITE)
    cv.rect(10.5, 12.8, 14.2, 15, WHITE)


def monitor(cv, c):
    cv.rect(1.5, 2.5, 14.5, 11, c, 1)
    cv.rect(3, 4, 13, 9.5, DARK)
    cv.rect(7, 11, 9, 13, c)
    cv.rect(4.5, 13, 11.5, 14.5, c, 0.7)


def switch(cv, c):
    cv.rect(1.5, 4.5, 14.5, 11.5, c, 3.5)
    cv.circle(10.5, 8, 2.3, DARK)


def microphone(cv, c):
    cv.rect(5.5, 1.5, 10.5, 9.5, c, 2.5)
    cv.ring(8, 7.5, 3.6, 4.6, c)
    cv.rect(3, 3, 13, 7.5, (0, 0, 0, 0))  # keep only the lower arc of the ring
    cv.rect(5.5, 1.5, 10.5, 9.5, c, 2.5)
    cv.rect(7.3, 11.5, 8.7, 13.5, c)
    cv.rect(5, 13.3, 11, 14.5, c, 0.6)


def audio_cam(cv, c):
    microphone(cv, c)
    cv.circle(13, 3.5, 2.2, WHITE)
    cv.circle(13, 3.5, 1.0, DARK)


def audio_nvr(cv, c):
    microphone(cv, c)
    cv.rect(10.5, 1, 15.5, 5, WHITE, 0.6)
    cv.rect(11.5, 2.5, 14.5, 3.5, DARK)


def alarm_point(cv, c):
    cv.polygon([(8, 1), (14, 3.5), (13, 10), (8, 15), (3, 10), (2, 3.5)], c)
    cv.circle(8, 7.5, 2.2, DARK)


def door(cv, c):
    cv.rect(3.5, 1.5, 12.5, 14.5, c, 0.8)
    cv.rect(5, 3, 11, 14.5, DARK)
    cv.rect(5, 3, 10, 14.5, c)
    cv.circle(8.8, 8.5, 0.9, DARK)


def bell(cv, c):
    cv.circle(8, 6, 3.6, c)
    cv.fill(lambda x, y: 6 <= y <= 11.5 and abs(x - 8) <= 3.6 + ((y - 6) / 5.5) ** 2 * 2.4, c)
    cv.rect(2.5, 11, 13.5, 12.5, c, 0.6)
    cv.circle(8, 13.6, 1.4, c)
    cv.circle(8, 2.2, 1.0, c)


def video_plain(cv, c):
    camera(cv, c)


def video_ptz(cv, c):
    dome(cv, c)


def video_cloud(cv, c):
    camera(cv, c)
    cloud_badge(cv)


def video_cloudptz(cv, c):
    dome(cv, c)
    cloud_badge(cv)


TREE_ICONS = {
    "chn_video": video_plain,
    "chn_video_ptz": video_ptz,
    "chn_video_cloud": video_cloud,
    "chn_video_cloudptz": video_cloudptz,
    "chn_dc": monitor,
    "chn_switch": switch,
    "chn_audio_cam": audio_cam,
    "chn_audio_nvr": audio_nvr,
    "chn_da_point": alarm_point,
    "chn_da_door": door,
    "chn_ring": bell,
}

# ---------------------------------------------------------------- add button (24 x 24)

BUTTONS = {
    "add_normal": hexc("#c8d2e0"),
    "add_active": hexc("#339cff"),
    "add_disabled": hexc("#5a6472"),
}


def add_button(c):
    cv = Canvas(24)
    cv.ring(12, 12, 8.5, 10, c)
    cv.rect(11, 6.5, 13, 17.5, c)
    cv.rect(6.5, 11, 17.5, 13, c)
    return cv.pixels()

# ---------------------------------------------------------------- alarm animation (24 x 24 GIF)


def write_gif(path, frames, palette, delay_cs):
    size = len(frames[0])
    indices = [[i for row in frame for i in row] for frame in frames]
    # 8-colour global table with full colour resolution
    write_file(path, gif(size, size, palette, indices, delay_cs, screen_flags=0xF0 | 2, follow_last_code=True),
               make_dirs=True)


def alarm_frames():
    # Palette: 0 transparent, 1 bright red, 2 dark red, 3 white, 4 dim white.
    palette = [(0, 0, 0), (0xF0, 0x3C, 0x3C), (0x8A, 0x22, 0x22), (0xFF, 0xFF, 0xFF), (0xC8, 0xA0, 0xA0)]
    frames = []
    for body, mark in ((1, 3), (2, 4)):
        frame = []
        for y in range(24):
            row = []
            for x in range(24):
                cx, cy = x + 0.5, y + 0.5
                idx = 0
                # warning triangle
                if 3 <= cy <= 21 and abs(cx - 12) <= (cy - 3) * 0.56 + 0.8:
                    idx = body
                    if 8 <= cy <= 15 and abs(cx - 12) <= 1.2:
                        idx = mark
                    if (cx - 12) ** 2 + (cy - 18) ** 2 <= 1.6 ** 2:
                        idx = mark
                row.append(idx)
            frame.append(row)
        frames.append(frame)
    return frames, palette


def main():
    for name, draw in TREE_ICONS.items():
        for suffix, colour in (("", ONLINE), ("_offline", OFFLINE)):
            cv = Canvas(16)
            draw(cv, colour)
            write_png(os.path.join(HERE, "tree_node", name + suffix + ".png"), cv.pixels())
    for name, colour in BUTTONS.items():
        write_png(os.path.join(HERE, "button", name + ".png"), add_button(colour))
    frames, palette = alarm_frames()
    write_gif(os.path.join(HERE, "gif", "alarm2.gif"), frames, palette, 40)


if __name__ == "__main__":
    main()
