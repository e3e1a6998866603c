#!/usr/bin/env python3
"""Draws the audio page's pictures: the control bar's loudspeaker and microphone
switches ("Speaker1", "Mic1": on, off and disabled), the talk button ("MicOn": running
and idle) and the broadcast button ("SpeakerOn": running and idle), 32 x 32 each; the
tree's talk mark (16 x 16) and the recorder picture of the two-way audio screen
(160 x 120). Standard library only; run from any folder:

    python3 pic/draw_audio_controls.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import imagelib  # noqa: E402

LIGHT = (214, 222, 235, 255)
GREY = (110, 118, 130, 255)
GREEN = (70, 190, 100, 255)
RED = (226, 70, 60, 255)
BLUE = (60, 140, 230, 255)


def speaker(c, col, ox=0.0, oy=0.0, s=1.0):
    def p(x, y):
        return (ox + x * s, oy + y * s)
    c.poly([p(7, 12), p(12, 12), p(18, 6), p(18, 26), p(12, 20), p(7, 20)], col)


def waves(c, col):
    c.circle(18, 16, 8, col, ring=1.8)
    c.circle(18, 16, 12, col, ring=1.8)
    # only the right halves stay
    c.clear(lambda x, y: x < 19.5, (5, 3, 19.5, 29))
    speaker(c, col)


def mic(c, col):
    c.rect(12.5, 5, 19.5, 19, col, r=3.5)
    c.circle(16, 16, 7.5, col, ring=1.8)
    c.clear(lambda x, y: y < 16 and (x < 12.2 or x > 19.8), (7, 8, 25, 16))
    c.rect(12.5, 5, 19.5, 19, col, r=3.5)
    c.line(16, 23.5, 16, 27, 1.8, col)
    c.line(12, 27, 20, 27, 1.8, col)


def cross(c):
    c.line(7, 7, 25, 25, 2.4, RED)


def speaker_switch(state):
    c = imagelib.Canvas(32, 32)
    col = GREY if state == 'disabled' else LIGHT
    waves(c, col)
    if state != 'on':
        c.clear(lambda x, y: x > 19.5, (19.5, 3, 31, 29))
        cross(c) if state == 'off' else c.line(7, 7, 25, 25, 2.4, GREY)
    return c


def mic_switch(state):
    c = imagelib.Canvas(32, 32)
    mic(c, GREY if state == 'disabled' else LIGHT)
    if state == 'off':
        cross(c)
    elif state == 'disabled':
        c.line(7, 7, 25, 25, 2.4, GREY)
    return c


def round_button(fill, draw):
    c = imagelib.Canvas(32, 32)
    c.circle(16, 16, 15, fill)
    draw(c)
    return c


def talk_button(running):
    # Running: a red button that stops the talk; idle: a grey headset-like microphone.
    def draw(c):
        mic(c, (255, 255, 255, 255))
    return round_button(RED if running else GREY, draw)


def broadcast_button(running):
    def draw(c):
        speaker(c, (255, 255, 255, 255), ox=1, oy=0)
        if running:
            c.rect(21, 11, 26, 21, (255, 255, 255, 255), r=1)
        else:
            c.circle(21.5, 16, 5.5, (255, 255, 255, 255), ring=1.6)
            c.clear(lambda x, y: x < 21.5, (15, 10, 21.5, 22))
            speaker(c, (255, 255, 255, 255), ox=1, oy=0)
    return round_button(RED if running else BLUE, draw)


def talk_mark():
    c = imagelib.Canvas(16, 16)
    c.circle(8, 8, 7.5, GREEN)
    c.rect(6, 3, 10, 9.5, (255, 255, 255, 255), r=2)
    c.circle(8, 8, 4, (255, 255, 255, 255), ring=1.2)
    c.clear(lambda x, y: y < 8 and (x < 5.8 or x > 10.2), (3, 3, 13, 8))
    c.rect(6, 3, 10, 9.5, (255, 255, 255, 255), r=2)
    c.line(8, 12, 8, 13.5, 1.2, (255, 255, 255, 255))
    return c


def recorder():
    c = imagelib.Canvas(160, 120)
    c.rect(10, 40, 150, 84, (58, 66, 80, 255), r=6)
    c.frame(10, 40, 150, 84, 2, (120, 132, 150, 255), r=6)
    for i in range(4):
        c.rect(22 + i * 18, 56, 34 + i * 18, 68, (36, 42, 52, 255), r=2)
    c.circle(128, 62, 5, GREEN)
    c.rect(100, 58, 118, 66, (36, 42, 52, 255), r=2)
    c.rect(24, 84, 36, 90, (58, 66, 80, 255), r=1)
    c.rect(124, 84, 136, 90, (58, 66, 80, 255), r=1)
    # sound waves above it
    for r in (10, 16):
        c.circle(80, 36, r, LIGHT, ring=2)
    c.clear(lambda x, y: y > 30, (60, 30, 100, 56))
    return c


def main():
    out = os.path.join(HERE, 'intercom')
    os.makedirs(out, exist_ok=True)
    for state in ('on', 'off', 'disabled'):
        speaker_switch(state).save(os.path.join(out, 'speaker_%s.png' % state))
        mic_switch(state).save(os.path.join(out, 'mic_%s.png' % state))
    talk_button(True).save(os.path.join(out, 'talk_stop.png'))
    talk_button(False).save(os.path.join(out, 'talk_idle.png'))
    broadcast_button(True).save(os.path.join(out, 'broadcast_stop.png'))
    broadcast_button(False).save(os.path.join(out, 'broadcast_start.png'))
    recorder().save(os.path.join(out, 'recorder.png'))
    talk_mark().save(os.path.join(HERE, 'status', 'intercom_sign.png'))


if __name__ == '__main__':
    main()
