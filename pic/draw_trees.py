#!/usr/bin/env python3
"""Draws the tree row images listed in trees.qrc: fold marks, folder icons and
check boxes. Standard library only; run from any folder:

    python3 pic/draw_trees.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from imagelib import in_polygon, png_encode, write_file  # noqa: E402
SS = 4  # supersampling factor


class Canvas:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = [[(0, 0, 0, 0)] * (w * SS) for _ in range(h * SS)]

    def fill(self, inside, c):
        for y in range(self.h * SS):
            fy = (y + 0.5) / SS
            row = self.px[y]
            for x in range(self.w * SS):
                if inside((x + 0.5) / SS, fy):
                    row[x] = c

    def rect(self, x0, y0, x1, y1, c):
        self.fill(lambda x, y: x0 <= x <= x1 and y0 <= y <= y1, c)

    def frame(self, x0, y0, x1, y1, t, c):
        self.fill(lambda x, y: x0 <= x <= x1 and y0 <= y <= y1
                  and not (x0 + t < x < x1 - t and y0 + t < y < y1 - t), c)

    def polygon(self, pts, c):
        self.fill(lambda x, y: in_polygon(pts, x, y), c)

    def line(self, x0, y0, x1, y1, t, c):
        dx, dy = x1 - x0, y1 - y0
        n2 = dx * dx + dy * dy

        def inside(x, y):
            k = max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / n2))
            px, py = x0 + k * dx - x, y0 + k * dy - y
            return px * px + py * py <= (t / 2) ** 2

        self.fill(inside, c)

    def png(self):
        raw = bytearray()
        for y in range(self.h):
            raw.append(0)
            for x in range(self.w):
                acc = [0, 0, 0, 0]
                for sy in range(SS):
                    for sx in range(SS):
                        r, g, b, a = self.px[y * SS + sy][x * SS + sx]
                        acc[0] += r * a
                        acc[1] += g * a
                        acc[2] += b * a
                        acc[3] += a
                a = acc[3]
                if a:
                    raw += bytes((acc[0] // a, acc[1] // a, acc[2] // a, a // (SS * SS)))
                else:
                    raw += bytes(4)
        return png_encode(self.w, self.h, raw)


def save(canvas, rel):
    write_file(os.path.join(HERE, rel), canvas.png(), make_dirs=True)


GREY = (0xb4, 0xbe, 0xcc, 255)
WHITE = (0xff, 0xff, 0xff, 255)
BLUE = (0x33, 0x9c, 0xff, 255)
FOLDER = (0xf0, 0xb9, 0x4b, 255)
FOLDER_DARK = (0xc8, 0x8c, 0x2a, 255)


def fold_marks():
    # 18 x 28: a small triangle centred in the row, right for collapsed, down for expanded.
    c = Canvas(18, 28)
    c.polygon([(7, 9.5), (12, 14), (7, 18.5)], GREY)
    save(c, "tree/tree_fold_node.png")
    c = Canvas(18, 28)
    c.polygon([(4.5, 11.5), (13.5, 11.5), (9, 16.5)], GREY)
    save(c, "tree/tree_unfold_node.png")


def folders():
    c = Canvas(24, 24)
    c.polygon([(3, 6), (9, 6), (11, 8), (21, 8), (21, 19), (3, 19)], FOLDER_DARK)
    c.rect(3, 10, 21, 19, FOLDER)
    save(c, "widget/folder_unexpand.png")
    c = Canvas(24, 24)
    c.polygon([(3, 6), (9, 6), (11, 8), (19, 8), (19, 11), (3, 11)], FOLDER_DARK)
    c.rect(3, 8, 4.5, 19, FOLDER_DARK)
    c.polygon([(6, 11), (23, 11), (20, 19), (3, 19)], FOLDER)
    save(c, "widget/folder_expand.png")


def check_boxes():
    c = Canvas(16, 16)
    c.frame(1, 1, 15, 15, 1.2, GREY)
    save(c, "widget/checkbox_unchecked_normal.png")
    c = Canvas(16, 16)
    c.rect(1, 1, 15, 15, BLUE)
    c.line(4, 8.2, 7, 11.2, 1.8, WHITE)
    c.line(7, 11.2, 12.2, 5, 1.8, WHITE)
    save(c, "widget/checkbox_checked_normal.png")
    c = Canvas(16, 16)
    c.frame(1, 1, 15, 15, 1.2, GREY)
    c.rect(4, 4, 12, 12, BLUE)
    save(c, "widget/checkbox_partial_normal.png")


if __name__ == "__main__":
    fold_marks()
    folders()
    check_boxes()
