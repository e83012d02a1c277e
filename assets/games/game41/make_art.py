#!/usr/bin/env python3
"""Draws the pictures of game 41 (spot the giraffe): run it here to rewrite the SVGs."""
import math

O = "#1E1B2E"
ST = f'stroke="{O}" stroke-width="4" stroke-linejoin="round" stroke-linecap="round"'
ST3 = f'stroke="{O}" stroke-width="3" stroke-linejoin="round" stroke-linecap="round"'

ST7 = ST.replace('width="4"', 'width="7"')
ST8 = ST.replace('width="4"', 'width="8"')
ST2 = ST3.replace('width="3"', 'width="2"')


def shade(c, f=0.85):
    c = c.lstrip("#")
    r, g, b = (int(c[i:i + 2], 16) for i in (0, 2, 4))
    return "#%02X%02X%02X" % (int(r * f), int(g * f), int(b * f))


def svg(w, h, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="0 0 {w} {h}">\n{body}\n</svg>\n')


def head(cx, cy, r, col, rx=None, ry=None):
    rx = rx or r
    ry = ry or r
    return (f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="{shade(col)}"/>'
            f'<ellipse cx="{cx}" cy="{cy - ry * 0.08}" rx="{rx * 0.94}" ry="{ry * 0.9}" fill="{col}"/>'
            f'<ellipse cx="{cx - rx * 0.4}" cy="{cy - ry * 0.45}" rx="{rx * 0.25}" ry="{ry * 0.14}" '
            f'fill="#FFFFFF" opacity="0.35" transform="rotate(-30 {cx - rx * 0.4} {cy - ry * 0.45})"/>'
            f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="none" {ST}/>')


def eyes(cx, cy, dx=13, r=5):
    out = ""
    for s in (-1, 1):
        out += (f'<circle cx="{cx + s * dx}" cy="{cy}" r="{r}" fill="{O}"/>'
                f'<circle cx="{cx + s * dx - 1.5}" cy="{cy - 1.8}" r="{r * 0.35}" fill="#FFFFFF"/>')
    return out


def nose_mouth(cx, cy, col=O):
    return (f'<path d="M{cx - 5} {cy - 3} L{cx + 5} {cy - 3} L{cx} {cy + 3} Z" fill="{col}" {ST3}/>'
            f'<path d="M{cx - 8} {cy + 8} Q{cx - 4} {cy + 12} {cx} {cy + 4} Q{cx + 4} {cy + 12} {cx + 8} {cy + 8}" '
            f'fill="none" {ST3}/>')


def muzzle(cx, cy, col, rx=17, ry=12):
    return f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="{col}" {ST3}/>' + nose_mouth(cx, cy - 3)


def ears_round(cx, cy, col, inner, d=30, r=12, up=30):
    out = ""
    for s in (-1, 1):
        out += (f'<circle cx="{cx + s * d}" cy="{cy - up}" r="{r}" fill="{col}" {ST}/>'
                f'<circle cx="{cx + s * d}" cy="{cy - up}" r="{r * 0.5}" fill="{inner}"/>')
    return out


def ears_pointy(cx, cy, col, inner, spread=30, h=30):
    out = ""
    for s in (-1, 1):
        x0 = cx + s * (spread - 18)
        x1 = cx + s * (spread + 10)
        tip = (cx + s * (spread + 2), cy - 30 - h)
        out += (f'<path d="M{x0} {cy - 28} L{tip[0]} {tip[1]} L{x1} {cy - 10} Z" fill="{col}" {ST}/>'
                f'<path d="M{x0 + s * 6} {cy - 24} L{tip[0]} {tip[1] + 12} L{x1 - s * 6} {cy - 14} Z" fill="{inner}"/>')
    return out


CX, CY = 55, 60
W = H = 110


def animal(kind):
    c = ""
    if kind == "giraffe":
        col = "#FFC93C"
        for s in (-1, 1):  # ossicones
            c += (f'<line x1="{CX + s * 10}" y1="{CY - 28}" x2="{CX + s * 14}" y2="{CY - 50}" {ST7}/><line x1="{CX + s * 10}" y1="{CY - 28}" x2="{CX + s * 14}" '
                  f'y2="{CY - 50}" stroke="{col}" stroke-width="3" stroke-linecap="round"/>'
                  f'<circle cx="{CX + s * 14}" cy="{CY - 52}" r="6" fill="#B8733E" {ST3}/>')
            c += (f'<ellipse cx="{CX + s * 32}" cy="{CY - 20}" rx="13" ry="6" fill="{col}" '
                  f'transform="rotate({s * -25} {CX + s * 32} {CY - 20})" {ST}/>')
        c += head(CX, CY, 0, col, rx=28, ry=40)
        for px, py, r in ((-14, -22, 6), (12, -26, 5), (16, -6, 7), (-18, 2, 5), (0, -36, 4)):
            c += f'<circle cx="{CX + px}" cy="{CY + py}" r="{r}" fill="#B8733E"/>'
        c += f'<ellipse cx="{CX}" cy="{CY + 22}" rx="20" ry="15" fill="#F2C78A" {ST3}/>'
        c += (f'<circle cx="{CX - 7}" cy="{CY + 20}" r="2.5" fill="{O}"/>'
              f'<circle cx="{CX + 7}" cy="{CY + 20}" r="2.5" fill="{O}"/>'
              f'<path d="M{CX - 8} {CY + 29} Q{CX} {CY + 34} {CX + 8} {CY + 29}" fill="none" {ST3}/>')
        c += eyes(CX, CY - 10, 12, 5)
        return c
    looks = {
        "lion": ("#F2A65A", "mane"), "bear": ("#8D5A3B", "round"), "pig": ("#FFB3C1", "pig"),
        "cat": ("#A7A7B8", "cat"), "dog": ("#D99A6C", "dog"), "rabbit": ("#EDE6D6", "rabbit"),
        "mouse": ("#9E9EAE", "mouse"), "frog": ("#6CC04A", "frog"), "panda": ("#FFFFFF", "panda"),
        "monkey": ("#9B6A43", "monkey"), "elephant": ("#9DB2C8", "elephant"),
        "cow": ("#FFFFFF", "cow"), "sheep": ("#F6F1E6", "sheep"), "fox": ("#FF7A2F", "fox"),
        "owl": ("#A7825A", "owl"), "penguin": ("#3A3347", "penguin"), "tiger": ("#FF9F1C", "tiger"),
        "koala": ("#B9B9C6", "koala"), "hippo": ("#B79FC9", "hippo"), "zebra": ("#FFFFFF", "zebra"),
    }
    col, k = looks[kind]
    if k == "mane":
        for i in range(12):
            a = i * 30
            c += (f'<circle cx="{CX + 36 * math.cos(math.radians(a)):.1f}" '
                  f'cy="{CY + 36 * math.sin(math.radians(a)):.1f}" r="15" fill="#B5602A" {ST}/>')
        c += head(CX, CY, 34, col) + eyes(CX, CY - 6) + muzzle(CX, CY + 14, "#FFE1B8")
    elif k == "round":
        c += ears_round(CX, CY, col, "#D99A6C") + head(CX, CY, 38, col) + eyes(CX, CY - 6)
        c += muzzle(CX, CY + 14, "#D99A6C")
    elif k == "pig":
        c += ears_pointy(CX, CY, col, "#FF8FA3", 24, 12) + head(CX, CY, 38, col) + eyes(CX, CY - 10)
        c += (f'<ellipse cx="{CX}" cy="{CY + 12}" rx="16" ry="11" fill="#FF8FA3" {ST3}/>'
              f'<ellipse cx="{CX - 5}" cy="{CY + 12}" rx="2.5" ry="4" fill="{O}"/>'
              f'<ellipse cx="{CX + 5}" cy="{CY + 12}" rx="2.5" ry="4" fill="{O}"/>')
    elif k in ("cat", "tiger", "fox"):
        inner = {"cat": "#FFB3C1", "tiger": "#FFE1B8", "fox": "#FFE1B8"}[k]
        c += ears_pointy(CX, CY, col, inner, 26, 20 if k != "fox" else 28) + head(CX, CY, 38, col)
        if k == "tiger":
            for s in (-1, 1):
                for dy in (-14, 0):
                    c += (f'<path d="M{CX + s * 38} {CY + dy} L{CX + s * 24} {CY + dy + 4} '
                          f'L{CX + s * 38} {CY + dy + 8}" fill="{O}"/>')
            c += f'<path d="M{CX - 6} {CY - 38} L{CX} {CY - 26} L{CX + 6} {CY - 38}" fill="{O}"/>'
        if k == "fox":
            c += f'<path d="M{CX - 36} {CY + 4} Q{CX} {CY + 50} {CX + 36} {CY + 4} Q{CX} {CY + 20} {CX - 36} {CY + 4} Z" fill="#FFF4DC" {ST3}/>'
        c += eyes(CX, CY - 6)
        c += nose_mouth(CX, CY + 10, "#FF8FA3" if k == "cat" else O)
        if k == "cat":
            for s in (-1, 1):
                for dy in (-2, 6):
                    c += f'<line x1="{CX + s * 16}" y1="{CY + 10 + dy}" x2="{CX + s * 34}" y2="{CY + 6 + dy * 1.6}" {ST2}/>'
    elif k == "dog":
        c += head(CX, CY, 37, col)
        for s in (-1, 1):
            c += (f'<ellipse cx="{CX + s * 36}" cy="{CY - 6}" rx="11" ry="24" fill="#8D5A3B" '
                  f'transform="rotate({s * -15} {CX + s * 36} {CY - 6})" {ST}/>')
        c += f'<circle cx="{CX + 14}" cy="{CY - 8}" r="11" fill="#B8733E"/>'
        c += eyes(CX, CY - 8) + muzzle(CX, CY + 14, "#F2C78A")
        c += f'<path d="M{CX - 4} {CY + 24} Q{CX} {CY + 34} {CX + 4} {CY + 24}" fill="#FF8FA3" {ST3}/>'
    elif k == "rabbit":
        for s in (-1, 1):
            c += (f'<ellipse cx="{CX + s * 14}" cy="{CY - 40}" rx="10" ry="26" fill="{col}" {ST}/>'
                  f'<ellipse cx="{CX + s * 14}" cy="{CY - 40}" rx="4.5" ry="18" fill="#FFB3C1"/>')
        c += head(CX, CY + 4, 34, col) + eyes(CX, CY - 2, 12)
        c += nose_mouth(CX, CY + 14, "#FF8FA3")
        c += f'<rect x="{CX - 6}" y="{CY + 22}" width="12" height="8" rx="2" fill="#FFFFFF" {ST3}/>'
    elif k == "mouse":
        c += ears_round(CX, CY, col, "#FFB3C1", 30, 18, 22) + head(CX, CY + 4, 32, col)
        c += eyes(CX, CY, 11) + nose_mouth(CX, CY + 16, "#FF8FA3")
    elif k == "frog":
        c += head(CX, CY + 8, 0, col, rx=42, ry=30)
        for s in (-1, 1):
            c += (f'<circle cx="{CX + s * 20}" cy="{CY - 20}" r="15" fill="{col}" {ST}/>'
                  f'<circle cx="{CX + s * 20}" cy="{CY - 20}" r="9" fill="#FFFFFF"/>'
                  f'<circle cx="{CX + s * 20}" cy="{CY - 19}" r="5" fill="{O}"/>')
        c += f'<path d="M{CX - 26} {CY + 14} Q{CX} {CY + 32} {CX + 26} {CY + 14}" fill="none" {ST}/>'
        c += f'<circle cx="{CX - 30}" cy="{CY + 8}" r="5" fill="#FF8FA3" opacity="0.6"/><circle cx="{CX + 30}" cy="{CY + 8}" r="5" fill="#FF8FA3" opacity="0.6"/>'
    elif k == "panda":
        c += ears_round(CX, CY, O, "#3A3347", 30, 13, 30) + head(CX, CY, 38, col)
        for s in (-1, 1):
            c += f'<ellipse cx="{CX + s * 14}" cy="{CY - 4}" rx="10" ry="13" fill="{O}" transform="rotate({s * 25} {CX + s * 14} {CY - 4})"/>'
        c += (f'<circle cx="{CX - 13}" cy="{CY - 5}" r="3.5" fill="#FFFFFF"/>'
              f'<circle cx="{CX + 13}" cy="{CY - 5}" r="3.5" fill="#FFFFFF"/>')
        c += nose_mouth(CX, CY + 14)
    elif k == "monkey":
        c += ears_round(CX, CY, col, "#F2C78A", 38, 12, 4) + head(CX, CY, 36, col)
        c += (f'<path d="M{CX - 26} {CY - 4} Q{CX - 24} {CY - 26} {CX} {CY - 14} Q{CX + 24} {CY - 26} '
              f'{CX + 26} {CY - 4} Q{CX + 32} {CY + 30} {CX} {CY + 30} Q{CX - 32} {CY + 30} {CX - 26} {CY - 4} Z" '
              f'fill="#F2C78A" {ST3}/>')
        c += eyes(CX, CY - 4, 11) + f'<circle cx="{CX - 4}" cy="{CY + 8}" r="2" fill="{O}"/><circle cx="{CX + 4}" cy="{CY + 8}" r="2" fill="{O}"/>'
        c += f'<path d="M{CX - 10} {CY + 17} Q{CX} {CY + 24} {CX + 10} {CY + 17}" fill="none" {ST3}/>'
    elif k == "elephant":
        for s in (-1, 1):
            c += (f'<ellipse cx="{CX + s * 36}" cy="{CY}" rx="20" ry="28" fill="{col}" {ST}/>'
                  f'<ellipse cx="{CX + s * 36}" cy="{CY}" rx="11" ry="18" fill="#FFB3C1" opacity="0.8"/>')
        c += head(CX, CY - 4, 32, col) + eyes(CX, CY - 12, 12)
        c += (f'<path d="M{CX - 8} {CY} Q{CX - 10} {CY + 30} {CX + 6} {CY + 42} L{CX + 14} {CY + 36} '
              f'Q{CX + 6} {CY + 26} {CX + 8} {CY} Z" fill="{col}" {ST}/>')
    elif k == "cow":
        for s in (-1, 1):
            c += (f'<path d="M{CX + s * 18} {CY - 30} Q{CX + s * 30} {CY - 50} {CX + s * 22} {CY - 54}" fill="none" {ST8}/>'
                  f'<path d="M{CX + s * 18} {CY - 30} Q{CX + s * 30} {CY - 50} {CX + s * 22} {CY - 54}" fill="none" stroke="#F2C78A" stroke-width="3" stroke-linecap="round"/>'
                  f'<ellipse cx="{CX + s * 40}" cy="{CY - 16}" rx="13" ry="7" fill="{col}" transform="rotate({s * 20} {CX + s * 40} {CY - 16})" {ST}/>')
        c += head(CX, CY, 36, col)
        c += f'<path d="M{CX + 6} {CY - 34} Q{CX + 32} {CY - 30} {CX + 30} {CY - 6} Q{CX + 14} {CY - 10} {CX + 6} {CY - 34} Z" fill="{O}"/>'
        c += eyes(CX, CY - 8, 13)
        c += (f'<ellipse cx="{CX}" cy="{CY + 18}" rx="22" ry="14" fill="#FFB3C1" {ST3}/>'
              f'<ellipse cx="{CX - 7}" cy="{CY + 18}" rx="3" ry="4" fill="{O}"/><ellipse cx="{CX + 7}" cy="{CY + 18}" rx="3" ry="4" fill="{O}"/>')
    elif k == "sheep":
        for i in range(10):
            a = i * 36
            c += (f'<circle cx="{CX + 30 * math.cos(math.radians(a)):.1f}" '
                  f'cy="{CY - 2 + 30 * math.sin(math.radians(a)):.1f}" r="14" fill="{col}" {ST}/>')
        c += f'<circle cx="{CX}" cy="{CY - 2}" r="30" fill="{col}"/>'
        c += head(CX, CY + 8, 0, "#3A3347", rx=20, ry=24)
        c += eyes(CX, CY + 2, 8, 4).replace(f'fill="{O}"', 'fill="#FFFFFF"', 2)
        c += f'<circle cx="{CX - 8}" cy="{CY + 2}" r="2.5" fill="{O}"/><circle cx="{CX + 8}" cy="{CY + 2}" r="2.5" fill="{O}"/>'
        c += f'<path d="M{CX - 6} {CY + 20} Q{CX} {CY + 24} {CX + 6} {CY + 20}" fill="none" stroke="#FFFFFF" stroke-width="3" stroke-linecap="round"/>'
    elif k == "owl":
        c += ears_pointy(CX, CY, col, "#7A5B3A", 22, 12) + head(CX, CY, 38, col)
        c += f'<ellipse cx="{CX}" cy="{CY + 10}" rx="24" ry="20" fill="#F2C78A"/>'
        for s in (-1, 1):
            c += (f'<circle cx="{CX + s * 15}" cy="{CY - 6}" r="13" fill="#FFFFFF" {ST3}/>'
                  f'<circle cx="{CX + s * 15}" cy="{CY - 6}" r="6" fill="{O}"/>')
        c += f'<path d="M{CX - 6} {CY + 4} L{CX + 6} {CY + 4} L{CX} {CY + 16} Z" fill="#FFB347" {ST3}/>'
    elif k == "penguin":
        c += head(CX, CY, 38, col)
        c += (f'<path d="M{CX} {CY - 18} Q{CX - 30} {CY - 30} {CX - 30} {CY + 6} Q{CX - 26} {CY + 34} {CX} {CY + 34} '
              f'Q{CX + 26} {CY + 34} {CX + 30} {CY + 6} Q{CX + 30} {CY - 30} {CX} {CY - 18} Z" fill="#FFFFFF" {ST3}/>')
        c += eyes(CX, CY - 2, 12)
        c += f'<path d="M{CX - 9} {CY + 8} L{CX + 9} {CY + 8} L{CX} {CY + 18} Z" fill="#FFB347" {ST3}/>'
    elif k == "koala":
        for s in (-1, 1):
            c += (f'<circle cx="{CX + s * 36}" cy="{CY - 22}" r="19" fill="{col}" {ST}/>'
                  f'<circle cx="{CX + s * 36}" cy="{CY - 22}" r="11" fill="#F6F1E6"/>')
        c += head(CX, CY, 36, col) + eyes(CX, CY - 8, 15, 4.5)
        c += f'<ellipse cx="{CX}" cy="{CY + 6}" rx="10" ry="14" fill="#3A3347" {ST3}/>'
        c += f'<path d="M{CX - 8} {CY + 24} Q{CX} {CY + 28} {CX + 8} {CY + 24}" fill="none" {ST3}/>'
    elif k == "hippo":
        c += ears_round(CX, CY, col, "#FF8FA3", 22, 8, 34) + head(CX, CY - 8, 0, col, rx=32, ry=28)
        c += eyes(CX, CY - 18, 12)
        c += head(CX, CY + 18, 0, shade(col, 1.08) if False else "#C9B4D8", rx=38, ry=22)
        c += (f'<ellipse cx="{CX - 12}" cy="{CY + 12}" rx="4" ry="5" fill="{O}"/>'
              f'<ellipse cx="{CX + 12}" cy="{CY + 12}" rx="4" ry="5" fill="{O}"/>'
              f'<path d="M{CX - 18} {CY + 26} Q{CX} {CY + 34} {CX + 18} {CY + 26}" fill="none" {ST3}/>')
    elif k == "zebra":
        c += ears_pointy(CX, CY, col, "#3A3347", 22, 18)
        c += head(CX, CY - 2, 0, col, rx=30, ry=40)
        for dy in (-30, -16, -2):
            for s in (-1, 1):
                c += f'<path d="M{CX + s * 30} {CY + dy} Q{CX + s * 18} {CY + dy + 2} {CX + s * 12} {CY + dy + 8} Q{CX + s * 20} {CY + dy + 8} {CX + s * 29} {CY + dy + 9} Z" fill="{O}"/>'
        c += f'<path d="M{CX - 12} {CY - 48} L{CX} {CY - 36} L{CX + 12} {CY - 48} L{CX + 6} {CY - 28} L{CX - 6} {CY - 28} Z" fill="{O}"/>'
        c += eyes(CX, CY - 10, 13)
        c += (f'<ellipse cx="{CX}" cy="{CY + 22}" rx="20" ry="14" fill="#6A5F7A" {ST3}/>'
              f'<ellipse cx="{CX - 7}" cy="{CY + 20}" rx="2.5" ry="3.5" fill="{O}"/><ellipse cx="{CX + 7}" cy="{CY + 20}" rx="2.5" ry="3.5" fill="{O}"/>')
    return c


KINDS = ["giraffe", "lion", "bear", "pig", "cat", "dog", "rabbit", "mouse", "frog", "panda",
         "monkey", "elephant", "cow", "sheep", "fox", "owl", "penguin", "tiger", "koala", "hippo",
         "zebra"]
for i, k in enumerate(KINDS):
    open(f"spr_animal_41_{i}.svg", "w").write(svg(W, H, animal(k)))

open("spr_sombraj41.svg", "w").write(svg(90, 24, '<ellipse cx="45" cy="12" rx="40" ry="9" fill="#000000" opacity="0.25"/>'))


def grass(frame):
    g = ""
    rnd = [(-34, 150, -8), (-18, 170, 4), (-2, 140, -4), (14, 165, 8), (30, 150, -2), (44, 130, 10)]
    if frame:
        rnd = [(x + 6, h - 10, -a) for x, h, a in rnd]
    for x, h, a in rnd:
        bx = 50 + x
        tip = bx + a
        for col, wdt in (("#3E8A2E", 16), ("#4FA83E", 11)):
            g += (f'<path d="M{bx - wdt / 2} 170 Q{bx - 2} {170 - h * 0.6} {tip} {170 - h} '
                  f'Q{bx + 2} {170 - h * 0.6} {bx + wdt / 2} 170 Z" fill="{col}" {ST if col == "#3E8A2E" else ""}/>')
    g += '<ellipse cx="50" cy="168" rx="48" ry="12" fill="#3E8A2E" ' + ST + '/>'
    return g


for f in (0, 1):
    open(f"spr_pastoj41_{f}.svg", "w").write(svg(100, 184, grass(f)))

# The savanna floor: four dusty tracks, grass between them, acacias and rocks
# along the bottom where the buttons and the score sit.
bg = '<rect x="0" y="0" width="1280" height="720" fill="#9BD17A"/>'
for y in (72, 200, 342, 484):
    bg += (f'<rect x="-20" y="{y - 50}" width="1320" height="100" rx="40" fill="#D9B777"/>'
           f'<rect x="-20" y="{y - 46}" width="1320" height="92" rx="38" fill="#E8C98F"/>')
    for i in range(14):
        px = (i * 97 + y * 3) % 1280
        bg += f'<ellipse cx="{px}" cy="{y + ((i * 37) % 60) - 30}" rx="6" ry="3" fill="#D9B777"/>'
for y in (136, 271, 413):
    for i in range(18):
        px = (i * 73 + y) % 1280
        bg += (f'<path d="M{px - 8} {y + 6} L{px - 4} {y - 6} L{px} {y + 6} L{px + 4} {y - 8} '
               f'L{px + 8} {y + 6} Z" fill="#7FBF5F"/>')
bg += '<rect x="0" y="545" width="1280" height="175" fill="#8CC46B"/>'
bg += '<path d="M0 560 Q320 540 640 556 Q960 572 1280 552 L1280 720 L0 720 Z" fill="#7FB85F"/>'


def acacia(x, y, s):
    return (f'<g transform="translate({x} {y}) scale({s})">'
            f'<ellipse cx="6" cy="4" rx="60" ry="10" fill="#000000" opacity="0.2"/>'
            f'<path d="M-6 0 L-4 -60 L-30 -90 M-4 -60 L24 -92 M-4 -40 L-4 0" fill="none" stroke="#8D5A3B" '
            f'stroke-width="10" stroke-linecap="round"/>'
            f'<path d="M-70 -92 Q-60 -122 -10 -118 Q30 -134 70 -110 Q86 -96 60 -88 Q0 -80 -60 -84 Q-84 -86 -70 -92 Z" '
            f'fill="#5DA33E" {ST}/>'
            f'<path d="M-50 -108 Q-20 -118 20 -114" fill="none" stroke="#FFFFFF" stroke-width="5" '
            f'opacity="0.3" stroke-linecap="round"/></g>')


def rock(x, y, s):
    return (f'<g transform="translate({x} {y}) scale({s})"><path d="M-30 0 Q-28 -26 0 -28 Q30 -26 32 0 Z" '
            f'fill="#A79E9A" {ST}/><path d="M-18 -16 Q-8 -22 4 -20" fill="none" stroke="#FFFFFF" '
            f'stroke-width="4" opacity="0.35" stroke-linecap="round"/></g>')


bg += acacia(360, 700, 0.9) + acacia(930, 706, 1.0) + rock(300, 690, 0.6) + rock(1000, 700, 0.7)
bg += rock(640, 712, 0.5)
for x in (420, 560, 720, 860):
    bg += f'<path d="M{x - 10} 700 L{x - 4} 684 L{x} 700 L{x + 5} 680 L{x + 10} 700 Z" fill="#5DA33E"/>'
open("spr_fondoj41.svg", "w").write(svg(1280, 720, bg))
