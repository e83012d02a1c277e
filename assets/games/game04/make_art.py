#!/usr/bin/env python3
"""Writes the SVG sprites of game 4 and their manifest lines.

The creatures are drawn top-down around their body circle, red facing right
and blue facing left (the way each one runs). Run from anywhere:
    python3 assets/games/game04/make_art.py
"""
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))

OUT = "#1E1B2E"
SIDES = {
    1: dict(fill="#E63946", shade="#B5202E", light="#FF8A8F", deep="#8E1622"),
    2: dict(fill="#2F80ED", shade="#1B5BB8", light="#8CC2FF", deep="#123F86"),
}
CREAM = "#FFF1D6"
CREAM_SHADE = "#E8CFA6"
GOLD = "#FFC93C"
GOLD_SHADE = "#E0A100"
# The hold buttons rest here in every game (kit/hold_button.h).
BUTTON_X = {1: 128, 2: 1152}
BUTTON_Y = 600
RADII = [36, 42, 49, 56, 64, 74]  # must match kRadio in games/game04/juego4.h


def f(v):
    return f"{v:.1f}".rstrip("0").rstrip(".")


def pts(seq):
    return " ".join(f"{f(x)},{f(y)}" for x, y in seq)


def rot(x, y, deg):
    a = math.radians(deg)
    return x * math.cos(a) - y * math.sin(a), x * math.sin(a) + y * math.cos(a)


