#!/usr/bin/env python3
"""Draws the wall control panel's buttons listed in wall_ctrl_panel.qrc: the window
page's split, layout, decoding, bottom, lock and full-screen buttons, the command bar's
buttons and the LED list's add, edit and delete buttons, 24 x 24, each in its normal,
hover and disabled colour. Standard library only; run from any folder:

    python3 pic/draw_wall_ctrl_panel.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import imagelib  # noqa: E402
from imagelib import hexc  # noqa: E402

COLOURS = {'normal': hexc('#9aa3b0'), 'hover': hexc('#3fa9f5'), 'disabled': hexc('#4a5260')}


def grid(n):
    def draw(c, col):
        step = 20.0 / n
        for i in range(n):
            for j in range(n):
                x, y = 2 + i * step, 2 + j * step
                c.rect(x + 0.6, y + 0.6, x + step - 0.6, y + step - 0.6, col)
    return draw


def layout_more(c, col):
    c.frame(2, 2, 22, 22, 1.4, col, 1)
    for x in (7, 12, 17):
        c.circle(x, 12, 1.6, col)


def play(c, col):
    c.poly([(7, 4), (20, 12), (7, 20)], col)


def pause(c, col):
    c.rect(6, 5, 10, 19, col)
    c.rect(14, 5, 18, 19, col)


def stop(c, col):
    c.rect(6, 6, 18, 18, col, 1)


def bottom(c, col):
    c.frame(8, 2, 21, 13, 1.4, col, 1)
    c.rect(3, 10, 16, 21, col, 1)


def lock(c, col):
    c.frame(8, 3, 16, 13, 1.8, col, 4)
    c.rect(5, 11, 19, 21, col, 1)


def unlock(c, col):
    c.frame(12, 2, 20, 12, 1.8, col, 4)
    c.rect(3, 11, 17, 21, col, 1)


def full(c, col):
    for sx, sy in ((0, 0), (1, 0), (0, 1), (1, 1)):
        x = 3 if sx == 0 else 21
        y = 3 if sy == 0 else 21
        dx = 6 if sx == 0 else -6
        dy = 6 if sy == 0 else -6
        c.line(x, y, x + dx, y, 1.8, col)
        c.line(x, y, x, y + dy, 1.8, col)


def save(c, col):
    c.frame(3, 3, 21, 21, 1.6, col, 1)
    c.rect(7, 3, 16, 9, col)
    c.rect(7, 13, 17, 21, col)


def open_wnd(c, col):
    c.frame(2, 5, 18, 21, 1.4, col, 1)
    c.line(19, 2, 19, 10, 1.8, col)
    c.line(15, 6, 23, 6, 1.8, col)


def open_coord(c, col):
    c.line(4, 2, 4, 20, 1.4, col)
    c.line(4, 20, 22, 20, 1.4, col)
    c.frame(9, 6, 19, 15, 1.4, col, 1)


def close_all(c, col):
    c.frame(2, 2, 22, 22, 1.4, col, 1)
    c.line(7, 7, 17, 17, 2, col)
    c.line(17, 7, 7, 17, 2, col)


def led(c, col, on):
    c.frame(2, 6, 22, 18, 1.4, col, 2)
    c.rect(5, 10, 13, 14, col)
    if on:
        c.circle(17, 12, 2.2, col)
    else:
        c.line(15, 10, 19, 14, 1.4, col)
        c.line(19, 10, 15, 14, 1.4, col)


def lock_all(c, col):
    c.frame(3, 13, 10, 20, 1.2, col, 1)
    lock(c, col)


def unlock_all(c, col):
    c.frame(3, 13, 10, 20, 1.2, col, 1)
    unlock(c, col)


def play_all(c, col):
    c.frame(2, 2, 22, 22, 1.4, col, 1)
    c.poly([(9, 7), (17, 12), (9, 17)], col)


def stop_all(c, col):
    c.frame(2, 2, 22, 22, 1.4, col, 1)
    c.rect(8, 8, 16, 16, col)


def renumber(c, col):
    c.frame(2, 2, 11, 11, 1.2, col, 1)
    c.frame(13, 13, 22, 22, 1.2, col, 1)
    c.line(6.5, 4.5, 6.5, 8.5, 1.4, col)
    c.polyline([(15.5, 15.5), (19.5, 15.5), (15.5, 19.5), (19.5, 19.5)], 1.2, col)
    c.line(15, 6, 20, 6, 1.4, col)
    c.poly([(20, 3.5), (22.5, 6), (20, 8.5)], col)


def add(c, col):
    c.frame(2, 2, 22, 22, 1.4, col, 2)
    c.line(12, 6, 12, 18, 2, col)
    c.line(6, 12, 18, 12, 2, col)


def edit(c, col):
    c.line(5, 19, 18, 6, 3, col)
    c.poly([(3, 21), (4, 17), (7, 20)], col)


def delete(c, col):
    c.rect(5, 5, 19, 7, col)
    c.rect(10, 3, 14, 5, col)
    c.frame(7, 8, 17, 21, 1.4, col, 1)


DRAWINGS = {
    'split_1': grid(1), 'split_4': grid(2), 'split_9': grid(3), 'split_16': grid(4), 'layout_more': layout_more,
    'play': play, 'pause': pause, 'stop': stop, 'bottom': bottom, 'lock': lock, 'unlock': unlock,
    'full': full, 'save': save, 'open_wnd': open_wnd, 'open_coord': open_coord, 'close_all': close_all,
    'led_on': lambda c, col: led(c, col, True), 'led_off': lambda c, col: led(c, col, False),
    'lock_all': lock_all, 'unlock_all': unlock_all, 'play_all': play_all, 'stop_all': stop_all,
    'renumber': renumber, 'add': add, 'edit': edit, 'delete': delete,
}


def main():
    out = os.path.join(HERE, 'wall_ctrl_panel')
    os.makedirs(out, exist_ok=True)
    names = []
    for name, draw in DRAWINGS.items():
        for state, col in COLOURS.items():
            c = imagelib.Canvas(24, 24)
            draw(c, col)
            file = '%s_%s.png' % (name, state)
            c.save(os.path.join(out, file))
            names.append(file)
    with open(os.path.join(HERE, 'wall_ctrl_panel.qrc'), 'w') as qrc:
        qrc.write('<!DOCTYPE RCC>\n<RCC version="1.0">\n<qresource prefix="/pic">\n')
        for file in sorted(names):
            qrc.write('    <file alias="wallctrl/%s">wall_ctrl_panel/%s</file>\n' % (file, file))
        qrc.write('</qresource>\n</RCC>\n')


if __name__ == '__main__':
    main()
