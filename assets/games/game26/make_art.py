#!/usr/bin/env python3
"""Writes the SVG sprites of game 26 (the sweeping-sight showdown).

The gunslingers are drawn about their chest (the entity's position): red
faces right, blue is red mirrored. The gun, when drawn, has its muzzle 114 px
ahead and 15 px up of the chest, where the muzzle flash appears. The
lettering of the x2 popup is made of paths by the screens' drawing kit. Run
from anywhere (needs python3-fonttools):
    /usr/bin/python3 assets/games/game26/make_art.py
"""
import math
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "screens", "src"))

from svgkit import (BLUE, BLUE_LT, BLUE_SH, GOLD, GOLD_SH, OUT, RED, RED_LT, RED_SH,  # noqa: E402
                    SKIN, WHITE, circle, ellipse, fmt, g, line, path, poly, rect, shade, star,
                    svg, text)

SIDES = {1: dict(col=RED, sh=RED_SH, lt=RED_LT), 2: dict(col=BLUE, sh=BLUE_SH, lt=BLUE_LT)}
LEATHER, LEATHER_SH = "#9A6233", "#7A4A24"
TROUSERS, TROUSERS_SH = "#5A4E78", "#463C60"
BOOT = "#5B3A24"
STEEL, STEEL_SH = "#C9D1DD", "#98A3B3"
WOOD, WOOD_SH = "#B8733E", "#96592C"
SAND, SAND_SH = "#F2C78A", "#D9AC6E"
GREEN_Z, GREEN_Z_SH = "#5DBB4A", "#3F9A30"

manifest = []


def write(name, body, w, h):
    with open(os.path.join(HERE, name + ".svg"), "w") as f:
        f.write(svg(w, h, body))


def at(ox, oy, body, extra=""):
    return g(body, transform="translate(%s %s)%s" % (fmt(ox), fmt(oy), extra))


def P(*vals):
    return tuple(fmt(float(v)) for v in vals)


# ---- the gunslinger -----------------------------------------------------------------

SHOULDER = (14, -40)
ARM = 52


def revolver(x, y, deg, scale=1.0):
    """A revolver held at its grip (x, y), the barrel along deg (0 = right,
    positive down); the muzzle is 50 px from the grip."""
    b = rect(14, -14, 36, 8, STEEL, 2, OUT, 3)  # barrel
    b += rect(16, -13, 32, 2.5, WHITE, 1, None, opacity=0.4)
    b += rect(0, -18, 18, 16, STEEL_SH, 4, OUT, 3)  # frame and cylinder
    b += circle(9, -10, 3, STEEL, None)
    b += path("M2 -4 L12 -4 L8 14 L-4 12 Z", WOOD, OUT, 3)  # grip
    b += path("M10 -2 Q14 6 8 6", "none", OUT, 2.5)  # trigger guard
    return g(b, transform="translate(%s %s) rotate(%s) scale(%s)" % (fmt(x), fmt(y), fmt(deg),
                                                                    fmt(scale)))


def hat(cx, cy, s):
    col, sh = s["col"], s["sh"]
    b = ellipse(cx, cy, 44, 9, sh, OUT, 4)
    b += path("M%s %s L%s %s Q%s %s %s %s Q%s %s %s %s L%s %s Z" % P(
        cx - 24, cy, cx - 21, cy - 28, cx - 10, cy - 36, cx, cy - 30, cx + 10, cy - 36, cx + 21,
        cy - 28, cx + 24, cy), col, OUT, 4)
    b += rect(cx - 23, cy - 10, 46, 6, OUT, 0, None, opacity=0.85)
    b += ellipse(cx - 11, cy - 24, 6, 3, WHITE, None, opacity=0.35)
    return b


