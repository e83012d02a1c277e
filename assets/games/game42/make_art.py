#!/usr/bin/env python3
"""Draws the pictures of game 42 (rising-platform golf): run it here to
rewrite the SVGs."""
import math
import os

here = os.path.dirname(os.path.abspath(__file__))
O = "#1E1B2E"
ST = f'stroke="{O}" stroke-width="4" stroke-linejoin="round" stroke-linecap="round"'
ST3 = f'stroke="{O}" stroke-width="3" stroke-linejoin="round" stroke-linecap="round"'
ST2 = f'stroke="{O}" stroke-width="2" stroke-linejoin="round" stroke-linecap="round"'
SIDE = {1: ("#E63946", "#B5202E", "#FF8A8F"), 2: ("#2F80ED", "#1B5BB8", "#8CC2FF")}
GRASS, GRASS2, GRASS_SHADE = "#5DBB4A", "#4FA83E", "#3F8C31"
ROCK, ROCK_SHADE = "#9C97AD", "#7D788F"
DIRT, DIRT_SHADE = "#B8733E", "#96592C"
SAND = "#F2C78A"
WATER, FOAM = "#3BA3E0", "#E8F7FF"
GOLD, GOLD_SHADE = "#FFC93C", "#E0A100"
SKIN = "#F5C9A0"
HL = 'fill="#FFFFFF" fill-opacity="0.35"'


def svg(name, w, h, body):
    with open(os.path.join(here, name + ".svg"), "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
                f'viewBox="0 0 {w} {h}">{body}</svg>\n')


def pts(points, dx=0, dy=0):
    return " ".join(f"{x + dx:.1f},{y + dy:.1f}" for x, y in points)


# ---- background: sky, far hills, the two tee cliffs and the gulls' posts ------------

def background():
    b = '<rect x="0" y="0" width="1280" height="720" fill="#9EDCFF"/>'
    b += '<rect x="0" y="250" width="1280" height="470" fill="#C4EBFF"/>'
    b += f'<circle cx="1010" cy="110" r="54" fill="#FFE58A"/><circle cx="1010" cy="110" r="40" fill="#FFF3C2"/>'
    # far hills, calm and low in contrast
    b += ('<path d="M0 430 Q120 330 260 390 Q400 300 560 380 Q700 320 840 385 Q990 300 1120 380 '
          'Q1210 340 1280 370 L1280 470 L0 470 Z" fill="#9FD3A8"/>')
    b += ('<path d="M0 450 Q180 390 340 430 Q520 380 700 430 Q880 390 1040 425 Q1180 400 1280 420 '
          'L1280 470 L0 470 Z" fill="#86C58F"/>')
    # the cliffs of the tees: turf on top (y 360), rock below into the water
    for side in (1, 2):
        def X(x):
            return x if side == 1 else 1280 - x
        cliff = [(-10, 360), (232, 360), (236, 400), (226, 470), (236, 720), (-10, 720)]
        b += f'<polygon points="{pts([(X(x), y) for x, y in cliff])}" fill="{ROCK}" {ST}/>'
        shade = [(-10, 430), (150, 420), (230, 436), (226, 470), (236, 720), (-10, 720)]
        b += f'<polygon points="{pts([(X(x), y) for x, y in shade])}" fill="{ROCK_SHADE}"/>'
        for cx, cy, r in ((60, 420, 10), (170, 400, 8), (110, 450, 12)):
            b += f'<circle cx="{X(cx)}" cy="{cy}" r="{r}" fill="{ROCK_SHADE}" {ST3}/>'
        turf = [(-10, 352), (236, 352), (240, 366), (226, 376), (-10, 376)]
        b += f'<polygon points="{pts([(X(x), y) for x, y in turf])}" fill="{GRASS}" {ST}/>'
        b += f'<rect x="{min(X(-10), X(236))}" y="354" width="246" height="6" fill="#FFFFFF" fill-opacity="0.25"/>'
        # the tee box markers either side of the tee point
        tee = 88
        for dx in (-34, 34):
            b += f'<circle cx="{X(tee + dx)}" cy="358" r="6" fill="{SIDE[side][0]}" {ST3}/>'
        b += f'<rect x="{X(tee) - 4}" y="352" width="8" height="8" rx="2" fill="#FFFFFF" {ST2}/>'
    # the gulls' wooden posts
    for x in (336, 944):
        b += f'<rect x="{x - 12}" y="404" width="24" height="320" rx="4" fill="#B8733E" {ST}/>'
        b += f'<rect x="{x + 2}" y="408" width="7" height="310" fill="#96592C"/>'
        b += f'<ellipse cx="{x}" cy="406" rx="12" ry="4" fill="#D9A26A" {ST3}/>'
    svg("spr_fondo_42", 1280, 720, b)


