#!/usr/bin/env python3
"""Draws the pictures of game 36 (karate chop): run it here to rewrite the SVGs.
The animals' faces come from game 41's drawing code; here they get a body."""
import importlib.util
import os

here = os.path.dirname(os.path.abspath(__file__))
loader_info = importlib.util.spec_from_file_location("faces", os.path.join(here, "../game41/make_art.py"))
faces = importlib.util.module_from_spec(loader_info)
cwd = os.getcwd()
os.chdir(os.path.join(here, "../game41"))  # it rewrites its own pictures where it runs
loader_info.loader.exec_module(faces)
os.chdir(here)

O = faces.O
ST, ST3, svg, shade = faces.ST, faces.ST3, faces.svg, faces.shade

SKIN = "#F5C9A0"
GI, GI_SHADE = "#FFFFFF", "#DCD6CC"
SIDE = {1: ("#E63946", "#B5202E"), 2: ("#2F80ED", "#1B5BB8")}


def limb(x1, y1, x2, y2, w, col):
    return (f'<line x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}" stroke="{O}" stroke-width="{w + 8}" '
            f'stroke-linecap="round"/><line x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}" stroke="{col}" '
            f'stroke-width="{w}" stroke-linecap="round"/>')


def fighter(side, pose):
    col, dark = SIDE[side]
    g = ""
    # back arm (guard, fist at the chest)
    g += limb(118, 112, 160, 150, 22, GI_SHADE) + f'<circle cx="166" cy="150" r="12" fill="{SKIN}" {ST}/>'
    # legs: a wide stance, front foot toward the bench
    g += limb(112, 220, 70, 318, 30, GI_SHADE) + limb(136, 220, 170, 318, 30, GI)
    g += f'<ellipse cx="62" cy="322" rx="20" ry="9" fill="{SKIN}" {ST}/>'
    g += f'<ellipse cx="182" cy="322" rx="20" ry="9" fill="{SKIN}" {ST}/>'
    # body: the gi jacket with its lapels and the belt
    g += (f'<path d="M88 104 Q124 84 160 104 L166 228 Q124 240 84 228 Z" fill="{GI}" {ST}/>'
          f'<path d="M90 200 Q124 214 164 200 L166 228 Q124 240 84 228 Z" fill="{GI_SHADE}"/>'
          f'<path d="M108 96 L128 170 L148 96" fill="none" {ST3}/>'
          f'<path d="M112 98 L128 150 L144 98 Z" fill="{SKIN}" {ST3}/>'
          f'<rect x="84" y="178" width="84" height="16" rx="5" fill="{col}" {ST3}/>'
          f'<path d="M150 192 L164 222 L174 218 L160 190 Z" fill="{dark}" {ST3}/>'
          f'<path d="M88 104 Q124 84 160 104 L166 228 Q124 240 84 228 Z" fill="none" {ST}/>')
    # head with the headband
    g += (f'<circle cx="124" cy="60" r="36" fill="{shade(SKIN)}" {ST}/>'
          f'<circle cx="124" cy="57" r="33" fill="{SKIN}"/>'
          f'<path d="M90 48 Q124 16 158 48 Q150 24 124 22 Q98 24 90 48 Z" fill="#3A3347" {ST3}/>'
          f'<rect x="88" y="40" width="72" height="12" rx="5" fill="{col}" {ST3}/>'
          f'<path d="M92 44 L66 34 L70 52 Z" fill="{col}" {ST3}/><path d="M92 48 L62 56 L74 66 Z" fill="{dark}" {ST3}/>'
          f'<circle cx="124" cy="60" r="36" fill="none" {ST}/>')
    # face toward the bench: a fierce brow, one eye and a shout
    g += (f'<circle cx="140" cy="62" r="5" fill="{O}"/><line x1="130" y1="52" x2="150" y2="56" {ST}/>'
          f'<ellipse cx="108" cy="52" rx="7" ry="4" fill="#FFFFFF" opacity="0.35"/>')
    if pose == 0:
        g += f'<path d="M140 80 Q148 84 154 80" fill="none" {ST3}/>'
        # front arm raised, the hand a blade over the head
        g += limb(150, 110, 186, 60, 22, GI) + limb(186, 60, 204, 22, 16, SKIN)
        g += f'<rect x="194" y="0" width="20" height="34" rx="8" fill="{SKIN}" {ST} transform="rotate(20 204 17)"/>'
    else:
        g += f'<ellipse cx="146" cy="82" rx="8" ry="7" fill="#7A2E3A" {ST3}/>'
        # front arm straight out: the chop
        g += limb(150, 110, 220, 108, 22, GI) + limb(220, 108, 262, 108, 16, SKIN)
        g += f'<rect x="254" y="96" width="40" height="20" rx="8" fill="{SKIN}" {ST}/>'
        for dy in (-18, 0, 18):
            g += f'<line x1="230" y1="{108 + dy - 28}" x2="254" y2="{108 + dy - 20}" stroke="#FFFFFF" stroke-width="4" stroke-linecap="round" opacity="0.9"/>'
    if side == 2:
        g = f'<g transform="translate(300 0) scale(-1 1)">{g}</g>'
    return svg(300, 340, g)


