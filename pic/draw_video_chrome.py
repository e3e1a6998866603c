#!/usr/bin/env python3
"""Draws the video pane's chrome: the toolbar buttons (normal, hover and on), the
overlay's instant-playback mark and close button, the idle playback pane's resume
button, the volume pop-up's speaker and microphone buttons, and the overlay's three animations (recording, pausing, two-way
audio). Standard library only; run from any folder:

    python3 pic/draw_video_chrome.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import imagelib  # noqa: E402
from imagelib import gif, hexc, write_file  # noqa: E402

NORMAL = hexc('#c3ccd8')
HOVER = hexc('#ffffff')
ON = hexc('#4aa3ff')
RED = hexc('#e0574f')
OUT = os.path.join(HERE, 'video', 'chrome')
S = 20  # toolbar button pictures


def play(c, col):
    c.poly([(7, 5), (15, 10), (7, 15)], col)


def pause(c, col):
    c.rect(6, 5, 8.5, 15, col)
    c.rect(11.5, 5, 14, 15, col)


def snapshot(c, col):
    c.rect(3, 7, 17, 16, col, r=1.5)
    c.rect(7, 5, 13, 8, col, r=1)
    c.circle(10, 11.5, 3.2, hexc('#1e2229'))
    c.circle(10, 11.5, 2, col)


def record(c, col):
    c.circle(10, 10, 6, col, ring=1.6)
    c.circle(10, 10, 3, col)


def fisheye(c, col):
    c.circle(10, 10, 7, col, ring=1.5)
    c.circle(10, 10, 3.5, col, ring=1.3)
    c.circle(10, 10, 1.2, col)


def ptz(c, col):
    c.poly([(10, 2.5), (13, 6), (7, 6)], col)
    c.poly([(10, 17.5), (13, 14), (7, 14)], col)
    c.poly([(2.5, 10), (6, 7), (6, 13)], col)
    c.poly([(17.5, 10), (14, 7), (14, 13)], col)
    c.circle(10, 10, 2, col)


def zoom(c, col):
    c.circle(8.5, 8.5, 5, col, ring=1.5)
    c.line(12.3, 12.3, 16.5, 16.5, 2.2, col)
    c.line(6.5, 8.5, 10.5, 8.5, 1.3, col)
    c.line(8.5, 6.5, 8.5, 10.5, 1.3, col)


def cut(c, col):
    c.circle(6, 14, 2.4, col, ring=1.2)
    c.circle(14, 14, 2.4, col, ring=1.2)
    c.line(7.5, 12.2, 14.5, 3.5, 1.4, col)
    c.line(12.5, 12.2, 5.5, 3.5, 1.4, col)


def speaker_body(c, col):
    c.rect(3, 8, 7, 12, col, r=0.8)
    c.poly([(6, 8), (11, 4), (11, 16), (6, 12)], col)


def sound_on(c, col):
    speaker_body(c, col)
    for r in (3.5, 6.5):
        def wave(x, y, r=r):
            d = ((x - 11) ** 2 + (y - 10) ** 2) ** 0.5
            return x >= 12.8 and r - 1.3 <= d <= r
        c.shape(wave, col, (11, 10 - r, 11 + r, 10 + r))


def sound_off(c, col):
    speaker_body(c, col)
    c.line(13, 7.5, 17.5, 12.5, 1.5, RED)
    c.line(17.5, 7.5, 13, 12.5, 1.5, RED)


def mic(c, col):
    c.rect(7.5, 3, 12.5, 12, col, r=2.5)

    def arc(x, y):
        d = ((x - 10) ** 2 + (y - 9) ** 2) ** 0.5
        return y >= 9 and 4.2 <= d <= 5.4
    c.shape(arc, col, (4, 9, 16, 15))
    c.line(10, 14.5, 10, 17, 1.3, col)
    c.line(7, 17.2, 13, 17.2, 1.3, col)


def intercom(c, col):
    # Two speech bubbles: talking both ways.
    c.rect(2, 3, 12, 10, col, r=2)
    c.poly([(4, 9), (4, 13), (8, 9.5)], col)
    c.frame(8, 8, 18, 15, 1.4, col, r=2)
    c.poly([(16, 14), (16, 17.5), (12.5, 14.5)], col)


def instant(c, col):
    # A clock face with a turning-back arrow.
    c.circle(10, 10, 7, col, ring=1.5)
    c.line(10, 10, 10, 6, 1.4, col)
    c.line(10, 10, 13, 11.5, 1.4, col)
    c.poly([(1.5, 7), (6, 7), (3.5, 11)], col)


def stop(c, col):
    c.rect(5, 5, 15, 15, col, r=1.5)


def alarm_out(c, col):
    c.poly([(10, 2.5), (18, 17), (2, 17)], col)
    c.rect(9.1, 7.5, 10.9, 12.5, hexc('#1e2229'))
    c.rect(9.1, 14, 10.9, 15.6, hexc('#1e2229'))


def enhance(c, col):
    c.circle(10, 10, 6.5, col, ring=1.5)

    def half(x, y):
        return x <= 10 and ((x - 10) ** 2 + (y - 10) ** 2) <= 5 ** 2
    c.shape(half, col, (5, 5, 10, 15))


def resume(c, col):
    c.circle(24, 24, 22, col, ring=2.5)
    c.poly([(19, 14), (34, 24), (19, 34)], col)


def close(c, col):
    c.line(5, 5, 11, 11, 1.6, col)
    c.line(11, 5, 5, 11, 1.6, col)


def save(name, draw, col, size=S):
    c = imagelib.Canvas(size, size)
    draw(c, col)
    c.save(os.path.join(OUT, name + '.png'))


TOOLBAR = {
    'play': play, 'pause': pause, 'snapshot': snapshot, 'record': record, 'fisheye': fisheye,
    'ptz': ptz, 'zoom': zoom, 'cut': cut, 'sound_on': sound_on, 'sound_off': sound_off,
    'intercom': intercom, 'instant': instant, 'stop': stop, 'alarm_out': alarm_out,
    'enhance': enhance, 'mic': mic,
}


def draw_buttons():
    for name, draw in TOOLBAR.items():
        save(name, draw, NORMAL)
        save(name + '_hover', draw, HOVER)
    # Buttons that stay on while their function runs.
    for name in ('record', 'zoom', 'cut', 'intercom', 'mic'):
        save(name + '_on', TOOLBAR[name], ON)
    save('record_on', record, RED)
    # The close button carries its own plate, so it reads over any picture.
    save('close', lambda c, col: (c.rect(0, 0, 16, 16, hexc('#14181e'), r=2), close(c, col)), NORMAL, 16)
    save('close_hover', lambda c, col: (c.rect(0, 0, 16, 16, hexc('#c0392b'), r=2), close(c, col)), HOVER, 16)
    save('instant_mark', lambda c, col: (c.rect(0.5, 0.5, 15.5, 15.5, hexc('#2f6fb3'), r=3),
                                         c.poly([(5, 4), (12, 8), (5, 12)], col)), HOVER, 16)
    # The idle playback pane's button that plays its day's recordings again.
    save('resume', resume, NORMAL, 48)
    save('resume_hover', resume, HOVER, 48)


def write_gif(name, frames, palette, delay_cs):
    write_file(os.path.join(HERE, 'gif', name), gif(16, 16, palette, frames, delay_cs), make_dirs=True)


def raster(draw):
    """Palette indices of a 16 x 16 drawing in palette colour 1 (0 transparent)."""
    c = imagelib.Canvas(16, 16)
    draw(c, (255, 255, 255, 255))
    return [1 if p[3] >= 128 else 0 for p in c.px]


def draw_gifs():
    # Recording: a red dot that fades out and back.
    big = raster(lambda c, col: c.circle(8, 8, 5.5, col))
    small = raster(lambda c, col: c.circle(8, 8, 3.5, col))
    write_gif('recording.gif', [big, small], [(0, 0, 0), (224, 87, 79)], 50)
    # Pausing: two bars, bright then dim.
    bars = raster(lambda c, col: (c.rect(4, 3, 7, 13, col), c.rect(9, 3, 12, 13, col)))
    write_gif('pausing.gif', [bars, [2 * i for i in bars]], [(0, 0, 0), (255, 200, 60), (140, 110, 40)], 50)
    # Two-way audio: a microphone with waves growing on both sides.
    body = raster(lambda c, col: (c.rect(6, 2, 10, 10, col, r=2), c.line(8, 12, 8, 14.5, 1.4, col),
                                  c.line(5.5, 14.5, 10.5, 14.5, 1.4, col)))
    frames = []
    for k in range(3):
        def waves(c, col, k=k):
            for r in range(k + 1):
                x = 4.2 - r * 1.8
                c.line(x, 4, x, 9, 1.1, col)
                c.line(16 - x, 4, 16 - x, 9, 1.1, col)
        w = raster(waves)
        frames.append([1 if b else (1 if v else 0) for b, v in zip(body, w)])
    write_gif('intercom.gif', frames, [(0, 0, 0), (90, 200, 120)], 30)


if __name__ == '__main__':
    os.makedirs(OUT, exist_ok=True)
    draw_buttons()
    draw_gifs()
