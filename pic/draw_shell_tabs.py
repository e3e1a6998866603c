# Draws the tab strips and the home-page module icons as PNG files (stdlib only).
import math, os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import imagelib
from imagelib import hexc

class Canvas(imagelib.Canvas):
    """imagelib's canvas with a background colour and shapes over the whole picture by default."""
    def __init__(self, w, h, bg=(0, 0, 0, 0)):
        super().__init__(w, h)
        self.px = [bg] * (w * h)
    def shape(self, inside, c, box=None):
        super().shape(inside, c, box or (0, 0, self.w, self.h))

root = sys.argv[1]

# ---- tab strips ----
tab = os.path.join(root, 'tab')
os.makedirs(tab, exist_ok=True)
STATE = {'null': None, 'hover': hexc('#5a7091'), 'sel': hexc('#2568cc'), 'unsel': hexc('#31425b')}
H = 27
def seam(left, right):
    c = Canvas(20, H)
    lc, rc = STATE[left], STATE[right]
    # The seam slants like a trapezoid tab edge: the right tab's side leans left at the top.
    edge = lambda y: 14 - 8 * (y / H)
    if lc:
        c.shape(lambda x, y: x < edge(y), lc)
    if rc:
        c.shape(lambda x, y: x >= edge(y), rc)
    # A thin light line along the seam when two tabs meet.
    if lc and rc:
        c.line(14, H, 6, 0, 1.0, (255, 255, 255, 40))
    return c
for l, r in [('null', 'hover'), ('null', 'sel'), ('null', 'unsel'), ('hover', 'null'), ('hover', 'sel'),
             ('hover', 'unsel'), ('sel', 'null'), ('sel', 'hover'), ('sel', 'unsel'), ('unsel', 'null'),
             ('unsel', 'hover'), ('unsel', 'sel'), ('unsel', 'unsel')]:
    seam(l, r).save(os.path.join(tab, 'maintab_%s_%s.png' % (l, r)))
for name in ('hover', 'sel', 'unsel'):
    c = Canvas(4, H)
    c.rect(0, 0, 4, H, STATE[name])
    c.save(os.path.join(tab, 'maintab_mid_%s.png' % name))
for name, col, bg in (('sel', '#ffffff', None), ('unsel', '#b9c3d2', None), ('hover', '#ffffff', '#d9534f')):
    c = Canvas(13, 13)
    if bg:
        c.circle(6.5, 6.5, 6.5, hexc(bg))
    c.line(3.5, 3.5, 9.5, 9.5, 1.6, hexc(col))
    c.line(9.5, 3.5, 3.5, 9.5, 1.6, hexc(col))
    c.save(os.path.join(tab, 'maintab_close_%s.png' % name))

# ---- module icons, 80 x 80 ----
cp = os.path.join(root, 'control_panel')
os.makedirs(cp, exist_ok=True)
W = hexc('#ffffff')
A = hexc('#4cafff')
def base(col):
    c = Canvas(80, 80)
    c.rect(4, 4, 76, 76, hexc(col), r=16)
    return c
def live():
    c = base('#2f80d1')
    c.rect(16, 28, 52, 54, W, r=5)
    c.poly([(52, 36), (66, 28), (66, 54), (52, 46)], W)
    c.circle(26, 36, 3, hexc('#2f80d1'))
    return c
def playback():
    c = base('#3a9d6b')
    c.circle(40, 40, 24, W, ring=4)
    c.poly([(33, 28), (55, 40), (33, 52)], W)
    return c
def emap():
    c = base('#c0803a')
    c.poly([(14, 24), (30, 18), (50, 24), (66, 18), (66, 58), (50, 64), (30, 58), (14, 64)], hexc('#ffffff', 90))
    c.circle(40, 34, 11, W)
    c.poly([(31, 39), (49, 39), (40, 56)], W)
    c.circle(40, 34, 4, hexc('#c0803a'))
    return c
def wall():
    c = base('#5660c8')
    for i in range(3):
        for j in range(3):
            c.rect(15 + j * 17, 17 + i * 15, 29 + j * 17, 29 + i * 15, W, r=2)
    return c
def view():
    c = base('#2b9aa8')
    c.rect(15, 19, 38, 38, W, r=3); c.rect(42, 19, 65, 38, W, r=3)
    c.rect(15, 42, 38, 61, W, r=3); c.rect(42, 42, 65, 61, hexc('#ffffff', 120), r=3)
    return c
