#!/usr/bin/env python3
"""Writes the SVG sprites of game 22 (spot the happy face).

The faces turn all the time, so each one reads at any angle: a round face
with its features well inside the rim. Run from anywhere:
    /usr/bin/python3 assets/games/game22/make_art.py
"""
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "screens", "src"))

from svgkit import (GOLD, OUT, WHITE, ball, circle, ellipse, fmt, g, line, path,  # noqa: E402
                    rect, shade, sparkle, svg)

SAD, SAD_SH = "#A9B6D8", "#8C99BD"
TEAR = "#6FC3F2"
CHEEK = "#FF8A8F"
TEAL, TEAL_LT, TEAL_DK = "#8FD3C7", "#A3DDD2", "#6DBBAE"


def write(name, body, w, h):
    with open(os.path.join(HERE, name + ".svg"), "w") as f:
        f.write(svg(w, h, body))


def arc(x0, y0, cx, cy, x1, y1):
    return "M%s %s Q%s %s %s %s" % tuple(fmt(float(v)) for v in (x0, y0, cx, cy, x1, y1))


def sad_face():
    c = 46
    b = ball(c, c, 40, SAD, 4, sh=SAD_SH)
    # Eyebrows up in the middle, heavy eyes, a frown and a tear.
    b += path(arc(24, 30, 30, 24, 38, 28), "none", OUT, 3.5)
    b += path(arc(54, 28, 62, 24, 68, 30), "none", OUT, 3.5)
    for ex in (32, 60):
        b += ellipse(ex, 40, 5, 6.5, OUT, None)
        b += circle(ex - 1.5, 37.5, 1.8, WHITE, None)
    b += path(arc(30, 68, 46, 54, 62, 68), "none", OUT, 4)
    b += path("M29 48 Q25 56 29 60 Q33 56 29 48 Z", TEAR, OUT, 2)
    write("spr_triste", b, 92, 92)
    return ["spr_triste          1   center   circle 0 0 40"]


def happy_face(laughing):
    c = 46
    b = ""
    if laughing:
        for sx, sy, r in ((10, 12, 8), (84, 16, 7), (82, 80, 6)):
            b += sparkle(sx, sy, r, WHITE, 2)
    b += ball(c, c, 40, GOLD, 4)
    b += ellipse(24, 54, 7, 4.5, CHEEK, None, opacity=0.7)
    b += ellipse(68, 54, 7, 4.5, CHEEK, None, opacity=0.7)
    if laughing:
        # Eyes shut with laughter, the mouth wide open.
        b += path(arc(26, 40, 32, 30, 38, 40), "none", OUT, 4)
        b += path(arc(54, 40, 60, 30, 66, 40), "none", OUT, 4)
        b += path("M26 50 Q46 86 66 50 Z", "#7A1E2E", OUT, 3.5)
        b += path("M36 68 Q46 76 56 68 Q46 62 36 68 Z", "#FF6B7A", None)
        b += path("M28 51 L64 51 L62 56 L30 56 Z", WHITE, None)
    else:
        for ex in (32, 60):
            b += ellipse(ex, 38, 5, 7, OUT, None)
            b += circle(ex - 1.5, 35, 2, WHITE, None)
        b += path(arc(26, 54, 46, 76, 66, 54), "none", OUT, 4.5)
    return b


def happy_faces():
    for i, laughing in enumerate((False, True)):
        write("spr_feliz_%d" % i, happy_face(laughing), 92, 92)
    return ["spr_feliz           2   center   circle 0 0 40"]


def background_faces():
    """Four pale moods for the faces behind the crowd: content, surprised,
    sleepy, winking."""
    col = "#FFFFFF"
    for i in range(4):
        c = 36
        b = circle(c, c, 30, col, TEAL_DK, 3, opacity=0.45)
        ink = TEAL_DK
        if i == 0:
            for ex in (26, 46):
                b += circle(ex, 30, 3.5, ink, None)
            b += path(arc(24, 44, 36, 52, 48, 44), "none", ink, 3)
        elif i == 1:
            for ex in (26, 46):
                b += circle(ex, 29, 4, ink, None)
            b += circle(36, 47, 6, "none", ink, 3)
        elif i == 2:
            for ex in (26, 46):
                b += path(arc(ex - 5, 30, ex, 34, ex + 5, 30), "none", ink, 3)
            b += line(30, 47, 42, 47, ink, 3)
        else:
            b += circle(26, 30, 3.5, ink, None)
            b += path(arc(41, 31, 46, 26, 51, 31), "none", ink, 3)
            b += path(arc(24, 44, 36, 54, 48, 42), "none", ink, 3)
        write("spr_fdo_caritas_%d" % i, b, 72, 72)
    return ["spr_fdo_caritas     4   center   none"]


def background():
    rnd = random.Random(22)
    b = rect(0, 0, 1280, 720, TEAL, 0, None)
    # Broad soft stripes across the board.
    for k in range(-4, 14):
        x = k * 160
        b += path("M%d 0 L%d 0 L%d 720 L%d 720 Z" % (x, x + 70, x - 290, x - 360), TEAL_LT, None)
    # Confetti dots, scattered, very quiet.
    for _ in range(60):
        px, py = rnd.uniform(10, 1270), rnd.uniform(10, 580)
        b += circle(px, py, rnd.uniform(3, 6), WHITE, None, opacity=0.25)
    # The bottom rail where the buttons and the score sit.
    b += rect(0, 588, 1280, 132, "#4E9E92", 0, None)
    b += rect(0, 588, 1280, 12, "#5FB3A6", 0, None)
    b += line(0, 588, 1280, 588, OUT, 4)
    for x in range(40, 1280, 80):
        b += circle(x, 660, 5, "#3F8A7F", None)
    write("spr_fondoj22", b, 1280, 720)
    return ["spr_fondoj22        1   0 0      none"]


def main():
    lines = ["# Spot the happy face.", "# name            frames  origin   shape"]
    lines += background()
    lines += sad_face()
    lines.append("# The happy face: 0 smiling, 1 laughing (claimed).")
    lines += happy_faces()
    lines += background_faces()
    with open(os.path.join(HERE, "sprites.txt"), "w") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
