#!/usr/bin/env python3
"""Draws game 16's pictures: two arenas, the knights with and without their
sword, the aiming arrows, the swords, the trail sparks, the small cloud."""
import math
import os
import random

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
INK = "#1E1B2E"
SIDES = {
    1: {"main": "#E63946", "shade": "#B5202E", "light": "#FF8A8F"},
    2: {"main": "#2F80ED", "shade": "#1B5BB8", "light": "#8CC2FF"},
}
METAL, METAL_SH = "#C9D1DD", "#98A3B3"
GOLD, GOLD_SH = "#FFC93C", "#E0A100"
ST = f'stroke="{INK}" stroke-linejoin="round" stroke-linecap="round"'


def svg(name, w, h, body):
    with open(os.path.join(OUT, name + ".svg"), "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
                f'viewBox="0 0 {w} {h}">\n{body}</svg>\n')


def path(d, fill, sw=4, extra=""):
    return f'<path d="{d}" fill="{fill}" {ST} stroke-width="{sw}" {extra}/>\n'


def rect(x, y, w, h, fill, rx=6, sw=4, extra=""):
    return (f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{rx}" fill="{fill}" '
            f'{ST} stroke-width="{sw}" {extra}/>\n')


def hl(cx, cy, rx, ry, rot=-25):
    return (f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" transform="rotate({rot} {cx} {cy})" '
            f'fill="#FFFFFF" opacity="0.35"/>\n')


# ---- the knights ---------------------------------------------------------------
# 96 x 128, centre (48, 64), facing right. Four walking pictures.

def sword_art(hilt, hilt_sh, x, y, angle, length=64):
    """A sword with its grip at (x, y), the blade along `angle` (svg degrees)."""
    b = f'<g transform="translate({x} {y}) rotate({angle})">\n'
    b += path(f"M14 -6 L{length - 8} -6 L{length + 4} 0 L{length - 8} 6 L14 6 Z", METAL, 3)
    b += f'<path d="M16 0 L{length - 6} 0" stroke="{METAL_SH}" stroke-width="3"/>\n'
    b += rect(8, -13, 8, 26, GOLD, 3, 3)
    b += rect(-12, -5, 21, 10, hilt, 4, 3)
    b += f'<circle cx="-14" cy="0" r="5" fill="{hilt_sh}" {ST} stroke-width="3"/>\n'
    b += "</g>\n"
    return b


def knight(side, step, with_sword):
    c = SIDES[side]
    swing = [0, 1, 0, -1][step]
    bob = [0, -3, 0, -3][step]
    b = f'<g transform="translate(0 {bob})">\n'
    # Legs: a stride that swings with the step.
    for k, sgn in ((0, 1), (1, -1)):
        dx = 12 * swing * sgn
        lx = 40 + k * 14
        col = METAL_SH if k == 0 else METAL
        b += path(f"M{lx} 92 L{lx + dx} 116", "none", 16)
        b += f'<path d="M{lx} 92 L{lx + dx} 116" stroke="{col}" stroke-width="8" stroke-linecap="round"/>\n'
        b += path(f"M{lx + dx - 8} 114 Q{lx + dx + 4} 110 {lx + dx + 14} 118 L{lx + dx - 8} 120 Z", "#5A4632", 3)
    # The shield on the back arm.
    b += path("M14 58 Q14 50 24 48 Q34 50 34 58 L32 80 Q24 92 16 80 Z", c["shade"], 4)
    b += path("M24 52 L24 84 M17 64 L31 64", "none", 3)
    # Body: a breastplate under a tabard in the side's colour.
    b += path("M28 54 Q48 44 68 54 L70 96 Q48 102 26 96 Z", METAL, 4)
    b += path("M34 58 Q48 52 62 58 L62 96 Q48 100 34 96 Z", c["main"], 3)
    b += path("M34 88 Q48 92 62 88 L62 96 Q48 100 34 96 Z", c["shade"], 0)
    b += path("M42 64 L54 64 L48 80 Z", GOLD, 3)
    b += rect(28, 84, 40, 7, "#5A4632", 3, 3)
    b += hl(36, 66, 4, 8, 15)
    # Helmet: a round great helm with a visor slit and a plume.
    b += path("M30 10 Q24 -4 40 0 Q44 -10 54 -2 Q58 4 52 12 Z", c["main"], 3)
    b += f'<path d="M34 8 Q32 -2 42 2" fill="none" stroke="{c["light"]}" stroke-width="3" stroke-linecap="round"/>\n'
    b += f'<circle cx="48" cy="32" r="22" fill="{METAL}" {ST} stroke-width="4"/>\n'
    b += path("M28 38 Q48 56 68 38 Q60 50 48 52 Q36 50 28 38 Z", METAL_SH, 0)
    b += path("M50 28 L70 28 L70 36 L50 36 Z", INK, 2)
    b += f'<path d="M56 26 L56 40 M62 26 L62 40" stroke="{METAL}" stroke-width="2"/>\n'
    b += hl(38, 20, 7, 4)
    # The front arm and, with the sword, the raised blade.
    if with_sword:
        b += path("M62 60 Q76 58 78 46", "none", 12)
        b += f'<path d="M62 60 Q76 58 78 46" stroke="{METAL}" stroke-width="6" fill="none" stroke-linecap="round"/>\n'
        b += sword_art(c["main"], c["shade"], 78, 44, -70, 56)
        b += f'<circle cx="78" cy="46" r="7" fill="{METAL_SH}" {ST} stroke-width="3"/>\n'
    else:
        b += path(f"M62 60 Q70 {70 + 4 * swing} 74 {78 + 2 * swing}", "none", 12)
        b += (f'<path d="M62 60 Q70 {70 + 4 * swing} 74 {78 + 2 * swing}" stroke="{METAL}" '
              f'stroke-width="6" fill="none" stroke-linecap="round"/>\n')
        b += f'<circle cx="74" cy="{80 + 2 * swing}" r="7" fill="{METAL_SH}" {ST} stroke-width="3"/>\n'
    b += "</g>\n"
    if side == 2:  # blue's pictures face left
        b = f'<g transform="translate(96 0) scale(-1 1)">\n{b}</g>\n'
    # Room above the plume and below the feet: the picture's centre is the body's.
    return f'<g transform="translate(0 8)">\n{b}</g>\n'


