#!/usr/bin/env python3
"""Writes the SVG sprites of game 13: the six floors, their wall tiles, the
four foods, the power-up and the shadow under them. The runners are game 1's
footballers. Run from anywhere:
    python3 assets/games/game13/make_art.py
"""
import math
import os
import random

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = "#1E1B2E"
# The floor inside the walls (games/game13/game13.h).
L, R, T, B = 24, 1256, 24, 576


def svg(w, h, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="0 0 {w} {h}">\n{body}\n</svg>\n')


def write(name, text):
    with open(os.path.join(HERE, name), "w") as fh:
        fh.write(text)


# ---- floors ------------------------------------------------------------------------

def kitchen():
    p = ['<rect width="1280" height="720" fill="#F3E6CF"/>']
    for y in range(T, B, 80):
        for x in range(L, R, 80):
            if ((x - L) // 80 + (y - T) // 80) % 2:
                p.append(f'<rect x="{x}" y="{y}" width="80" height="80" fill="#EADBC0"/>')
    p.append('<ellipse cx="640" cy="300" rx="300" ry="150" fill="#E9B872" opacity="0.35"/>')
    p.append('<ellipse cx="640" cy="300" rx="270" ry="128" fill="none" stroke="#C98B52" '
             'stroke-width="6" stroke-dasharray="4 14" stroke-linecap="round" opacity="0.35"/>')
    return "\n".join(p)


def lawn():
    p = ['<rect width="1280" height="720" fill="#5DBB4A"/>']
    for i, x in enumerate(range(L, R, 88)):
        if i % 2:
            p.append(f'<rect x="{x}" y="{T}" width="88" height="{B - T}" fill="#56B244"/>')
    # A chequered picnic blanket in the middle.
    for j in range(4):
        for i in range(6):
            c = "#FFF1D6" if (i + j) % 2 else "#F2A65A"
            p.append(f'<rect x="{520 + 40 * i}" y="{220 + 40 * j}" width="40" height="40" '
                     f'fill="{c}" opacity="0.55"/>')
    rnd = random.Random(13)
    for _ in range(34):
        x, y = rnd.uniform(40, 1240), rnd.uniform(40, 560)
        c = rnd.choice(["#FFFFFF", "#FFC93C", "#FFF6C8"])
        for k in range(5):
            a = k * 72
            p.append(f'<circle cx="{x + 4 * math.cos(math.radians(a)):.1f}" '
                     f'cy="{y + 4 * math.sin(math.radians(a)):.1f}" r="2.6" fill="{c}" opacity="0.6"/>')
    return "\n".join(p)


def beach():
    p = ['<rect width="1280" height="720" fill="#F2C78A"/>']
    for k, y in enumerate(range(60, 560, 56)):
        d = f"M {L} {y}"
        for x in range(L, R + 80, 80):
            d += f" Q {x + 20} {y - 10 + 4 * (k % 2)} {x + 40} {y} T {x + 80} {y}"
        p.append(f'<path d="{d}" fill="none" stroke="#E4B57A" stroke-width="5" '
                 'stroke-linecap="round" opacity="0.8"/>')
    rnd = random.Random(3)
    for _ in range(14):
        x, y = rnd.uniform(60, 1220), rnd.uniform(60, 540)
        a = rnd.uniform(0, 360)
        p.append(f'<g transform="translate({x:.0f},{y:.0f}) rotate({a:.0f})" opacity="0.55">'
                 '<path d="M -8 4 Q 0 -12 8 4 Z" fill="#FFF1D6" stroke="#C98B52" stroke-width="2"/>'
                 '</g>')
    return "\n".join(p)


def market():
    p = ['<rect width="1280" height="720" fill="#B9B4C4"/>']
    rnd = random.Random(4)
    for j, y in enumerate(range(T, B, 46)):
        off = 0 if j % 2 == 0 else -30
        for x in range(L + off, R, 60):
            c = rnd.choice(["#ADA8B9", "#B3AEBF", "#C1BCCB"])
            p.append(f'<rect x="{x + 3}" y="{y + 3}" width="54" height="40" rx="10" fill="{c}"/>')
    return "\n".join(p)


def rink():
    p = ['<rect width="1280" height="720" fill="#DDF2FF"/>']
    p.append(f'<rect x="{L + 20}" y="{T + 20}" width="{R - L - 40}" height="{B - T - 40}" rx="90" '
             'fill="none" stroke="#B9DDF5" stroke-width="8"/>')
    p.append('<line x1="640" y1="44" x2="640" y2="556" stroke="#F4B6BB" stroke-width="8" opacity="0.6"/>')
    p.append('<circle cx="640" cy="300" r="110" fill="none" stroke="#A9CFEF" stroke-width="8"/>')
    for x in (330, 950):
        p.append(f'<line x1="{x}" y1="44" x2="{x}" y2="556" stroke="#A9CFEF" stroke-width="8" opacity="0.8"/>')
    rnd = random.Random(5)
    for _ in range(40):
        x, y = rnd.uniform(50, 1230), rnd.uniform(50, 550)
        a = rnd.uniform(-0.6, 0.6)
        ln = rnd.uniform(30, 90)
        p.append(f'<line x1="{x:.0f}" y1="{y:.0f}" x2="{x + ln * math.cos(a):.0f}" '
                 f'y2="{y + ln * math.sin(a):.0f}" stroke="#FFFFFF" stroke-width="3" '
                 'stroke-linecap="round" opacity="0.7"/>')
    return "\n".join(p)


def deck():
    p = ['<rect width="1280" height="720" fill="#C98B52"/>']
    rnd = random.Random(6)
    for j, y in enumerate(range(T, B, 48)):
        c = "#C98B52" if j % 2 == 0 else "#C0824A"
        p.append(f'<rect x="0" y="{y}" width="1280" height="48" fill="{c}"/>')
        p.append(f'<line x1="0" y1="{y}" x2="1280" y2="{y}" stroke="#A56F3F" stroke-width="3"/>')
        x = rnd.uniform(-200, 0)
        while x < 1280:
            x += rnd.uniform(220, 380)
            p.append(f'<line x1="{x:.0f}" y1="{y}" x2="{x:.0f}" y2="{y + 48}" stroke="#A56F3F" stroke-width="3"/>')
            for dy in (12, 36):
                p.append(f'<circle cx="{x - 8:.0f}" cy="{y + dy}" r="2.5" fill="#8A5A30"/>')
                p.append(f'<circle cx="{x + 8:.0f}" cy="{y + dy}" r="2.5" fill="#8A5A30"/>')
    return "\n".join(p)


FLOORS = [kitchen, lawn, beach, market, rink, deck]

# ---- wall tiles (40 x 40, tiled over each wall) --------------------------------------

TILES = [
    # kitchen counter: white tiles, grey grout
    '<rect width="40" height="40" fill="#EEF2F7"/><rect x="0" y="34" width="40" height="6" fill="#C9D1DD"/>'
    '<rect x="3" y="3" width="14" height="4" rx="2" fill="#FFFFFF" opacity="0.8"/>'
    '<path d="M 0 1 H 40 M 1 0 V 40" stroke="#98A3B3" stroke-width="2"/>',
    # hedge
    '<rect width="40" height="40" fill="#3F8F33"/>'
    '<circle cx="10" cy="10" r="9" fill="#4FA83E"/><circle cx="30" cy="22" r="10" fill="#4FA83E"/>'
    '<circle cx="12" cy="32" r="8" fill="#2F6E26"/><circle cx="8" cy="7" r="3" fill="#FFFFFF" opacity="0.3"/>',
    # beach groyne: weathered planks
    '<rect width="40" height="40" fill="#B8733E"/><rect x="0" y="16" width="40" height="4" fill="#96592C"/>'
    '<rect x="0" y="36" width="40" height="4" fill="#96592C"/><circle cx="6" cy="8" r="2" fill="#6E4020"/>'
    '<circle cx="34" cy="28" r="2" fill="#6E4020"/><rect x="10" y="4" width="16" height="3" rx="1.5" fill="#FFFFFF" opacity="0.3"/>',
    # market crates
    '<rect width="40" height="40" fill="#D9A066"/><rect x="2" y="2" width="36" height="36" fill="none" stroke="#96592C" stroke-width="3"/>'
    '<path d="M 4 4 L 36 36" stroke="#B8733E" stroke-width="4"/>'
    '<rect x="6" y="6" width="10" height="3" rx="1.5" fill="#FFFFFF" opacity="0.35"/>',
    # snow blocks
    '<rect width="40" height="40" fill="#FFFFFF"/><rect x="0" y="17" width="40" height="3" fill="#CFE3F2"/>'
    '<rect x="0" y="37" width="40" height="3" fill="#CFE3F2"/><rect x="19" y="0" width="3" height="18" fill="#CFE3F2"/>'
    '<rect x="0" y="20" width="3" height="18" fill="#CFE3F2"/>',
    # ship's rail: dark timber
    '<rect width="40" height="40" fill="#7A4A26"/><rect x="0" y="18" width="40" height="4" fill="#5E3719"/>'
    '<circle cx="20" cy="9" r="2.5" fill="#C9D1DD"/><circle cx="20" cy="31" r="2.5" fill="#C9D1DD"/>'
    '<rect x="4" y="3" width="12" height="3" rx="1.5" fill="#FFFFFF" opacity="0.25"/>',
]

# ---- food, power-up, shadow ------------------------------------------------------------

def food(i):
    s = 'stroke="#1E1B2E" stroke-width="3.5" stroke-linejoin="round" stroke-linecap="round"'
    hi = '<ellipse cx="-9" cy="-10" rx="6" ry="3.5" transform="rotate(-35 -9 -10)" fill="#FFFFFF" opacity="0.4"/>'
    if i == 0:  # a green apple
        b = (f'<path d="M 0 -16 C -14 -26 -30 -12 -24 6 C -20 20 -8 26 0 21 C 8 26 20 20 24 6 '
             f'C 30 -12 14 -26 0 -16 Z" fill="#8BD448"/>'
             '<path d="M -23 8 C -18 20 -8 25 0 21 C 8 25 18 20 23 8 C 14 16 -14 16 -23 8 Z" fill="#6DB333"/>'
             f'<path d="M 0 -16 C -14 -26 -30 -12 -24 6 C -20 20 -8 26 0 21 C 8 26 20 20 24 6 '
             f'C 30 -12 14 -26 0 -16 Z" fill="none" {s}/>'
             f'<path d="M 0 -15 Q 1 -22 5 -26" fill="none" {s}/>'
             f'<path d="M 4 -22 Q 14 -30 20 -22 Q 12 -16 4 -22 Z" fill="#5DBB4A" {s}/>' + hi)
    elif i == 1:  # a burger
        b = (f'<path d="M -25 -2 C -25 -22 25 -22 25 -2 Z" fill="#F2A65A" {s}/>'
             '<circle cx="-8" cy="-12" r="1.8" fill="#FFF1D6"/><circle cx="4" cy="-15" r="1.8" fill="#FFF1D6"/>'
             '<circle cx="12" cy="-9" r="1.8" fill="#FFF1D6"/>'
             f'<path d="M -27 0 Q -20 6 -12 1 Q -4 7 4 1 Q 12 7 20 1 Q 26 6 27 0 Z" fill="#5DBB4A" {s}/>'
             f'<rect x="-25" y="3" width="50" height="8" rx="4" fill="#7A4A26" {s}/>'
             f'<path d="M -24 13 H 24 C 24 22 -24 22 -24 13 Z" fill="#E39A4E" {s}/>'
             '<ellipse cx="-10" cy="-14" rx="6" ry="3" transform="rotate(-20 -10 -14)" fill="#FFFFFF" opacity="0.4"/>')
    elif i == 2:  # a cheese wedge
        b = (f'<path d="M -24 14 L -24 -4 L 24 -18 L 24 14 Z" fill="#FFC93C" {s}/>'
             '<path d="M -24 14 L 24 14 L 24 8 L -24 8 Z" fill="#E0A100"/>'
             f'<path d="M -24 14 L -24 -4 L 24 -18 L 24 14 Z" fill="none" {s}/>'
             '<circle cx="-8" cy="4" r="4" fill="#E0A100"/><circle cx="10" cy="-2" r="3" fill="#E0A100"/>'
             '<circle cx="14" cy="8" r="2.5" fill="#E0A100"/>'
             '<path d="M -20 -5 L 14 -15" stroke="#FFFFFF" stroke-width="3" stroke-linecap="round" opacity="0.4"/>')
    else:  # a pink doughnut
        b = (f'<circle r="24" fill="#E9B872" {s}/>'
             '<path d="M -21 -4 C -22 -20 22 -22 21 -4 C 22 8 14 6 12 12 C 6 18 -6 16 -10 12 C -16 8 -22 10 -21 -4 Z" fill="#FF8FB8"/>'
             f'<circle r="8" fill="#E9B872" {s}/>'
             '<rect x="-12" y="-15" width="6" height="2.5" rx="1.2" fill="#FFFFFF" transform="rotate(30 -9 -14)"/>'
             '<rect x="6" y="-14" width="6" height="2.5" rx="1.2" fill="#FFC93C" transform="rotate(-20 9 -13)"/>'
             '<rect x="12" y="0" width="6" height="2.5" rx="1.2" fill="#8CC2FF" transform="rotate(60 15 1)"/>'
             '<rect x="-18" y="2" width="6" height="2.5" rx="1.2" fill="#5DBB4A" transform="rotate(-50 -15 3)"/>'
             f'<circle r="24" fill="none" {s}/>' + hi)
    return svg(64, 64, f'<g transform="translate(32,32)">{b}</g>')


POWER = svg(68, 68, '<g transform="translate(34,34)">'
            '<circle r="28" fill="#FFC93C" stroke="#1E1B2E" stroke-width="4"/>'
            '<path d="M -26 6 A 26 26 0 0 0 26 6 A 28 24 0 0 1 -26 6 Z" fill="#E0A100"/>'
            '<circle r="28" fill="none" stroke="#1E1B2E" stroke-width="4"/>'
            '<circle r="21" fill="none" stroke="#FFF6C8" stroke-width="3" opacity="0.8"/>'
            '<path d="M 4 -20 L -11 3 L -1 3 L -5 20 L 12 -5 L 2 -5 Z" fill="#FFFFFF" '
            'stroke="#1E1B2E" stroke-width="3" stroke-linejoin="round"/>'
            '<ellipse cx="-13" cy="-14" rx="6" ry="3.5" transform="rotate(-40 -13 -14)" fill="#FFFFFF" opacity="0.45"/>'
            '</g>')

SHADOW = svg(64, 32, '<defs><filter id="b" x="-20%" y="-40%" width="140%" height="180%">'
             '<feGaussianBlur stdDeviation="3"/></filter></defs>'
             '<ellipse cx="32" cy="16" rx="24" ry="9" fill="#000000" opacity="0.25" filter="url(#b)"/>')


def main():
    for i, fn in enumerate(FLOORS, start=1):
        write(f"spr_fondoj13_{i}.svg", svg(1280, 720, fn()))
        write(f"spr_solidoj13_{i}.svg", svg(40, 40, TILES[i - 1]))
    for i in range(4):
        write(f"spr_comidaj1_{i}.svg", food(i))
    write("spr_poderj1.svg", POWER)
    write("spr_sombracomidaj13.svg", SHADOW)


if __name__ == "__main__":
    main()
