#!/usr/bin/env python3
"""Draws the pictures of game 43 (two-a-side football): run it here to rewrite the SVGs."""
import math
import os

OUT = os.path.dirname(os.path.abspath(__file__))
O = '#1E1B2E'


def st(w=4):
    return f'stroke="{O}" stroke-width="{w}" stroke-linejoin="round" stroke-linecap="round"'


def save(name, w, h, body):
    with open(os.path.join(OUT, name + '.svg'), 'w') as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
                f'viewBox="0 0 {w} {h}">\n{body}\n</svg>\n')


SIDES = {0: ('#E63946', '#B5202E', '#FF8A8F'), 1: ('#2F80ED', '#1B5BB8', '#8CC2FF')}
SHORTS = {0: ('#FFFFFF', '#D9DCE6'), 1: ('#1E2A5A', '#141C40')}
BOOT = '#2B2838'
# The two footballers of a team: skin, hair.
LOOKS = {'': ('#F5C9A0', '#D9A77F', '#6B3E1F'), 'b': ('#8D5A3B', '#6E432A', '#1E1B2E')}


def hair(kind, col, cx, cy):
    if kind == '':  # a tuft combed forward
        return (f'<path d="M{cx-34} {cy-4} C{cx-36} {cy-40} {cx+8} {cy-52} {cx+30} {cy-26} '
                f'L{cx+40} {cy-30} L{cx+30} {cy-14} C{cx+10} {cy-26} {cx-16} {cy-22} {cx-26} {cy} Z" '
                f'fill="{col}" {st(3)}/>')
    # short curls
    s = ''
    for i, a in enumerate(range(150, 20, -26)):
        x = cx + 30 * math.cos(math.radians(a)) - 4
        y = cy - 4 - 30 * math.sin(math.radians(a))
        s += f'<circle cx="{x:.1f}" cy="{y:.1f}" r="12" fill="{col}" {st(3)}/>'
    return s


def body(side, look):
    """Footballer facing right, feet at (60, 222)."""
    shirt, shade, light = SIDES[side]
    sh, shd = SHORTS[side]
    skin, skin_d, hair_col = LOOKS[look]
    ox, oy = 60, 222
    x = lambda v: ox + v
    y = lambda v: oy + v
    s = []
    # standing leg: sock to the shorts, boot pointing forward
    s.append(f'<rect x="{x(-11)}" y="{y(-60)}" width="22" height="50" rx="8" fill="{shirt}" {st()}/>')
    s.append(f'<rect x="{x(-9)}" y="{y(-40)}" width="18" height="6" fill="#FFFFFF" opacity="0.8"/>')
    s.append(f'<path d="M{x(-16)} {y(-14)} L{x(14)} {y(-16)} C{x(24)} {y(-14)} {x(26)} {y(-2)} '
             f'{x(20)} {y(0)} L{x(-16)} {y(0)} C{x(-20)} {y(-4)} {x(-20)} {y(-12)} {x(-16)} {y(-14)} Z" '
             f'fill="{BOOT}" {st()}/>')
    s.append(f'<path d="M{x(-10)} {y(-11)} L{x(8)} {y(-12)}" stroke="#FFFFFF" stroke-width="3" '
             f'opacity="0.35" stroke-linecap="round"/>')
    # shorts
    s.append(f'<path d="M{x(-26)} {y(-74)} L{x(26)} {y(-74)} L{x(27)} {y(-56)} C{x(10)} {y(-50)} '
             f'{x(-10)} {y(-50)} {x(-27)} {y(-56)} Z" fill="{sh}" {st()}/>')
    s.append(f'<path d="M{x(-24)} {y(-60)} C{x(-8)} {y(-55)} {x(8)} {y(-55)} {x(24)} {y(-60)}" '
             f'fill="none" stroke="{shd}" stroke-width="4"/>')
    # jersey: a round belly of a chest
    s.append(f'<path d="M{x(-20)} {y(-142)} C{x(-8)} {y(-146)} {x(8)} {y(-146)} {x(20)} {y(-142)} '
             f'C{x(34)} {y(-116)} {x(34)} {y(-86)} {x(27)} {y(-70)} L{x(-27)} {y(-70)} '
             f'C{x(-34)} {y(-86)} {x(-34)} {y(-116)} {x(-20)} {y(-142)} Z" fill="{shirt}" {st()}/>')
    s.append(f'<path d="M{x(-27)} {y(-80)} C{x(-10)} {y(-74)} {x(10)} {y(-74)} {x(27)} {y(-80)} '
             f'L{x(27)} {y(-71)} L{x(-27)} {y(-71)} Z" fill="{shade}"/>')
    s.append(f'<path d="M{x(-6)} {y(-140)} L{x(-6)} {y(-74)} M{x(6)} {y(-140)} L{x(6)} {y(-74)}" '
             f'stroke="#FFFFFF" stroke-width="4" opacity="0.55"/>')
    s.append(f'<ellipse cx="{x(-15)}" cy="{y(-122)}" rx="6" ry="11" fill="#FFFFFF" opacity="0.35" '
             f'transform="rotate(20 {x(-15)} {y(-122)})"/>')
    # head: big, with the face looking forward
    hx, hy = x(2), y(-176)
    s.append(f'<circle cx="{hx}" cy="{hy}" r="34" fill="{skin}" {st()}/>')
    s.append(f'<path d="M{hx-30} {hy+14} C{hx-20} {hy+34} {hx+10} {hy+38} {hx+28} {hy+20}" '
             f'fill="none" stroke="{skin_d}" stroke-width="5" stroke-linecap="round"/>')
    s.append(hair(look, hair_col, hx, hy))
    s.append(f'<ellipse cx="{hx-14}" cy="{hy+2}" rx="7" ry="5" fill="{skin_d}" {st(3)}/>')  # ear
    s.append(f'<ellipse cx="{hx+13}" cy="{hy-2}" rx="8" ry="10" fill="#FFFFFF" {st(3)}/>')
    s.append(f'<circle cx="{hx+16}" cy="{hy}" r="4.5" fill="{O}"/>')
    s.append(f'<path d="M{hx+6} {hy-16} L{hx+22} {hy-19}" stroke="{O}" stroke-width="4" stroke-linecap="round"/>')
    s.append(f'<path d="M{hx+30} {hy+2} C{hx+40} {hy+6} {hx+38} {hy+12} {hx+31} {hy+12}" '
             f'fill="{skin}" {st(3)}/>')  # nose
    s.append(f'<path d="M{hx+12} {hy+18} C{hx+18} {hy+24} {hx+26} {hy+22} {hx+30} {hy+16}" '
             f'fill="#FFFFFF" {st(3)}/>')  # grin
    s.append(f'<ellipse cx="{hx-12}" cy="{hy-18}" rx="8" ry="5" fill="#FFFFFF" opacity="0.3" '
             f'transform="rotate(-30 {hx-12} {hy-18})"/>')
    return '\n'.join(s)


