#!/usr/bin/env python3
"""Draws the device page's pictures: the group list's Add, Edit and Delete buttons
(24 x 24, normal, active and disabled) and the device-kind icons of the device list (encoding
device, decoder, network keyboard; 24 x 24). Standard library only; run from any folder:

    python3 pic/draw_dev_groups.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import imagelib  # noqa: E402

NORMAL = (186, 196, 212, 255)
ACTIVE = (64, 160, 255, 255)
DISABLED = (88, 96, 110, 255)
KIND = (120, 180, 255, 255)
DARK = (30, 36, 46, 255)


def add(c, col):
    c.rect(4, 4, 20, 20, col, r=3)
    c.line(12, 7.5, 12, 16.5, 2.2, DARK)
    c.line(7.5, 12, 16.5, 12, 2.2, DARK)


def edit(c, col):
    c.poly([(5, 16), (15, 6), (18, 9), (8, 19), (4.5, 19.5)], col)
    c.line(12, 20.5, 20, 20.5, 1.4, col)


def delete(c, col):
    c.rect(6, 8, 18, 20.5, col, r=1.5)
    c.line(4.5, 6, 19.5, 6, 1.8, col)
    c.line(10, 3.8, 14, 3.8, 1.8, col)
    for x in (9.5, 12, 14.5):
        c.line(x, 10.5, x, 18, 1.1, DARK)


def encoder(c, col):
    # a camera body on a stand
    c.rect(3, 6, 17, 14, col, r=2)
    c.poly([(17, 8), (21.5, 6), (21.5, 14), (17, 12)], col)
    c.circle(8, 10, 2, DARK)
    c.line(10, 14, 10, 19, 2, col)
    c.line(6, 19.5, 14, 19.5, 2, col)


def decoder(c, col):
    # a box with an output screen
    c.rect(3, 4, 21, 15, col, r=1.5)
    c.rect(5, 6, 19, 13, DARK)
    c.poly([(9.5, 7.5), (14.5, 9.5), (9.5, 11.5)], col)
    c.rect(4, 17, 20, 20.5, col, r=1)
    c.circle(17.5, 18.8, 0.9, DARK)


def keyboard(c, col):
    c.rect(2, 7, 22, 18, col, r=2)
    for y in (9.5, 12.5):
        for x in range(4, 20, 3):
            c.rect(x, y, x + 2, y + 2, DARK)
    c.rect(7, 15.3, 17, 16.8, DARK)
    c.line(12, 7, 12, 4, 1.4, col)


def icon(draw, col):
    c = imagelib.Canvas(24, 24)
    draw(c, col)
    return c


def main():
    group = os.path.join(HERE, 'dev_groups')
    tree_node = os.path.join(HERE, 'tree_node')
    for d in (group, tree_node):
        os.makedirs(d, exist_ok=True)
    for name, draw in (('add', add), ('edit', edit), ('del', delete)):
        icon(draw, NORMAL).save(os.path.join(group, 'group_%s_normal.png' % name))
        icon(draw, ACTIVE).save(os.path.join(group, 'group_%s_active.png' % name))
        icon(draw, DISABLED).save(os.path.join(group, 'group_%s_disabled.png' % name))
    for name, draw in (('encode_device', encoder), ('decoder', decoder), ('keyboard', keyboard)):
        icon(draw, KIND).save(os.path.join(tree_node, name + '.png'))


if __name__ == '__main__':
    main()