for side, name in ((1, "spr_jugador1j36"), (2, "spr_jugador2j36")):
    for pose in (0, 1):
        open(f"{name}_{pose}.svg", "w").write(fighter(side, pose))

open("spr_smb.svg", "w").write(svg(180, 40, '<ellipse cx="90" cy="20" rx="84" ry="16" fill="#000000" opacity="0.28"/>'))

# The log on end, and its halves with the break.
BARK, WOOD = "#B8733E", "#F2C78A"


def log_body(y0, y1, top_ring, jag_top, jag_bottom):
    d = f"M8 {y0}"
    if jag_top:
        xs = [8, 20, 30, 42, 52, 62]
        d = f"M8 {y0}" + "".join(f" L{x} {y0 + (8 if i % 2 else -2)}" for i, x in enumerate(xs[1:], 1))
    else:
        d += f" L62 {y0}"
    d += f" L62 {y1}"
    if jag_bottom:
        xs = [52, 42, 30, 20, 8]
        d += "".join(f" L{x} {y1 + (8 if i % 2 else -2)}" for i, x in enumerate(xs))
    else:
        d += f" Q35 {y1 + 8} 8 {y1}"
    d += " Z"
    out = f'<path d="{d}" fill="{BARK}" {ST}/>'
    for x in (20, 34, 48):
        out += f'<line x1="{x}" y1="{y0 + 12}" x2="{x + 2}" y2="{y1 - 10}" stroke="{shade(BARK, 0.75)}" stroke-width="3" stroke-linecap="round"/>'
    out += f'<rect x="12" y="{y0 + 8}" width="8" height="{max(8, y1 - y0 - 24)}" rx="4" fill="#FFFFFF" opacity="0.3"/>'
    if top_ring:
        out += (f'<ellipse cx="35" cy="{y0}" rx="27" ry="9" fill="{WOOD}" {ST}/>'
                f'<ellipse cx="35" cy="{y0}" rx="16" ry="5" fill="none" stroke="{BARK}" stroke-width="2.5"/>'
                f'<ellipse cx="35" cy="{y0}" rx="6" ry="2" fill="none" stroke="{BARK}" stroke-width="2"/>')
    if jag_top:
        out += f'<path d="M12 {y0 + 2} L30 {y0 + 6} L52 {y0 + 2}" fill="none" stroke="{WOOD}" stroke-width="5" stroke-linecap="round"/>'
    return out


open("spr_tronco_box.svg", "w").write(svg(70, 136, log_body(12, 124, True, False, False)))
open("spr_mitad1j36.svg", "w").write(svg(70, 70, log_body(12, 58, True, False, True)))
open("spr_mitad2j36.svg", "w").write(svg(70, 70, log_body(12, 58, False, True, False)))

# The bench: a thick plank on two sturdy legs.
bench = (f'<ellipse cx="150" cy="166" rx="140" ry="8" fill="#000000" opacity="0.22"/>'
         f'<rect x="40" y="30" width="34" height="134" rx="6" fill="#8D5A3B" {ST}/>'
         f'<rect x="226" y="30" width="34" height="134" rx="6" fill="#8D5A3B" {ST}/>'
         f'<rect x="50" y="80" width="200" height="18" rx="5" fill="#7A4A2E" {ST}/>'
         f'<rect x="8" y="4" width="284" height="34" rx="10" fill="{shade("#B8733E")}" {ST}/>'
         f'<rect x="10" y="6" width="280" height="24" rx="9" fill="#B8733E"/>'
         f'<rect x="24" y="10" width="120" height="6" rx="3" fill="#FFFFFF" opacity="0.3"/>'
         f'<rect x="8" y="4" width="284" height="34" rx="10" fill="none" {ST}/>')
open("spr_banquetaj36.svg", "w").write(svg(300, 172, bench))

# The little animals: a face of game 41 on a sitting body.
KINDS = faces.KINDS[1:]
BODY = {"lion": "#F2A65A", "bear": "#8D5A3B", "pig": "#FFB3C1", "cat": "#A7A7B8", "dog": "#D99A6C",
        "rabbit": "#EDE6D6", "mouse": "#9E9EAE", "frog": "#6CC04A", "panda": "#FFFFFF",
        "monkey": "#9B6A43", "elephant": "#9DB2C8", "cow": "#FFFFFF", "sheep": "#F6F1E6",
        "fox": "#FF7A2F", "owl": "#A7825A", "penguin": "#3A3347", "tiger": "#FF9F1C",
        "koala": "#B9B9C6", "hippo": "#B79FC9", "zebra": "#FFFFFF"}