def arm(side, look):
    """An arm hanging from the shoulder at (20, 10): sleeve, forearm, hand."""
    shirt, shade, light = SIDES[side]
    skin, skin_d, _ = LOOKS[look]
    s = [f'<rect x="12" y="20" width="16" height="30" rx="8" fill="{skin}" {st(3)}/>',
         f'<circle cx="20" cy="54" r="10" fill="{skin}" {st(3)}/>',
         f'<path d="M14 58 C16 62 24 62 26 58" fill="none" stroke="{skin_d}" stroke-width="3"/>',
         f'<path d="M8 10 C8 0 32 0 32 10 L31 30 L9 30 Z" fill="{shirt}" {st(3)}/>',
         f'<rect x="9" y="25" width="22" height="5" fill="{shade}"/>',
         f'<ellipse cx="15" cy="10" rx="3" ry="6" fill="#FFFFFF" opacity="0.35"/>']
    return '\n'.join(s)


def leg(side):
    """The kicking leg from the hip at (20, 10), the boot pointing right."""
    shirt, shade, light = SIDES[side]
    sh, shd = SHORTS[side]
    s = [f'<rect x="10" y="20" width="20" height="34" rx="8" fill="{shirt}" {st()}/>',
         f'<rect x="11" y="36" width="18" height="6" fill="#FFFFFF" opacity="0.8"/>',
         f'<path d="M8 56 L34 54 C44 56 48 66 44 74 L8 74 C4 70 4 60 8 56 Z" fill="{BOOT}" {st()}/>',
         f'<path d="M12 60 L30 59" stroke="#FFFFFF" stroke-width="3" opacity="0.35" stroke-linecap="round"/>',
         f'<circle cx="16" cy="75" r="2.5" fill="#C9D1DD"/><circle cx="30" cy="75" r="2.5" fill="#C9D1DD"/>',
         f'<path d="M6 6 C6 0 34 0 34 6 L33 26 L7 26 Z" fill="{sh}" {st()}/>',
         f'<path d="M8 22 L32 22" stroke="{shd}" stroke-width="4"/>']
    return '\n'.join(s)


