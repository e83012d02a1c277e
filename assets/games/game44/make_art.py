#!/usr/bin/env python3
"""Draws the pictures of game 44 (gangster shootout): run it here to rewrite
the SVGs."""
import os

here = os.path.dirname(os.path.abspath(__file__))
O = "#1E1B2E"
ST = f'stroke="{O}" stroke-width="4" stroke-linejoin="round" stroke-linecap="round"'
ST3 = f'stroke="{O}" stroke-width="3" stroke-linejoin="round" stroke-linecap="round"'
ST2 = f'stroke="{O}" stroke-width="2" stroke-linejoin="round" stroke-linecap="round"'
SIDE = {1: ("#E63946", "#B5202E", "#FF8A8F"), 2: ("#2F80ED", "#1B5BB8", "#8CC2FF")}
HL = 'fill="#FFFFFF" fill-opacity="0.35"'
SKIN = "#F5C9A0"
METAL, METAL_SHADE = "#8E94A6", "#6A7084"
WOOD, WOOD_SHADE = "#B8733E", "#96592C"
GOLD, GOLD_SHADE = "#FFC93C", "#E0A100"
WATER, WATER_SHADE, FOAM = "#3BA3E0", "#2C86BF", "#E8F7FF"
# The four looks: jacket and hat colours (the arm's sleeve matches the jacket).
LOOKS = [("#34344A", "#25253A"), ("#7C8190", "#636876"), ("#8A5A34", "#6E4526"),
         ("#E0D3AE", "#C4B58C")]


def svg(name, w, h, body):
    with open(os.path.join(here, name + ".svg"), "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
                f'viewBox="0 0 {w} {h}">{body}</svg>\n')


def g(dx, dy, body, extra=""):
    return f'<g transform="translate({dx} {dy}){extra}">{body}</g>'


# ---- background: dusk over the city, the road behind, the pier ----------------------

def background():
    b = '<rect x="0" y="0" width="1280" height="720" fill="#F6B47A"/>'
    b += '<rect x="0" y="0" width="1280" height="150" fill="#E98F6E"/>'
    b += '<rect x="0" y="150" width="1280" height="90" fill="#F2A277"/>'
    b += '<circle cx="1030" cy="150" r="64" fill="#FFE3A0"/><circle cx="1030" cy="150" r="48" fill="#FFF1C9"/>'
    # far skyline, low contrast
    x = -10
    far = ""
    heights = [150, 210, 120, 260, 180, 140, 230, 170, 120, 200, 250, 160, 130, 220, 190, 150]
    for i, h in enumerate(heights):
        w = 70 + (i * 37) % 40
        far += f'<rect x="{x}" y="{400 - h}" width="{w}" height="{h}" fill="#C98A7E"/>'
        x += w + 6
    b += far
    # near buildings with windows
    x = -20
    near = ""
    tall = [170, 120, 200, 140, 110, 180, 150, 130, 190, 120]
    cols = ["#8C5E6E", "#7A5266", "#96687A"]
    for i, h in enumerate(tall):
        w = 110 + (i * 29) % 30
        c = cols[i % 3]
        near += f'<rect x="{x}" y="{400 - h}" width="{w}" height="{h}" fill="{c}" {ST3}/>'
        for wy in range(400 - h + 18, 380, 34):
            for wx in range(x + 14, x + w - 20, 28):
                lit = (wx * 7 + wy * 3) % 5 < 2
                near += (f'<rect x="{wx}" y="{wy}" width="14" height="18" rx="2" '
                         f'fill="{"#FFE08A" if lit else "#5E3E52"}"/>')
        x += w + 14
    b += near
    # the road behind: sidewalk, asphalt, dashes, lamp posts
    b += f'<rect x="-10" y="392" width="1300" height="18" fill="#B9AFA8" {ST3}/>'
    b += '<rect x="-10" y="410" width="1300" height="62" fill="#5B5668"/>'
    for dx in range(10, 1280, 90):
        b += f'<rect x="{dx}" y="438" width="46" height="6" rx="3" fill="#E8E2D0" fill-opacity="0.7"/>'
    b += f'<rect x="-10" y="472" width="1300" height="12" fill="#9C928C" {ST3}/>'
    for lx in (140, 460, 820, 1140):
        b += f'<rect x="{lx - 4}" y="306" width="8" height="88" fill="#3E3A4E"/>'
        b += f'<rect x="{lx - 4}" y="300" width="30" height="8" rx="4" fill="#3E3A4E"/>'
        b += f'<ellipse cx="{lx + 24}" cy="312" rx="10" ry="6" fill="#FFE08A"/>'
    # the harbour behind the pier
    b += f'<rect x="0" y="484" width="1280" height="236" fill="{WATER_SHADE}"/>'
    for wx, wy in ((80, 520), (300, 560), (1050, 530), (1180, 570), (200, 590), (1000, 585)):
        b += f'<rect x="{wx}" y="{wy}" width="70" height="5" rx="2.5" fill="{FOAM}" fill-opacity="0.4"/>'
    # the pier: posts into the water, planks on top (street top at 540)
    for px in range(372, 960, 96):
        b += f'<rect x="{px}" y="570" width="22" height="110" fill="{WOOD_SHADE}" {ST3}/>'
    b += f'<rect x="352" y="540" width="608" height="34" rx="4" fill="{WOOD}" {ST}/>'
    b += f'<rect x="352" y="540" width="608" height="8" rx="3" fill="#D08A50"/>'
    for px in range(400, 960, 48):
        b += f'<line x1="{px}" y1="550" x2="{px}" y2="572" stroke="{WOOD_SHADE}" stroke-width="3"/>'
    b += f'<rect x="352" y="540" width="608" height="34" rx="4" fill="none" {ST}/>'
    svg("spr_fondo_44", 1280, 720, b)


