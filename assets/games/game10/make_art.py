#!/usr/bin/env python3
"""Writes the SVG sprites of game 10 (the quick-draw duel).

The gunmen are drawn in their own coordinates: the origin is on the gun line
(the height a bullet flies at), red faces right and blue is red mirrored. The
fallen pictures are drawn lying as they will be seen and turned back by the
body angle the game gives a fallen gunman, so the runtime turns them upright
again. The lettering of the signal is made of paths by the screens' drawing
kit. Run from anywhere (needs python3-fonttools):
    /usr/bin/python3 assets/games/game10/make_art.py
"""
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "screens", "src"))

from svgkit import (BLUE, BLUE_LT, BLUE_SH, GOLD, GOLD_SH, GREEN, GREEN_SH, OUT, RED,  # noqa: E402
                    RED_LT, RED_SH, SKIN, WHITE, block, circle, ellipse, fmt, g, line, path,
                    poly, rect, shade, svg, text)

SIDES = {1: dict(col=RED, sh=RED_SH, lt=RED_LT), 2: dict(col=BLUE, sh=BLUE_SH, lt=BLUE_LT)}
LEATHER, LEATHER_SH = "#8B5A2B", "#6E4420"
TROUSERS, TROUSERS_SH = "#4A4063", "#3A3150"
BOOT = "#5B3A24"
STEEL, STEEL_SH = "#C9D1DD", "#98A3B3"
WOOD, WOOD_SH = "#B8733E", "#96592C"
CREAM = "#FFF4DC"


def write(name, body, w, h):
    with open(os.path.join(HERE, name + ".svg"), "w") as f:
        f.write(svg(w, h, body))


def at(ox, oy, body, extra=""):
    return g(body, transform="translate(%s %s)%s" % (fmt(ox), fmt(oy), extra))


# ---- the gunman ------------------------------------------------------------------------


def revolver(x, y, deg=0):
    """A revolver with its muzzle at (x, y), pointing along deg (0 = right)."""
    b = rect(-30, -5, 30, 8, STEEL, 2, OUT, 3)  # barrel
    b += rect(-30, -4, 30, 2.5, WHITE, 1, None, opacity=0.35)
    b += rect(-40, -8, 14, 14, STEEL_SH, 4, OUT, 3)  # cylinder
    b += path("M-40 2 L-34 4 L-38 20 L-48 18 Z", WOOD_SH, OUT, 3)  # grip
    return g(b, transform="translate(%s %s) rotate(%s)" % (fmt(x), fmt(y), fmt(-deg)))


def hat(cx, cy, s, upside=False):
    col, sh = s["col"], s["sh"]
    b = ellipse(cx, cy, 46, 9, sh, OUT, 4)
    b += path("M%s %s L%s %s Q%s %s %s %s Q%s %s %s %s L%s %s Z" % tuple(fmt(float(v)) for v in (
        cx - 24, cy, cx - 22, cy - 30, cx - 10, cy - 38, cx, cy - 32, cx + 10, cy - 38, cx + 22,
        cy - 30, cx + 24, cy)), col, OUT, 4)
    b += rect(cx - 23, cy - 10, 46, 6, OUT, 0, None, opacity=0.85)
    b += ellipse(cx - 12, cy - 26, 6, 3, WHITE, None, opacity=0.35)
    if upside:
        return g(b, transform="rotate(180 %s %s)" % (fmt(cx), fmt(cy - 14)))
    return b