def ball():
    s = ['<circle cx="30" cy="30" r="22" fill="#FFFFFF" stroke="#1E1B2E" stroke-width="4"/>']
    pent = lambda cx, cy, r, rot: ' '.join(
        f'{cx + r*math.cos(math.radians(rot + 72*i)):.1f},{cy + r*math.sin(math.radians(rot + 72*i)):.1f}'
        for i in range(5))
    s.append(f'<polygon points="{pent(30, 30, 8, -90)}" fill="{O}"/>')
    for a in range(-90, 270, 72):
        cx = 30 + 19 * math.cos(math.radians(a + 36))
        cy = 30 + 19 * math.sin(math.radians(a + 36))
        s.append(f'<polygon points="{pent(cx, cy, 6.5, a + 36 + 180)}" fill="{O}"/>')
        lx, ly = 30 + 8 * math.cos(math.radians(a + 36)), 30 + 8 * math.sin(math.radians(a + 36))
        s.append(f'<line x1="{lx:.1f}" y1="{ly:.1f}" x2="{cx:.1f}" y2="{cy:.1f}" stroke="{O}" stroke-width="2"/>')
    s.append('<ellipse cx="22" cy="20" rx="7" ry="4.5" fill="#FFFFFF" opacity="0.55" transform="rotate(-35 22 20)"/>')
    s.append('<path d="M14 44 C22 52 40 52 47 40" fill="none" stroke="#C9D1DD" stroke-width="4" opacity="0.8"/>')
    # the outline again, over the patches' ends
    s.append('<circle cx="30" cy="30" r="22" fill="none" stroke="#1E1B2E" stroke-width="4"/>')
    return '\n'.join(s)


def goal():
    """The left goal from the side: origin at the foot of the back net, (10, 280)."""
    gx, gy = 10, 280  # room (0, 554)
    X = lambda v: gx + v
    Y = lambda v: gy + (v - 554)
    front, top, back_top = 112, 290, 312
    s = []
    # the net: a pale panel and its mesh, back and roof
    net = f'M{X(-2)} {Y(554)} L{X(-2)} {Y(back_top)} L{X(front)} {Y(top)} L{X(front)} {Y(554)} Z'
    s.append(f'<path d="{net}" fill="#FFFFFF" opacity="0.16"/>')
    s.append(f'<clipPath id="n"><path d="{net}"/></clipPath>')
    s.append(f'<g clip-path="url(#n)" stroke="#FFFFFF" stroke-width="2" opacity="0.6">'
             + ''.join(f'<path d="M{X(-2)} {Y(554 - k)} L{X(-2 + 200)} {Y(554 - k + 200)}"/>'
                       f'<path d="M{X(-2)} {Y(554 - k)} L{X(-2 + 200)} {Y(554 - k - 200)}"/>'
                       for k in range(-200, 420, 18))
             + '</g>')
    # the back stanchion and the roof bar
    s.append(f'<path d="M{X(2)} {Y(554)} L{X(2)} {Y(back_top)} L{X(front)} {Y(top)}" fill="none" '
             f'stroke="{O}" stroke-width="10" stroke-linejoin="round" stroke-linecap="round"/>')
    s.append(f'<path d="M{X(2)} {Y(554)} L{X(2)} {Y(back_top)} L{X(front)} {Y(top)}" fill="none" '
             f'stroke="#C9D1DD" stroke-width="4" stroke-linejoin="round" stroke-linecap="round"/>')
    # the near post and crossbar, white
    s.append(f'<rect x="{X(front - 7)}" y="{Y(top - 7)}" width="14" height="{554 - top + 7}" rx="7" '
             f'fill="#FFFFFF" {st()}/>')
    s.append(f'<rect x="{X(front - 3)}" y="{Y(top)}" width="3" height="{554 - top - 8}" rx="1.5" '
             f'fill="#C9D1DD"/>')
    s.append(f'<circle cx="{X(front)}" cy="{Y(top)}" r="9" fill="#FFFFFF" {st()}/>')
    return '\n'.join(s)