def water():
    w, h = 1360, 160
    b = f'<rect x="0" y="14" width="{w}" height="{h}" fill="{WATER}"/>'
    top = "M0 14 " + " ".join(f"Q{x + 20} 2 {x + 40} 14 T{x + 80} 14" for x in range(0, w, 80))
    b += f'<path d="{top} L{w} 30 L0 30 Z" fill="{WATER}"/>'
    b += f'<path d="{top}" fill="none" stroke="{FOAM}" stroke-width="5" stroke-linecap="round"/>'
    b += f'<rect x="0" y="90" width="{w}" height="{h}" fill="{WATER_SHADE}" fill-opacity="0.5"/>'
    svg("spr_agua_44", w, h, b)


def street():
    svg("spr_calle_44", 64, 40, f'<rect x="0" y="0" width="64" height="40" fill="{WOOD}"/>')


# ---- the gangsters: a round creature in its side's colour, in a jacket -----------------

def hat(look):
    c, s = LOOKS[look]
    if look == 0:  # fedora
        return (f'<ellipse cx="50" cy="40" rx="40" ry="7" fill="{s}" {ST3}/>'
                f'<path d="M26 40 Q24 14 38 12 Q50 18 62 12 Q76 14 74 40 Z" fill="{c}" {ST3}/>'
                f'<rect x="26" y="31" width="48" height="7" fill="#1E1B2E" fill-opacity="0.6"/>')
    if look == 1:  # flat cap
        return (f'<path d="M22 40 Q26 16 52 16 Q76 18 78 36 L94 42 Q80 46 62 42 L22 42 Z" fill="{c}" {ST3}/>'
                f'<path d="M30 28 Q50 20 70 26" stroke="{s}" stroke-width="3" fill="none"/>')
    if look == 2:  # bowler
        return (f'<ellipse cx="50" cy="40" rx="36" ry="6" fill="{s}" {ST3}/>'
                f'<path d="M28 40 Q26 8 50 8 Q74 8 72 40 Z" fill="{c}" {ST3}/>'
                f'<ellipse cx="42" cy="20" rx="8" ry="5" {HL}/>')
    return (f'<ellipse cx="50" cy="40" rx="42" ry="7" fill="{s}" {ST3}/>'  # trilby
            f'<path d="M28 40 Q28 18 42 16 L58 16 Q72 18 72 40 Z" fill="{c}" {ST3}/>'
            f'<rect x="28" y="31" width="44" height="7" fill="#8A5A34"/>')