for side in (1, 2):
    for with_sword, tag in ((True, "ce"), (False, "se")):
        for step in range(4):
            svg(f"spr_p{side}j4_{tag}_{step}", 96, 136, knight(side, step, with_sword))

svg("spr_sombraj16", 90, 24,
    '<ellipse cx="45" cy="12" rx="38" ry="8" fill="#000000" opacity="0.25"/>\n')

# ---- aiming arrows: from the knight's centre outwards, origin (0, 20) ----------
for side in (1, 2):
    c = SIDES[side]
    b = ""
    for i, x in enumerate((62, 78, 94)):
        b += f'<circle cx="{x}" cy="20" r="{3 + i}" fill="{c["light"]}" {ST} stroke-width="2.5"/>\n'
    b += path("M108 10 L136 20 L108 30 Q114 20 108 10 Z", c["main"], 3)
    b += hl(116, 16, 4, 2, 20)
    svg(f"spr_flechaapunta{side}j4", 144, 40, b)

# ---- the thrown swords: 72 x 24, centre, pointing right ------------------------
for side in (1, 2):
    c = SIDES[side]
    svg(f"spr_espada{side}j4", 80, 28, sword_art(c["main"], c["shade"], 20, 14, 0, 52))

# ---- trail sparks and the pieces of a strike -----------------------------------
for side in (1, 2):
    c = SIDES[side]
    star = " ".join(f"{12 + (10 if k % 2 == 0 else 4) * math.cos(math.pi * k / 4):.1f},"
                    f"{12 + (10 if k % 2 == 0 else 4) * math.sin(math.pi * k / 4):.1f}"
                    for k in range(8))
    svg(f"spr_estela{side}j16", 24, 24,
        f'<polygon points="{star}" fill="{c["light"]}" {ST} stroke-width="2"/>\n')
svg("spr_trozoj16", 24, 24, path("M4 8 L16 3 L21 14 L9 20 Z", METAL, 2.5) +
    f'<path d="M8 10 L15 7" stroke="#FFFFFF" stroke-width="2" opacity="0.6"/>\n')

# ---- the small cloud -----------------------------------------------------------
svg("spr_nube_esp", 170, 80,
    path("M20 64 Q4 64 8 48 Q12 34 30 38 Q34 16 60 18 Q76 4 98 16 Q122 10 130 32 "
         "Q158 30 160 50 Q160 66 142 66 Z", "#FFFFFF", 3, 'opacity="0.92"') +
    path("M24 60 L140 62", "none", 0) +
    '<path d="M18 62 Q80 70 146 62 L142 66 L20 64 Z" fill="#DCEBF7"/>\n')

# The turning markers' shape (never drawn).
svg("spr_girarj16", 16, 120, '<rect x="0" y="0" width="16" height="120" fill="#000000" opacity="0.2"/>\n')


# ---- the arenas ----------------------------------------------------------------

def hills(y, amp, fill, seed):
    rnd = random.Random(seed)
    d, x = f"M-20 {y}", -20
    while x < 1300:
        w = rnd.randint(140, 260)
        d += f" Q{x + w / 2} {y - rnd.randint(amp // 2, amp)} {x + w} {y}"
        x += w
    return f'<path d="{d} L1300 720 L-20 720 Z" fill="{fill}"/>\n'