def background():
    s = []
    # sky in two calm bands, a few clouds
    s.append('<rect x="0" y="0" width="1280" height="720" fill="#8ED6FF"/>')
    s.append('<rect x="0" y="150" width="1280" height="200" fill="#AEE2FF"/>')
    for cx, cy, k in ((210, 70, 1.0), (760, 50, 0.8), (1100, 95, 1.1)):
        s.append(f'<g transform="translate({cx} {cy}) scale({k})" fill="#FFFFFF" opacity="0.85">'
                 '<ellipse cx="0" cy="0" rx="60" ry="20"/><circle cx="-20" cy="-12" r="22"/>'
                 '<circle cx="18" cy="-16" r="26"/></g>')
    # the stand: a long roofed terrace with a crowd of soft dots
    s.append('<rect x="0" y="250" width="1280" height="190" fill="#7D788F"/>')
    s.append('<rect x="0" y="236" width="1280" height="22" fill="#5F5A72"/>')
    s.append('<rect x="0" y="420" width="1280" height="20" fill="#6A657C"/>')
    cols = ['#E63946', '#2F80ED', '#FFC93C', '#FFFFFF', '#FF8A8F', '#8CC2FF', '#F5C9A0', '#D99A6C']
    import random
    rnd = random.Random(43)
    for row in range(6):
        yy = 272 + row * 26
        for i in range(64):
            xx = 10 + i * 20 + (row % 2) * 10 + rnd.uniform(-3, 3)
            c = cols[rnd.randrange(len(cols))]
            s.append(f'<circle cx="{xx:.1f}" cy="{yy + rnd.uniform(-2, 2):.1f}" r="8" fill="{c}" opacity="0.55"/>')
    s.append('<rect x="0" y="250" width="1280" height="190" fill="#1E1B2E" opacity="0.12"/>')
    # floodlights
    for fx in (120, 1160):
        s.append(f'<rect x="{fx - 5}" y="60" width="10" height="180" fill="#5F5A72"/>')
        s.append(f'<rect x="{fx - 34}" y="38" width="68" height="30" rx="6" fill="#5F5A72"/>')
        for k in range(4):
            s.append(f'<circle cx="{fx - 24 + k * 16}" cy="53" r="6" fill="#FFF6C8"/>')
    # advertising boards along the pitch
    for i, c in enumerate(['#FFC93C', '#E0E6F0', '#FFC93C', '#E0E6F0', '#FFC93C', '#E0E6F0', '#FFC93C', '#E0E6F0']):
        s.append(f'<rect x="{i * 160}" y="440" width="160" height="40" fill="{c}" opacity="0.85"/>')
        s.append(f'<rect x="{i * 160 + 30}" y="452" width="100" height="16" rx="8" fill="#1E1B2E" opacity="0.12"/>')
    s.append('<rect x="0" y="478" width="1280" height="4" fill="#1E1B2E" opacity="0.25"/>')
    # the far grass up to the ground line, stripes, the near grass below it
    s.append('<rect x="0" y="482" width="1280" height="74" fill="#4FA83E"/>')
    for i in range(0, 1280, 160):
        s.append(f'<polygon points="{i},482 {i + 80},482 {i + 70},556 {i - 10},556" fill="#5DBB4A"/>')
    s.append('<rect x="0" y="554" width="1280" height="166" fill="#5DBB4A"/>')
    for i in range(0, 1280, 160):
        s.append(f'<polygon points="{i - 10},554 {i + 70},554 {i + 40},720 {i - 40},720" fill="#4FA83E" opacity="0.6"/>')
    # the white lines: the far touch line, halfway, the goal lines
    s.append('<rect x="0" y="492" width="1280" height="4" fill="#FFFFFF" opacity="0.7"/>')
    s.append('<polygon points="638,492 642,492 644,554 636,554" fill="#FFFFFF" opacity="0.7"/>')
    s.append('<ellipse cx="640" cy="523" rx="150" ry="24" fill="none" stroke="#FFFFFF" stroke-width="4" opacity="0.6"/>')
    s.append('<rect x="0" y="552" width="1280" height="4" fill="#FFFFFF" opacity="0.9"/>')
    s.append('<rect x="0" y="556" width="1280" height="6" fill="#1E1B2E" opacity="0.12"/>')
    # a few tufts in the near grass
    for tx, ty in ((300, 690), (640, 640), (980, 700), (520, 600), (760, 690)):
        s.append(f'<path d="M{tx - 8} {ty} L{tx - 4} {ty - 12} L{tx} {ty} L{tx + 4} {ty - 14} L{tx + 8} {ty}" '
                 f'fill="none" stroke="#3F8F33" stroke-width="3" stroke-linecap="round" stroke-linejoin="round"/>')
    return '\n'.join(s)


for side in (0, 1):
    save(f'spr_jugador43_{side}', 120, 236, body(side, ''))
    save(f'spr_jugadorb43_{side}', 120, 236, body(side, 'b'))
    save(f'spr_brazo43_{side}', 40, 70, arm(side, ''))
    save(f'spr_brazob43_{side}', 40, 70, arm(side, 'b'))
    save(f'spr_pierna43_{side}', 52, 82, leg(side))
save('spr_pelota43', 60, 60, ball())
save('spr_arcoj43', 136, 298, goal())
save('spr_fondo43', 1280, 720, background())