def water():
    w, h = 1320, 300
    top = "M0 10 " + " ".join(f"Q{x + 30} {0 if (x // 60) % 2 == 0 else 0} {x + 60} 10" for x in range(0, w, 60))
    b = f'<path d="{top} L{w} {h} L0 {h} Z" fill="{WATER}" fill-opacity="0.93"/>'
    b += f'<path d="{top}" fill="none" stroke="{FOAM}" stroke-width="6" stroke-linecap="round"/>'
    b += f'<rect x="0" y="120" width="{w}" height="{h - 120}" fill="#2C8CCB" fill-opacity="0.6"/>'
    for i, x in enumerate(range(40, w, 150)):
        y = 50 + (i % 3) * 22
        b += f'<path d="M{x} {y} q18 -8 36 0" fill="none" stroke="{FOAM}" stroke-opacity="0.55" stroke-width="4" stroke-linecap="round"/>'
    svg("spr_agua_42", w, h, b)


# ---- balls, arrow, power bar and marker --------------------------------------------------

def balls():
    for side, name in ((1, "spr_bolagolf_42"), (2, "spr_bolagolf2_42")):
        col, dark, _ = SIDE[side]
        for f in range(4):
            b = f'<circle cx="18" cy="18" r="15" fill="#FFFFFF" {ST3}/>'
            b += f'<path d="M5 24 A15 15 0 0 0 31 24 A18 10 0 0 1 5 24 Z" fill="#DDE3EA"/>'
            # the player's stripe round it, and dimples that turn with the frames
            b += f'<path d="M4.5 15 Q18 21 31.5 15 L32 20 Q18 26 4 20 Z" fill="{col}" {ST2}/>'
            for i in range(5):
                a = math.radians(f * 18 + i * 72)
                b += f'<circle cx="{18 + 8 * math.cos(a):.1f}" cy="{18 + 8 * math.sin(a):.1f}" r="1.6" fill="#B9C3CF"/>'
            b += f'<ellipse cx="12" cy="10" rx="5" ry="3" transform="rotate(-30 12 10)" {HL}/>'
            svg(f"{name}_{f}", 36, 36, b)


def arrow():
    b = ""
    for x in range(26, 112, 14):
        b += f'<circle cx="{x}" cy="14" r="4.5" fill="#FFFFFF" {ST2}/>'
    b += f'<path d="M114 4 L136 14 L114 24 Z" fill="{GOLD}" {ST3}/>'
    svg("spr_flechapuntos_42", 140, 28, b)


def bars():
    # 200 px of power from the bar's origin; red's grows rightward, blue's left
    segs = [("#5DBB4A", 0, 70), ("#FFC93C", 70, 140), ("#FF7A2F", 140, 200)]
    for side, name in ((1, "spr_barra_42"), (2, "spr_barra2_42")):
        b = f'<rect x="2" y="4" width="204" height="20" rx="10" fill="{O}" fill-opacity="0.6" {ST3}/>'
        for col, a, z in segs:
            x0, x1 = (4 + a, 4 + z) if side == 1 else (204 - z, 204 - a)
            b += f'<rect x="{x0}" y="9" width="{x1 - x0}" height="10" fill="{col}"/>'
        b += f'<rect x="2" y="4" width="204" height="20" rx="10" fill="none" {ST3}/>'
        svg(name, 208, 28, b)
    for f, side in ((0, 1), (1, 2)):
        col, dark, _ = SIDE[side]
        b = f'<path d="M4 4 L24 4 L14 20 Z" fill="{col}" {ST3}/>'
        b += f'<rect x="12" y="18" width="4" height="18" rx="2" fill="#FFFFFF" {ST2}/>'
        svg(f"spr_marcador_42_{f}", 28, 40, b)


# ---- the golfers ----------------------------------------------------------------------------

# Club angles (screen degrees, clockwise from pointing right) of each frame:
# address, backswing to the top (frame 3), then the downswing, through the
# ball and the follow-through (frame 6).
CLUB = [70, 125, 185, 240, 130, 35, -55]
TWIST = [0, -3, -6, -8, -3, 4, 8]