for i, k in enumerate(KINDS):
    col = BODY[k]
    b = (f'<ellipse cx="60" cy="132" rx="44" ry="7" fill="#000000" opacity="0.22"/>'
         f'<ellipse cx="60" cy="104" rx="38" ry="30" fill="{shade(col)}" {ST}/>'
         f'<ellipse cx="60" cy="100" rx="34" ry="25" fill="{col}"/>'
         f'<ellipse cx="60" cy="108" rx="18" ry="16" fill="#FFFFFF" opacity="0.35"/>'
         f'<ellipse cx="60" cy="104" rx="38" ry="30" fill="none" {ST}/>'
         f'<ellipse cx="38" cy="128" rx="13" ry="7" fill="{col}" {ST3}/>'
         f'<ellipse cx="82" cy="128" rx="13" ry="7" fill="{col}" {ST3}/>'
         f'<g transform="translate(60 52) scale(0.78) translate(-55 -60)">{faces.animal(k)}</g>')
    open(f"spr_animalitos_{i}.svg", "w").write(svg(120, 140, b))

# A red paper lantern hanging from its cord.
lantern = (f'<line x1="30" y1="0" x2="30" y2="22" {ST3}/>'
           f'<rect x="18" y="18" width="24" height="8" rx="3" fill="#3A3347" {ST3}/>'
           f'<ellipse cx="30" cy="56" rx="26" ry="32" fill="#B5202E" {ST}/>'
           f'<ellipse cx="30" cy="54" rx="23" ry="29" fill="#E63946"/>'
           f'<path d="M6 44 Q30 50 54 44 M4 58 Q30 64 56 58 M6 72 Q30 78 54 72" fill="none" stroke="#B5202E" stroke-width="3"/>'
           f'<ellipse cx="20" cy="42" rx="6" ry="10" fill="#FFFFFF" opacity="0.35"/>'
           f'<ellipse cx="30" cy="56" rx="26" ry="32" fill="none" {ST}/>'
           f'<rect x="18" y="86" width="24" height="8" rx="3" fill="#3A3347" {ST3}/>'
           f'<line x1="30" y1="94" x2="30" y2="112" stroke="#FFC93C" stroke-width="5" stroke-linecap="round"/>')
open("spr_farolj36.svg", "w").write(svg(60, 116, lantern))

# The dojo: paper walls in wooden frames, a beam, a scroll with a red sun,
# the wooden floor.
bg = '<rect x="0" y="0" width="1280" height="720" fill="#E8D2A6"/>'
bg += '<rect x="0" y="60" width="1280" height="480" fill="#FFF4DC"/>'
for x in range(0, 1281, 160):
    bg += f'<rect x="{x - 7}" y="60" width="14" height="480" fill="#B8733E"/>'
for y in (190, 320, 450):
    bg += f'<rect x="0" y="{y - 4}" width="1280" height="8" fill="#C98A54"/>'
for x in range(80, 1281, 160):
    bg += f'<rect x="{x - 3}" y="60" width="6" height="480" fill="#D9A86C" opacity="0.7"/>'
bg += '<rect x="0" y="20" width="1280" height="46" fill="#8D5A3B"/><rect x="0" y="58" width="1280" height="8" fill="#6B4129"/>'
bg += '<rect x="0" y="0" width="1280" height="22" fill="#6B4129"/>'
# the scroll
bg += (f'<rect x="566" y="90" width="148" height="250" rx="6" fill="#FFFBEF" {ST}/>'
       f'<rect x="556" y="82" width="168" height="14" rx="6" fill="#8D5A3B" {ST3}/>'
       f'<rect x="556" y="334" width="168" height="14" rx="6" fill="#8D5A3B" {ST3}/>'
       f'<circle cx="640" cy="190" r="44" fill="#E63946"/>'
       f'<path d="M606 270 Q640 250 674 270 M620 296 Q640 286 660 296" fill="none" stroke="#1E1B2E" stroke-width="7" stroke-linecap="round" opacity="0.8"/>')
# the wooden floor
bg += '<rect x="0" y="540" width="1280" height="180" fill="#D9A86C"/>'
bg += '<rect x="0" y="536" width="1280" height="10" fill="#8D5A3B"/>'
for y in (580, 624, 668, 708):
    bg += f'<rect x="0" y="{y}" width="1280" height="3" fill="#B8733E" opacity="0.6"/>'
for i in range(12):
    x = (i * 131 + 40) % 1280
    y = (558, 600, 644, 686)[i % 4]
    bg += f'<rect x="{x}" y="{y}" width="3" height="22" fill="#B8733E" opacity="0.6"/>'
# a tatami mat under the bench and fighters
bg += (f'<rect x="330" y="556" width="620" height="70" rx="8" fill="#C9D98A" {ST3}/>'
       f'<rect x="342" y="566" width="596" height="50" rx="5" fill="none" stroke="#2F6B3A" stroke-width="4"/>')
open("spr_fondoj36.svg", "w").write(svg(1280, 720, bg))
os.chdir(cwd)

# A wood chip of the break (thrown by the kit's debris particles).
chip = (f'<path d="M4 10 L18 2 L30 8 L22 20 L8 18 Z" fill="{WOOD}" {ST3}/>'
        f'<path d="M10 12 L22 8" stroke="{BARK}" stroke-width="3" stroke-linecap="round"/>')
open(os.path.join(here, "spr_astillaj36.svg"), "w").write(svg(34, 24, chip))
