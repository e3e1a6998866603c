#!/usr/bin/env python3
"""Draws the playback images listed in playback_controls.qrc: the mark of a channel
that a playback pane shows (24 x 24), and the buttons of the playback control bar
(24 x 24, the sensitivity steps 16 x 16) at rest, under the pointer and disabled, plus
the second look of the two-state buttons. The bar's files live in pic/playback_bar/.
Standard library only; run from any folder:

    python3 pic/draw_playback_controls.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from imagelib import Canvas, hexc  # noqa: E402

BLUE = hexc("#3d8fe0")
DARK = hexc("#1a1d23")
WHITE = hexc("#ffffff")

# Button states: at rest, under the pointer, disabled.
STATES = (("normal", hexc("#c8d2e0")), ("hover", hexc("#339cff")), ("disabled", hexc("#5a6270")))


def res_bind():
    # 24 x 24: a blue disc holding a small white pane with a play triangle, in the
    # lower right quarter so that it sits over the corner of the node icon.
    cv = Canvas(24, 24)
    cv.circle(17, 17, 6.5, DARK)
    cv.circle(17, 17, 5.5, BLUE)
    cv.frame(13.4, 14.0, 20.6, 20.0, 1.0, WHITE, 0.8)
    cv.poly([(16.0, 15.6), (16.0, 18.4), (18.4, 17.0)], WHITE)
    return cv


def layout(c):
    # Four panes.
    cv = Canvas(24, 24)
    for x, y in ((4, 5), (12.8, 5), (4, 12.8), (12.8, 12.8)):
        cv.frame(x, y, x + 7.2, y + 6.2, 1.5, c, 1)
    return cv


def close_all(c):
    # A pane crossed out.
    cv = Canvas(24, 24)
    cv.frame(3.5, 5, 20.5, 19, 1.5, c, 1.5)
    cv.line(8.5, 8.5, 15.5, 15.5, 1.8, c)
    cv.line(15.5, 8.5, 8.5, 15.5, 1.8, c)
    return cv


def snap_all(c):
    # A camera: body with a lens and a flash bump.
    cv = Canvas(24, 24)
    cv.frame(3, 7.5, 21, 19, 1.5, c, 2)
    cv.rect(8, 5, 14, 8, c, 1)
    cv.circle(12, 13.2, 3.8, c, ring=1.5)
    cv.rect(16.5, 9.5, 18.5, 11, c)
    return cv


def lock(c, closed):
    # A padlock, shut or with its shackle lifted.
    cv = Canvas(24, 24)
    cv.rect(5, 11, 19, 20.5, c, 1.5)
    if closed:
        cv.frame(7.8, 3.5, 16.2, 14, 1.7, c, 4)
    else:
        cv.frame(7.8, 1.5, 16.2, 12, 1.7, c, 4)
        cv.clear(lambda x, y: 14 <= x <= 17 and 7 <= y <= 11, (14, 7, 17, 11))
    cv.clear(lambda x, y: 11 <= x <= 13 and 14 <= y <= 18, (11, 14, 13, 18))
    return cv


def tag(c, custom):
    # A label with its hole; the custom one carries a pen stroke.
    cv = Canvas(24, 24)
    cv.poly([(3, 6), (13, 6), (19, 12), (13, 18), (3, 18)], c)
    cv.clear(lambda x, y: (x - 6.5) ** 2 + (y - 12) ** 2 <= 2.3, (4, 9, 9, 15))
    if custom:
        cv.line(15, 20.5, 21, 14.5, 2.2, c)
    return cv


def smart_edit(c, drawing):
    # A dashed area with a pen; while drawing the area is filled.
    cv = Canvas(24, 24)
    if drawing:
        cv.rect(3, 4, 17, 16, hexc("#339cff", 110), 1)
    for x in range(3, 17, 4):
        cv.rect(x, 4, x + 2.2, 5.3, c)
        cv.rect(x, 14.7, x + 2.2, 16, c)
    for y in range(4, 16, 4):
        cv.rect(3, y, 4.3, y + 2.2, c)
        cv.rect(15.7, y, 17, y + 2.2, c)
    cv.line(12, 20, 20.5, 11.5, 2.6, c)
    cv.poly([(10, 22), (10.8, 18.8), (13.2, 21.2)], c)
    return cv


def smart_all(c):
    # The whole pane filled as one area.
    cv = Canvas(24, 24)
    cv.frame(3, 4.5, 21, 19.5, 1.5, c, 1)
    cv.rect(6, 7.5, 18, 16.5, c)
    return cv


def smart_clear(c):
    # An eraser over a base line.
    cv = Canvas(24, 24)
    cv.poly([(13, 3.5), (20.5, 11), (12, 19.5), (4.5, 12)], c)
    cv.clear(lambda x, y: x + y > 23.5 and x - y < 9.5 and y - x < 9.5 and x + y < 31.5,
             (4, 4, 20, 20))
    cv.polyline([(13, 3.5), (20.5, 11), (12, 19.5), (4.5, 12), (13, 3.5)], 1.5, c)
    cv.rect(12, 19.8, 21, 21.2, c)
    return cv


def sen_step(c, plus):
    # 16 x 16: a minus or a plus in a ring.
    cv = Canvas(16, 16)
    cv.circle(8, 8, 7, c, ring=1.3)
    cv.rect(4.5, 7.3, 11.5, 8.7, c)
    if plus:
        cv.rect(7.3, 4.5, 8.7, 11.5, c)
    return cv


def smart_search(c):
    # A magnifier.
    cv = Canvas(24, 24)
    cv.circle(10, 10, 6.5, c, ring=1.8)
    cv.line(14.8, 14.8, 20, 20, 2.6, c)
    return cv


def sync(c, linked):
    # Linked: two panes playing in step; otherwise one pane playing on its own.
    cv = Canvas(24, 24)
    if linked:
        cv.frame(2, 4, 12, 12, 1.4, c, 1)
        cv.frame(12, 12, 22, 20, 1.4, c, 1)
        cv.poly([(5.8, 6.2), (5.8, 9.8), (8.8, 8)], c)
        cv.poly([(15.8, 14.2), (15.8, 17.8), (18.8, 16)], c)
        cv.line(8, 14, 8, 17, 1.4, c)
        cv.line(8, 17, 10, 17, 1.4, c)
        cv.line(16, 7, 16, 10, 1.4, c)
        cv.line(14, 7, 16, 7, 1.4, c)
    else:
        cv.frame(3.5, 5, 20.5, 19, 1.5, c, 1.5)
        cv.poly([(10, 8.5), (10, 15.5), (15.5, 12)], c)
    return cv


def step(c, forward):
    # A triangle against a bar.
    cv = Canvas(24, 24)
    if forward:
        cv.poly([(6, 5.5), (6, 18.5), (15.5, 12)], c)
        cv.rect(16, 5.5, 18.5, 18.5, c, 0.6)
    else:
        cv.poly([(18, 5.5), (18, 18.5), (8.5, 12)], c)
        cv.rect(5.5, 5.5, 8, 18.5, c, 0.6)
    return cv


def play(c):
    cv = Canvas(24, 24)
    cv.poly([(7, 4), (7, 20), (19.5, 12)], c)
    return cv


def pause(c):
    cv = Canvas(24, 24)
    cv.rect(6, 4.5, 10, 19.5, c, 1)
    cv.rect(14, 4.5, 18, 19.5, c, 1)
    return cv


def stop(c):
    cv = Canvas(24, 24)
    cv.rect(6, 6, 18, 18, c, 1.5)
    return cv


def download(c):
    # An arrow down into a tray.
    cv = Canvas(24, 24)
    cv.rect(10.8, 3, 13.2, 12, c)
    cv.poly([(6.5, 10.5), (17.5, 10.5), (12, 16.5)], c)
    cv.polyline([(4, 15), (4, 20), (20, 20), (20, 15)], 1.8, c)
    return cv


def full_screen(c, leave):
    # Four corners pointing out, or pointing in to leave full screen.
    cv = Canvas(24, 24)
    for sx, sy in ((1, 1), (-1, 1), (1, -1), (-1, -1)):
        cx, cy = 12 - sx * 8, 12 - sy * 7
        if leave:
            ax, ay = cx + sx * 4.5, cy + sy * 4.5
            cv.polyline([(ax - sx * 4.5, ay), (ax, ay), (ax, ay - sy * 4.5)], 1.8, c)
        else:
            cv.polyline([(cx + sx * 5, cy), (cx, cy), (cx, cy + sy * 5)], 1.8, c)
    return cv


# File name -> drawing, each saved in every state as <name>_<state>.png.
BAR = (
    ("layout", layout),
    ("close_all", close_all),
    ("snap_all", snap_all),
    ("lock_open", lambda c: lock(c, False)),
    ("lock_on", lambda c: lock(c, True)),
    ("tag", lambda c: tag(c, False)),
    ("tag_custom", lambda c: tag(c, True)),
    ("area_draw", lambda c: smart_edit(c, False)),
    ("area_drawing", lambda c: smart_edit(c, True)),
    ("area_all", smart_all),
    ("area_clear", smart_clear),
    ("sen_minus", lambda c: sen_step(c, False)),
    ("sen_plus", lambda c: sen_step(c, True)),
    ("smart_search", smart_search),
    ("sync_on", lambda c: sync(c, True)),
    ("sync_off", lambda c: sync(c, False)),
    ("step_back", lambda c: step(c, False)),
    ("step_forward", lambda c: step(c, True)),
    ("play", play),
    ("pause", pause),
    ("stop", stop),
    ("download", download),
    ("full_screen", lambda c: full_screen(c, False)),
    ("exit_full_screen", lambda c: full_screen(c, True)),
)


def main():
    res_bind().save(os.path.join(HERE, "status", "res_bind.png"))
    out = os.path.join(HERE, "playback_bar")
    for name, draw in BAR:
        for state, colour in STATES:
            draw(colour).save(os.path.join(out, "%s_%s.png" % (name, state)))


if __name__ == "__main__":
    main()