def battlements(x0, x1, top, fill, shade, stone, bottom=720):
    """A wall from x0 to x1 whose walk is at `top`, merlons behind the walk."""
    b = ""
    for mx in range(int(x0) + 6, int(x1) - 30, 56):
        b += rect(mx, top - 44, 34, 48, shade, 4, 3)
    b += rect(x0, top, x1 - x0, bottom - top, fill, 4, 4)
    b += f'<rect x="{x0 + 4}" y="{top + 4}" width="{x1 - x0 - 8}" height="14" fill="{stone}" opacity="0.9"/>\n'
    rnd = random.Random(int(x0))
    for row, yy in enumerate(range(int(top) + 40, int(bottom) - 30, 44)):
        off = 0 if row % 2 == 0 else 40
        for xx in range(int(x0) + off, int(x1) - 30, 80):
            if rnd.random() < 0.55:
                b += (f'<rect x="{xx + 8}" y="{yy}" width="60" height="30" rx="6" fill="{shade}" '
                      f'opacity="0.45"/>\n')
    b += f'<rect x="{x0 + 10}" y="{top + 6}" width="{x1 - x0 - 20}" height="5" rx="2.5" fill="#FFFFFF" opacity="0.3"/>\n'
    return b


def banner(x, y, colour, shade):
    return (f'<path d="M{x} {y} L{x} {y - 90}" stroke="{INK}" stroke-width="4"/>\n' +
            path(f"M{x} {y - 88} L{x + 44} {y - 78} L{x} {y - 60} Z", colour, 3) +
            path(f"M{x} {y - 66} L{x + 20} {y - 70} L{x} {y - 60} Z", shade, 0))


def castle():
    walk = 392 + 56  # the knights' feet
    b = '<rect x="0" y="0" width="1280" height="720" fill="#CFF0FF"/>\n'
    b += '<rect x="0" y="0" width="1280" height="260" fill="#8ED6FF"/>\n'
    b += '<circle cx="1090" cy="120" r="50" fill="#FFE79A" opacity="0.9"/>\n'
    b += hills(520, 120, "#A8D99A", 3)
    b += hills(600, 70, "#7CC66A", 4)
    # The gatehouse between the ramparts, set back.
    b += rect(596, 250, 88, 480, "#B7B2C6", 4, 4)
    b += path("M586 250 L640 190 L694 250 Z", "#7D788F", 4)
    b += path("M616 720 L616 560 Q640 530 664 560 L664 720 Z", "#5A4632", 4)
    for yy in range(572, 720, 22):
        b += f'<path d="M620 {yy} L660 {yy}" stroke="{INK}" stroke-width="2" opacity="0.5"/>\n'
    b += rect(626, 300, 28, 44, "#1E1B2E", 12, 3, 'opacity="0.8"')
    b += battlements(0, 600, walk, "#9C97AD", "#7D788F", "#B7B2C6", 730)
    b += battlements(680, 1280, walk, "#9C97AD", "#7D788F", "#B7B2C6", 730)
    b += banner(300, walk - 44, SIDES[1]["main"], SIDES[1]["shade"])
    b += banner(980, walk - 44, SIDES[2]["main"], SIDES[2]["shade"])
    return b


def gorge():
    walk = 312 + 56
    b = '<rect x="0" y="0" width="1280" height="720" fill="#FFE3C2"/>\n'
    b += '<rect x="0" y="0" width="1280" height="240" fill="#FFCFA0"/>\n'
    b += '<circle cx="640" cy="300" r="90" fill="#FFB36B" opacity="0.6"/>\n'
    b += hills(430, 150, "#C9A7D8", 7)
    b += hills(520, 100, "#A98BC0", 8)
    # The river at the bottom of the gorge.
    b += '<rect x="440" y="640" width="400" height="90" fill="#3BA3E0"/>\n'
    for xx in range(470, 820, 70):
        b += f'<path d="M{xx} 668 q14 -8 28 0" stroke="#E8F7FF" stroke-width="4" fill="none" stroke-linecap="round"/>\n'
    # The two cliffs, rock under the forts' walls.
    b += path("M-20 430 L460 430 Q520 560 490 730 L-20 730 Z", "#B8733E", 4)
    b += path("M1300 430 L820 430 Q760 560 790 730 L1300 730 Z", "#B8733E", 4)
    b += path("M300 520 Q380 540 420 620 M100 600 Q200 610 260 700", "none", 3, 'opacity="0.35"')
    b += path("M980 520 Q900 540 860 620 M1180 600 Q1080 610 1020 700", "none", 3, 'opacity="0.35"')
    b += battlements(-10, 520, walk, "#9C97AD", "#7D788F", "#B7B2C6", walk + 84)
    b += battlements(760, 1290, walk, "#9C97AD", "#7D788F", "#B7B2C6", walk + 84)
    b += banner(260, walk - 44, SIDES[1]["main"], SIDES[1]["shade"])
    b += banner(1020, walk - 44, SIDES[2]["main"], SIDES[2]["shade"])
    return b


svg("spr_fondoj16_1", 1280, 720, castle())
svg("spr_fondoj16_2", 1280, 720, gorge())
