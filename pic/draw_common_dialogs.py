#!/usr/bin/env python3
"""Draws the pictures listed in common_dialogs.qrc: the loading animations and the
celebration animation (GIF) and the notice icons (PNG). Standard library only; run
from any folder:

    python3 pic/draw_common_dialogs.py
"""
import math
import os
import sys

OUT = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, OUT)
from imagelib import gif, png_encode, write_file  # noqa: E402

# ---------- GIF ----------
def write_gif(path, w, h, palette, frames, delay_cs):
    # palette: list of (r,g,b), padded to a power of two; index 0 transparent
    write_file(path, gif(w, h, palette, frames, delay_cs))


def spinner(path, size, dot_count=12):
    # palette: 0 transparent, 1..8 shades from dim to bright blue-white
    shades = [(0, 0, 0)]
    for i in range(8):
        t = i / 7.0
        shades.append((int(60 + 150 * t), int(90 + 150 * t), int(130 + 125 * t)))
    cx = cy = (size - 1) / 2.0
    ring = size * 0.36
    dot_r = size * 0.085
    frames = []
    for f in range(dot_count):
        px = [0] * (size * size)
        for d in range(dot_count):
            ang = 2 * math.pi * d / dot_count - math.pi / 2
            dx = cx + ring * math.cos(ang)
            dy = cy + ring * math.sin(ang)
            age = (f - d) % dot_count          # 0 = head of the tail
            shade = max(1, 8 - age)
            r = dot_r * (1.0 if age == 0 else 0.85)
            for y in range(int(dy - r - 1), int(dy + r + 2)):
                for x in range(int(dx - r - 1), int(dx + r + 2)):
                    if 0 <= x < size and 0 <= y < size and (x - dx) ** 2 + (y - dy) ** 2 <= r * r:
                        px[y * size + x] = shade
        frames.append(px)
    write_gif(path, size, size, shades, frames, 8)


def celebrate(path, size=100, count=10):
    # falling confetti in a few colours
    palette = [(0, 0, 0), (255, 90, 90), (255, 210, 60), (90, 200, 120), (80, 160, 255), (220, 120, 255),
               (255, 255, 255), (255, 150, 40)]
    pieces = [((i * 37) % size, (i * 53) % size, 1 + i % 7) for i in range(40)]
    frames = []
    for f in range(count):
        px = [0] * (size * size)
        for x0, y0, c in pieces:
            y = (y0 + f * size // count) % size
            x = (x0 + int(4 * math.sin((y + x0) / 9.0))) % size
            for yy in range(y, min(size, y + 4)):
                for xx in range(x, min(size, x + 3)):
                    px[yy * size + xx] = c
        frames.append(px)
    write_gif(path, size, size, palette, frames, 10)


# ---------- PNG ----------
def write_png(path, w, h, rgba):
    raw = bytearray()
    for y in range(h):
        raw.append(0)
        raw += bytes(rgba[y * w * 4:(y + 1) * w * 4])
    write_file(path, png_encode(w, h, raw))


def render(size, shade_fn, ss=4):
    """shade_fn(x, y) in [0,size) float coordinates -> (r,g,b,a) or None."""
    out = []
    for y in range(size):
        for x in range(size):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(ss):
                for sx in range(ss):
                    c = shade_fn(x + (sx + 0.5) / ss, y + (sy + 0.5) / ss)
                    if c:
                        a = c[3] / 255.0
                        acc[0] += c[0] * a
                        acc[1] += c[1] * a
                        acc[2] += c[2] * a
                        acc[3] += a
            n = ss * ss
            a = acc[3] / n
            if a > 0:
                out += [int(acc[0] / acc[3] + 0.5), int(acc[1] / acc[3] + 0.5), int(acc[2] / acc[3] + 0.5),
                        int(a * 255 + 0.5)]
            else:
                out += [0, 0, 0, 0]
    return out


def info_icon(x, y, s=32.0):
    c = s / 2
    if (x - c) ** 2 + (y - c) ** 2 > (s * 0.47) ** 2:
        return None
    # the letter i: a dot and a bar
    if (x - c) ** 2 + (y - s * 0.28) ** 2 <= (s * 0.07) ** 2:
        return (255, 255, 255, 255)
    if abs(x - c) <= s * 0.06 and s * 0.40 <= y <= s * 0.76:
        return (255, 255, 255, 255)
    return (51, 156, 255, 255)


def alarm_icon(x, y, s=32.0):
    # a rounded-ish triangle with an exclamation mark
    top, bottom = s * 0.06, s * 0.92
    if y < top or y > bottom:
        return None
    half = (y - top) / (bottom - top) * s * 0.48
    c = s / 2
    if abs(x - c) > half:
        return None
    if abs(x - c) <= s * 0.055 and s * 0.34 <= y <= s * 0.66:
        return (255, 255, 255, 255)
    if (x - c) ** 2 + (y - s * 0.79) ** 2 <= (s * 0.065) ** 2:
        return (255, 255, 255, 255)
    return (235, 70, 60, 255)


os.makedirs(os.path.join(OUT, "gif"), exist_ok=True)
os.makedirs(os.path.join(OUT, "status"), exist_ok=True)
spinner(os.path.join(OUT, "gif", "loading.gif"), 100)
spinner(os.path.join(OUT, "gif", "loading_s.gif"), 54)
celebrate(os.path.join(OUT, "gif", "celebrate.gif"))
write_png(os.path.join(OUT, "status", "msg_info.png"), 32, 32, render(32, info_icon))
write_png(os.path.join(OUT, "status", "msg_alarm.png"), 32, 32, render(32, alarm_icon))
