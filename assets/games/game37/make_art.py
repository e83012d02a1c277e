#!/usr/bin/env python3
"""Writes the SVG sprites of game 37 (hand slap).

The hands are drawn pointing right (player 1's way); player 2's set is the
same pictures mirrored, in blue. Each hand has five pictures, one more welt
for every slap taken. The cage and the forearm are drawn upright and turned
by the game. Run from anywhere (needs python3-fonttools):
    /usr/bin/python3 assets/games/game37/make_art.py
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "screens", "src"))

from svgkit import (BLUE, BLUE_LT, BLUE_SH, GOLD, GOLD_SH, OUT, RED, RED_LT, RED_SH, SKIN,  # noqa: E402
                    WHITE, circle, ellipse, fmt, g, path, poly, rect, shade, star_points, svg,
                    text)

SIDES = {1: dict(col=RED, sh=RED_SH, lt=RED_LT), 2: dict(col=BLUE, sh=BLUE_SH, lt=BLUE_LT)}
WOOD, WOOD_SH, WOOD_LT = "#B8733E", "#96592C", "#D08D55"
FLOOR, FLOOR_SH = "#5A3F30", "#4A3328"
SLEEVE, SLEEVE_SH = "#4A4063", "#3A3150"
STEEL, STEEL_SH = "#C9D1DD", "#98A3B3"
WELT = "#E0485A"


def write(name, body, w, h):
    with open(os.path.join(HERE, name + ".svg"), "w") as f:
        f.write(svg(w, h, body))


def hi(cx, cy, rx, ry, rot=-20):
    return ellipse(cx, cy, rx, ry, WHITE, stroke=None, opacity=0.35,
                   transform="rotate(%d %s %s)" % (rot, fmt(cx), fmt(cy)))


# ---- the floor and the table ------------------------------------------------------------

def floor():
    body = rect(0, 0, 1280, 720, FLOOR, stroke=None)
    for i in range(0, 1280, 160):
        body += rect(i, 0, 4, 720, FLOOR_SH, stroke=None)
    write("spr_suelo_manitas", body, 1280, 720)


def table():
    r = 740
    c = r + 10
    body = circle(c, c + 14, r, "#000000", stroke=None, opacity=0.25)
    body += circle(c, c, r, WOOD_SH, sw=6)
    body += circle(c, c, r - 26, WOOD, stroke=None)
    for k in range(1, 9):
        body += circle(c, c, (r - 26) * k / 9, "none", stroke=WOOD_SH, sw=3, opacity=0.35)
    # A darker ring where the hands rest, the same all round (the table turns).
    body += circle(c, c, 300, "none", stroke=WOOD_SH, sw=26, opacity=0.25)
    body += hi(c - 380, c - 420, 220, 70)
    write("spr_fondo_manitas", body, 2 * c, 2 * c)


def stripe():
    w, h = 1040, 96
    body = rect(0, 10, w, h - 20, "#FFF4DC", r=38, stroke=None, opacity=0.22)
    for i in range(9):
        x = 80 + i * 110
        body += poly([(x, 22), (x + 34, 48), (x, 74), (x + 18, 74), (x + 52, 48), (x + 18, 22)],
                     GOLD, sw=3, opacity=0.85)
    write("spr_franja", body, w, h)


# ---- the hands ----------------------------------------------------------------------------

STYLES = {
    1: dict(skin=SKIN[0], ring=False, nails=False),
    2: dict(skin=SKIN[1], ring=False, nails=False),  # a long striped sleeve of its own
    3: dict(skin=SKIN[2], ring=True, nails=False),
    4: dict(skin=SKIN[0], ring=False, nails=True),
    5: dict(skin=SKIN[1], ring=True, nails=True),
}
HAND_W, HAND_H = 250, 130
HAND_OX = 105  # the palm's centre, the hand's origin


def hand_body(style, side, welts, ox, oy):
    st = STYLES[style]
    s = SIDES[side]
    skin, skin_sh = st["skin"], shade(st["skin"], 0.82)
    b = ""
    # Fingers, then the palm over their roots, then the thumb on top.
    for i, (fy, fl) in enumerate([(-27, 96), (-9, 108), (9, 102), (27, 84)]):
        b += rect(ox + 10, oy + fy - 9, fl, 19, skin, r=9)
        if st["nails"]:
            b += rect(ox + fl - 6, oy + fy - 6, 12, 12, s["lt"], r=5, sw=2)
    b += ellipse(ox, oy + 2, 52, 44, skin)
    b += path("M %s %s q 30 -30 62 -20" % (fmt(ox - 10), fmt(oy - 34)), "none", stroke=skin_sh,
              sw=3)
    b += rect(ox - 6, oy - 58, 58, 20, skin, r=10,
              transform="rotate(18 %s %s)" % (fmt(ox), fmt(oy - 48)))
    if st["ring"]:
        b += rect(ox + 52, oy - 19, 8, 22, GOLD, r=3, sw=2)
    # The side's cuff at the wrist.
    b += rect(ox - 84, oy - 40, 40, 80, s["col"], r=10)
    b += rect(ox - 84, oy + 18, 40, 22, s["sh"], r=8, stroke=None)
    b += hi(ox - 20, oy - 16, 20, 9)
    # One welt for every slap taken.
    for k in range(welts):
        wx = ox - 26 + k * 18
        b += rect(wx, oy - 28 + (k % 2) * 6, 9, 54, WELT, r=4, stroke=None, opacity=0.75)
    if welts >= 3:
        b += ellipse(ox + 4, oy + 2, 48, 40, WELT, stroke=None, opacity=0.12 * (welts - 2))
    return b


def hands():
    for side, stem in ((1, "spr_mano"), (2, "spr_manoazul")):
        for style in STYLES:
            for frame in range(5):
                if style == 2:
                    # No forearm picture: the hand brings its own long sleeve.
                    w, h = 1000, HAND_H
                    ox = w - 95
                    sleeve = rect(0, 24, ox - 70, h - 48, SLEEVE, stroke=None)
                    for i in range(0, ox - 70, 60):
                        sleeve += rect(i, 24, 26, h - 48, SLEEVE_SH, stroke=None)
                    sleeve += rect(-10, 24, ox - 60, h - 48, "none", sw=4)
                    body = sleeve + hand_body(style, side, frame, ox, h / 2)
                else:
                    w, h = HAND_W, HAND_H
                    body = hand_body(style, side, frame, HAND_OX, h / 2)
                if side == 2:
                    body = g(body, transform="translate(%d 0) scale(-1 1)" % w)
                write("%s%d_%d" % (stem, style, frame), body, w, h)


def forearm():
    w, h = 104, 900
    body = rect(8, 0, w - 16, h, SLEEVE, r=0)
    body += rect(8, 0, 20, h, SLEEVE_SH, stroke=None)
    for y in range(40, h, 120):
        body += rect(8, y, w - 16, 8, SLEEVE_SH, stroke=None, opacity=0.6)
    write("spr_alarguemanonor", body, w, h)


# ---- the pulls left, the cage --------------------------------------------------------------

def pulls():
    w, h = 150, 64
    for n in range(1, 4):
        body = rect(4, 4, w - 8, h - 8, OUT, r=28, stroke=None, opacity=0.6)
        for i in range(3):
            cx = 34 + i * 41
            if i < n:
                body += circle(cx, h / 2, 15, SKIN[0], sw=3)
                body += rect(cx - 3, h / 2 - 12, 16, 6, SKIN[0], r=3, sw=2)
                body += rect(cx - 3, h / 2 - 3, 18, 6, SKIN[0], r=3, sw=2)
                body += rect(cx - 3, h / 2 + 6, 15, 6, SKIN[0], r=3, sw=2)
            else:
                body += circle(cx, h / 2, 13, "none", stroke=WHITE, sw=3, opacity=0.35)
        write("spr_3intentos_%d" % (n - 1), body, w, h)


def cage_bars(w, h, top):
    """Bars of a cage, upright: a dome of radius w/2 on top of straight bars."""
    r = w / 2
    b = ""
    for i in range(5):
        x = 14 + i * (w - 28) / 4
        dx = x - r
        ytop = top + r - math.sqrt(max(0.0, r * r - dx * dx)) * 0.95
        b += rect(x - 5, ytop, 10, h - ytop - 10, STEEL, r=4, sw=3)
    b += path("M 10 %s A %s %s 0 0 1 %s %s" % (fmt(top + r), fmt(r - 10), fmt(r - 10), fmt(w - 10),
                                               fmt(top + r)), "none", stroke=STEEL_SH, sw=10)
    b += rect(2, h - 24, w - 4, 22, STEEL_SH, r=8, sw=3)
    return b


def cage():
    w, h = 190, 250
    body = cage_bars(w, h, 6)
    # The padlock on the ring.
    body += rect(w / 2 - 22, h - 50, 44, 36, GOLD, r=6, sw=3)
    body += path("M %s %s v -12 a 13 13 0 0 1 26 0 v 12" % (fmt(w / 2 - 13), fmt(h - 50)), "none",
                 stroke=OUT, sw=5)
    body += circle(w / 2, h - 32, 5, OUT, stroke=None)
    write("spr_prision", body, w, h)
    # The broken halves, lying as the cage stood on the table (dome pointing
    # right): the upper and the lower half.
    for k, (y0, y1) in enumerate(((0, 95), (95, 190)), start=1):
        inner = g(cage_bars(w, h, 6), transform="translate(250 0) rotate(90)")
        clip = '<clipPath id="c%d"><rect x="0" y="%d" width="250" height="%d"/></clipPath>' % (
            k, y0, y1 - y0)
        body = "<defs>%s</defs>" % clip + g(inner, clip="url(#c%d)" % k)
        write("spr_medioprision%d" % k, body, 250, 190)


# ---- the effects and the labels --------------------------------------------------------------

def effects():
    cols = [GOLD, WHITE, "#FF9F43"]
    for f, col in enumerate(cols):
        if f == 1:
            body = poly([(4, 22), (30, 14), (60, 22), (30, 30)], col, sw=3)
        else:
            pts = star_points(30, 22, 20, 8, n=5 + f, rot=0)
            body = poly(pts, col, sw=3)
        write("spr_efectogolpe_%d" % f, body, 60, 44)
    body = circle(40, 44, 22, "#E8E4EE", sw=3) + circle(22, 36, 16, "#E8E4EE", sw=3)
    body += circle(56, 32, 18, "#F4F1F7", sw=3) + circle(38, 26, 16, "#F4F1F7", stroke=None)
    body += hi(32, 24, 9, 5)
    write("spr_humo", body, 80, 72)


def labels():
    for name, col, words in (("spr_ataca_m", GOLD, ("¡ATACA!", "ATTACK!")),
                             ("spr_huye_m", "#8FD6C8", ("¡HUYE!", "FLEE!"))):
        for f, word in enumerate(words):
            body = rect(6, 12, 288, 64, shade(col, 0.8), r=30)
            body += rect(6, 6, 288, 62, col, r=30)
            body += hi(60, 22, 34, 8)
            body += text(word, 150, 54, 40)
            write("%s_%d" % (name, f), body, 300, 84)


floor()
table()
stripe()
hands()
forearm()
pulls()
cage()
effects()
labels()
