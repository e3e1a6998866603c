#!/usr/bin/env python3
"""Draws the program icon (custom/Vexsui.ico, installed beside the program) and the
splash picture (custom/splash-screen.png, compiled in)."""
import os, sys, math
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from imagelib import png, ico
out = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
import os
os.makedirs(out + '/custom', exist_ok=True)
# Program icon: a camera lens in a rounded square.
def icon(x, y, n=64):
    cx = cy = (n - 1) / 2
    d = math.hypot(x - cx, y - cy)
    if d < n * 0.18: return (20, 30, 45, 255)
    if d < n * 0.30: return (60, 150, 230, 255)
    if d < n * 0.36: return (230, 240, 250, 255)
    r = n * 0.12
    inside = (r <= x <= n - 1 - r or r <= y <= n - 1 - r) or min(math.hypot(x - a, y - b) for a in (r, n - 1 - r) for b in (r, n - 1 - r)) <= r
    return (35, 100, 170, 255) if inside else (0, 0, 0, 0)
data = png(64, 64, icon)
open(out + '/custom/Vexsui.ico', 'wb').write(ico(data, 64, 64))
# Splash: the mark and the name on a dark panel (shared with the style pictures).
from draw_style import splash  # noqa: E402
open(out + '/custom/splash-screen.png', 'wb').write(splash().png())
