#!/usr/bin/env python3
"""Draws game 29's pictures: the pond, the frogs (mouth shut and open), the
lily pad, the tongue and the three insects (two wing beats each)."""
import os
import random

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
INK = "#1E1B2E"
ST = f'stroke="{INK}" stroke-linejoin="round" stroke-linecap="round"'
SIDES = {
    1: {"main": "#E63946", "shade": "#B5202E", "light": "#FF8A8F"},
    2: {"main": "#2F80ED", "shade": "#1B5BB8", "light": "#8CC2FF"},
}


def svg(name, w, h, body):
    with open(os.path.join(OUT, name + ".svg"), "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
                f'viewBox="0 0 {w} {h}">\n{body}</svg>\n')


def path(d, fill, sw=4, extra=""):
    return f'<path d="{d}" fill="{fill}" {ST} stroke-width="{sw}" {extra}/>\n'


def ellipse(cx, cy, rx, ry, fill, sw=4, extra=""):
    return (f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="{fill}" {ST} '
            f'stroke-width="{sw}" {extra}/>\n')


def hl(cx, cy, rx, ry, rot=-25):
    return (f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" transform="rotate({rot} {cx} {cy})" '
            f'fill="#FFFFFF" opacity="0.35"/>\n')


# ---- frogs: 120 x 110, the mouth at the centre (60, 55) -------------------------
def frog(side, open_mouth):
    c = SIDES[side]
    b = ""
    # Back legs folded at the sides, front feet below.
    for sx in (1, -1):
        b += ellipse(60 + sx * 40, 78, 20, 14, c["shade"], 4)
        b += path(f"M{60 + sx * 30} 94 l{sx * 8} 10 l{sx * 6} -6 l{sx * 4} 8", "none", 3)
        b += ellipse(60 + sx * 18, 98, 10, 6, c["main"], 3)
    # Body and head in one round shape, the belly lighter.
    b += ellipse(60, 62, 44, 36, c["main"], 4)
    b += path("M28 74 Q60 104 92 74 Q60 90 28 74 Z", c["shade"], 0)
    b += ellipse(60, 76, 22, 14, c["light"], 0, 'opacity="0.7"')
    # Black spots of a poison dart frog.
    for (x, y, r) in ((36, 54, 5), (86, 58, 4), (70, 84, 3.5), (46, 86, 3)):
        b += f'<circle cx="{x}" cy="{y}" r="{r}" fill="{INK}" opacity="0.8"/>\n'
    # Eyes on top.
    for sx in (1, -1):
        b += f'<circle cx="{60 + sx * 22}" cy="28" r="16" fill="{c["main"]}" {ST} stroke-width="4"/>\n'
        b += f'<circle cx="{60 + sx * 22}" cy="28" r="10" fill="#FFFFFF" {ST} stroke-width="3"/>\n'
        b += f'<circle cx="{60 + sx * 24}" cy="29" r="5" fill="{INK}"/>\n'
        b += f'<circle cx="{60 + sx * 22 - 3}" cy="25" r="2" fill="#FFFFFF"/>\n'
    # The mouth.
    if open_mouth:
        b += ellipse(60, 56, 16, 11, "#7A1F3D", 4)
        b += ellipse(60, 60, 9, 5, "#FF7FA8", 0)
    else:
        b += path("M40 52 Q60 66 80 52", "none", 4)
    b += hl(40, 44, 8, 4)
    return b


for side in (1, 2):
    for f, open_mouth in enumerate((False, True)):
        svg(f"spr_ranaj29_{side}_{f}", 120, 112, frog(side, open_mouth))

# ---- the lily pad: 160 x 120, centre ----------------------------------------------
pad = '<ellipse cx="84" cy="66" rx="72" ry="48" fill="#000000" opacity="0.22"/>\n'
pad += path("M80 60 L150 48 Q156 100 80 110 Q6 108 8 60 Q12 12 80 10 Q124 12 146 36 Z", "#5DBB4A", 4)
pad += path("M80 60 L30 34 M80 60 L22 78 M80 60 L70 104 M80 60 L120 98 M80 60 L84 16", "none", 2.5,
            'opacity="0.45"')
pad += path("M20 82 Q60 112 120 100 Q80 110 40 100 Z", "#4FA83E", 0)
pad += hl(46, 30, 18, 7)
svg("spr_hoja_frog", 160, 120, pad)

# ---- the tongue: 244 x 28, origin (0, 14), out to the right ------------------------
tongue = path("M0 8 Q120 10 222 8 L222 20 Q120 18 0 20 Z", "#FF7FA8", 3)
tongue += '<path d="M6 11 Q120 13 214 11" stroke="#FFFFFF" stroke-width="2.5" opacity="0.45" fill="none"/>\n'
tongue += f'<circle cx="226" cy="14" r="12" fill="#FF5C93" {ST} stroke-width="3"/>\n'
tongue += hl(222, 10, 4, 2)
svg("spr_lenguaj29", 244, 28, tongue)


