#!/usr/bin/env python3
"""Writes the SVG sprites of game 25: the six floors and their wall tiles, the
two paintball figures (four pictures each, seen from above, gun to the
right), the paintballs, their splashes and the cone. Run from anywhere:
    python3 assets/games/game25/make_art.py
"""
import math
import os
import random

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = "#1E1B2E"
L, R, T, B = 24, 1256, 24, 576  # the floor inside the walls (games/game25/game25.h)
SIDES = {
    1: dict(fill="#E63946", shade="#B5202E", light="#FF8A8F", paint="#FF8C1A", paint_shade="#D96A00"),
    2: dict(fill="#2F80ED", shade="#1B5BB8", light="#8CC2FF", paint="#7FD3FF", paint_shade="#3FA9E0"),
}


def svg(w, h, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="0 0 {w} {h}">\n{body}\n</svg>\n')


def write(name, text):
    with open(os.path.join(HERE, name), "w") as fh:
        fh.write(text)


S = f'stroke="{OUT}" stroke-width="4" stroke-linejoin="round" stroke-linecap="round"'
S3 = f'stroke="{OUT}" stroke-width="3" stroke-linejoin="round" stroke-linecap="round"'


# ---- figures ---------------------------------------------------------------------------

def figure(side, frame):
    c = SIDES[side]
    # Feet: frames 0 and 2 a stride (one foot ahead), 1 and 3 standing.
    stride = {0: 9, 1: 0, 2: -9, 3: 0}[frame]
    p = []
    for sy, off in ((-13, stride), (13, -stride)):
        p.append(f'<ellipse cx="{-4 + off}" cy="{sy}" rx="10" ry="7" fill="#3A3550" {S3}/>')
    # The gun: barrel to the right, the paint hopper on top.
    p.append(f'<rect x="4" y="-6" width="44" height="12" rx="4" fill="#5E5A70" {S3}/>')
    p.append(f'<rect x="40" y="-4" width="8" height="8" rx="2" fill="#98A3B3"/>')
    # Body and shoulders.
    p.append(f'<ellipse cx="-4" cy="0" rx="22" ry="30" fill="{c["fill"]}" {S}/>')
    p.append(f'<path d="M -24 6 A 22 30 0 0 0 16 6 Q -4 26 -24 6 Z" fill="{c["shade"]}" opacity="0.8"/>')
    p.append(f'<ellipse cx="-4" cy="0" rx="22" ry="30" fill="none" {S}/>')
    # Arms to the gun.
    for sy in (-20, 20):
        p.append(f'<path d="M -2 {sy} Q 12 {sy * 0.6:.0f} 18 {sy * 0.25:.0f}" fill="none" '
                 f'stroke="{OUT}" stroke-width="11" stroke-linecap="round"/>')
        p.append(f'<path d="M -2 {sy} Q 12 {sy * 0.6:.0f} 18 {sy * 0.25:.0f}" fill="none" '
                 f'stroke="{c["fill"]}" stroke-width="5" stroke-linecap="round"/>')
        p.append(f'<circle cx="18" cy="{sy * 0.25:.0f}" r="5" fill="#F5C9A0" {S3}/>')
    # Hopper in the side's paint.
    p.append(f'<ellipse cx="22" cy="0" rx="9" ry="7" fill="{c["paint"]}" {S3}/>')
    p.append('<ellipse cx="20" cy="-2" rx="3.5" ry="2" fill="#FFFFFF" opacity="0.45"/>')
    # Head: helmet with the goggles facing the way it shoots.
    p.append(f'<circle cx="-4" cy="0" r="15" fill="#3A3550" {S}/>')
    p.append(f'<path d="M 4 -10 A 13 13 0 0 1 4 10 L 0 8 A 10 10 0 0 0 0 -8 Z" fill="{c["light"]}" {S3}/>')
    p.append('<ellipse cx="-10" cy="-6" rx="5" ry="3" transform="rotate(-35 -10 -6)" fill="#FFFFFF" opacity="0.35"/>')
    p.append(f'<path d="M -16 -4 Q -20 0 -16 4" fill="none" stroke="{c["fill"]}" stroke-width="3"/>')
    return svg(104, 80, f'<g transform="translate(46,40)">{"".join(p)}</g>')


def paintball(side):
    c = SIDES[side]
    return svg(30, 30, f'<circle cx="15" cy="15" r="12" fill="{c["paint"]}" {S3}/>'
               f'<path d="M 5 17.5 A 10.5 10.5 0 0 0 25 17.5 Q 15 23 5 17.5 Z" fill="{c["paint_shade"]}"/>'
               '<ellipse cx="11" cy="10.5" rx="4" ry="2.5" transform="rotate(-35 11 10.5)" fill="#FFFFFF" opacity="0.55"/>')


def splat(side):
    c = SIDES[side]
    rnd = random.Random(side)
    pts = []
    for k in range(10):
        a = k * 36
        r = 11 if k % 2 == 0 else 7 + rnd.uniform(0, 2)
        pts.append((14 + r * math.cos(math.radians(a)), 14 + r * math.sin(math.radians(a))))
    d = "M " + " ".join(f"{x:.1f} {y:.1f}" for x, y in pts) + " Z"
    return svg(28, 28, f'<path d="{d}" fill="{c["paint"]}" stroke="{OUT}" stroke-width="2" stroke-linejoin="round"/>'
               '<circle cx="11" cy="11" r="2.5" fill="#FFFFFF" opacity="0.45"/>')


CONE = svg(48, 48, '<g transform="translate(24,24)">'
           f'<rect x="-19" y="-19" width="38" height="38" rx="8" fill="#5E5A70" {S3}/>'
           f'<circle r="14" fill="#FF7A1F" {S3}/>'
           '<circle r="9.5" fill="none" stroke="#FFFFFF" stroke-width="4"/>'
           f'<circle r="4.5" fill="#FF7A1F" {S3}/>'
           '<ellipse cx="-6" cy="-7" rx="4" ry="2.5" transform="rotate(-35 -6 -7)" fill="#FFFFFF" opacity="0.45"/>'
           '</g>')
CONE_SHADOW = svg(48, 48, '<defs><filter id="b"><feGaussianBlur stdDeviation="3"/></filter></defs>'
                  '<rect x="6" y="6" width="36" height="36" rx="9" fill="#000000" opacity="0.25" filter="url(#b)"/>')


# ---- floors and walls ------------------------------------------------------------------

def speckle(p, rnd, n, colours, rmin, rmax, op):
    for _ in range(n):
        x, y = rnd.uniform(L + 10, R - 10), rnd.uniform(T + 10, B - 10)
        p.append(f'<circle cx="{x:.0f}" cy="{y:.0f}" r="{rnd.uniform(rmin, rmax):.1f}" '
                 f'fill="{rnd.choice(colours)}" opacity="{op}"/>')


def splats(p, rnd, n):
    # Old paint on the floor from earlier games, faded into it.
    for _ in range(n):
        x, y = rnd.uniform(80, 1200), rnd.uniform(60, 540)
        c = rnd.choice(["#FF8C1A", "#7FD3FF", "#FFC93C"])
        r = rnd.uniform(10, 22)
        p.append(f'<circle cx="{x:.0f}" cy="{y:.0f}" r="{r:.0f}" fill="{c}" opacity="0.16"/>')
        for k in range(5):
            a = rnd.uniform(0, 2 * math.pi)
            d = r + rnd.uniform(4, 14)
            p.append(f'<circle cx="{x + d * math.cos(a):.0f}" cy="{y + d * math.sin(a):.0f}" '
                     f'r="{rnd.uniform(2, 5):.1f}" fill="{c}" opacity="0.16"/>')


def floor(n):
    rnd = random.Random(25 + n)
    base = ["#6CC04F", "#A7A2B3", "#F2C78A", "#E8F4FF", "#8A8FA3", "#E7C28E"][n - 1]
    p = [f'<rect width="1280" height="720" fill="{base}"/>']
    if n == 1:  # forest clearing: mown rings of grass and leaves
        for r in range(80, 700, 90):
            p.append(f'<circle cx="640" cy="300" r="{r}" fill="none" stroke="#62B447" stroke-width="36" opacity="0.6"/>')
        speckle(p, rnd, 60, ["#4FA83E", "#8ED46A"], 3, 6, 0.5)
    elif n == 2:  # warehouse: concrete slabs and a yellow line
        for x in range(L, R, 160):
            p.append(f'<line x1="{x}" y1="{T}" x2="{x}" y2="{B}" stroke="#9893A5" stroke-width="3"/>')
        for y in range(T, B, 140):
            p.append(f'<line x1="{L}" y1="{y}" x2="{R}" y2="{y}" stroke="#9893A5" stroke-width="3"/>')
        p.append(f'<rect x="60" y="60" width="1160" height="480" fill="none" stroke="#FFC93C" '
                 'stroke-width="8" stroke-dasharray="40 24" opacity="0.55"/>')
    elif n == 3:  # desert: dunes
        for k, y in enumerate(range(70, 560, 70)):
            p.append(f'<path d="M {L} {y} C 300 {y - 30} 500 {y + 30} 800 {y} S 1100 {y - 20} {R} {y}" '
                     'fill="none" stroke="#E4B57A" stroke-width="10" stroke-linecap="round" opacity="0.7"/>')
        speckle(p, rnd, 40, ["#D9A066", "#FFF1D6"], 2, 4, 0.6)
    elif n == 4:  # snowfield: drifts and footprints
        for _ in range(18):
            x, y = rnd.uniform(60, 1220), rnd.uniform(60, 540)
            p.append(f'<ellipse cx="{x:.0f}" cy="{y:.0f}" rx="{rnd.uniform(40, 90):.0f}" ry="{rnd.uniform(14, 24):.0f}" '
                     'fill="#D3E7F7" opacity="0.7"/>')
        speckle(p, rnd, 50, ["#FFFFFF"], 2, 4, 0.9)
    elif n == 5:  # rooftop: tar squares and vents
        for y in range(T, B, 64):
            for x in range(L, R, 64):
                if (x // 64 + y // 64) % 2:
                    p.append(f'<rect x="{x}" y="{y}" width="64" height="64" fill="#8289A0"/>')
        for x, y in ((120, 90), (1160, 90), (120, 520), (1160, 520)):
            p.append(f'<circle cx="{x}" cy="{y}" r="18" fill="#C9D1DD" stroke="#7D788F" stroke-width="4"/>')
            p.append(f'<path d="M {x - 10} {y} H {x + 10} M {x} {y - 10} V {y + 10}" stroke="#7D788F" stroke-width="3"/>')
    else:  # playground: rubber tiles and a hopscotch
        for y in range(T, B, 80):
            for x in range(L, R, 80):
                if (x // 80 + y // 80) % 2:
                    p.append(f'<rect x="{x}" y="{y}" width="80" height="80" fill="#E0B880"/>')
        for i in range(4):
            p.append(f'<rect x="{560 + 40 * (i % 2)}" y="{210 + 45 * i}" width="40" height="40" fill="none" '
                     'stroke="#FFFFFF" stroke-width="5" opacity="0.6"/>')
    splats(p, rnd, 10)
    return svg(1280, 720, "\n".join(p))


TILES = [
    # logs
    '<rect width="40" height="40" fill="#B8733E"/><rect x="0" y="0" width="40" height="6" fill="#96592C"/>'
    '<rect x="0" y="20" width="40" height="4" fill="#96592C"/><circle cx="30" cy="12" r="4" fill="none" stroke="#96592C" stroke-width="2"/>'
    '<rect x="4" y="27" width="16" height="3" rx="1.5" fill="#FFFFFF" opacity="0.3"/>',
    # crates of the warehouse
    '<rect width="40" height="40" fill="#C9A06A"/><rect x="2" y="2" width="36" height="36" fill="none" stroke="#8A6235" stroke-width="3"/>'
    '<path d="M 4 36 L 36 4" stroke="#A57B46" stroke-width="4"/><rect x="6" y="6" width="10" height="3" rx="1.5" fill="#FFFFFF" opacity="0.3"/>',
    # sandstone
    '<rect width="40" height="40" fill="#D9A066"/><rect x="0" y="17" width="40" height="3" fill="#B8733E"/>'
    '<rect x="0" y="37" width="40" height="3" fill="#B8733E"/><rect x="20" y="0" width="3" height="18" fill="#B8733E"/>'
    '<rect x="4" y="4" width="12" height="3" rx="1.5" fill="#FFFFFF" opacity="0.3"/>',
    # ice blocks
    '<rect width="40" height="40" fill="#BFE3FA"/><rect x="0" y="36" width="40" height="4" fill="#8CC2E8"/>'
    '<path d="M 6 8 L 16 4 M 22 24 L 34 18" stroke="#FFFFFF" stroke-width="3" stroke-linecap="round" opacity="0.8"/>'
    '<path d="M 0 1 H 40 M 1 0 V 40" stroke="#8CC2E8" stroke-width="2"/>',
    # brick parapet
    '<rect width="40" height="40" fill="#B5533C"/><rect x="0" y="17" width="40" height="3" fill="#D9C8B4"/>'
    '<rect x="0" y="37" width="40" height="3" fill="#D9C8B4"/><rect x="19" y="0" width="3" height="18" fill="#D9C8B4"/>'
    '<rect x="0" y="20" width="3" height="18" fill="#D9C8B4"/><rect x="4" y="4" width="10" height="3" rx="1.5" fill="#FFFFFF" opacity="0.25"/>',
    # padded play blocks
    '<rect width="40" height="40" fill="#5DBB4A"/><rect x="3" y="3" width="34" height="34" rx="8" fill="#6FCB5C"/>'
    '<rect x="0" y="32" width="40" height="8" fill="#4FA83E"/><rect x="7" y="7" width="12" height="4" rx="2" fill="#FFFFFF" opacity="0.35"/>',
]


def main():
    for i in range(1, 7):
        write(f"spr_fondoj25_{i}.svg", floor(i))
        write(f"spr_solidoj25_{i}.svg", svg(40, 40, TILES[i - 1]))
    for side in (1, 2):
        for fr in range(4):
            write(f"spr_jugador{side}j25_{fr}.svg", figure(side, fr))
        write(f"spr_paintball{side}.svg", paintball(side))
    write("spr_part_naranja.svg", splat(1))
    write("spr_part_celeste.svg", splat(2))
    write("spr_conoj25.svg", CONE)
    write("spr_sombraconoj25.svg", CONE_SHADOW)


if __name__ == "__main__":
    main()