def head(cx, cy, mood="steady", blink=False):
    b = circle(cx, cy, 30, SKIN[0], OUT, 4)
    b += ellipse(cx - 12, cy - 12, 8, 5, WHITE, None, opacity=0.35,
                 transform="rotate(-30 %s %s)" % (fmt(cx - 12), fmt(cy - 12)))
    b += circle(cx + 28, cy + 2, 7, SKIN[0], OUT, 3)  # nose
    if mood == "out":
        for ex in (cx + 6, cx + 20):
            b += line(ex - 5, cy - 9, ex + 5, cy + 1, OUT, 3)
            b += line(ex - 5, cy + 1, ex + 5, cy - 9, OUT, 3)
        b += path("M%s %s q6 -6 12 0" % (fmt(cx + 6), fmt(cy + 18)), "none", OUT, 3)
    else:
        for ex in (cx + 8, cx + 20):
            if blink:
                b += line(ex - 4, cy - 4, ex + 4, cy - 4, OUT, 3)
            else:
                b += ellipse(ex, cy - 4, 4.5, 6, WHITE, OUT, 2.5)
                b += circle(ex + 2, cy - 3, 2.5, OUT, None)
        # Narrowed brows: a steady stare down the street.
        b += line(cx + 2, cy - 14, cx + 26, cy - 10, OUT, 3.5)
    b += path("M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % tuple(fmt(float(v)) for v in (
        cx + 6, cy + 12, cx + 16, cy + 6, cx + 28, cy + 11, cx + 24, cy + 18, cx + 17, cy + 13,
        cx + 11, cy + 19, cx + 6, cy + 12)), "#5B3A24", OUT, 2)  # moustache
    return b


def body(s, pose, t):
    """A standing gunman facing right, origin on the gun line. pose: idle or aim;
    t: the sub-image (0..3)."""
    col, sh = s["col"], s["sh"]
    twitch = [0, -3, -1, 2][t]
    b = ""
    # Far arm, hanging behind the body.
    b += line(-14, -44, -30, -6, OUT, 16)
    b += line(-14, -44, -30, -6, shade(col, 0.75), 9)
    b += circle(-30, -2, 7, SKIN[1], OUT, 3)
    # Legs and boots, a little apart.
    for lx, bx in ((-12, -14), (12, 14)):
        b += rect(lx - 10, 22, 20, 40, TROUSERS, 4, OUT, 4)
        b += rect(lx - 10, 48, 20, 14, TROUSERS_SH, 0, None)
        b += path("M%s 58 L%s 58 L%s 64 Q%s 74 %s 74 L%s 74 Z" % tuple(fmt(float(v)) for v in (
            bx - 11, bx + 9, bx + 10, bx + 22, bx + 20, bx - 11)), BOOT, OUT, 4)
    b += rect(-22, 22, 44, 40, "none", 4, OUT, 0.01)
    # Torso: the side's shirt under a leather vest.
    b += rect(-26, -62, 52, 88, shade(col), 14, None)
    b += rect(-26, -62, 52, 76, col, 14, None)
    b += rect(-20, -54, 14, 8, WHITE, 4, None, opacity=0.35)
    b += path("M-26 -48 Q-26 -62 -12 -62 L-4 -62 L-8 20 L-26 20 Z", LEATHER, None)
    b += path("M26 -48 Q26 -62 12 -62 L8 -62 L12 20 L26 20 Z", LEATHER, None)
    b += rect(-26, -62, 52, 88, "none", 14, OUT, 4)
    b += star_badge(16, -32)
    # Bandana at the neck.
    b += poly([(-14, -62), (14, -62), (0, -46)], GOLD, OUT, 3)
    # Belt and buckle; the holster on the front hip.
    b += rect(-28, 12, 56, 12, LEATHER_SH, 3, OUT, 3)
    b += rect(-6, 12, 12, 12, GOLD, 2, OUT, 2.5)
    b += path("M16 18 L32 18 L30 50 L20 52 Z", LEATHER, OUT, 3)
    if pose == "idle":
        # The gun in its holster, the hand hovering over the grip.
        b += path("M20 20 L22 6 L32 4 L30 20 Z", WOOD_SH, OUT, 3)
        hx, hy = 30, -8 + twitch
        b += line(14, -44, hx - 2, hy - 4, OUT, 16)
        b += line(14, -44, hx - 2, hy - 4, shade(col, 0.9), 9)
        b += circle(hx, hy, 8, SKIN[0], OUT, 3)
        # Fingers spread over the grip, ready.
        for k in (-4, 0, 4):
            b += line(hx + k, hy + 6, hx + k + 1, hy + 12 + (t % 2), OUT, 3)
    else:
        # The arm out straight, the muzzle on the gun line.
        b += line(12, -44, 36, -6, OUT, 16)
        b += line(12, -44, 36, -6, shade(col, 0.9), 9)
        b += revolver(66, -2)
        b += circle(36, -4, 8, SKIN[0], OUT, 3)
        # Smoke curling off the muzzle.
        for k in range(t + 1):
            b += circle(70 + 4 * k, -12 - 9 * k, 4 + k, "#EDE6F2", OUT, 2, opacity=0.9 - 0.15 * k)
    b += head(6, -88, blink=(pose == "idle" and t == 2))
    b += hat(4, -112, s)
    return b


