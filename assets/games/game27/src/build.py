#!/usr/bin/env python3
"""Draws game 27's pictures: six arenas, the balloons, the pop sparks."""
import os
import random

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
INK = "#1E1B2E"


def svg(name, w, h, body):
    with open(os.path.join(OUT, name + ".svg"), "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
                f'viewBox="0 0 {w} {h}">\n{body}</svg>\n')


def line(d, fill, extra=""):
    return (f'<path d="{d}" fill="{fill}" stroke="{INK}" stroke-width="4" '
            f'stroke-linejoin="round" stroke-linecap="round" {extra}/>\n')


def rect(x, y, w, h, fill, rx=6):
    return (f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{rx}" fill="{fill}" '
            f'stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>\n')


def hills(y, amp, fill, seed):
    rnd = random.Random(seed)
    d, x = f"M-20 {y}", -20
    while x < 1300:
        w = rnd.randint(140, 260)
        d += f" Q{x + w / 2} {y - rnd.randint(amp // 2, amp)} {x + w} {y}"
        x += w
    return f'<path d="{d} L1300 720 L-20 720 Z" fill="{fill}"/>\n'


def bunting(y, colours):
    out = f'<path d="M40 {y} Q640 {y + 60} 1240 {y}" fill="none" stroke="{INK}" stroke-width="3"/>\n'
    for i in range(1, 24):
        t = i / 24
        x = 40 + 1200 * t
        yy = y + 60 * 2 * t * (1 - t)
        c = colours[i % len(colours)]
        out += (f'<path d="M{x - 14} {yy} L{x + 14} {yy} L{x} {yy + 26} Z" fill="{c}" '
                f'stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>\n')
    return out


def arena(n, t):
    """One arena: sky, far and near hills, the ground, the stands, the edge
    posts and the middle catches, drawn where the room puts their bodies."""
    g, stand = t["ground"], t["stand_top"]
    b = f'<rect x="0" y="0" width="1280" height="720" fill="{t["sky"][1]}"/>\n'
    b += f'<rect x="0" y="0" width="1280" height="200" fill="{t["sky"][0]}"/>\n'
    b += t.get("sun", "")
    b += hills(g - 150, 90, t["far"], n)
    b += hills(g - 70, 60, t["near"], n + 10)
    b += t.get("props", "")
    b += bunting(70, t["flags"])
    b += rect(-10, g, 1300, 100, t["floor"], 0)
    b += f'<rect x="-10" y="{g + 22}" width="1300" height="90" fill="{t["floor2"]}"/>\n'
    rnd = random.Random(n * 7)
    for _ in range(40):
        b += (f'<circle cx="{rnd.randint(0, 1280)}" cy="{rnd.randint(g + 16, 715)}" r="3.5" '
              f'fill="{rnd.choice(t["dots"])}" opacity="0.85"/>\n')
    # The stands, from the posts inwards, 230 px wide.
    for x0 in (36, 1280 - 36 - 230):
        b += rect(x0, stand, 230, g - stand + 6, t["stand"], 8)
        b += f'<rect x="{x0 + 8}" y="{stand + 8}" width="214" height="10" rx="5" fill="#FFFFFF" opacity="0.35"/>\n'
        for k in range(1, 3):
            yy = stand + k * (g - stand) / 3
            b += f'<path d="M{x0 + 4} {yy} L{x0 + 226} {yy}" stroke="{INK}" stroke-width="3" opacity="0.5"/>\n'
    # The edge posts the arrows stick in.
    for x0 in (-6, 1280 - 36):
        b += rect(x0, -10, 42, g + 14, t["post"], 6)
        for yy in range(40, g, 90):
            b += f'<rect x="{x0 + 6}" y="{yy}" width="30" height="34" rx="6" fill="{t["post2"]}" opacity="0.9"/>\n'
    for (x0, y0, x1, y1) in t["catches"]:
        b += rect(x0, y0, x1 - x0, y1 - y0 + 6, t["catch"], 12)
        b += f'<rect x="{x0 + 8}" y="{y0 + 7}" width="{x1 - x0 - 16}" height="8" rx="4" fill="#FFFFFF" opacity="0.35"/>\n'
        for k in range(1, 3):
            xx = x0 + k * (x1 - x0) / 3
            b += f'<path d="M{xx} {y0 + 18} L{xx} {y1}" stroke="{INK}" stroke-width="3" opacity="0.45"/>\n'
    svg(f"spr_fondoj27_{n}", 1280, 720, b)