def face(look):
    b = (f'<ellipse cx="62" cy="62" rx="9" ry="11" fill="#FFFFFF" {ST3}/>'
         f'<ellipse cx="80" cy="62" rx="8" ry="10" fill="#FFFFFF" {ST3}/>'
         f'<circle cx="66" cy="64" r="4" fill="{O}"/><circle cx="83" cy="64" r="4" fill="{O}"/>'
         f'<path d="M54 50 L70 54" stroke="{O}" stroke-width="4" stroke-linecap="round"/>'
         f'<path d="M74 54 L88 50" stroke="{O}" stroke-width="4" stroke-linecap="round"/>')
    if look == 0:  # moustache
        b += f'<path d="M60 84 Q70 76 78 82 Q86 76 94 84 Q86 88 78 85 Q70 88 60 84 Z" fill="{O}"/>'
    elif look == 1:  # a frown and stubble
        b += f'<path d="M64 88 Q74 82 86 88" stroke="{O}" stroke-width="4" fill="none" stroke-linecap="round"/>'
        for sx, sy in ((62, 94), (70, 96), (78, 96), (86, 94)):
            b += f'<circle cx="{sx}" cy="{sy}" r="1.6" fill="{O}" fill-opacity="0.6"/>'
    elif look == 2:  # monocle and a grin
        b += f'<circle cx="80" cy="62" r="12" fill="none" stroke="{GOLD_SHADE}" stroke-width="3"/>'
        b += f'<path d="M64 84 Q76 92 88 84" stroke="{O}" stroke-width="4" fill="none" stroke-linecap="round"/>'
    else:  # a cigar
        b += f'<path d="M66 86 L76 86" stroke="{O}" stroke-width="4" stroke-linecap="round"/>'
        b += f'<rect x="74" y="82" width="26" height="8" rx="3" fill="#8A5A34" {ST2}/>'
        b += f'<rect x="96" y="82" width="5" height="8" fill="#FF8A3D"/>'
    return b


def gangster(side, look):
    c, s, light = SIDE[side]
    jc, js = LOOKS[look]
    # canvas 120 x 190, origin (50, 150): body box -26..26 x -128..22
    b = ""
    # legs and shoes
    b += f'<rect x="32" y="150" width="14" height="22" fill="#2A2838" {ST3}/>'
    b += f'<rect x="54" y="150" width="14" height="22" fill="#2A2838" {ST3}/>'
    b += f'<path d="M28 172 L50 172 L52 166 L30 166 Z" fill="#151320" {ST3}/>'
    b += f'<path d="M52 172 L76 172 L74 166 L54 166 Z" fill="#151320" {ST3}/>'
    # the round body in the side's colour
    b += f'<rect x="22" y="30" width="56" height="128" rx="28" fill="{c}" {ST}/>'
    b += f'<path d="M24 130 Q50 150 76 130 L76 130 Q76 158 50 158 Q24 158 24 130 Z" fill="{s}"/>'
    b += f'<ellipse cx="36" cy="50" rx="7" ry="12" transform="rotate(20 36 50)" {HL}/>'
    # the jacket and its lapels, a white shirt and a tie in the side's shade
    b += f'<path d="M22 96 Q22 80 36 78 L64 78 Q78 80 78 96 L78 134 Q78 158 50 158 Q22 158 22 134 Z" fill="{jc}" {ST}/>'
    b += f'<path d="M40 78 L50 104 L60 78 Z" fill="#FFFFFF" {ST3}/>'
    b += f'<path d="M50 84 L46 90 L50 112 L54 90 Z" fill="{s}" {ST2}/>'
    b += f'<path d="M36 78 L46 104 L40 118" fill="none" stroke="{js}" stroke-width="4"/>'
    b += f'<path d="M64 78 L54 104 L60 118" fill="none" stroke="{js}" stroke-width="4"/>'
    b += f'<circle cx="50" cy="124" r="3" fill="{js}"/><circle cx="50" cy="138" r="3" fill="{js}"/>'
    b += face(look)
    b += hat(look)
    return b


def gangsters():
    for side in (1, 2):
        for look in range(4):
            svg(f"spr_jugador{side}_44_{look}", 120, 190, gangster(side, look))


# ---- the weapons: as pickups (lying, muzzle right) and in the hand (muzzle down) ---------

def revolver():
    return (f'<path d="M6 8 L44 8 L44 18 L22 18 L18 30 L6 30 L10 18 L6 18 Z" fill="{METAL}" {ST3}/>'
            f'<rect x="44" y="9" width="16" height="7" fill="{METAL_SHADE}" {ST3}/>'
            f'<circle cx="28" cy="13" r="6" fill="{METAL_SHADE}" {ST2}/>'
            f'<path d="M8 19 L18 19 L14 30 L6 30 Z" fill="{WOOD}" {ST2}/>'
            f'<ellipse cx="20" cy="10" rx="8" ry="2" {HL}/>')


