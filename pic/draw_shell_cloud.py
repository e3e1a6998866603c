#!/usr/bin/env python3
"""Draws the cloud-device list's images listed in shell_cloud.qrc: the online and
offline device icons of its rows, the network check button in its usable and its
disabled state, and the list's refresh button in its normal and hover colour.
Standard library only; run from any folder:

    python3 pic/draw_shell_cloud.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from imagelib import Canvas, hexc  # noqa: E402

ONLINE = hexc("#3fa9f5")
OFFLINE = hexc("#6b7380")
LIGHT_ON = hexc("#5fd35f")
LIGHT_OFF = hexc("#3a3f47")
BODY_DARK = hexc("#1a1d23")
PROBE = hexc("#d8dde4")
PROBE_OFF = hexc("#5c6470")
REFRESH = hexc("#9aa3b0")
REFRESH_HOVER = hexc("#3fa9f5")


def vms(body, light):
    # 30 x 19: a recorder seen from the front, with a cloud above its right end and a
    # status light.
    cv = Canvas(30, 19)
    cv.rect(2, 8, 24, 17, body, 1.5)
    cv.rect(4, 12, 15, 13.6, BODY_DARK, 0.6)
    cv.circle(20, 12.8, 1.6, light)
    # the cloud
    cv.circle(22, 6, 3.2, body)
    cv.circle(26, 6.8, 2.6, body)
    cv.circle(18.8, 7.2, 2.2, body)
    cv.rect(18.8, 6.8, 26.5, 9.4, body, 1.0)
    return cv


def probe(c):
    # 16 x 16: a globe with a magnifying glass.
    cv = Canvas(16, 16)
    cv.circle(6.5, 6.5, 5.5, c, ring=1.3)
    cv.line(1.5, 6.5, 11.5, 6.5, 1.0, c)
    cv.line(6.5, 1.5, 6.5, 11.5, 1.0, c)
    cv.line(10.5, 10.5, 14.5, 14.5, 2.2, c)
    return cv


def refresh(c):
    # 16 x 16: a circular arrow.
    cv = Canvas(16, 16)
    cv.circle(8, 8, 6, c, ring=1.8)
    cv.clear(lambda x, y: x > 8 and y < 8 and (x - 8) > (8 - y) * 0.3, (8, 0, 16, 8))
    cv.poly([(10.5, 0.8), (15.5, 4.8), (9.8, 6.8)], c)
    return cv


def main():
    vms(ONLINE, LIGHT_ON).save(os.path.join(HERE, "tree_node", "vms_online.png"))
    vms(OFFLINE, LIGHT_OFF).save(os.path.join(HERE, "tree_node", "vms_offline.png"))
    probe(PROBE).save(os.path.join(HERE, "button", "probe_enable.png"))
    probe(PROBE_OFF).save(os.path.join(HERE, "button", "probe_disable.png"))
    refresh(REFRESH).save(os.path.join(HERE, "button", "refresh_normal.png"))
    refresh(REFRESH_HOVER).save(os.path.join(HERE, "button", "refresh_hover.png"))


if __name__ == "__main__":
    main()