def golfer(side, frame):
    col, dark, light = SIDE[side]
    # canvas 200 x 230, feet at (100, 220); the golfer faces right
    fx, fy = 100, 220
    b = f'<ellipse cx="{fx}" cy="{fy}" rx="30" ry="6" fill="#000000" fill-opacity="0.22"/>'
    # legs
    b += f'<path d="M{fx - 14} {fy - 62} L{fx - 18} {fy - 4} L{fx - 6} {fy - 4} L{fx} {fy - 50} L{fx + 6} {fy - 4} L{fx + 18} {fy - 4} L{fx + 14} {fy - 62} Z" fill="#3A3347" {ST3}/>'
    b += f'<ellipse cx="{fx - 14}" cy="{fy - 3}" rx="11" ry="5" fill="#FFFFFF" {ST3}/>'
    b += f'<ellipse cx="{fx + 16}" cy="{fy - 3}" rx="11" ry="5" fill="#FFFFFF" {ST3}/>'
    tw = TWIST[frame]
    g = f'<g transform="rotate({tw} {fx} {fy - 60})">'
    # body: a polo shirt in the side's colour
    g += f'<path d="M{fx - 20} {fy - 60} Q{fx - 24} {fy - 110} {fx} {fy - 114} Q{fx + 24} {fy - 110} {fx + 20} {fy - 60} Z" fill="{col}" {ST}/>'
    g += f'<path d="M{fx - 19} {fy - 72} L{fx + 19} {fy - 72} L{fx + 20} {fy - 60} L{fx - 20} {fy - 60} Z" fill="{dark}"/>'
    g += f'<path d="M{fx - 8} {fy - 112} L{fx} {fy - 100} L{fx + 8} {fy - 112}" fill="#FFFFFF" {ST3}/>'
    # head with the cap
    g += f'<circle cx="{fx + 2}" cy="{fy - 132}" r="20" fill="{SKIN}" {ST}/>'
    g += f'<path d="M{fx - 18} {fy - 136} Q{fx} {fy - 162} {fx + 20} {fy - 138} Z" fill="{col}" {ST3}/>'
    g += f'<path d="M{fx + 14} {fy - 140} L{fx + 34} {fy - 136}" stroke="{O}" stroke-width="7" stroke-linecap="round"/>'
    g += f'<path d="M{fx + 14} {fy - 140} L{fx + 32} {fy - 136}" stroke="{dark}" stroke-width="3" stroke-linecap="round"/>'
    g += f'<circle cx="{fx + 10}" cy="{fy - 130}" r="2.8" fill="{O}"/>'
    g += f'<path d="M{fx + 6} {fy - 121} Q{fx + 11} {fy - 118} {fx + 15} {fy - 122}" fill="none" {ST2}/>'
    g += f'<ellipse cx="{fx - 6}" cy="{fy - 140}" rx="5" ry="3" transform="rotate(-30 {fx - 6} {fy - 140})" {HL}/>'
    g += "</g>"
    b += g
    # arms and club from the shoulders
    sx, sy = fx + 2, fy - 100
    a = math.radians(CLUB[frame])
    hx, hy = sx + 34 * math.cos(a), sy + 34 * math.sin(a)
    cx, cy = sx + 104 * math.cos(a), sy + 104 * math.sin(a)
    b += f'<line x1="{hx:.1f}" y1="{hy:.1f}" x2="{cx:.1f}" y2="{cy:.1f}" stroke="{O}" stroke-width="7" stroke-linecap="round"/>'
    b += f'<line x1="{hx:.1f}" y1="{hy:.1f}" x2="{cx:.1f}" y2="{cy:.1f}" stroke="#C9D1DD" stroke-width="3" stroke-linecap="round"/>'
    # the club head, square to the shaft
    ha = a + math.pi / 2
    b += (f'<line x1="{cx:.1f}" y1="{cy:.1f}" x2="{cx + 12 * math.cos(ha):.1f}" y2="{cy + 12 * math.sin(ha):.1f}" '
          f'stroke="{O}" stroke-width="10" stroke-linecap="round"/>'
          f'<line x1="{cx:.1f}" y1="{cy:.1f}" x2="{cx + 12 * math.cos(ha):.1f}" y2="{cy + 12 * math.sin(ha):.1f}" '
          f'stroke="#98A3B3" stroke-width="5" stroke-linecap="round"/>')
    b += f'<line x1="{sx - 6}" y1="{sy}" x2="{hx:.1f}" y2="{hy:.1f}" stroke="{O}" stroke-width="14" stroke-linecap="round"/>'
    b += f'<line x1="{sx - 6}" y1="{sy}" x2="{hx:.1f}" y2="{hy:.1f}" stroke="{col}" stroke-width="8" stroke-linecap="round"/>'
    b += f'<circle cx="{hx:.1f}" cy="{hy:.1f}" r="7" fill="#FFFFFF" {ST3}/>'
    if side == 2:
        b = f'<g transform="translate(200 0) scale(-1 1)">{b}</g>'
    return b