def head(cx, cy, mood="steady", blink=False):
    b = circle(cx, cy, 28, SKIN[0], OUT, 4)
    b += ellipse(cx - 11, cy - 11, 8, 5, WHITE, None, opacity=0.35,
                 transform="rotate(-30 %s %s)" % P(cx - 11, cy - 11))
    b += circle(cx + 26, cy + 2, 6, SKIN[0], OUT, 3)  # nose
    if mood == "out":
        for ex in (cx + 4, cx + 18):
            b += line(ex - 5, cy - 9, ex + 5, cy + 1, OUT, 3)
            b += line(ex - 5, cy + 1, ex + 5, cy - 9, OUT, 3)
        b += ellipse(cx + 12, cy + 17, 5, 4, OUT, None)
    else:
        for ex in (cx + 7, cx + 19):
            if blink:
                b += line(ex - 4, cy - 4, ex + 4, cy - 4, OUT, 3)
            else:
                b += ellipse(ex, cy - 4, 4, 5.5, WHITE, OUT, 2.5)
                b += circle(ex + 1.5, cy - 3, 2.3, OUT, None)
        b += line(cx + 1, cy - 14, cx + 25, cy - 11, OUT, 3.5)
    # Stubble and a thin beard along the jaw.
    b += path("M%s %s Q%s %s %s %s" % P(cx - 18, cy + 14, cx + 2, cy + 32, cx + 22, cy + 14),
              "none", "#7A5236", 5, opacity=0.6)
    return b