def star_badge(cx, cy):
    from svgkit import star
    return star(cx, cy, 8, GOLD, 2)


def fallen(s):
    """A fallen gunman as he is seen, lying on his back (head to the left),
    relative to the entity's position after the fall."""
    col = s["col"]
    b = ""
    # Legs along the street, boots up.
    b += rect(22, 60, 40, 18, TROUSERS, 4, OUT, 4)
    b += rect(22, 80, 40, 18, TROUSERS_SH, 4, OUT, 4)
    b += path("M60 56 L74 56 L80 48 L86 50 L80 70 L60 70 Z", BOOT, OUT, 4)
    b += path("M60 82 L76 82 L82 76 L86 80 L80 98 L60 98 Z", BOOT, OUT, 4)
    # The arm flung back over his head.
    b += line(-28, 58, -44, 30, OUT, 16)
    b += line(-28, 58, -44, 30, shade(col, 0.9), 9)
    b += circle(-46, 26, 8, SKIN[0], OUT, 3)
    # Torso, the vest open.
    b += rect(-44, 52, 72, 50, shade(col), 14, None)
    b += rect(-44, 52, 72, 42, col, 14, None)
    b += path("M-32 52 L24 56 L24 66 L-32 64 Z", LEATHER, None)
    b += rect(-44, 52, 72, 50, "none", 14, OUT, 4)
    b += rect(18, 50, 12, 54, LEATHER_SH, 3, OUT, 3)
    # Knocked out, face up; his hat has landed on his belly.
    b += g(head(0, 0, "out"), transform="translate(-70 76) rotate(-90)")
    b += hat(-2, 56, s)
    from svgkit import star
    for sx, sy in ((-92, 30), (-70, 18), (-48, 30)):
        b += star(sx, sy, 7, GOLD, 2)
    return b


def gunman_sprites():
    lines = []
    for side in (1, 2):
        s = SIDES[side]
        mirror = side == 2
        name = "spr_jugador%dj10" % side
        # Standing: canvas x -80..90, y -160..84 (mirrored for blue).
        w, h = 170, 244
        ox = 170 - 90 if not mirror else 90
        oy = 160
        for pose, suffix in (("idle", ""), ("aim", "_tiro")):
            for t in range(4):
                inner = body(s, pose, t)
                if mirror:
                    inner = g(inner, transform="scale(-1 1)")
                write("%s%s_%d" % (name, suffix, t), at(ox, oy, inner), w, h)
        box = "box -24 -110 20 70" if side == 1 else "box -20 -110 24 70"
        lines.append("%-24s 4   %d %d   %s" % (name, ox, oy, box))
        lines.append("%-24s 4   %d %d   %s" % (name + "_tiro", ox, oy, box))
        # Fallen: drawn lying, then turned back by the fall's body angle (red
        # is drawn turned 90 degrees counterclockwise, blue clockwise).
        inner = fallen(s)
        if mirror:
            inner = g(inner, transform="scale(-1 1)")
        turn = " rotate(90)" if side == 1 else " rotate(-90)"
        # Lying within x -110..90, y 10..110 (red): turned, a 130 x 220 box.
        fw, fh, fy = 130, 220, 115
        fx = 120 if side == 1 else 10  # (x, y) -> (-y, x) for red, (y, -x) for blue
        write(name + "_caido", at(fx, fy, inner, turn), fw, fh)
        lines.append("%-24s 1   %d %d   none" % (name + "_caido", fx, fy))
    return lines


# ---- shadow, bullet, signal ---------------------------------------------------------------