def svg(w, h, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="0 0 {w} {h}">\n{body}\n</svg>\n')


# ---- creatures -------------------------------------------------------------------------

def creature(side, stage):
    """One stage, drawn facing +x around (0, 0) with body radius r."""
    c = SIDES[side]
    r = RADII[stage]
    sw = 4 if stage >= 1 else 3.5
    parts = []
    add = parts.append

    # Wings (stages 4 and 5): bat wings spread to both sides, under the body.
    if stage >= 4:
        span = r * (0.6 if stage == 4 else 0.75)
        for s in (-1, 1):
            wing = [(r * 0.25, s * r * 0.55), (-r * 0.05, s * (r + span * 0.95)),
                    (-r * 0.35, s * (r + span * 0.55)), (-r * 0.6, s * (r + span * 0.75)),
                    (-r * 0.75, s * (r + span * 0.35)), (-r * 0.95, s * (r + span * 0.4)),
                    (-r * 0.7, s * r * 0.45)]
            add(f'<polygon points="{pts(wing)}" fill="{c["shade"]}" stroke="{OUT}" '
                f'stroke-width="{sw}" stroke-linejoin="round"/>')
            rib = [(r * 0.2, s * r * 0.6), (-r * 0.05, s * (r + span * 0.9))]
            add(f'<polyline points="{pts(rib)}" fill="none" stroke="{c["deep"]}" '
                f'stroke-width="3" stroke-linecap="round"/>')
            rib2 = [(-r * 0.2, s * r * 0.7), (-r * 0.6, s * (r + span * 0.7))]
            add(f'<polyline points="{pts(rib2)}" fill="none" stroke="{c["deep"]}" '
                f'stroke-width="3" stroke-linecap="round"/>')

    # Tail (stage 1 on), tapering backwards with a tuft or a spade tip.
    if stage >= 1:
        tl = r * (0.35 + 0.05 * stage)
        tw = r * 0.28
        tail = [(-r * 0.7, -tw), (-r - tl, -tw * 0.25), (-r - tl, tw * 0.25), (-r * 0.7, tw)]
        add(f'<polygon points="{pts(tail)}" fill="{c["fill"]}" stroke="{OUT}" '
            f'stroke-width="{sw}" stroke-linejoin="round"/>')
        tip_x = -r - tl
        if stage >= 3:
            spade = [(tip_x + 4, 0), (tip_x - tw * 0.4, -tw * 1.0), (tip_x - tw * 1.4, 0),
                     (tip_x - tw * 0.4, tw * 1.0)]
            add(f'<polygon points="{pts(spade)}" fill="{c["deep"]}" stroke="{OUT}" '
                f'stroke-width="{sw}" stroke-linejoin="round"/>')
        else:
            add(f'<circle cx="{f(tip_x)}" cy="0" r="{f(tw * 0.85)}" fill="{c["light"]}" '
                f'stroke="{OUT}" stroke-width="{sw}"/>')

    # Feet: four stubby ovals peeking out at the sides.
    for fx, fy in ((0.45, 0.78), (-0.45, 0.78)):
        for s in (-1, 1):
            cx, cy = fx * r, s * fy * r
            add(f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(r * 0.3)}" ry="{f(r * 0.24)}" '
                f'fill="{c["shade"]}" stroke="{OUT}" stroke-width="{sw}"/>')
            if stage >= 2:  # claws
                for k in (-1, 0, 1):
                    ax = cx + r * 0.22
                    ay = cy + k * r * 0.1 + s * r * 0.04
                    add(f'<circle cx="{f(ax)}" cy="{f(ay)}" r="{f(max(2.2, r * 0.05))}" '
                        f'fill="{CREAM}" stroke="{OUT}" stroke-width="1.6"/>')

    # Body: flat fill, one darker underside, one small highlight.
    add(f'<circle cx="0" cy="0" r="{r}" fill="{c["fill"]}"/>')
    add(f'<path d="M {f(-r * 0.94)} {f(r * 0.34)} A {r} {r} 0 0 0 {f(r * 0.94)} {f(r * 0.34)} '
        f'A {f(r * 1.15)} {f(r * 1.15)} 0 0 1 {f(-r * 0.94)} {f(r * 0.34)} Z" '
        f'fill="{c["shade"]}"/>')
    # Spots on the back (stage 1 on), more as it grows.
    spots = [(-0.35, -0.35, 0.16), (-0.55, 0.1, 0.12), (-0.1, -0.62, 0.1), (-0.2, 0.45, 0.11),
             (-0.7, -0.25, 0.09)]
    for sx, sy, sr in spots[:min(stage + 1, 5) if stage >= 1 else 0]:
        if stage >= 3 and abs(sy) < 0.2:
            continue  # the spikes sit there
        add(f'<circle cx="{f(sx * r)}" cy="{f(sy * r)}" r="{f(sr * r)}" fill="{c["light"]}" '
            f'opacity="0.75"/>')
    add(f'<circle cx="0" cy="0" r="{r}" fill="none" stroke="{OUT}" stroke-width="{sw}"/>')
    add(f'<ellipse cx="{f(-r * 0.38)}" cy="{f(-r * 0.5)}" rx="{f(r * 0.22)}" ry="{f(r * 0.12)}" '
        f'transform="rotate(-30 {f(-r * 0.38)} {f(-r * 0.5)})" fill="#FFFFFF" opacity="0.38"/>')

    # Back spikes (stage 3 on): a row along the spine, pointing backwards.
    if stage >= 3:
        row = [-0.2, -0.5, -0.8] if stage < 5 else [-0.7, -0.95]
        for i, b in enumerate(row):
            bx = r * b
            h = r * (0.36 - 0.03 * i)
            wdt = r * 0.17
            sp = [(bx + wdt, -wdt), (bx - h, 0), (bx + wdt, wdt)]
            add(f'<polygon points="{pts(sp)}" fill="{GOLD if stage == 5 else CREAM}" '
                f'stroke="{OUT}" stroke-width="{sw * 0.85}" stroke-linejoin="round"/>')

    # Horns (stage 2 on): stubby cones poking out of the head's sides.
    if stage >= 2:
        hl = r * (0.3 + 0.06 * (stage - 2))
        for sgn in (-1, 1):
            b0 = rot(r * 0.96, 0, sgn * 42)
            b1 = rot(r * 0.96, 0, sgn * 74)
            tip = rot(r + hl, 0, sgn * 66)
            add(f'<polygon points="{pts([b0, tip, b1])}" fill="{CREAM}" stroke="{OUT}" '
                f'stroke-width="{sw * 0.85}" stroke-linejoin="round"/>')

    # Crown (stage 5): a gold crown seen from above, its points all round.
    if stage == 5:
        ccx = -r * 0.2
        ring = []
        for k in range(16):
            a = k * 22.5
            rr = r * (0.42 if k % 2 == 0 else 0.3)
            ring.append(rot(rr, 0, a))
        ring = [(ccx + x, y) for x, y in ring]
        add(f'<polygon points="{pts(ring)}" fill="{GOLD}" stroke="{OUT}" stroke-width="3.5" '
            f'stroke-linejoin="round"/>')
        add(f'<circle cx="{f(ccx)}" cy="0" r="{f(r * 0.21)}" fill="{GOLD_SHADE}" stroke="{OUT}" '
            f'stroke-width="3"/>')
        for k in range(4):
            gx, gy = rot(r * 0.3, 0, 45 + 90 * k)
            add(f'<circle cx="{f(ccx + gx)}" cy="{f(gy)}" r="{f(r * 0.05)}" fill="#FF5A1F" '
                f'stroke="{OUT}" stroke-width="1.5"/>')

    # Mouth at the front edge: a tongue-out smile, then teeth, then fangs.
    mx0, mx1, mh = r * 0.6, r * 0.93, r * (0.34 + 0.01 * stage)
    mouth = (f'M {f(mx0)} {f(-mh)} Q {f(mx1 + r * 0.12)} {f(-mh * 0.7)} {f(mx1)} 0 '
             f'Q {f(mx1 + r * 0.12)} {f(mh * 0.7)} {f(mx0)} {f(mh)} Q {f(mx0 + r * 0.16)} 0 {f(mx0)} {f(-mh)} Z')
    add(f'<path d="{mouth}" fill="{c["deep"]}" stroke="{OUT}" stroke-width="{sw * 0.8}" '
        f'stroke-linejoin="round"/>')
    if stage < 2:
        add(f'<ellipse cx="{f(mx1 - r * 0.06)}" cy="{f(mh * 0.25)}" rx="{f(r * 0.09)}" '
            f'ry="{f(mh * 0.4)}" fill="#FF8FB1"/>')
    else:
        nt = 2 if stage < 4 else 3
        for i in range(nt):
            ty = -mh * 0.6 + i * (1.2 * mh / max(1, nt - 1))
            tooth = [(mx1 - r * 0.02, ty - r * 0.07), (mx1 - r * 0.2, ty), (mx1 - r * 0.02, ty + r * 0.07)]
            add(f'<polygon points="{pts(tooth)}" fill="#FFFFFF" stroke="{OUT}" '
                f'stroke-width="1.6" stroke-linejoin="round"/>')

    # Eyes: big, looking forward.
    er = r * (0.27 - 0.012 * stage)
    for sgn in (-1, 1):
        ex, ey = r * 0.26, sgn * r * 0.33
        add(f'<circle cx="{f(ex)}" cy="{f(ey)}" r="{f(er)}" fill="#FFFFFF" stroke="{OUT}" '
            f'stroke-width="{sw * 0.85}"/>')
        add(f'<circle cx="{f(ex + er * 0.38)}" cy="{f(ey)}" r="{f(er * 0.52)}" fill="{OUT}"/>')
        add(f'<circle cx="{f(ex + er * 0.22)}" cy="{f(ey - er * 0.22)}" r="{f(er * 0.2)}" '
            f'fill="#FFFFFF"/>')
        if stage >= 3:  # a frown on the outer side of each eye: grown-ups mean business
            b0 = (ex - er * 0.6, ey + sgn * er * 1.1)
            b1 = (ex + er * 0.8, ey + sgn * er * 0.65)
            add(f'<line x1="{f(b0[0])}" y1="{f(b0[1])}" x2="{f(b1[0])}" y2="{f(b1[1])}" '
                f'stroke="{OUT}" stroke-width="{sw * 1.1}" stroke-linecap="round"/>')

    body = "\n".join(parts)
    # Canvas: square around the centre, big enough for the tail and the wings.
    tail_end = r * (1.35 + 0.05 * stage) + (r * 0.28 * (1.4 if stage >= 3 else 0.85)) if stage >= 1 else 0
    wing_end = r * (1.6 if stage == 4 else 1.75) * 1.0 if stage >= 4 else 0
    reach = max(r * 1.15 + (r * 0.12 if stage >= 2 else 0), tail_end, wing_end)
    half = int(math.ceil(reach + 6))
    size = 2 * half
    flip = ' transform="scale(-1,1)"' if side == 2 else ""
    return svg(size, size, f'<g transform="translate({half},{half})"><g{flip}>\n{body}\n</g></g>'), size