def body(s, draw_step=None, t=0, dead=False):
    """A gunslinger facing right about his chest. draw_step None: gun in the
    holster; 0..5: drawing it, 5 = aimed. dead: no hat, no gun, eyes out."""
    col = s["col"]
    b = ""
    # Idle: eight pictures at 0.2 (40 frames): a slow breath, one blink.
    breathe = [0, 0, 1, 1, 1, 1, 0, 0][t] if draw_step is None else 0
    # Far arm hanging behind.
    b += line(-14, -40, -28, -2, OUT, 16)
    b += line(-14, -40, -28, -2, shade(col, 0.75), 9)
    b += circle(-28, 2, 7, SKIN[1], OUT, 3)
    # Legs apart, boots.
    for lx, bx in ((-14, -16), (12, 14)):
        b += rect(lx - 10, 30, 20, 56, TROUSERS, 4, OUT, 4)
        b += rect(lx - 8, 70, 16, 14, TROUSERS_SH, 0, None)
        b += path("M%s 82 L%s 82 L%s 92 Q%s 106 %s 108 L%s 108 Z" % P(
            bx - 11, bx + 9, bx + 10, bx + 24, bx + 22, bx - 11), BOOT, OUT, 4)
    # Torso: the side's shirt under a leather vest, a long coat tail.
    b += path("M-28 -40 L-34 40 L-14 40 L-14 24 Z", LEATHER_SH, OUT, 3)
    b += rect(-26, -52 + breathe, 52, 84 - breathe, shade(col), 14, None)
    b += rect(-26, -52 + breathe, 52, 72 - breathe, col, 14, None)
    b += rect(-20, -45 + breathe, 14, 8, WHITE, 4, None, opacity=0.35)
    b += path("M-26 -38 Q-26 -52 -12 -52 L-4 -52 L-8 30 L-26 30 Z", LEATHER, None)
    b += path("M26 -38 Q26 -52 12 -52 L8 -52 L12 30 L26 30 Z", LEATHER, None)
    b += rect(-26, -52 + breathe, 52, 84 - breathe, "none", 14, OUT, 4)
    b += star(17, -24, 8, GOLD, 2)
    b += poly([(-13, -52), (13, -52), (0, -38)], GOLD, OUT, 3)  # bandana
    b += rect(-28, 22, 56, 12, LEATHER_SH, 3, OUT, 3)  # belt
    b += rect(-6, 22, 12, 12, GOLD, 2, OUT, 2.5)
    b += path("M16 28 L32 28 L30 60 L20 62 Z", LEATHER, OUT, 3)  # holster
    sx, sy = SHOULDER
    if dead:
        hx, hy = 34, 8
        b += line(sx, sy, hx, hy, OUT, 16)
        b += line(sx, sy, hx, hy, shade(col, 0.9), 9)
        b += circle(hx, hy, 8, SKIN[0], OUT, 3)
        b += head(6, -82, "out")
        # A tuft of hair where the hat was.
        b += path("M-18 -100 Q-4 -118 10 -104 Q18 -116 26 -100", "#7A5236", OUT, 3)
        return b
    if draw_step is None:
        b += path("M20 30 L22 16 L32 14 L30 30 Z", WOOD_SH, OUT, 3)  # grip in the holster
        hx, hy = 30, 4 + breathe
        b += line(sx, sy, hx - 2, hy - 4, OUT, 16)
        b += line(sx, sy, hx - 2, hy - 4, shade(col, 0.9), 9)
        b += circle(hx, hy, 8, SKIN[0], OUT, 3)
        for k in (-4, 0, 4):
            b += line(hx + k, hy + 6, hx + k + 1, hy + 12 + (t // 2) % 2, OUT, 3)
    else:
        # The arm swings up from the holster to the aim, the gun turning
        # from pointing down to level: its muzzle ends at (114, -15).
        arm_deg = [72, 60, 48, 36, 28, 24.1][draw_step]
        gun_deg = [80, 55, 32, 15, 5, 0][draw_step]
        hx = sx + ARM * math.cos(math.radians(arm_deg))
        hy = sy + ARM * math.sin(math.radians(arm_deg))
        b += line(sx, sy, hx, hy, OUT, 16)
        b += line(sx, sy, hx, hy, shade(col, 0.9), 9)
        b += revolver(hx, hy, gun_deg)
        b += circle(hx, hy, 8, SKIN[0], OUT, 3)
    b += head(6, -82, blink=(draw_step is None and t == 6))
    b += hat(4, -104, s)
    return b


W, H, OX, OY = 240, 260, 90, 150  # the canvas about the chest (red)


def gunslinger_sprites():
    for side in (1, 2):
        s = SIDES[side]
        mirror = side == 2
        ox = OX if not mirror else W - OX

        def put(inner):
            if mirror:
                inner = g(inner, transform="scale(-1 1)")
            return at(ox, OY, inner)

        name = "spr_cow%d" % side
        for t in range(8):
            write("%s_%d" % (name, t), put(body(s, None, t)), W, H)
        for k in range(6):
            write("%s_searma_%d" % (name, k), put(body(s, k)), W, H)
        write("%s_muerto" % name, put(body(s, dead=True)), W, H)
        box = "box -30 -110 30 108"
        manifest.append("%-22s 8       %d %d    %s" % (name, ox, OY, box))
        manifest.append("%-22s 6       %d %d    %s" % (name + "_searma", ox, OY, box))
        manifest.append("%-22s 1       %d %d    %s" % (name + "_muerto", ox, OY, box))


def pieces():
    for side, name in ((1, "spr_sombrerorojo"), (2, "spr_sombreroazul")):
        write(name, at(50, 42, hat(0, 0, SIDES[side])), 100, 56)
        manifest.append("%-22s 1       50 28    box -44 -18 44 22" % name)
    write("spr_arma_cow", at(30, 24, revolver(0, 0, 0, 1.15)), 90, 48)
    manifest.append("%-22s 1       center   box -34 -10 34 12" % "spr_arma_cow")


# ---- the strip, the cylinders, effects -------------------------------------------------


def zones():
    write("spr_mira_amarillo", rect(3, 3, 200, 44, GOLD, 10, OUT, 4) +
          rect(7, 31, 192, 12, GOLD_SH, 6, None) +
          ellipse(40, 14, 22, 5, WHITE, None, opacity=0.35), 206, 50)
    manifest.append("%-22s 1       center   box -100 -22 100 22" % "spr_mira_amarillo")
    write("spr_mira_verde", rect(3, 3, 56, 44, GREEN_Z, 8, OUT, 4) +
          rect(7, 31, 48, 12, GREEN_Z_SH, 5, None) +
          ellipse(18, 14, 9, 4, WHITE, None, opacity=0.35), 62, 50)
    manifest.append("%-22s 1       center   box -28 -22 28 22" % "spr_mira_verde")
    # The marker: a white needle with a red-and-white tip, top and bottom.
    b = poly([(12, 2), (22, 16), (2, 16)], "#E63946", OUT, 3)
    b += poly([(12, 86), (22, 72), (2, 72)], "#E63946", OUT, 3)
    b += rect(8, 14, 8, 60, WHITE, 3, OUT, 3)
    write("spr_mira_normal", b, 24, 88)
    manifest.append("%-22s 1       center   box -6 -30 6 30" % "spr_mira_normal")
    # The head-shot icon: a head in a gun sight.
    b = circle(30, 30, 18, SKIN[0], OUT, 3)
    b += ellipse(23, 23, 5, 3, WHITE, None, opacity=0.4)
    b += circle(30, 30, 25, "none", "#E63946", 4)
    for x1, y1, x2, y2 in ((30, 1, 30, 14), (30, 46, 30, 59), (1, 30, 14, 30), (46, 30, 59, 30)):
        b += line(x1, y1, x2, y2, OUT, 7)
        b += line(x1, y1, x2, y2, "#E63946", 3.5)
    b += circle(30, 30, 3, "#E63946", OUT, 2)
    write("spr_tirocabeza_j26", b, 60, 60)
    manifest.append("%-22s 1       center   none" % "spr_tirocabeza_j26")
    write("spr_x2_j26", text("x2", 50, 44, 52, fill=GREEN_Z), 100, 64)
    manifest.append("%-22s 1       center   none" % "spr_x2_j26")


def cylinders():
    for side in (1, 2):
        s = SIDES[side]
        name = "spr_tambor%d_j26" % side
        for n in range(7):
            b = circle(56, 58, 48, s["sh"], OUT, 4)  # the side's ring
            b += circle(56, 56, 40, STEEL, OUT, 3)
            b += circle(56, 58, 38, STEEL_SH, None)
            b += circle(56, 55, 37, STEEL, None)
            b += ellipse(40, 36, 12, 6, WHITE, None, opacity=0.35,
                         transform="rotate(-30 40 36)")
            b += circle(56, 56, 7, STEEL_SH, OUT, 3)
            for k in range(6):
                a = math.radians(-90 + 60 * k)
                cx, cy = 56 + 24 * math.cos(a), 56 + 24 * math.sin(a)
                if k < n:
                    b += circle(cx, cy, 10, GOLD, OUT, 3)
                    b += circle(cx, cy + 1, 5, GOLD_SH, None)
                    b += circle(cx - 3, cy - 3, 2.5, WHITE, None, opacity=0.6)
                else:
                    b += circle(cx, cy, 10, "#2A2640", OUT, 3)
            write("%s_%d" % (name, n), b, 112, 112)
        manifest.append("%-22s 7       center   circle 0 0 50" % name)


def flash():
    for k in range(2):
        rnd = random.Random(26 + k)
        pts = []
        for i in range(16):
            a = 2 * math.pi * i / 16
            r = (38 if i % 2 == 0 else 16) * (1 + 0.15 * rnd.uniform(-1, 1))
            pts.append((50 + r * math.cos(a), 40 + r * 0.75 * math.sin(a)))
        b = poly(pts, "#FFB300", OUT, 3)
        inner = [(50 + (x - 50) * 0.55, 40 + (y - 40) * 0.55) for x, y in pts]
        b += poly(inner, "#FFF6C8", None)
        b += circle(50, 40, 8, WHITE, None)
        write("spr_chispa_j26_%d" % k, b, 100, 80)
    manifest.append("%-22s 2       center   none" % "spr_chispa_j26")


# ---- the arenas ------------------------------------------------------------------------

STREET = 530


def strip():
    """The board the aim strip hangs on, over the middle of the street."""
    b = rect(330, 146, 620, 60, "#1E1B2E", 14, None, opacity=0.55)
    b += rect(336, 152, 608, 48, "#3A3550", 10, OUT, 3, opacity=0.9)
    for k in range(9):
        x = 352 + 72 * k
        b += line(x, 158, x, 166, "#FFFFFF", 3, opacity=0.5)
        b += line(x, 186, x, 194, "#FFFFFF", 3, opacity=0.5)
    # The ropes it hangs from.
    b += line(360, 0, 372, 150, "#7A5236", 4)
    b += line(920, 0, 908, 150, "#7A5236", 4)
    return b


def street(sand, sand_sh, y=STREET):
    b = rect(0, y, 1280, 720 - y, sand, 0, None)
    b += rect(0, y, 1280, 8, sand_sh, 0, None)
    rnd = random.Random(y)
    for _ in range(26):
        x, yy = rnd.uniform(20, 1260), rnd.uniform(y + 30, 710)
        b += ellipse(x, yy, rnd.uniform(8, 22), rnd.uniform(2, 4), sand_sh, None, opacity=0.8)
    return b


def building(x, w, h, col, roof, y=STREET, sign=None, lit=False):
    b = rect(x, y - h, w, h, col, 0, OUT, 3)
    b += rect(x - 6, y - h - 14, w + 12, 16, roof, 3, OUT, 3)
    win = "#FFE08A" if lit else "#5A7FA8"
    for k in range(max(1, int(w // 70))):
        wx = x + 18 + k * 70
        if wx + 34 > x + w - 10:
            break
        b += rect(wx, y - h + 30, 34, 40, win, 3, OUT, 3)
        b += line(wx + 17, y - h + 30, wx + 17, y - h + 70, OUT, 2)
    b += rect(x + w / 2 - 22, y - 70, 44, 70, shade(col, 0.7), 3, OUT, 3)  # door
    b += rect(x - 10, y - 86, w + 20, 10, roof, 2, OUT, 3)  # porch roof
    for px in (x - 4, x + w + 4):
        b += line(px, y - 78, px, y, OUT, 4)
    if sign:
        b += rect(x + 20, y - h - 52, w - 40, 30, sign, 4, OUT, 3)
    return b


def cactus(x, y, s=1.0, col="#4FA83E"):
    b = rect(x - 12 * s, y - 90 * s, 24 * s, 90 * s, col, 12 * s, OUT, 3)
    b += path("M%s %s Q%s %s %s %s L%s %s" % P(x - 10 * s, y - 40 * s, x - 34 * s, y - 40 * s,
                                               x - 34 * s, y - 66 * s, x - 34 * s, y - 74 * s),
              "none", OUT, 16 * s)
    b += path("M%s %s Q%s %s %s %s L%s %s" % P(x - 10 * s, y - 40 * s, x - 34 * s, y - 40 * s,
                                               x - 34 * s, y - 66 * s, x - 34 * s, y - 74 * s),
              "none", col, 10 * s)
    b += rect(x - 6 * s, y - 82 * s, 5 * s, 30 * s, WHITE, 3, None, opacity=0.3)
    return b


def hills(pts, col, y=STREET):
    d = "M0 %s " % fmt(y) + " ".join("L%s %s" % P(px, py) for px, py in pts) + \
        " L1280 %s Z" % fmt(y)
    return path(d, col, None)


def background(n, sky, body):
    b = rect(0, 0, 1280, 720, sky, 0, None) + body
    write("spr_fondoj26_%d" % n, b, 1280, 720)
    manifest.append("%-22s 1       0 0      none" % ("spr_fondoj26_%d" % n))


def arenas():
    # 1: main street at noon.
    b = hills([(0, 420), (200, 380), (420, 410), (700, 360), (980, 400), (1280, 370)], "#E9C79A")
    b += building(40, 230, 220, "#C98B52", "#96592C", sign=GOLD)
    b += building(560, 180, 190, "#D9A066", "#96592C", sign="#FFF4DC")
    b += building(1010, 240, 230, "#B8733E", "#7A4A24", sign=GOLD)
    b += street(SAND, SAND_SH)
    background(1, "#9EDCFF", b)
    # 2: a red canyon at sunset.
    b = hills([(0, 250), (140, 250), (160, 330), (380, 330), (400, 420), (880, 430), (900, 300),
               (1120, 300), (1140, 240), (1280, 240)], "#C4573A")
    b += hills([(0, 470), (300, 440), (640, 470), (980, 440), (1280, 470)], "#A8432E")
    b += circle(640, 330, 60, "#FFD27A", None)
    b += street("#E3A872", "#C98B5A")
    b += cactus(250, STREET + 10) + cactus(1080, STREET + 6, 0.8)
    background(2, "#FFB38A", b)
    # 3: the town by moonlight.
    b = circle(190, 250, 44, "#FFF6C8", None) + circle(174, 238, 40, "#2B2E5A", None)
    rnd = random.Random(3)
    for _ in range(40):
        b += circle(rnd.uniform(0, 1280), rnd.uniform(0, 300), rnd.uniform(1, 2.5), "#FFF6C8",
                    None, opacity=0.8)
    b += hills([(0, 430), (300, 400), (640, 430), (1000, 390), (1280, 420)], "#24264A")
    b += building(30, 250, 230, "#5B4A6E", "#3A3050", sign="#8C7AA8", lit=True)
    b += building(540, 200, 200, "#6A557A", "#3A3050", lit=True)
    b += building(1000, 250, 240, "#54456A", "#3A3050", sign="#8C7AA8", lit=True)
    b += street("#8E7F9E", "#76688A")
    background(3, "#2B2E5A", b)
    # 4: open prairie, a windmill and a water tower.
    b = hills([(0, 460), (320, 430), (700, 455), (1000, 425), (1280, 450)], "#8CCB6A")
    b += rect(120, 300, 10, 230, "#7A5236", 0, OUT, 3) + rect(170, 300, 10, 230, "#7A5236", 0,
                                                                 OUT, 3)
    b += line(125, 300, 175, 530, OUT, 3) + line(175, 300, 125, 530, OUT, 3)
    for k in range(8):
        a = math.radians(k * 45)
        b += line(150, 290, 150 + 60 * math.cos(a), 290 + 60 * math.sin(a), OUT, 8)
        b += line(150, 290, 150 + 60 * math.cos(a), 290 + 60 * math.sin(a), "#C9D1DD", 4)
    b += circle(150, 290, 8, "#9C97AD", OUT, 3)
    b += rect(1060, 320, 140, 90, "#B8733E", 16, OUT, 4) + rect(1060, 390, 140, 20, "#96592C", 0,
                                                               None)
    for px in (1072, 1188):
        b += line(px, 410, px, 530, OUT, 6)
    b += street("#E7C58A", "#CFA96E")
    background(4, "#A8E2FF", b)
    # 5: high mesas under a big sky.
    b = hills([(0, 300), (220, 300), (250, 440), (560, 440), (600, 330), (760, 330), (790, 450),
               (1040, 450), (1070, 280), (1280, 280)], "#D98A5A")
    b += hills([(0, 480), (400, 460), (800, 480), (1280, 455)], "#C27348")
    b += street("#EFC08A", "#D6A36E")
    b += cactus(520, STREET + 4, 0.7) + cactus(820, STREET + 8, 0.9)
    background(5, "#7CCBFF", b)
    # 6: a snowy frontier town.
    b = hills([(0, 380), (250, 320), (520, 390), (820, 330), (1080, 380), (1280, 340)], "#E8F1FA")
    b += hills([(0, 460), (300, 440), (700, 470), (1280, 445)], "#D4E2EE")
    b += building(50, 220, 210, "#8E5E3A", "#E8F7FF", sign="#FFF4DC", lit=True)
    b += building(1000, 230, 220, "#7A4E30", "#E8F7FF", lit=True)
    b += street("#F4F8FC", "#D8E4EE")
    rnd = random.Random(6)
    for _ in range(60):
        b += circle(rnd.uniform(0, 1280), rnd.uniform(0, 520), rnd.uniform(2, 4), WHITE, None,
                    opacity=0.8)
    background(6, "#B9CDE0", b)


def board():
    write("spr_tablero26", strip(), 1280, 210)
    manifest.append("%-22s 1       0 0      none" % "spr_tablero26")


def ground():
    write("spr_suelo26", rect(0, 0, 16, 16, SAND, 0, None), 16, 16)
    manifest.append("%-22s 1       0 0      box" % "spr_suelo26")


def main():
    gunslinger_sprites()
    pieces()
    zones()
    cylinders()
    flash()
    arenas()
    ground()
    board()
    with open(os.path.join(HERE, "sprites.txt"), "w") as out:
        out.write("# Sweeping-sight showdown, and the large clouds and classic particles other\n"
                  "# games share (written by make_art.py, with the shared pictures' lines).\n"
                  "# name                 frames  origin   shape\n")
        out.write("# Classic particles: three variants each (blob, drop, splat), red and blue.\n"
                  "spr_part_roja          3       center   none\n"
                  "spr_part_azul          3       center   none\n"
                  "# Large drifting clouds: two shapes; the game draws them 70 % opaque.\n"
                  "spr_nube_vik           2       center   none\n"
                  "# The gunslingers about the chest: red faces right, blue left.\n")
        out.write("\n".join(manifest) + "\n")


if __name__ == "__main__":
    main()