def golfers():
    for side in (1, 2):
        for f in range(4):
            svg(f"spr_golf{side}_42_{f}", 200, 230, golfer(side, f))
        for f in range(7):
            svg(f"spr_2golf{side}_42_{f}", 200, 230, golfer(side, f))


# ---- the platforms and what they carry ------------------------------------------------------

def island(half, top, notch, body_depth=215, flat=True, mound=None):
    """An island of turf on rock; (0, 0) of the platform at (W/2, 70)."""
    W = 2 * half + 16
    ox, oy = W / 2, 70
    nl, nr = notch
    if mound:
        top_pts = mound
    else:
        top_pts = [(-half, top), (nl, top), (nl, -20 if top == -44 else -35),
                   (nr, -20 if top == -44 else -35), (nr, top), (half, top)]
    rock = [(-half, top + 8)] + [(-half + 8, top + 60), (-half * 0.7, body_depth - 40),
                                  (-half * 0.35, body_depth), (half * 0.35, body_depth),
                                  (half * 0.7, body_depth - 40), (half - 8, top + 60), (half, top + 8)]
    b = f'<polygon points="{pts(rock, ox, oy)}" fill="{ROCK}" {ST}/>'
    shade = [(-half * 0.55, top + 70), (half - 12, top + 60), (half * 0.7, body_depth - 40),
             (half * 0.35, body_depth), (-half * 0.2, body_depth)]
    b += f'<polygon points="{pts(shade, ox, oy)}" fill="{ROCK_SHADE}"/>'
    b += f'<polygon points="{pts(rock, ox, oy)}" fill="none" {ST}/>'
    for i in range(3):
        cx = -half * 0.5 + i * half * 0.5
        b += f'<circle cx="{cx + ox:.1f}" cy="{top + 50 + (i % 2) * 34 + oy:.1f}" r="7" fill="{ROCK_SHADE}" {ST3}/>'
    # turf: a band under the top line, the notch cut through it
    turf = top_pts + [(p[0], p[1] + 16) for p in reversed(top_pts)]
    b += f'<polygon points="{pts(turf, ox, oy)}" fill="{GRASS}" {ST}/>'
    b += f'<polyline points="{pts([(p[0], p[1] + 3) for p in top_pts if p[1] == top or mound], ox, oy)}" fill="none" stroke="#FFFFFF" stroke-opacity="0.3" stroke-width="3"/>'
    return W, b


def platforms():
    kinds = {
        1: dict(half=130, top=-44, notch=(-23, 21)),
        2: dict(half=96, top=-44, notch=(-23, 21)),
        3: dict(half=190, top=-44, notch=(-23, 21)),
        4: dict(half=64, top=-59, notch=(-20, 22), body_depth=225),
    }
    for k, p in kinds.items():
        W, b = island(**p)
        svg(f"spr_plataforma{k}_42", W, 300, b)
    mound = [(-120, -22), (-64, -50), (-25, -59), (-25, -35), (17, -35), (17, -59), (56, -50), (112, -22)]
    W, b = island(120, -59, (-25, 17), mound=mound)
    svg("spr_plataforma5_42", W, 300, b)


def wedges():
    for name, poly in (("spr_solidoplat_42", [(-28, -6), (28, 20), (-28, 20)]),
                       ("spr_solidoplat2_42", [(28, -6), (28, 20), (-28, 20)])):
        b = f'<polygon points="{pts(poly, 32, 24)}" fill="{SAND}" {ST3}/>'
        inner = [(x * 0.7, y * 0.7 + 7) for x, y in poly]
        b += f'<polygon points="{pts(inner, 32, 24)}" fill="#FFFFFF" fill-opacity="0.25"/>'
        svg(name, 64, 48, b)
    b = (f'<rect x="4" y="3" width="32" height="38" rx="5" fill="{DIRT}" {ST3}/>'
         f'<rect x="22" y="6" width="11" height="33" fill="{DIRT_SHADE}"/>'
         f'<rect x="4" y="3" width="32" height="38" rx="5" fill="none" {ST3}/>'
         f'<rect x="2" y="2" width="36" height="9" rx="4" fill="#FFFFFF" {ST3}/>'
         f'<rect x="8" y="4" width="8" height="5" fill="{SIDE[1][0]}"/><rect x="24" y="4" width="8" height="5" fill="{SIDE[2][0]}"/>')
    svg("spr_solidoplat3_42", 40, 46, b)