def shadow():
    b = ('<defs><filter id="blur" x="-20%" y="-40%" width="140%" height="180%">'
         '<feGaussianBlur stdDeviation="4"/></filter></defs>')
    b += ellipse(90, 24, 74, 13, "#000000", None, opacity=0.5) \
        .replace("/>", ' filter="url(#blur)"/>')
    write("spr_smb", b, 180, 48)
    return ["spr_smb                  1   center   none"]


def bullet():
    b = path("M2 3 L14 3 Q24 3 24 8 Q24 13 14 13 L2 13 Z", GOLD, OUT, 2.5)
    b += path("M4 10 L14 10 Q21 10 22 8 L24 8 Q24 13 14 13 L2 13 Z", GOLD_SH, None)
    b += rect(5, 5, 9, 2.5, WHITE, 1, None, opacity=0.4)
    b += rect(1, 2, 5, 12, "#C98A2B", 1.5, OUT, 2.5)
    write("spr_proyectil1j10", b, 26, 16)
    return ["spr_proyectil1j10        1   center   circle 0 0 6"]


def signal(lang, lit):
    words = {"en": ("WAIT", "FIRE!"), "es": ("ESPERA", "¡FUEGO!")}[lang]
    b = ""
    # Chains up to the top of the screen.
    for cx in (70, 190):
        for k in range(5):
            b += ellipse(cx, 6 + k * 12, 4, 7, "none", "#5A5566", 3)
    # The board.
    b += block(18, 58, 224, 272, WOOD, 18)
    for yy in (122, 186, 250):
        b += line(26, yy, 234, yy, WOOD_SH, 3)
    for cx, cy in ((34, 74), (226, 74), (34, 314), (226, 314)):
        b += circle(cx, cy, 4, STEEL, OUT, 2)
    # The lamp housing and its two lamps: red on top, green below.
    b += rect(72, 72, 116, 176, "#3A3550", 22, OUT, 4)
    b += rect(82, 80, 30, 10, WHITE, 5, None, opacity=0.2)
    lamps = ((128, RED, "wait"), (196, GREEN, "shoot"))
    for cy, col, when in lamps:
        on = lit == when
        if on:
            b += circle(130, cy, 40, col, None, opacity=0.35)
            b += circle(130, cy, 28, col, OUT, 4)
            b += circle(130, cy, 18, WHITE, None, opacity=0.35)
            b += ellipse(120, cy - 10, 7, 4, WHITE, None, opacity=0.7)
        else:
            b += circle(130, cy, 28, shade(col, 0.45), OUT, 4)
            b += ellipse(120, cy - 10, 6, 3, WHITE, None, opacity=0.15)
    # The word plate.
    col = RED if lit == "wait" else GREEN
    b += rect(34, 262, 192, 58, CREAM, 12, OUT, 4)
    b += rect(34, 306, 192, 14, shade(CREAM, 0.9), 0, None)
    b += rect(34, 262, 192, 58, "none", 12, OUT, 4)
    word = words[0 if lit == "wait" else 1]
    size = 44 if len(word) <= 5 else 38
    b += text(word, 130, 306, size, col, OUT, 6)
    return b


def signals():
    lines = []
    for lang, name in (("en", "spr_ready"), ("es", "spr_ready_esp")):
        for i, lit in enumerate(("wait", "shoot")):
            write("%s_%d" % (name, i), signal(lang, lit), 260, 340)
        lines.append("%-24s 2   center   none" % name)
    return lines


# ---- the street -----------------------------------------------------------------------------


def planks(x0, y0, x1, y1, step, col=WOOD, sh=WOOD_SH, vertical=False):
    b = rect(x0, y0, x1 - x0, y1 - y0, col, 0, None)
    if vertical:
        x = x0 + step
        while x < x1:
            b += line(x, y0, x, y1, sh, 3)
            x += step
    else:
        y = y0 + step
        while y < y1:
            b += line(x0, y, x1, y, sh, 3)
            y += step
    return b