SUN = '<circle cx="1060" cy="120" r="54" fill="#FFE9A8"/><circle cx="1060" cy="120" r="38" fill="#FFF3C9"/>\n'
MOON = '<circle cx="1060" cy="120" r="44" fill="#FFF6C8"/><circle cx="1078" cy="108" r="40" fill="#6A5C9E"/>\n'
ARENAS = {
    1: dict(sky=("#8ED6FF", "#CFF0FF"), far="#A8D98F", near="#8FCC78", floor="#5DBB4A",
            floor2="#4FA83E", dots=["#FFC93C", "#FF8A8F", "#FFFFFF"], stand="#F2C78A",
            post="#B8733E", post2="#D08A52", catch="#F2D06B", flags=["#FFC93C", "#FFFFFF", "#5DBB4A"],
            ground=640, stand_top=470, catches=[(590, 570, 690, 640)], sun=SUN,
            props=''.join(rect(x, 380, 90, 150, c, 10) + line(f"M{x - 8} 384 L{x + 45} 340 L{x + 98} 384 Z", "#FFFFFF")
                          for x, c in ((330, "#FFB3C1"), (860, "#FFE08A")))),
    2: dict(sky=("#7CCBF5", "#D6F3FF"), far="#3BA3E0", near="#5BB8EA", floor="#F2C78A",
            floor2="#E4B574", dots=["#FFFFFF", "#B8733E"], stand="#D08A52", post="#FFFFFF",
            post2="#E63946", catch="#B8733E", flags=["#2F80ED", "#FFFFFF", "#FFC93C"],
            ground=650, stand_top=460, catches=[(600, 580, 680, 650)], sun=SUN),
    3: dict(sky=("#FFC89A", "#FFE8CF"), far="#D98F4E", near="#C0753A", floor="#9BB45A",
            floor2="#86A04A", dots=["#FFC93C", "#E0A100", "#B5202E"], stand="#E0A100",
            post="#8D5A3B", post2="#A8704C", catch="#A7A7B5", flags=["#E0A100", "#B5202E", "#FFE8CF"],
            ground=640, stand_top=470, catches=[(560, 590, 720, 640)], sun=SUN),
    4: dict(sky=("#FFB36B", "#FFE2B0"), far="#E8A86A", near="#D99A6C", floor="#F2C78A",
            floor2="#E4B574", dots=["#B8733E", "#FFFFFF"], stand="#D99A6C", post="#B8733E",
            post2="#C98A55", catch="#A8704C", flags=["#FF5A1F", "#FFC93C", "#FFFFFF"],
            ground=660, stand_top=450, catches=[(595, 575, 685, 660)], sun=SUN),
    5: dict(sky=("#A9D6F0", "#EAF6FF"), far="#D7E9F5", near="#C4DDEE", floor="#FFFFFF",
            floor2="#E4F0F8", dots=["#A9D6F0", "#8CC2FF"], stand="#BFE6FF", post="#8CC2FF",
            post2="#BFE6FF", catch="#F4FBFF", flags=["#8CC2FF", "#FFFFFF", "#FF8A8F"],
            ground=640, stand_top=470, catches=[(430, 590, 500, 640), (780, 590, 850, 640)], sun=SUN),
    6: dict(sky=("#6A5C9E", "#F3A6A0"), far="#8D7BB8", near="#5E8F5A", floor="#4FA83E",
            floor2="#3F8F32", dots=["#FFF6C8", "#FF8A8F"], stand="#3F7F3A", post="#7C6A9E",
            post2="#9484B8", catch="#5E8F5A", flags=["#FFF6C8", "#F3A6A0", "#FFC93C"],
            ground=650, stand_top=460, catches=[(580, 585, 700, 650)], sun=MOON),
}


def balloon(i, c, shade, light):
    b = f'<path d="M40 96 Q36 112 44 126" fill="none" stroke="{INK}" stroke-width="3" stroke-linecap="round"/>\n'
    b += line("M40 6 C70 6 76 40 70 58 C64 78 48 90 40 92 C32 90 16 78 10 58 C4 40 10 6 40 6 Z", c)
    b += f'<path d="M58 30 C66 48 60 70 44 86 C60 80 72 62 70 44 Z" fill="{shade}"/>\n'
    b += f'<ellipse cx="27" cy="30" rx="7" ry="12" fill="#FFFFFF" opacity="0.4" transform="rotate(20 27 30)"/>\n'
    b += line("M34 92 L46 92 L43 100 L37 100 Z", shade)
    svg(f"spr_globorojo_{i}", 80, 130, b)


def spark(name, c, light):
    b = line("M12 1 L15 9 L23 12 L15 15 L12 23 L9 15 L1 12 L9 9 Z", c, 'stroke-width="2"').replace(
        'stroke-width="4" ', '')
    b += f'<circle cx="10" cy="9" r="2" fill="{light}" opacity="0.7"/>\n'
    svg(name, 24, 24, b)


def main():
    for n, t in ARENAS.items():
        arena(n, t)
    for i, (c, s, l) in enumerate((("#FFC93C", "#E0A100", "#FFE9A8"),
                                   ("#9BE07A", "#6CBF4A", "#D2F5C0"),
                                   ("#A66BE0", "#7E45B8", "#D8B8F5"))):
        balloon(i, c, s, l)
    spark("spr_part_amarilla", "#FFC93C", "#FFFFFF")
    spark("spr_part_verdeclaro", "#9BE07A", "#FFFFFF")
    spark("spr_part_violeta", "#A66BE0", "#FFFFFF")
    svg("spr_suelo27", 16, 16, '<rect x="0" y="0" width="16" height="16" fill="#5DBB4A"/>\n')


if __name__ == "__main__":
    main()