def bell(c, cx, cy, s):
    c.poly([(cx - 14 * s, cy + 10 * s), (cx - 10 * s, cy - 8 * s), (cx, cy - 16 * s), (cx + 10 * s, cy - 8 * s),
            (cx + 14 * s, cy + 10 * s)], W)
    c.rect(cx - 17 * s, cy + 8 * s, cx + 17 * s, cy + 13 * s, W, r=2)
    c.circle(cx, cy + 17 * s, 4 * s, W)
def gear(c, cx, cy, r, col, hole):
    for k in range(8):
        a = k * math.pi / 4
        c.line(cx + math.cos(a) * r * 0.5, cy + math.sin(a) * r * 0.5, cx + math.cos(a) * r, cy + math.sin(a) * r,
               r * 0.45, col)
    c.circle(cx, cy, r * 0.78, col)
    c.circle(cx, cy, r * 0.33, hole)
def alarmcfg():
    c = base('#c8553a')
    bell(c, 34, 38, 1.0)
    gear(c, 55, 55, 12, W, hexc('#c8553a'))
    return c
def alarmrcd():
    c = base('#b8413f')
    bell(c, 40, 36, 1.1)
    return c
def syscfg():
    c = base('#6d7a8c')
    gear(c, 40, 40, 24, W, hexc('#6d7a8c'))
    return c
def patrol():
    c = base('#3d8f8f')
    c.circle(40, 40, 22, W, ring=5)
    c.rect(12, 34, 68, 46, hexc('#3d8f8f'))
    c.poly([(56, 30), (70, 30), (63, 42)], W)
    c.poly([(10, 50), (24, 50), (17, 38)], W)
    return c
def intercom():
    c = base('#7b57c2')
    c.rect(32, 14, 48, 46, W, r=8)
    c.frame(24, 30, 56, 54, 4, W, r=14)
    c.rect(24, 24, 56, 40, hexc('#7b57c2'))
    c.rect(32, 14, 48, 46, W, r=8)
    c.rect(38, 54, 42, 64, W)
    c.rect(30, 62, 50, 66, W, r=2)
    return c
def person(c, cx, cy, s, col):
    c.circle(cx, cy - 12 * s, 8 * s, col)
    c.rect(cx - 13 * s, cy, cx + 13 * s, cy + 22 * s, col, r=10 * s)
def people_counting():
    c = base('#3f86c9')
    person(c, 30, 38, 0.9, W)
    person(c, 52, 38, 0.9, hexc('#ffffff', 150))
    c.line(60, 18, 70, 18, 3, W); c.line(65, 13, 65, 23, 3, W)
    return c
def device():
    c = base('#4b6b8f')
    c.rect(14, 26, 66, 40, W, r=3)
    c.rect(14, 44, 66, 58, W, r=3)
    for y in (33, 51):
        c.circle(22, y, 2.5, hexc('#3bd16f'))
        c.rect(44, y - 1.5, 60, y + 1.5, hexc('#4b6b8f'))
    return c
def user():
    c = base('#4a8a52')
    person(c, 40, 42, 1.3, W)
    return c
def recplan():
    c = base('#9a5bb0')
    c.rect(14, 20, 66, 64, W, r=5)
    c.rect(14, 20, 66, 30, hexc('#e9d8f0'), r=5)
    c.rect(24, 14, 28, 24, W); c.rect(52, 14, 56, 24, W)
    for i in range(3):
        for j in range(4):
            c.rect(19 + j * 12, 35 + i * 9, 26 + j * 12, 40 + i * 9, hexc('#9a5bb0'))
    return c
def oplog():
    c = base('#7c8a3c')
    c.poly([(20, 12), (50, 12), (62, 24), (62, 68), (20, 68)], W)
    c.poly([(50, 12), (50, 24), (62, 24)], hexc('#d9dfbf'))
    for y in (32, 41, 50, 59):
        c.rect(27, y, 55, y + 3, hexc('#7c8a3c'))
    return c
for name, fn in (('live', live), ('playback', playback), ('map', emap), ('wall', wall), ('view', view),
                 ('alarmcfg', alarmcfg), ('alarmrcd', alarmrcd), ('syscfg', syscfg), ('patrol', patrol),
                 ('intercom', intercom), ('people_counting', people_counting), ('device', device),
                 ('user', user), ('recplan', recplan), ('log', oplog)):
    fn().save(os.path.join(cp, name + '.png'))