def saloon(x, flip=False):
    """A western false-front building, 230 wide, standing on the street at y 470."""
    b = ""
    b += path("M0 470 L0 150 L40 150 L40 120 L190 120 L190 150 L230 150 L230 470 Z",
              "#C98B55", OUT, 4)
    b += planks(8, 160, 222, 466, 22, "#C98B55", "#B07642", vertical=True)
    b += path("M0 470 L0 150 L40 150 L40 120 L190 120 L190 150 L230 150 L230 470 Z",
              "none", OUT, 4)
    # A blank sign board.
    b += rect(52, 134, 126, 40, "#7A4A26", 6, OUT, 4)
    b += rect(60, 142, 110, 24, "#9C6334", 4, None)
    # Windows with warm light.
    for wx in (28, 150):
        b += rect(wx, 210, 52, 64, "#FFD98A", 4, OUT, 4)
        b += line(wx + 26, 210, wx + 26, 274, OUT, 3)
        b += line(wx, 242, wx + 52, 242, OUT, 3)
    # The porch roof and posts.
    b += rect(-6, 300, 242, 20, "#7A4A26", 4, OUT, 4)
    for px in (8, 214):
        b += rect(px, 320, 10, 150, "#7A4A26", 2, OUT, 3)
    # Swinging doors.
    b += rect(86, 360, 58, 110, "#3A3550", 0, OUT, 4)
    b += rect(88, 384, 26, 50, "#9C6334", 3, OUT, 3)
    b += rect(116, 384, 26, 50, "#9C6334", 3, OUT, 3)
    # The porch boards.
    b += rect(-6, 462, 242, 12, "#7A4A26", 2, OUT, 4)
    tr = "translate(%s 0)" % fmt(x) if not flip else "translate(%s 0) scale(-1 1)" % fmt(x + 230)
    return g(b, transform=tr)


def sheriff(x):
    b = ""
    b += rect(0, 190, 230, 280, "#D8A56E", 0, OUT, 4)
    b += planks(6, 196, 224, 466, 18, "#D8A56E", "#C08C56")
    b += rect(0, 190, 230, 280, "none", 0, OUT, 4)
    b += poly([(-12, 196), (115, 140), (242, 196)], "#8E5B3A", OUT, 4)
    # The badge over the door.
    from svgkit import star
    b += circle(115, 176, 22, GOLD, OUT, 4)
    b += star(115, 177, 15, "#FFE08A", 3)
    # Barred window and the door.
    b += rect(24, 246, 60, 70, "#3A3550", 4, OUT, 4)
    for bx in (36, 48, 60, 72):
        b += line(bx, 248, bx, 314, STEEL, 4)
    b += rect(130, 330, 66, 136, "#7A4A26", 4, OUT, 4)
    b += circle(184, 400, 5, GOLD, OUT, 2)
    b += rect(-6, 460, 242, 14, "#7A4A26", 2, OUT, 4)
    # A hitching rail.
    b += rect(20, 420, 90, 10, "#7A4A26", 3, OUT, 3)
    for px in (26, 96):
        b += rect(px, 420, 8, 44, "#7A4A26", 2, OUT, 3)
    return g(b, transform="translate(%s 0)" % fmt(x))


def cactus(cx, base, s):
    col, sh = "#6FAE5A", "#5A9448"
    b = rect(cx - 9 * s, base - 70 * s, 18 * s, 70 * s, col, 9 * s, OUT, 3)
    b += path("M%s %s q-16 0 -16 -16 l0 -14" % (fmt(cx - 9 * s), fmt(base - 30 * s)), "none",
              OUT, 10 * s + 4)
    b += path("M%s %s q-16 0 -16 -16 l0 -14" % (fmt(cx - 9 * s), fmt(base - 30 * s)), "none",
              col, 10 * s - 2)
    b += path("M%s %s q14 0 14 -14 l0 -10" % (fmt(cx + 9 * s), fmt(base - 42 * s)), "none",
              OUT, 10 * s + 4)
    b += path("M%s %s q14 0 14 -14 l0 -10" % (fmt(cx + 9 * s), fmt(base - 42 * s)), "none",
              col, 10 * s - 2)
    b += rect(cx - 9 * s, base - 70 * s, 18 * s, 70 * s, col, 9 * s, OUT, 3)
    b += rect(cx + 1 * s, base - 64 * s, 5 * s, 58 * s, sh, 2 * s, None)
    return b