def hole():
    # the cup sunk in the notch: its position at (22, 16), the turf's top 11
    # below, the notch's floor 35 below and its turf 16 more
    b = (f'<rect x="1" y="27" width="42" height="40" rx="3" fill="#3A3347" {ST3}/>'
         f'<rect x="5" y="38" width="34" height="25" rx="2" fill="#1E1B2E"/>'
         f'<ellipse cx="22" cy="29" rx="19" ry="4" fill="#1E1B2E"/>'
         f'<rect x="5" y="30" width="4" height="32" fill="#FFFFFF" fill-opacity="0.2"/>')
    svg("spr_hoyo_42", 44, 70, b)
    for f in range(3):
        wave = [(0, 0), (6, 0), (12, 0)][f]
        w = (4, 8, 2)[f]
        b = f'<line x1="10" y1="8" x2="10" y2="118" stroke="{O}" stroke-width="7" stroke-linecap="round"/>'
        b += f'<line x1="10" y1="8" x2="10" y2="118" stroke="#FFFFFF" stroke-width="3" stroke-linecap="round"/>'
        b += (f'<path d="M12 10 Q{30} {10 - w} {52 + wave[1] // 3} {16 + w // 2} Q{32} {26 + w} 12 38 Z" '
              f'fill="{GOLD}" {ST3}/>')
        b += f'<path d="M14 30 Q30 {30 + w // 2} 40 {27 + w // 2}" fill="none" stroke="{GOLD_SHADE}" stroke-width="4"/>'
        svg(f"spr_bandera_42_{f}", 64, 122, b)


# ---- scenery: clouds, gull, drips, drops, the invisible ground --------------------------

def clouds():
    shapes = [
        [(60, 60, 34), (100, 48, 40), (142, 60, 32), (100, 66, 44)],
        [(50, 62, 28), (84, 52, 34), (120, 56, 30), (150, 64, 24)],
        [(70, 58, 30), (110, 50, 36), (90, 66, 38)],
    ]
    for f, c in enumerate(shapes):
        b = ""
        for cx, cy, r in c:
            b += f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="#FFFFFF" {ST3}/>'
        for cx, cy, r in c:
            b += f'<circle cx="{cx}" cy="{cy}" r="{r - 2}" fill="#FFFFFF"/>'
        cx, cy, r = c[1]
        b += f'<ellipse cx="{cx - r * 0.4:.0f}" cy="{cy - r * 0.5:.0f}" rx="{r * 0.35:.0f}" ry="{r * 0.2:.0f}" {HL}/>'
        svg(f"spr_nube_42_{f}", 200, 110, b)


def gull():
    b = (f'<path d="M16 40 L14 50 M30 40 L32 50" stroke="{GOLD_SHADE}" stroke-width="4" stroke-linecap="round"/>'
         f'<ellipse cx="24" cy="28" rx="18" ry="13" fill="#FFFFFF" {ST3}/>'
         f'<path d="M8 26 Q22 20 32 30 Q18 38 8 26 Z" fill="#C9D1DD" {ST3}/>'
         f'<path d="M4 24 L10 30 L2 32 Z" fill="#7D788F" {ST2}/>'
         f'<circle cx="38" cy="14" r="10" fill="#FFFFFF" {ST3}/>'
         f'<circle cx="41" cy="12" r="2.2" fill="{O}"/>'
         f'<path d="M46 14 L56 17 L46 20 Z" fill="{GOLD}" {ST2}/>')
    svg("spr_pajaro42", 60, 52, b)
    svg("spr_sombrapajaro42", 40, 10, '<ellipse cx="20" cy="5" rx="16" ry="4" fill="#000000" fill-opacity="0.22"/>')


def drops():
    svg("spr_goteo_42", 12, 18, f'<path d="M6 2 Q11 10 10 13 A4 4 0 0 1 2 13 Q1 10 6 2 Z" fill="{FOAM}" {ST2}/>')
    svg("spr_gotaagua_42", 14, 14, f'<circle cx="7" cy="7" r="5" fill="{FOAM}" {ST2}/><circle cx="5.5" cy="5.5" r="1.5" fill="#FFFFFF"/>')
    svg("spr_solido_42", 32, 32, f'<rect x="0" y="0" width="32" height="32" fill="{ROCK}"/>')


background()
water()
balls()
arrow()
bars()
golfers()
platforms()
wedges()
hole()
clouds()
gull()
drops()
