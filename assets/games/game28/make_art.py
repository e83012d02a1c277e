#!/usr/bin/env python3
"""Writes the SVG sprites of game 28 (martian shooting).

The rockets are drawn about their middle: red's points up and leans to the
right (it moves right at x scale 1), blue's is red's turned half round,
pointing down and leaning left. Run from anywhere:
    /usr/bin/python3 assets/games/game28/make_art.py
"""
import math
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "screens", "src"))

from svgkit import (BLUE, BLUE_LT, BLUE_SH, GOLD, GOLD_SH, OUT, RED, RED_LT, RED_SH,  # noqa: E402
                    WHITE, circle, ellipse, fmt, g, line, path, poly, rect, shade, star_points,
                    svg)

SIDES = {1: dict(col=RED, sh=RED_SH, lt=RED_LT), 2: dict(col=BLUE, sh=BLUE_SH, lt=BLUE_LT)}
METAL, METAL_SH = "#C9D1DD", "#98A3B3"
NIGHT = "#1B1D3A"
STAR = "#FFF6C8"
ALIEN, ALIEN_SH = "#7ED957", "#5DBB4A"

manifest = []


def write(name, body, w, h):
    with open(os.path.join(HERE, name + ".svg"), "w") as f:
        f.write(svg(w, h, body))


def rocket(s, t):
    """A rocket pointing up about (0, 0), 110 px tall, flame frame t."""
    col, sh = s["col"], s["sh"]
    flick = [0, 6, 3][t]
    b = ""
    # Flame.
    b += path("M-12 36 Q0 %s 12 36 Z" % fmt(70 + flick), "#FF5A1F", OUT, 3)
    b += path("M-7 36 Q0 %s 7 36 Z" % fmt(56 + flick * 0.6), "#FFC93C", None)
    # Fins.
    b += path("M-16 10 L-30 36 L-14 32 Z", col, OUT, 3.5)
    b += path("M16 10 L30 36 L14 32 Z", col, OUT, 3.5)
    # Body and nose.
    b += path("M0 -52 Q22 -30 18 28 L-18 28 Q-22 -30 0 -52 Z", METAL, OUT, 4)
    b += path("M4 -40 Q18 -20 16 26 L8 26 Q10 -20 4 -40 Z", METAL_SH, None)
    b += path("M0 -52 Q14 -40 15 -28 L-15 -28 Q-14 -40 0 -52 Z", col, OUT, 3.5)
    b += rect(-18, 24, 36, 10, sh, 3, OUT, 3)
    # Window.
    b += circle(0, -6, 9, "#8ED6FF", OUT, 3)
    b += ellipse(-3, -9, 3, 2, WHITE, None, opacity=0.7)
    b += ellipse(-9, -24, 3, 8, WHITE, None, opacity=0.35)
    return g(b, transform="rotate(10)")


def rockets():
    for side in (1, 2):
        name = "spr_cohete%dj28" % side
        for t in range(3):
            inner = rocket(SIDES[side], t)
            if side == 2:
                inner = g(inner, transform="rotate(180)")
            write("%s_%d" % (name, t), g(inner, transform="translate(45 66)"), 90, 132)
        manifest.append("%-18s 3       center   box -22 -44 22 44" % name)


def beacon():
    b = rect(8, 10, 16, 46, METAL, 4, OUT, 3)
    b += rect(16, 12, 6, 42, METAL_SH, 2, None)
    b += circle(16, 10, 8, GOLD, OUT, 3)
    b += circle(13, 7, 2.5, WHITE, None, opacity=0.7)
    b += rect(2, 52, 28, 10, "#7D788F", 3, OUT, 3)
    write("spr_limitej28", g(b, transform="translate(0 0)"), 32, 64)
    manifest.append("%-18s 1       center   box -12 -28 12 28" % "spr_limitej28")


def shots():
    for side, name in ((1, "spr_tirorojo28"), (2, "spr_tiroazul28")):
        s = SIDES[side]
        pts = star_points(14, 14, 12, 5.5, n=4, rot=-90)
        b = circle(14, 14, 12, s["lt"], None, opacity=0.45)
        b += poly(pts, s["col"], OUT, 2.5)
        b += circle(14, 14, 4, WHITE, None)
        write(name, b, 28, 28)
        manifest.append("%-18s 1       center   box -9 -9 9 9" % name)


def martian(rim, rim_sh, t):
    """A martian in a flying saucer, the saucer in `rim`; frame t blinks its
    lights and bobs the antennae."""
    bob = [0, -2, 0, 2][t]
    b = ""
    # The dome and the martian inside.
    b += ellipse(48, 30, 24, 22, "#DDF3FF", OUT, 3.5, opacity=0.95)
    b += circle(48, 30 + bob * 0.5, 13, ALIEN, OUT, 3)
    b += ellipse(42, 28 + bob * 0.5, 4, 5, WHITE, OUT, 2)
    b += ellipse(54, 28 + bob * 0.5, 4, 5, WHITE, OUT, 2)
    b += circle(43, 29 + bob * 0.5, 2, OUT, None)
    b += circle(55, 29 + bob * 0.5, 2, OUT, None)
    b += path("M43 37 Q48 41 53 37", "none", OUT, 2)
    for ax in (40, 56):
        b += line(ax, 19 + bob * 0.5, ax + (ax - 48) * 0.6, 8 + bob, OUT, 2.5)
        b += circle(ax + (ax - 48) * 0.6, 7 + bob, 3, ALIEN, OUT, 2)
    b += ellipse(38, 20, 6, 3, WHITE, None, opacity=0.5)
    # The saucer.
    b += ellipse(48, 46, 44, 13, rim, OUT, 4)
    b += ellipse(48, 50, 36, 6, rim_sh, None)
    b += ellipse(30, 41, 10, 3, WHITE, None, opacity=0.35)
    for k, lx in enumerate((20, 36, 52, 68, 80)):
        on = (k + t) % 2 == 0
        b += circle(lx, 48, 3.5, GOLD if on else GOLD_SH, OUT, 2)
    return b