def laser():
    return (f'<path d="M4 10 L40 6 L58 12 L40 18 L22 18 L18 30 L8 30 L12 18 L4 16 Z" fill="#C8F0FF" {ST3}/>'
            f'<rect x="22" y="9" width="16" height="5" rx="2" fill="#FF4FA3"/>'
            f'<circle cx="58" cy="12" r="4" fill="#FF4FA3" {ST2}/>'
            f'<path d="M12 19 L18 19 L16 30 L8 30 Z" fill="#7A6BD9" {ST2}/>')


def shotgun():
    return (f'<path d="M2 12 L22 8 L26 18 L8 26 Z" fill="{WOOD}" {ST3}/>'
            f'<rect x="22" y="7" width="40" height="6" fill="{METAL}" {ST3}/>'
            f'<rect x="22" y="13" width="40" height="5" fill="{METAL_SHADE}" {ST3}/>'
            f'<rect x="30" y="18" width="14" height="6" rx="2" fill="{WOOD_SHADE}" {ST2}/>')


def blunderbuss():
    return (f'<path d="M2 14 L20 8 L24 20 L6 26 Z" fill="{WOOD}" {ST3}/>'
            f'<path d="M20 9 L48 9 L62 2 L62 26 L48 19 L20 19 Z" fill="{GOLD}" {ST3}/>'
            f'<path d="M22 16 L48 16 L62 24" fill="none" stroke="{GOLD_SHADE}" stroke-width="3"/>')


def bazooka():
    return (f'<rect x="2" y="6" width="60" height="14" rx="4" fill="#6E8B3D" {ST3}/>'
            f'<rect x="56" y="4" width="8" height="18" rx="2" fill="#55702A" {ST3}/>'
            f'<rect x="22" y="20" width="8" height="10" fill="#55702A" {ST2}/>'
            f'<rect x="36" y="20" width="6" height="8" fill="#55702A" {ST2}/>'
            f'<rect x="10" y="8" width="30" height="3" rx="1.5" {HL}/>')


WEAPONS = [revolver, laser, shotgun, blunderbuss, bazooka]
PICKUP_NAMES = ["spr_revolver_44", "spr_laser_44", "spr_escopeta_44", "spr_trabuco_44",
                "spr_bazuca_44"]


def pickups():
    for name, fn in zip(PICKUP_NAMES, WEAPONS):
        # 72 x 40, centred; a gold glint behind so it reads as a pickup
        b = (f'<ellipse cx="36" cy="20" rx="34" ry="18" fill="{GOLD}" fill-opacity="0.45"/>'
             + g(4, 4, fn()))
        svg(name, 72, 40, b)


# Where each weapon sits in the hand (arm frame, shoulder at the origin,
# hanging down): the weapon's grip (as drawn lying, muzzle right) goes into
# the hand and its muzzle to where the shots leave, 60 to 90 px down and a
# little to the +x side (above the arm once it is raised forward).
GRIP_MUZZLE = {1: ((12, 24), (60, 12)), 2: ((13, 24), (60, 12)), 3: ((26, 16), (62, 10)),
               4: ((20, 16), (62, 14)), 5: ((26, 24), (64, 13))}
MUZZLE = {1: (10, 59), 2: (11, 64), 3: (7, 80), 4: (5, 88), 5: (11, 69)}
OX, OY = 36, 14  # the arm's origin on its canvas
HAND_Y = 30


def placed(weapon):
    import math
    (gx, gy), (mx, my) = GRIP_MUZZLE[weapon]
    tx, ty = MUZZLE[weapon]
    hx, hy = 0, HAND_Y
    vx, vy, wx, wy = mx - gx, my - gy, tx - hx, ty - hy
    sc = math.hypot(wx, wy) / math.hypot(vx, vy)
    a = math.atan2(wy, wx) - math.atan2(vy, vx)
    ca, sa = sc * math.cos(a), sc * math.sin(a)
    # p -> R (p - G) + H, on the canvas
    e = OX + hx - (ca * gx - sa * gy)
    f = OY + hy - (sa * gx + ca * gy)
    return f'<g transform="matrix({ca:.4f} {sa:.4f} {-sa:.4f} {ca:.4f} {e:.2f} {f:.2f})">{WEAPONS[weapon - 1]()}</g>'