# ---- insects: 56 x 48, centre, facing right; two wing beats ----------------------
def insect(kind, beat):
    b = ""
    up = beat == 0
    wing_y = 6 if up else 18
    wing = (f"M24 20 Q{14 if up else 10} {wing_y - 4} {8 if up else 4} {wing_y + 4} Q18 26 24 22 Z")
    wing2 = (f"M30 20 Q{34 if up else 40} {wing_y - 6} {42 if up else 46} {wing_y + 2} Q36 26 30 22 Z")
    if kind == 1:  # a fat housefly
        b += path(wing, "#E8F7FF", 2.5, 'opacity="0.85"') + path(wing2, "#E8F7FF", 2.5, 'opacity="0.85"')
        b += ellipse(26, 30, 14, 10, "#3A3347", 3)
        b += f'<circle cx="42" cy="28" r="8" fill="#3A3347" {ST} stroke-width="3"/>\n'
        b += f'<circle cx="45" cy="25" r="4" fill="#E63946" {ST} stroke-width="2"/>\n'
        b += hl(22, 25, 5, 2)
    elif kind == 2:  # a bee
        b += path(wing, "#E8F7FF", 2.5, 'opacity="0.85"') + path(wing2, "#E8F7FF", 2.5, 'opacity="0.85"')
        b += ellipse(26, 30, 15, 11, "#FFC93C", 3)
        b += f'<path d="M20 20 L20 40 M28 19 L28 41" stroke="{INK}" stroke-width="4"/>\n'
        b += path("M10 30 L4 30", "none", 3)
        b += f'<circle cx="43" cy="29" r="7" fill="#3A3347" {ST} stroke-width="3"/>\n'
        b += f'<circle cx="45" cy="27" r="2.5" fill="#FFFFFF"/>\n'
        b += hl(24, 24, 5, 2)
    else:  # a dragonfly
        b += path(f"M22 24 Q14 {wing_y - 6} 4 {wing_y} Q16 {wing_y + 8} 24 26 Z", "#CFF0FF", 2.5, 'opacity="0.9"')
        b += path(f"M30 24 Q38 {wing_y - 6} 50 {wing_y} Q38 {wing_y + 8} 30 26 Z", "#CFF0FF", 2.5, 'opacity="0.9"')
        b += path("M4 31 Q20 28 36 30 Q20 34 4 33 Z", "#5DBB4A", 3)
        b += ellipse(38, 30, 7, 6, "#4FA83E", 3)
        b += f'<circle cx="45" cy="29" r="5" fill="#9B5DE5" {ST} stroke-width="2.5"/>\n'
    return b


for kind in (1, 2, 3):
    for beat in (0, 1):
        svg(f"spr_insectoj29_{kind}_{beat}", 56, 48, insect(kind, beat))


# ---- the pond -------------------------------------------------------------------
def pond():
    rnd = random.Random(29)
    b = '<rect x="0" y="0" width="1280" height="720" fill="#5DBB4A"/>\n'
    for _ in range(70):
        x, y = rnd.randint(0, 1280), rnd.randint(0, 720)
        b += f'<path d="M{x} {y} l4 -10 l4 10" stroke="#4FA83E" stroke-width="3" fill="none" stroke-linecap="round"/>\n'
    # The water: a wide round pond filling the middle.
    b += path("M120 120 Q300 40 640 60 Q1000 50 1170 130 Q1270 300 1190 560 Q1000 700 640 690 "
              "Q260 700 110 580 Q20 340 120 120 Z", "#3BA3E0", 5)
    b += path("M150 560 Q300 670 640 672 Q1000 676 1170 548 Q1000 650 640 650 Q300 650 150 560 Z",
              "#2F8ACB", 0)
    for _ in range(26):
        x, y = rnd.randint(220, 1060), rnd.randint(130, 620)
        w = rnd.randint(30, 60)
        b += f'<path d="M{x} {y} q{w / 2} -8 {w} 0" stroke="#E8F7FF" stroke-width="3" fill="none" opacity="0.55" stroke-linecap="round"/>\n'
    # Reeds and cattails on the banks.
    for (x, y) in ((90, 200), (110, 470), (1190, 220), (1200, 470), (640, 40), (420, 690), (860, 695)):
        for k in range(3):
            xx = x + k * 12 - 12
            b += f'<path d="M{xx} {y + 30} Q{xx + 4} {y} {xx + 2 - k * 3} {y - 30}" stroke="#2E7D32" stroke-width="5" fill="none" stroke-linecap="round"/>\n'
        b += f'<rect x="{x - 4}" y="{y - 40}" width="10" height="26" rx="5" fill="#8D5A3B" {ST} stroke-width="2.5"/>\n'
    # A few small pads and flowers, calm and flat.
    for (x, y) in ((230, 180), (520, 600), (760, 150), (1060, 600), (980, 160)):
        b += ellipse(x, y, 26, 17, "#4FA83E", 3, 'opacity="0.9"')
    for (x, y) in ((520, 596), (980, 156)):
        b += f'<circle cx="{x}" cy="{y}" r="8" fill="#FF8A8F" {ST} stroke-width="2.5"/>\n'
        b += f'<circle cx="{x}" cy="{y}" r="3" fill="#FFC93C"/>\n'
    return b


svg("spr_fondoj29", 1280, 720, pond())