def martians():
    # The kind that bursts in red scores for blue and wears blue; the kind
    # that bursts in blue scores for red and wears red.
    for name, rim, rim_sh in (("spr_martian", BLUE, BLUE_SH), ("spr_martian2", RED, RED_SH)):
        for t in range(4):
            write("%s_%d" % (name, t), martian(rim, rim_sh, t), 96, 64)
        manifest.append("%-18s 4       48 38    box -44 -30 44 20" % name)


def star_sprite():
    pts = star_points(50, 50, 46, 18, n=4, rot=-90)
    b = circle(50, 50, 30, STAR, None, opacity=0.25)
    b += poly(pts, STAR, None)
    b += circle(50, 50, 10, WHITE, None)
    write("spr_estrellasss", b, 100, 100)
    manifest.append("%-18s 1       center   none" % "spr_estrellasss")


def items():
    # 0 a ringed planet, 1 a cratered moon, 2 a small red planet, 3 a comet,
    # 4 a satellite.
    pics = []
    b = ellipse(70, 70, 62, 14, "none", "#E0A100", 6, opacity=0.8)
    b += circle(70, 70, 34, "#9B7FD4", OUT, 4)
    b += path("M40 78 Q70 98 100 78 Q96 100 70 104 Q44 100 40 78 Z", "#7D63B5", None)
    b += ellipse(58, 56, 10, 6, WHITE, None, opacity=0.35)
    b += path("M8 70 Q70 90 132 70", "none", "#FFC93C", 6)
    pics.append(b)
    b = circle(70, 70, 40, "#C9D1DD", OUT, 4)
    for cx, cy, r in ((56, 58, 8), (84, 78, 11), (66, 90, 5), (88, 52, 5)):
        b += circle(cx, cy, r, "#98A3B3", OUT, 2)
    b += ellipse(54, 46, 10, 6, WHITE, None, opacity=0.35)
    pics.append(b)
    b = circle(70, 70, 24, "#E4572E", OUT, 4)
    b += path("M50 78 Q70 92 90 78 Q86 94 70 94 Q54 94 50 78 Z", "#B8432A", None)
    b += ellipse(62, 60, 7, 4, WHITE, None, opacity=0.35)
    pics.append(b)
    b = path("M96 44 L20 90 L30 100 Z", "#8CC2FF", None, opacity=0.45)
    b += path("M96 44 L40 104 L50 110 Z", "#FFF6C8", None, opacity=0.35)
    b += circle(98, 44, 14, "#E8F7FF", OUT, 3)
    b += ellipse(94, 40, 4, 3, WHITE, None, opacity=0.7)
    pics.append(b)
    b = rect(24, 58, 30, 24, "#2F80ED", 2, OUT, 3) + rect(86, 58, 30, 24, "#2F80ED", 2, OUT, 3)
    b += line(54, 70, 86, 70, OUT, 4)
    b += rect(58, 56, 24, 28, METAL, 4, OUT, 3)
    b += line(70, 56, 70, 40, OUT, 3) + circle(70, 38, 4, GOLD, OUT, 2)
    pics.append(b)
    for k, b in enumerate(pics):
        write("spr_items_arr_%d" % k, g(b, opacity=0.8), 140, 140)
    manifest.append("%-18s 5       center   none" % "spr_items_arr")


def background():
    rnd = random.Random(28)
    b = rect(0, 0, 1280, 720, NIGHT, 0, None)
    for cx, cy, rx, ry, col in ((300, 250, 340, 160, "#2A2452"), (980, 430, 360, 180, "#23305A"),
                                (640, 640, 500, 120, "#2B2148")):
        b += ellipse(cx, cy, rx, ry, col, None, opacity=0.8)
    for _ in range(120):
        b += circle(rnd.uniform(0, 1280), rnd.uniform(0, 720), rnd.uniform(0.8, 2), STAR, None,
                    opacity=rnd.uniform(0.3, 0.8))
    # The lanes: a faint rail under each rocket's way.
    for y, col in ((506, RED), (70, BLUE)):
        b += rect(270, y - 4, 740, 8, col, 4, None, opacity=0.25)
        for k in range(19):
            b += circle(290 + k * 39, y, 2.5, WHITE, None, opacity=0.35)
    write("spr_fondoj28", b, 1280, 720)
    manifest.append("%-18s 1       0 0      none" % "spr_fondoj28")


def main():
    background()
    rockets()
    beacon()
    shots()
    martians()
    star_sprite()
    items()
    with open(os.path.join(HERE, "sprites.txt"), "w") as out:
        out.write("# Martian shooting (written by make_art.py).\n"
                  "# name             frames  origin   shape\n")
        out.write("\n".join(manifest) + "\n")


if __name__ == "__main__":
    main()