# ---- food ------------------------------------------------------------------------------

def food():
    """A golden apple with a leaf and a sparkle, 84 x 84, its middle at (42, 46)."""
    body = f"""<g transform="translate(42,46) scale(1.3)">
<path d="M -2 -19 Q -3 -26 3 -30" fill="none" stroke="{OUT}" stroke-width="3.1" stroke-linecap="round"/>
<path d="M 2 -22 Q 14 -32 22 -22 Q 12 -14 2 -22 Z" fill="#5DBB4A" stroke="{OUT}" stroke-width="2.4" stroke-linejoin="round"/>
<path d="M 0 -17 C -10 -25 -27 -20 -26 -2 C -25 14 -13 26 0 22 C 13 26 25 14 26 -2 C 27 -20 10 -25 0 -17 Z" fill="{GOLD}"/>
<path d="M -25 4 C -22 16 -12 25 0 22 C 12 25 22 16 25 4 C 18 14 8 17 0 15 C -8 17 -18 14 -25 4 Z" fill="{GOLD_SHADE}"/>
<path d="M 0 -17 C -10 -25 -27 -20 -26 -2 C -25 14 -13 26 0 22 C 13 26 25 14 26 -2 C 27 -20 10 -25 0 -17 Z" fill="none" stroke="{OUT}" stroke-width="3.1" stroke-linejoin="round"/>
<ellipse cx="-12" cy="-8" rx="6" ry="4" transform="rotate(-35 -12 -8)" fill="#FFFFFF" opacity="0.55"/>
<path d="M 15 -9 l 2 -5 l 2 5 l 5 2 l -5 2 l -2 5 l -2 -5 l -5 -2 Z" fill="#FFFFFF" opacity="0.9"/>
</g>"""
    return svg(84, 84, body)


