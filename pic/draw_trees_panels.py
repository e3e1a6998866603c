#!/usr/bin/env python3
"""Draws the device-tree panel images listed in trees_panels.qrc: the organisation
icon, the device icons by type and state, their notification variants and the cloud
mark of channels. Standard library only; run from any folder:

    python3 pic/draw_trees_panels.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from draw_common_texts import Canvas, DARK, OFFLINE, ONLINE, WHITE, write_png  # noqa: E402
from imagelib import hexc  # noqa: E402

ORANGE = hexc("#f5a623")
GREEN = hexc("#39c27a")
CLEAR = (0, 0, 0, 0)


# ---------------------------------------------------------------- device shapes (16 x 16)

def recorder(cv, c):
    # A flat box with two drive lights.
    cv.rect(1, 4.5, 15, 11.5, c, 1.2)
    cv.rect(2.8, 7.2, 9.5, 8.8, DARK)
    cv.circle(11.6, 8, 0.9, DARK)
    cv.circle(13.3, 8, 0.9, DARK)


def ip_camera(cv, c):
    cv.rect(1.5, 3.5, 11, 9.5, c, 1.5)
    cv.polygon([(11, 5), (14.5, 3.5), (14.5, 9.5), (11, 8)], c)
    cv.circle(5, 6.5, 1.3, DARK)
    cv.rect(5.3, 9.5, 7.2, 12.5, c)
    cv.rect(3, 12.5, 9.5, 14, c, 0.6)


def decoder(cv, c):
    # A screen fed by a box.
    cv.rect(1.5, 2, 14.5, 9.5, c, 1)
    cv.rect(3, 3.5, 13, 8, DARK)
    cv.polygon([(6.5, 4.5), (10, 5.75), (6.5, 7)], c)
    cv.rect(3, 11, 13, 14.5, c, 0.8)


def encoder(cv, c):
    cv.rect(1.5, 3, 14.5, 13, c, 1.2)
    cv.fill(lambda x, y: 3.5 <= x <= 12.5 and 7.2 <= y <= 8.8, DARK)
    cv.polygon([(9.5, 5), (12.8, 8), (9.5, 11)], DARK)


def server(cv, c):
    for y in (1.5, 6, 10.5):
        cv.rect(2, y, 14, y + 3.8, c, 0.8)
        cv.circle(11.8, y + 1.9, 0.8, DARK)


def alarm_host(cv, c):
    cv.rect(2, 1.5, 14, 14.5, c, 1.5)
    for row in range(3):
        for col in range(3):
            cv.circle(5 + col * 3, 5 + row * 3, 0.9, DARK)


def matrix(cv, c):
    # A wall of four screens.
    for x0, y0 in ((1, 2), (8.5, 2), (1, 8.5), (8.5, 8.5)):
        cv.rect(x0, y0, x0 + 6.5, y0 + 5.5, c, 0.6)
        cv.rect(x0 + 1, y0 + 1, x0 + 5.5, y0 + 4.5, DARK)


def unknown(cv, c):
    cv.rect(1.5, 1.5, 14.5, 14.5, c, 2)
    cv.ring(8, 6.3, 1.6, 3.1, DARK)
    cv.rect(4, 6.3, 8, 9, c)
    cv.rect(7.2, 8.6, 8.8, 10.6, DARK)
    cv.circle(8, 12.4, 0.95, DARK)


def cloud(cv, c):
    cv.circle(5.5, 9.5, 3.3, c)
    cv.circle(9.5, 7, 4.2, c)
    cv.circle(12.5, 10.2, 2.8, c)
    cv.rect(5.5, 9.5, 12.5, 13, c)


def badge(cv, colour):
    # A round mark at the top right: a notification waits.
    cv.circle(12.5, 3.5, 3.2, WHITE)
    cv.circle(12.5, 3.5, 2.4, colour)


def update_badge(cv):
    cv.circle(12.5, 3.5, 3.2, WHITE)
    cv.circle(12.5, 3.5, 2.4, GREEN)
    cv.polygon([(12.5, 1.6), (14.2, 3.6), (10.8, 3.6)], WHITE)
    cv.rect(12, 3.5, 13, 5.4, WHITE)


DEVICES = {
    "dev_nvr": recorder,
    "dev_ipc": ip_camera,
    "dev_dc": decoder,
    "dev_ec": encoder,
    "dev_vms": server,
    "dev_da": alarm_host,
    "dev_KVJ": matrix,
    "dev_unknown": unknown,
}


def icon(draw, colour, extra=None):
    cv = Canvas(16)
    draw(cv, colour)
    if extra:
        extra(cv)
    return cv.pixels()


def org_icon():
    # 16 x 16: three linked boxes, a small organisation chart.
    cv = Canvas(16)
    cv.rect(5, 1.5, 11, 5.5, ORANGE, 0.8)
    cv.rect(7.4, 5.5, 8.6, 8.3, ORANGE)
    cv.rect(3.4, 7.6, 12.6, 8.8, ORANGE)
    cv.rect(2.8, 7.6, 4, 10.5, ORANGE)
    cv.rect(12, 7.6, 13.2, 10.5, ORANGE)
    cv.rect(0.5, 10.5, 6.5, 14.5, ORANGE, 0.8)
    cv.rect(9.5, 10.5, 15.5, 14.5, ORANGE, 0.8)
    return cv.pixels()


def cloud_sign():
    # 16 x 16 mark drawn over a channel icon: a small white-edged cloud at the bottom right.
    cv = Canvas(16)
    cv.circle(10.5, 12.4, 2.9, WHITE)
    cv.circle(13.2, 11.2, 3.2, WHITE)
    cv.rect(10.5, 12.4, 15.6, 15.6, WHITE, 1.0)
    cv.circle(10.5, 12.4, 2.0, ONLINE)
    cv.circle(13.2, 11.3, 2.3, ONLINE)
    cv.rect(10.5, 12.4, 14.8, 14.8, ONLINE, 0.6)
    return cv.pixels()


def main():
    out = lambda *parts: os.path.join(HERE, *parts)  # noqa: E731
    for name, draw in DEVICES.items():
        write_png(out("tree_node", name + ".png"), icon(draw, ONLINE))
        write_png(out("tree_node", name + "_offline.png"), icon(draw, OFFLINE))
    write_png(out("tree_node", "cloud_dev.png"), icon(cloud, ONLINE))
    write_png(out("halvern", "tree_node", "cloud_dev_off.png"), icon(cloud, OFFLINE))
    write_png(out("halvern", "tree_node", "cloud_dev_update.png"), icon(cloud, ONLINE, update_badge))
    write_png(out("halvern", "tree_node", "refresh_dev_notify.png"),
              icon(recorder, ONLINE, lambda cv: badge(cv, ORANGE)))
    write_png(out("widget", "org_normal.png"), org_icon())
    write_png(out("status", "cloud_sign.png"), cloud_sign())


if __name__ == "__main__":
    main()
