#!/usr/bin/env python3
"""Draws the e-map page's tool icons (24 x 24, normal and hover): Add Hot Zone, Select,
Close All and Clear Alarm, and the "Picture Management" button's icon (16 x 16).
Standard library only; run from any folder:

    python3 pic/draw_emap_page.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import imagelib  # noqa: E402

LIGHT = (214, 224, 238, 255)
ACCENT = (92, 170, 255, 255)
RED = (232, 76, 61, 255)


def add_area(ink):
    c = imagelib.Canvas(24, 24)
    # A dashed zone outline with a plus in its corner.
    for (x0, y0, x1, y1) in ((3, 5, 8, 5), (11, 5, 15, 5), (3, 5, 3, 10), (3, 13, 3, 19), (3, 19, 8, 19),
                             (11, 19, 15, 19), (18, 5, 18, 9)):
        c.line(x0, y0, x1, y1, 1.6, ink)
    c.line(18, 13.5, 18, 22, 2, ink)
    c.line(13.8, 17.8, 22.2, 17.8, 2, ink)
    return c


def sel(ink):
    c = imagelib.Canvas(24, 24)
    # A rubber band with the pointer at its corner.
    for (x0, y0, x1, y1) in ((2, 3, 6, 3), (9, 3, 13, 3), (16, 3, 18, 3), (2, 3, 2, 7), (2, 10, 2, 14),
                             (2, 17, 6, 17), (18, 3, 18, 7)):
        c.line(x0, y0, x1, y1, 1.4, ink)
    c.poly([(10, 9), (21, 14), (16.2, 15.6), (19.4, 21), (17.6, 22), (14.4, 16.6), (11, 20)], ink)
    return c


def close_all(ink):
    c = imagelib.Canvas(24, 24)
    # Two stacked video windows with a cross.
    c.frame(6, 3, 22, 14, 1.5, ink, 1.5)
    c.rect(2, 8, 17, 20, (38, 47, 61, 255), 1.5)
    c.frame(2, 8, 17, 20, 1.5, ink, 1.5)
    c.line(6.5, 11, 12.5, 17, 1.8, ink)
    c.line(12.5, 11, 6.5, 17, 1.8, ink)
    return c


def clear_alarm(ink):
    c = imagelib.Canvas(24, 24)
    # A bell with a check mark.
    c.poly([(5, 17), (7, 14), (7, 9), (9.5, 5.5), (14.5, 5.5), (17, 9), (17, 14), (19, 17)], ink)
    c.circle(12, 19, 2, ink)
    c.circle(12, 4.5, 1.4, ink)
    c.circle(18, 17, 5, (46, 160, 90, 255))
    c.polyline([(15.5, 17), (17.4, 19), (20.6, 15)], 1.6, (255, 255, 255, 255))
    return c


def pic_manage():
    c = imagelib.Canvas(16, 16)
    # A picture frame with a mountain and a sun.
    c.frame(1.5, 2.5, 14.5, 13.5, 1.3, LIGHT, 1)
    c.poly([(3, 12), (7, 7), (9.5, 10), (11, 8.5), (13, 12)], LIGHT)
    c.circle(11, 5.5, 1.4, (255, 196, 74, 255))
    return c


def main():
    button = os.path.join(HERE, 'button')
    mini = os.path.join(HERE, 'minibtn')
    for d in (button, mini):
        os.makedirs(d, exist_ok=True)
    for name, draw in (('add_area', add_area), ('sel', sel), ('close_all', close_all),
                       ('clear_alarm', clear_alarm)):
        draw(LIGHT).save(os.path.join(button, name + '_normal.png'))
        draw(ACCENT).save(os.path.join(button, name + '_active.png'))
    pic_manage().save(os.path.join(mini, 'pic_manage.png'))


if __name__ == '__main__':
    main()