def shadow():
    return svg(100, 100, '<filter id="soft" x="-10%" y="-10%" width="120%" height="120%">'
                         '<feGaussianBlur stdDeviation="3"/></filter>'
                         '<ellipse cx="50" cy="50" rx="44" ry="44" fill="#000000" opacity="0.3" '
                         'filter="url(#soft)"/>')


# ---- background ------------------------------------------------------------------------

def background():
    L, R, T, B = 36, 1244, 36, 556  # the pen's inner edges (juego4.h)
    p = []
    add = p.append
    # A leafy hedge all around the pen: dark base, rounded bushes, light tops.
    add('<rect x="0" y="0" width="1280" height="720" fill="#2F6B2C"/>')
    bumps = [(x, 6) for x in range(-10, 1300, 54)]
    bumps += [(4, y) for y in range(40, 560, 54)] + [(1276, y) for y in range(40, 560, 54)]
    for bx, by in bumps:
        add(f'<circle cx="{bx}" cy="{by}" r="30" fill="#3A7F35" stroke="#285C26" stroke-width="3"/>')
    for bx, by in bumps:
        add(f'<circle cx="{bx - 8}" cy="{by - 8}" r="11" fill="#4E9A45"/>')
    for i, (bx, by) in enumerate(bumps):
        if i % 3 == 1:
            add(f'<circle cx="{bx + 6}" cy="{by + 4}" r="5" fill="#FF8FB1" stroke="{OUT}" stroke-width="2"/>')
    # The meadow floor with mowing stripes.
    add(f'<clipPath id="pen"><rect x="{L}" y="{T}" width="{R - L}" height="{B - T}" rx="30"/></clipPath>')
    add('<g clip-path="url(#pen)">')
    add(f'<rect x="{L}" y="{T}" width="{R - L}" height="{B - T}" fill="#5DBB4A"/>')
    for k, x in enumerate(range(L, R, 101)):
        if k % 2:
            add(f'<rect x="{x}" y="{T}" width="101" height="{B - T}" fill="#56B244"/>')
    # Soft shade under the hedge (top and left), the underside of the pen.
    add(f'<rect x="{L}" y="{T}" width="{R - L}" height="14" fill="#000000" opacity="0.12"/>')
    add(f'<rect x="{L}" y="{T}" width="12" height="{B - T}" fill="#000000" opacity="0.10"/>')
    # Clover and grass tufts, kept near the edges so the middle stays calm.
    tufts = [(92, 96), (210, 470), (70, 330), (1180, 110), (1010, 500), (1200, 380), (520, 520),
             (770, 70), (330, 62), (1100, 300), (160, 210), (880, 520)]
    for tx, ty in tufts:
        add(f'<path d="M {tx - 10} {ty + 6} Q {tx - 8} {ty - 8} {tx - 3} {ty + 4} Q {tx} {ty - 12} '
            f'{tx + 3} {ty + 4} Q {tx + 8} {ty - 8} {tx + 10} {ty + 6} Z" fill="#4FA83E"/>')
    flowers = [(120, 150, "#FFFFFF"), (1160, 470, "#FFFFFF"), (1140, 200, GOLD), (95, 470, GOLD),
               (600, 80, "#FFFFFF"), (420, 505, "#FFB3D1"), (930, 80, "#FFB3D1")]
    for fx, fy, col in flowers:
        for k in range(5):
            a = k * 72
            px, py = rot(7, 0, a)
            add(f'<circle cx="{f(fx + px)}" cy="{f(fy + py)}" r="5.5" fill="{col}" stroke="{OUT}" stroke-width="2"/>')
        add(f'<circle cx="{fx}" cy="{fy}" r="4.5" fill="{GOLD_SHADE}" stroke="{OUT}" stroke-width="2"/>')
    # Pebbles in two corners.
    for px, py, rx, ry in ((1195, 520, 16, 11), (1172, 532, 10, 7), (78, 70, 14, 10), (100, 58, 8, 6)):
        add(f'<ellipse cx="{px}" cy="{py}" rx="{rx}" ry="{ry}" fill="#B9B3C9" stroke="{OUT}" stroke-width="3"/>')
        add(f'<ellipse cx="{px - rx * 0.3}" cy="{py - ry * 0.35}" rx="{rx * 0.35}" ry="{ry * 0.25}" fill="#FFFFFF" opacity="0.4"/>')
    add('</g>')
    add(f'<rect x="{L}" y="{T}" width="{R - L}" height="{B - T}" rx="30" fill="none" stroke="{OUT}" stroke-width="4"/>')
    # The wooden deck below the pen.
    add(f'<rect x="0" y="{B + 14}" width="1280" height="{720 - B - 14}" fill="#B8733E"/>')
    for k, y in enumerate(range(B + 14, 720, 38)):
        add(f'<rect x="0" y="{y + 32}" width="1280" height="6" fill="#9A5E30"/>')
        off = 0 if k % 2 else 160
        for x in range(off, 1280, 320):
            add(f'<rect x="{x}" y="{y}" width="4" height="32" fill="#9A5E30"/>')
            add(f'<circle cx="{x + 14}" cy="{y + 16}" r="2.5" fill="#7A4522"/>')
    # The front fence rail between pen and deck, with posts.
    add(f'<rect x="0" y="{B + 2}" width="1280" height="20" fill="#D08A4E" stroke="{OUT}" stroke-width="4"/>')
    add(f'<rect x="0" y="{B + 15}" width="1280" height="5" fill="#A8662F"/>')
    for x in range(40, 1280, 200):
        add(f'<rect x="{x - 12}" y="{B - 6}" width="24" height="36" rx="5" fill="#B8733E" stroke="{OUT}" stroke-width="4"/>')
        add(f'<rect x="{x - 8}" y="{B - 2}" width="7" height="26" rx="3" fill="#FFFFFF" opacity="0.3"/>')
    # Button bays: a round pad in each player's colour.
    # Centred on the hold buttons' rest positions (kit/hold_button.h).
    for bx, col, shade in ((BUTTON_X[1], SIDES[1]["fill"], SIDES[1]["deep"]), (BUTTON_X[2], SIDES[2]["fill"], SIDES[2]["deep"])):
        add(f'<circle cx="{bx + 6}" cy="{BUTTON_Y + 6}" r="112" fill="#7A4522"/>')
        add(f'<circle cx="{bx}" cy="{BUTTON_Y}" r="112" fill="{shade}" stroke="{OUT}" stroke-width="4"/>')
        add(f'<circle cx="{bx}" cy="{BUTTON_Y}" r="100" fill="none" stroke="{col}" stroke-width="6" stroke-dasharray="18 12"/>')
    # An apple between the two scores (the score display draws their plates).
    add(f'<g transform="translate(645,654) scale(0.9)">'
        f'<path d="M -2 -19 Q -3 -26 3 -30" fill="none" stroke="{OUT}" stroke-width="4" stroke-linecap="round"/>'
        f'<path d="M 2 -22 Q 14 -32 22 -22 Q 12 -14 2 -22 Z" fill="#5DBB4A" stroke="{OUT}" stroke-width="3"/>'
        f'<path d="M 0 -17 C -10 -25 -27 -20 -26 -2 C -25 14 -13 26 0 22 C 13 26 25 14 26 -2 C 27 -20 10 -25 0 -17 Z" '
        f'fill="{GOLD}" stroke="{OUT}" stroke-width="4"/>'
        f'<ellipse cx="-12" cy="-8" rx="6" ry="4" fill="#FFFFFF" opacity="0.55"/></g>')
    return svg(1280, 720, "\n".join(p))


def main():
    manifest = ["# name              frames  origin    shape"]

    def write(name, text):
        with open(os.path.join(HERE, name + ".svg"), "w") as fh:
            fh.write(text)

    write("spr_fondoj4", background())
    manifest.append("spr_fondoj4         1       0 0       none")
    for side in (1, 2):
        for stage in range(6):
            name = f"spr_jugador{side}j4" + ("" if stage == 0 else f"_{stage}")
            text, size = creature(side, stage)
            write(name, text)
            manifest.append(f"{name:<20}1       center    circle 0 0 {RADII[stage]}")
    write("spr_comidaj4", food())
    manifest.append("spr_comidaj4        1       42 46     circle 0 0 32")
    write("spr_sombraj4", shadow())
    manifest.append("spr_sombraj4        1       center    none")
    with open(os.path.join(HERE, "sprites.txt"), "w") as fh:
        fh.write("\n".join(manifest) + "\n")


if __name__ == "__main__":
    main()
