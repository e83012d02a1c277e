#!/usr/bin/env python3
"""Draws the pictures of game 40 (two-headed wrestler): run it here to rewrite the SVGs."""
import math

O = "#1E1B2E"
ST = f'stroke="{O}" stroke-width="4" stroke-linejoin="round" stroke-linecap="round"'
ST3 = f'stroke="{O}" stroke-width="3" stroke-linejoin="round" stroke-linecap="round"'
ST2 = f'stroke="{O}" stroke-width="2" stroke-linejoin="round" stroke-linecap="round"'

RED, RED_S, RED_L = "#E63946", "#B5202E", "#FF8A8F"
BLUE, BLUE_S, BLUE_L = "#2F80ED", "#1B5BB8", "#8CC2FF"
GOLD, GOLD_S = "#FFC93C", "#E0A100"
SKIN, SKIN_S = "#F5C9A0", "#D99A6C"
HL = 'fill="#FFFFFF" opacity="0.35"'


def svg(w, h, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="0 0 {w} {h}">\n{body}\n</svg>\n')


def write(name, w, h, body):
    open(name, "w").write(svg(w, h, body))


# ---- the torso: a bare chest in a gold singlet, a champion's belt -----------------
# 170 x 112, origin (85, 56); the body's box is 144 x 92 around it.
def torso():
    cx, cy = 85, 56
    b = ""
    # shoulders and chest (skin), arms hanging at the sides
    for s in (-1, 1):
        ax = cx + s * 76
        b += (f'<path d="M{ax - 9} {cy - 34} Q{ax + s * 10} {cy - 10} {ax + s * 2} {cy + 30} '
              f'L{ax - s * 12} {cy + 28} Q{ax - s * 6} {cy - 6} {ax - s * 14} {cy - 30} Z" '
              f'fill="{SKIN}" {ST}/>')
        b += f'<circle cx="{ax + s * 1}" cy="{cy + 34}" r="11" fill="{SKIN}" {ST3}/>'
    b += (f'<rect x="{cx - 72}" y="{cy - 46}" width="144" height="92" rx="30" fill="{SKIN_S}"/>'
          f'<rect x="{cx - 70}" y="{cy - 46}" width="140" height="84" rx="28" fill="{SKIN}"/>')
    # the singlet: red half over red's side, blue over blue's, gold straps
    b += (f'<path d="M{cx - 70} {cy - 2} L{cx} {cy + 8} L{cx} {cy + 46} L{cx - 44} {cy + 46} '
          f'Q{cx - 70} {cy + 40} {cx - 70} {cy + 16} Z" fill="{RED}"/>'
          f'<path d="M{cx + 70} {cy - 2} L{cx} {cy + 8} L{cx} {cy + 46} L{cx + 44} {cy + 46} '
          f'Q{cx + 70} {cy + 40} {cx + 70} {cy + 16} Z" fill="{BLUE}"/>')
    for s in (-1, 1):
        b += (f'<path d="M{cx + s * 48} {cy - 44} L{cx + s * 34} {cy + 4}" '
              f'stroke="{GOLD}" stroke-width="9" stroke-linecap="round"/>')
    # pecs and belly lines
    b += (f'<path d="M{cx - 40} {cy - 16} Q{cx - 22} {cy - 6} {cx - 4} {cy - 16}" fill="none" {ST3}/>'
          f'<path d="M{cx + 40} {cy - 16} Q{cx + 22} {cy - 6} {cx + 4} {cy - 16}" fill="none" {ST3}/>')
    # the belt with its gold plate
    b += (f'<rect x="{cx - 70}" y="{cy + 20}" width="140" height="16" fill="{O}"/>'
          f'<ellipse cx="{cx}" cy="{cy + 28}" rx="22" ry="15" fill="{GOLD_S}" {ST3}/>'
          f'<ellipse cx="{cx - 1}" cy="{cy + 26}" rx="16" ry="10" fill="{GOLD}"/>'
          f'<path d="M{cx} {cy + 19} l3 6 l7 0 l-5 4 l2 7 l-7 -4 l-7 4 l2 -7 l-5 -4 l7 0 Z" '
          f'fill="#FFF1B8"/>')
    b += (f'<ellipse cx="{cx - 44}" cy="{cy - 32}" rx="18" ry="7" {HL} '
          f'transform="rotate(-12 {cx - 44} {cy - 32})"/>')
    b += f'<rect x="{cx - 72}" y="{cy - 46}" width="144" height="92" rx="30" fill="none" {ST}/>'
    return b


write("spr_wr_torso.svg", 170, 112, torso())


# ---- the heads: luchador masks, red and blue, three faces -------------------------
# 100 x 100, origin center; the body is a circle of 38.
def mask_head(col, shade, light, face):
    cx = cy = 50
    r = 38
    b = (f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{shade}"/>'
         f'<circle cx="{cx - 1}" cy="{cy - 3}" r="{r - 3}" fill="{col}"/>')
    # the mask's white flames round the eyes and a stripe over the top
    b += (f'<path d="M{cx - 6} {cy - r + 2} Q{cx} {cy - 20} {cx} {cy - 8} Q{cx} {cy - 20} {cx + 6} {cy - r + 2}" '
          f'fill="{light}"/>')
    for s in (-1, 1):
        ex = cx + s * 15
        b += (f'<path d="M{ex - s * 14} {cy - 4} Q{ex} {cy - 24} {ex + s * 16} {cy - 10} '
              f'Q{ex + s * 10} {cy + 10} {ex - s * 10} {cy + 6} Z" fill="#FFFFFF" {ST2}/>')
    if face == 0:  # the confident grin
        for s in (-1, 1):
            ex = cx + s * 15
            b += (f'<ellipse cx="{ex}" cy="{cy - 3}" rx="6" ry="7" fill="{O}"/>'
                  f'<circle cx="{ex - 2}" cy="{cy - 6}" r="2" fill="#FFFFFF"/>')
        b += (f'<path d="M{cx - 14} {cy + 16} Q{cx} {cy + 28} {cx + 14} {cy + 16} Z" '
              f'fill="#FFFFFF" {ST3}/>')
    elif face == 1:  # the fierce frown
        for s in (-1, 1):
            ex = cx + s * 15
            b += (f'<ellipse cx="{ex}" cy="{cy - 1}" rx="5" ry="5" fill="{O}"/>'
                  f'<path d="M{ex - s * 10} {cy - 14} L{ex + s * 9} {cy - 7}" stroke="{O}" '
                  f'stroke-width="5" stroke-linecap="round"/>')
        b += (f'<rect x="{cx - 13}" y="{cy + 14}" width="26" height="10" rx="3" fill="#FFFFFF" {ST3}/>'
              f'<path d="M{cx - 13} {cy + 19} L{cx + 13} {cy + 19} M{cx - 4} {cy + 14} L{cx - 4} {cy + 24} '
              f'M{cx + 5} {cy + 14} L{cx + 5} {cy + 24}" stroke="{O}" stroke-width="2"/>')
    else:  # hurt: crossed eyes, the mouth wide open, a tooth knocked loose
        for s in (-1, 1):
            ex = cx + s * 15
            b += (f'<path d="M{ex - 6} {cy - 9} L{ex + 6} {cy + 3} M{ex + 6} {cy - 9} L{ex - 6} {cy + 3}" '
                  f'stroke="{O}" stroke-width="5" stroke-linecap="round"/>')
        b += (f'<ellipse cx="{cx}" cy="{cy + 20}" rx="11" ry="10" fill="{O}"/>'
              f'<ellipse cx="{cx}" cy="{cy + 25}" rx="6" ry="4" fill="#FF6F7D"/>'
              f'<rect x="{cx - 7}" y="{cy + 10}" width="6" height="5" fill="#FFFFFF"/>')
    b += (f'<ellipse cx="{cx - 17}" cy="{cy - 24}" rx="10" ry="5" {HL} '
          f'transform="rotate(-35 {cx - 17} {cy - 24})"/>')
    b += f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="none" {ST}/>'
    return b


for side, (col, shade, light) in ((1, (RED, RED_S, "#FFD9DC")), (2, (BLUE, BLUE_S, "#D6EAFF"))):
    for f in range(3):
        write(f"spr_wr_cab{side}_{f}.svg", 100, 100, mask_head(col, shade, light, f))


# ---- legs: a thigh in the side's tights, hinge at the top -------------------------
# 36 x 78, origin (18, 15); the body's box is -13..13 x -13..54.
def thigh(col, shade):
    b = (f'<rect x="5" y="2" width="26" height="70" rx="13" fill="{shade}"/>'
         f'<rect x="5" y="2" width="22" height="66" rx="11" fill="{col}"/>'
         f'<rect x="4" y="58" width="28" height="12" rx="6" fill="{GOLD}" {ST3}/>'
         f'<ellipse cx="12" cy="16" rx="4" ry="9" {HL}/>'
         f'<rect x="5" y="2" width="26" height="70" rx="13" fill="none" {ST}/>')
    return b


write("spr_wr_pierna1.svg", 36, 78, thigh(RED, RED_S))
write("spr_wr_pierna2.svg", 36, 78, thigh(BLUE, BLUE_S))


# ---- feet: a bare shin and a lace-up wrestling boot, toe pointing out -----------
# 72 x 80, origin (36, 14) at the knee; shin -12..12 x -12..52, boot to 56.
def shin_boot(col, shade, toe_dir):
    ox, oy = 36, 14
    b = (f'<rect x="{ox - 12}" y="{oy - 12}" width="24" height="50" rx="12" fill="{SKIN}" {ST}/>'
         f'<circle cx="{ox}" cy="{oy - 2}" r="8" fill="{SKIN_S}"/>')
    t = toe_dir * 30
    h = -toe_dir * 14
    x0, x1 = min(t, h), max(t, h)
    b += (f'<path d="M{ox - 13} {oy + 22} L{ox + 13} {oy + 22} L{ox + 13} {oy + 34} '
          f'L{ox + x1 - 6} {oy + 40} Q{ox + x1 + 2} {oy + 46} {ox + x1} {oy + 56} '
          f'L{ox + x0} {oy + 56} Q{ox + x0 - 2} {oy + 44} {ox - 13} {oy + 38} Z" '
          f'fill="{col}" {ST}/>' if toe_dir > 0 else
          f'<path d="M{ox + 13} {oy + 22} L{ox - 13} {oy + 22} L{ox - 13} {oy + 34} '
          f'L{ox + x0 + 6} {oy + 40} Q{ox + x0 - 2} {oy + 46} {ox + x0} {oy + 56} '
          f'L{ox + x1} {oy + 56} Q{ox + x1 + 2} {oy + 44} {ox + 13} {oy + 38} Z" '
          f'fill="{col}" {ST}/>')
    b += f'<rect x="{ox + x0}" y="{oy + 50}" width="{x1 - x0}" height="7" rx="3" fill="{shade}" {ST3}/>'
    for i in range(3):
        yy = oy + 26 + i * 5
        b += f'<path d="M{ox - 7} {yy} L{ox + 7} {yy + 3}" stroke="#FFFFFF" stroke-width="2" stroke-linecap="round"/>'
    b += f'<ellipse cx="{ox - 5}" cy="{oy + 6}" rx="3" ry="8" {HL}/>'
    return b


write("spr_wr_pie1.svg", 72, 80, shin_boot(RED, RED_S, -1))
write("spr_wr_pie2.svg", 72, 80, shin_boot(BLUE, BLUE_S, 1))


# ---- arrows to the heads when the body flies off the top ----------------------
# 52 x 60, origin (26, 0): the tip at the top edge.
def arrow(col, shade):
    return (f'<path d="M26 4 L48 32 L34 32 L34 56 L18 56 L18 32 L4 32 Z" fill="{shade}"/>'
            f'<path d="M26 4 L46 30 L32 30 L32 52 L18 52 L18 30 L6 30 Z" fill="{col}"/>'
            f'<path d="M26 4 L48 32 L34 32 L34 56 L18 56 L18 32 L4 32 Z" fill="none" {ST}/>')


write("spr_wr_flecharoja.svg", 52, 60, arrow(RED, RED_S))
write("spr_wr_flechaazul.svg", 52, 60, arrow(BLUE, BLUE_S))


# ---- backgrounds ------------------------------------------------------------------
def crowd(y, n, seed, cols):
    out = ""
    for i in range(n):
        x = (i + 0.5) * 1280 / n + math.sin(i * 7.3 + seed) * 10
        yy = y + math.sin(i * 3.1 + seed) * 8
        c = cols[(i * 7 + seed) % len(cols)]
        out += (f'<circle cx="{x:.0f}" cy="{yy:.0f}" r="17" fill="{c}"/>'
                f'<rect x="{x - 20:.0f}" y="{yy + 12:.0f}" width="40" height="60" rx="16" fill="{c}"/>')
    return out


# The ring: an arena hall, the crowd in the dark, spotlights, the mat and ropes.
CROWD = ["#3E3560", "#463C6B", "#393058", "#4B416F"]
bg = '<rect x="0" y="0" width="1280" height="720" fill="#2B2440"/>'
bg += crowd(250, 26, 1, CROWD) + crowd(330, 24, 4, ["#514777", "#5A4F80", "#4A4070"])
for x in (220, 640, 1060):
    bg += (f'<path d="M{x - 30} 0 L{x + 30} 0 L{x + 190} 612 L{x - 190} 612 Z" '
           f'fill="#FFF6C8" opacity="0.07"/>')
    bg += f'<ellipse cx="{x}" cy="6" rx="34" ry="14" fill="#9C97AD" {ST3}/>'
# the apron and the mat
bg += (f'<rect x="-10" y="612" width="1300" height="120" fill="#4A3F73"/>'
       f'<rect x="-10" y="612" width="1300" height="30" fill="#E8E2F4"/>'
       f'<rect x="-10" y="636" width="1300" height="6" fill="#C9C1DD"/>'
       f'<path d="M-10 612 L1290 612" {ST}/>'
       f'<rect x="-10" y="642" width="1300" height="90" fill="{RED_S}" opacity="0.25"/>')
for x in range(40, 1280, 160):
    bg += f'<path d="M{x} 652 L{x + 80} 652" stroke="{GOLD}" stroke-width="6" stroke-linecap="round" opacity="0.7"/>'
# corner posts and three ropes
for x, col in ((220, RED), (1060, BLUE)):
    bg += f'<rect x="{x - 12}" y="330" width="24" height="282" rx="6" fill="#C9D1DD" {ST}/>'
    for i in range(3):
        bg += f'<rect x="{x - 16}" y="{360 + i * 70}" width="32" height="18" rx="6" fill="{col}" {ST3}/>'
for i, col in enumerate((RED, "#FFFFFF", BLUE)):
    yy = 369 + i * 70
    bg += (f'<path d="M220 {yy} Q640 {yy + 12} 1060 {yy}" fill="none" stroke="{O}" stroke-width="10"/>'
           f'<path d="M220 {yy} Q640 {yy + 12} 1060 {yy}" fill="none" stroke="{col}" stroke-width="5"/>')
open("spr_fondoj40.svg", "w").write(svg(1280, 720, bg))

# The rooftop at night: the city skyline, the moon, a stage between chimneys.
bg = '<rect x="0" y="0" width="1280" height="720" fill="#1B1D3A"/>'
bg += '<rect x="0" y="300" width="1280" height="420" fill="#232650"/>'
for i in range(60):
    x = (i * 211) % 1280
    y = (i * 97) % 300
    bg += f'<circle cx="{x}" cy="{y}" r="{1.5 + (i % 3) * 0.7:.1f}" fill="#FFF6C8" opacity="0.8"/>'
bg += ('<circle cx="1030" cy="120" r="62" fill="#FFF6C8"/>'
       '<circle cx="1052" cy="104" r="54" fill="#1B1D3A"/>')
for i in range(20):
    x = i * 68 - 10
    h = 150 + (i * 53) % 170
    bg += f'<rect x="{x}" y="{600 - h}" width="62" height="{h}" fill="#2C3063"/>'
    for wy in range(600 - h + 16, 590, 30):
        for wx in (x + 12, x + 36):
            if (wx * 7 + wy * 3) % 5 < 2:
                bg += f'<rect x="{wx}" y="{wy}" width="12" height="14" fill="{GOLD}" opacity="0.75"/>'
# the roof stage and its edge lights
bg += (f'<rect x="-10" y="600" width="1300" height="130" fill="#3A3568"/>'
       f'<rect x="230" y="600" width="820" height="22" fill="#7D788F"/>'
       f'<rect x="230" y="600" width="820" height="8" fill="#9C97AD"/>'
       f'<path d="M230 600 L1050 600" {ST}/>')
for x in range(250, 1050, 60):
    bg += f'<circle cx="{x}" cy="614" r="4" fill="{GOLD}"/>'
for x0 in (120, 1050):
    bg += (f'<rect x="{x0}" y="380" width="110" height="220" fill="#9C5A3C" {ST}/>'
           f'<rect x="{x0 - 8}" y="368" width="126" height="26" fill="#B8733E" {ST}/>')
    for yy in range(410, 600, 28):
        bg += f'<path d="M{x0} {yy} L{x0 + 110} {yy}" stroke="#7A4530" stroke-width="3"/>'
open("spr_fondoj40_2.svg", "w").write(svg(1280, 720, bg))

# The beach: sky, sea, a low dune at each side, the sand lower between.
bg = ('<rect x="0" y="0" width="1280" height="720" fill="#8ED6FF"/>'
      '<rect x="0" y="0" width="1280" height="200" fill="#CFF0FF" opacity="0.5"/>'
      '<circle cx="200" cy="110" r="56" fill="#FFE27A"/>'
      '<rect x="0" y="420" width="1280" height="210" fill="#3BA3E0"/>'
      '<path d="M0 450 Q160 438 320 450 T640 450 T960 450 T1280 450" fill="none" stroke="#E8F7FF" stroke-width="5" opacity="0.7"/>'
      '<path d="M0 500 Q160 488 320 500 T640 500 T960 500 T1280 500" fill="none" stroke="#E8F7FF" stroke-width="4" opacity="0.5"/>')
for cx, cy in ((520, 90), (900, 150), (1150, 70)):
    bg += (f'<ellipse cx="{cx}" cy="{cy}" rx="70" ry="24" fill="#FFFFFF" opacity="0.9"/>'
           f'<ellipse cx="{cx + 30}" cy="{cy - 14}" rx="40" ry="22" fill="#FFFFFF" opacity="0.9"/>')
bg += ('<rect x="-10" y="628" width="1300" height="100" fill="#F2C78A"/>'
       '<rect x="-10" y="660" width="1300" height="70" fill="#E3B272"/>'
       f'<path d="M-10 628 L1290 628" {ST}/>')
for x0, x1 in ((-10, 360), (920, 1290)):
    bg += (f'<rect x="{x0}" y="548" width="{x1 - x0}" height="90" fill="#F2C78A"/>'
           f'<rect x="{x0}" y="548" width="{x1 - x0}" height="14" fill="#F7D9A6"/>'
           f'<path d="M{x0} 548 L{x1} 548 L{x1} 628" fill="none" {ST}/>' if x0 < 0 else
           f'<rect x="{x0}" y="548" width="{x1 - x0}" height="90" fill="#F2C78A"/>'
           f'<rect x="{x0}" y="548" width="{x1 - x0}" height="14" fill="#F7D9A6"/>'
           f'<path d="M{x0} 628 L{x0} 548 L{x1} 548" fill="none" {ST}/>')
for x in (220, 1060):
    bg += (f'<rect x="{x - 10}" y="380" width="20" height="168" rx="4" fill="#B8733E" {ST}/>'
           f'<rect x="{x - 10}" y="380" width="20" height="14" fill="#96592C"/>')
for x in (80, 1180):
    bg += (f'<path d="M{x} 548 Q{x + 8} 470 {x - 6} 400" fill="none" stroke="#96592C" stroke-width="14" stroke-linecap="round"/>'
           f'<path d="M{x - 6} 400 Q{x - 60} 380 {x - 90} 420 M{x - 6} 400 Q{x + 50} 370 {x + 80} 410 '
           f'M{x - 6} 400 Q{x - 20} 360 {x - 50} 350 M{x - 6} 400 Q{x + 20} 355 {x + 50} 352" '
           f'fill="none" stroke="#4FA83E" stroke-width="12" stroke-linecap="round"/>')
for x in range(300, 1000, 90):
    bg += f'<circle cx="{x}" cy="{650 + (x % 3) * 12}" r="3" fill="#C99A5B"/>'
open("spr_fondoj40_3.svg", "w").write(svg(1280, 720, bg))