def arm(look, weapon):
    jc, js = LOOKS[look]
    # canvas 80 x 124, origin (36, 14): the sleeve from the shoulder, the hand at 30
    b = f'<rect x="{OX - 9}" y="{OY - 8}" width="18" height="34" rx="9" fill="{jc}" {ST3}/>'
    b += f'<rect x="{OX - 9}" y="{OY + 14}" width="18" height="8" rx="3" fill="#FFFFFF" {ST3}/>'
    b += f'<rect x="{OX - 4}" y="{OY - 2}" width="5" height="14" rx="2.5" {HL}/>'
    if weapon:
        b += placed(weapon)
    b += f'<circle cx="{OX}" cy="{OY + HAND_Y}" r="9" fill="{SKIN}" {ST3}/>'
    return b


def arms():
    for look in range(4):
        for weapon in range(6):
            svg(f"spr_b{look + 1}_44_{weapon}", 80, 124, arm(look, weapon))


# ---- the shots (drawn facing left: their angle is the travel's - 180) -----------------------

def shots():
    svg("spr_bala_j44", 16, 16, f'<circle cx="8" cy="8" r="5" fill="{GOLD}" {ST2}/>')
    svg("spr_bala2_j44", 30, 12,
        '<rect x="2" y="2" width="26" height="8" rx="4" fill="#FF4FA3"/>'
        '<rect x="4" y="4" width="14" height="4" rx="2" fill="#FFFFFF"/>')
    svg("spr_bala3_44", 22, 14,
        f'<path d="M3 7 Q3 2 9 2 L19 2 L19 12 L9 12 Q3 12 3 7 Z" fill="#D9A441" {ST2}/>'
        f'<rect x="14" y="2" width="5" height="10" fill="#C2452D"/>')
    svg("spr_bala4_44", 16, 16,
        f'<circle cx="8" cy="8" r="6" fill="#55586A" {ST2}/><circle cx="6" cy="6" r="2" {HL}/>')
    svg("spr_bala5_44", 46, 24,
        f'<path d="M32 6 L44 2 L44 22 L32 18 Z" fill="#FF8A3D"/>'
        f'<path d="M4 12 Q4 4 14 4 L34 4 L34 20 L14 20 Q4 20 4 12 Z" fill="#6E8B3D" {ST3}/>'
        f'<path d="M4 12 Q4 4 14 4 L16 4 L16 20 L14 20 Q4 20 4 12 Z" fill="{GOLD}" {ST3}/>'
        f'<path d="M30 2 L36 4 L36 20 L30 22 Z" fill="#55702A" {ST2}/>')


# ---- the cars on the road behind (facing left) ----------------------------------------------

def car(kind):
    colours = [("#5CC8B0", "#3E9E8A"), ("#F2C14E", "#CF9E2A"), ("#9B6BD9", "#7A4EB8"),
               ("#F28A5C", "#CF6A3D")]
    c, s = colours[kind]
    # 170 x 70, origin (85, 56): wheels on the road
    if kind in (0, 2):  # a long sedan
        roof = f'<path d="M44 30 Q52 8 80 8 L112 8 Q128 8 134 30 Z" fill="{c}" {ST3}/>'
    else:  # a rounder coupe
        roof = f'<path d="M52 30 Q60 6 92 6 Q116 6 124 30 Z" fill="{c}" {ST3}/>'
    b = roof
    b += f'<path d="M10 30 L160 30 Q166 30 166 40 L166 50 L6 50 L6 40 Q6 30 10 30 Z" fill="{c}" {ST3}/>'
    b += f'<rect x="8" y="42" width="156" height="8" fill="{s}"/>'
    b += f'<path d="M60 28 Q64 14 84 14 L88 14 L88 28 Z" fill="#CFF0FF" {ST2}/>'
    b += f'<path d="M96 14 L108 14 Q120 14 124 28 L96 28 Z" fill="#CFF0FF" {ST2}/>'
    b += f'<rect x="6" y="34" width="10" height="6" rx="2" fill="#FFF1C9" {ST2}/>'
    b += f'<rect x="156" y="34" width="10" height="6" rx="2" fill="#FF5A5A" {ST2}/>'
    for wx in (40, 130):
        b += f'<circle cx="{wx}" cy="54" r="12" fill="#2A2838" {ST3}/><circle cx="{wx}" cy="54" r="5" fill="{METAL}"/>'
    b += f'<ellipse cx="40" cy="34" rx="16" ry="2.5" {HL}/>'
    return b


def cars():
    for k in range(4):
        svg(f"spr_autosvista_44_{k}", 170, 70, car(k))


background()
water()
street()
gangsters()
pickups()
arms()
shots()
cars()
