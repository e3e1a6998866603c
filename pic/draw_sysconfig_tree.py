#!/usr/bin/env python3
"""Draws the fold marks of the client configuration dialog's tree (24 x 24): a chevron
pointing down for an unfolded heading, pointing right for a folded one. Standard
library only; run from any folder:

    python3 pic/draw_sysconfig_tree.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import imagelib  # noqa: E402

LIGHT = (214, 222, 235, 255)


def chevron(unfolded):
    c = imagelib.Canvas(24, 24)
    if unfolded:
        c.polyline([(7.5, 10), (12, 14.5), (16.5, 10)], 1.8, LIGHT)
    else:
        c.polyline([(10, 7.5), (14.5, 12), (10, 16.5)], 1.8, LIGHT)
    return c


def main():
    tree = os.path.join(HERE, 'tree')
    os.makedirs(tree, exist_ok=True)
    chevron(True).save(os.path.join(tree, 'tree_unfold_normal.png'))
    chevron(False).save(os.path.join(tree, 'tree_fold_normal.png'))


if __name__ == '__main__':
    main()