def background():
    rnd = random.Random(10)
    b = ""
    # A calm sunset sky in four bands.
    for y0, y1, col in ((0, 130, "#F79A6B"), (130, 250, "#FAAE7B"), (250, 350, "#FDC48E"),
                        (350, 440, "#FFD8A4")):
        b += rect(0, y0, 1280, y1 - y0, col, 0, None)
    # The low sun behind the signal, with a soft halo.
    b += circle(640, 430, 210, "#FFE6A8", None, opacity=0.45)
    b += circle(640, 430, 160, "#FFE08A", None)
    b += circle(640, 430, 160, "none", "#F2B35E", 4)
    # Long thin clouds.
    for cx, cy, w in ((250, 90, 170), (1010, 70, 200), (820, 190, 120), (420, 230, 110)):
        b += rect(cx - w / 2, cy - 9, w, 18, "#FFE3C4", 9, None, opacity=0.8)
        b += rect(cx - w / 3, cy - 21, w * 0.55, 16, "#FFE3C4", 8, None, opacity=0.8)
    # Mesas on the horizon.
    b += path("M300 440 L330 372 L470 366 L492 410 L520 440 Z", "#D9865B", OUT, 3)
    b += path("M330 372 L470 366 L476 380 L336 388 Z", "#C4734B", None)
    b += path("M760 440 L792 396 L860 392 L900 352 L1000 350 L1030 440 Z", "#D9865B", OUT, 3)
    b += path("M900 352 L1000 350 L1006 366 L906 370 Z", "#C4734B", None)
    # The street.
    b += rect(0, 440, 1280, 160, "#F2C78A", 0, None)
    b += rect(0, 440, 1280, 6, "#E3B374", 0, None)
    b += line(0, 440, 1280, 440, OUT, 3)
    # Wheel ruts and pebbles.
    for y in (488, 566):
        b += path("M0 %d Q640 %d 1280 %d" % (y, y + 8, y), "none", "#E0AE70", 5)
    for _ in range(40):
        px, py = rnd.uniform(20, 1260), rnd.uniform(452, 590)
        r = rnd.uniform(2, 4.5)
        b += ellipse(px, py, r * 1.5, r, "#D9A25F", None, opacity=0.9)
    # Tufts of dry grass.
    for _ in range(14):
        px, py = rnd.uniform(260, 1020), rnd.uniform(456, 580)
        b += path("M%s %s l-6 -12 M%s %s l0 -14 M%s %s l6 -12" % (
            fmt(px), fmt(py), fmt(px), fmt(py), fmt(px), fmt(py)), "none", "#C99A55", 3)
    # The buildings at both ends, then cacti on the far side of the street.
    b += saloon(0)
    b += sheriff(1050)
    b += cactus(262, 448, 0.8)
    b += cactus(1020, 450, 0.7)
    # The boardwalk in front, where the buttons sit.
    b += planks(0, 600, 1280, 720, 30)
    x = 0
    while x < 1280:
        for y in (615, 645, 675, 705):
            b += circle(x + 20, y, 2, WOOD_SH, None)
        x += 160
        b += line(x, 600, x, 720, WOOD_SH, 3)
    b += rect(0, 596, 1280, 10, "#7A4A26", 0, OUT, 3)
    write("spr_fondoj10", b, 1280, 720)
    return ["spr_fondoj10             1   0 0      none"]


def main():
    lines = ["# The quick-draw duel.", "# name                 frames origin   shape"]
    lines += background()
    lines.append("# The gunmen: the origin on the gun line; the fallen pictures are turned")
    lines.append("# back by the fall's body angle (red 270, blue 90).")
    lines += gunman_sprites()
    lines.append("# The ground shadow, the bullet and the signal (wait, shoot; in Spanish).")
    lines += shadow()
    lines += bullet()
    lines += signals()
    with open(os.path.join(HERE, "sprites.txt"), "w") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
