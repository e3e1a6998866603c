#!/usr/bin/env python3
"""Draws the task window's pictures: the download rows' buttons (32 x 32, normal and
hover: stop, play, resume, open folder, delete), the "Stop Download" tool icon (16 x 16)
and the "Clear Finished Tasks" button (24 x 24). Standard library only; run from any folder:

    python3 pic/draw_task_window.py
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import imagelib  # noqa: E402

NORMAL = (186, 196, 212, 255)
ACTIVE = (64, 160, 255, 255)
RING_NORMAL = (120, 134, 156, 255)


def ring(c, col):
    c.circle(16, 16, 13, col, ring=1.6)


def stop(c, col):
    ring(c, col)
    c.rect(11, 11, 21, 21, col, r=1.5)


def play(c, col):
    ring(c, col)
    c.poly([(12.5, 9.5), (23, 16), (12.5, 22.5)], col)


def reload(c, col):
    ring(c, col)
    pts = []
    for k in range(30, 331, 10):
        a = math.radians(k)
        pts.append((16 + 7 * math.sin(a), 16 - 7 * math.cos(a)))
    c.polyline(pts, 2.2, col)
    c.poly([(17.5, 5.5), (22.5, 9.5), (16.5, 12)], col)


def folder(c, col):
    c.poly([(5, 9), (12, 9), (14, 11.5), (27, 11.5), (27, 24), (5, 24)], col)
    c.rect(7, 14, 25, 22, (32, 40, 54, 255))
    c.line(9, 18, 23, 18, 1.4, col)


def delete(c, col):
    c.rect(10, 11, 22, 26, col, r=1.5)
    c.rect(12, 13, 20, 24, (32, 40, 54, 255))
    c.line(14.5, 14.5, 14.5, 22.5, 1.3, col)
    c.line(17.5, 14.5, 17.5, 22.5, 1.3, col)
    c.rect(8, 8, 24, 10, col, r=0.8)
    c.rect(13.5, 5.5, 18.5, 8, col, r=0.8)


def big(draw, col):
    c = imagelib.Canvas(32, 32)
    draw(c, col)
    return c


def mini_stop():
    c = imagelib.Canvas(16, 16)
    c.circle(8, 8, 7, NORMAL, ring=1.3)
    c.rect(5, 5, 11, 11, NORMAL, r=1)
    return c


def clear_finished():
    c = imagelib.Canvas(24, 24)
    c.rect(6, 8, 16, 21, NORMAL, r=1.2)
    c.rect(7.6, 9.6, 14.4, 19.4, (32, 40, 54, 255))
    c.rect(4, 5, 18, 6.8, NORMAL, r=0.6)
    c.rect(8.5, 3, 13.5, 5, NORMAL, r=0.6)
    c.polyline([(14.5, 16.5), (17.5, 19.5), (22.5, 12.5)], 2, ACTIVE)
    return c


def main():
    bigbtn = os.path.join(HERE, 'bigbtn')
    minibtn = os.path.join(HERE, 'minibtn')
    for d in (bigbtn, minibtn):
        os.makedirs(d, exist_ok=True)
    pairs = (
        (stop, 'download_stop_normal.png', 'download_stop_active.png'),
        (play, 'download_play_normal.png', 'download_play_active.png'),
        (reload, 'reload.png', 'reload_hover.png'),
        (folder, 'open_folder_normal.png', 'open_folder_active.png'),
        (delete, 'download_del_normal.png', 'download_del_active.png'),
    )
    for draw, normal, hover in pairs:
        big(draw, NORMAL).save(os.path.join(bigbtn, normal))
        big(draw, ACTIVE).save(os.path.join(bigbtn, hover))
    mini_stop().save(os.path.join(minibtn, 'stop_normal.png'))
    clear_finished().save(os.path.join(minibtn, 'clear_finished.png'))


if __name__ == '__main__':
    main()
