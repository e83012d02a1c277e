"""Props and characters shared by the game pictures and the cards."""
import math

from svgkit import *


def rot(deg, cx, cy):
    return "rotate(%s %s %s)" % (fmt(float(deg)), fmt(float(cx)), fmt(float(cy)))


def tr(x, y, s=1.0, deg=0):
    out = "translate(%s %s)" % (fmt(float(x)), fmt(float(y)))
    if deg:
        out += " rotate(%s)" % fmt(float(deg))
    if s != 1:
        out += " scale(%s)" % fmt(float(s))
    return out


# ---- scenery ---------------------------------------------------------------------------


def fill_bg(col, w=256, h=256):
    return rect(0, 0, w, h, col, 0, None)


def cloud(cx, cy, s=1.0, col=WHITE):
    body = (circle(-22, 6, 16, col, None) + circle(0, -6, 22, col, None) +
            circle(24, 6, 16, col, None) + rect(-22, 4, 46, 18, col, 8, None))
    outline = (circle(-22, 6, 16, "none", OUT, 4) + circle(0, -6, 22, "none", OUT, 4) +
               circle(24, 6, 16, "none", OUT, 4) + rect(-24, 4, 50, 18, "none", 9, OUT, 4))
    return g(g(outline + body + ellipse(2, 18, 30, 4, shade(col, 0.9), None),
               transform="scale(%s)" % fmt(float(s))), transform="translate(%s %s)" % (
        fmt(float(cx)), fmt(float(cy))))


def grass_stripes(w=256, h=256, n=8, vertical=True):
    b = rect(0, 0, w, h, GRASS, 0, None)
    for i in range(0, n, 2):
        if vertical:
            b += rect(i * w / n, 0, w / n, h, GRASS_ST, 0, None)
        else:
            b += rect(0, i * h / n, w, h / n, GRASS_ST, 0, None)
    return b


def lava(y, w=256, h=256, t=0):
    b = rect(0, y, w, h - y, LAVA, 0, None)
    d = "M0 %s" % fmt(float(y))
    for i in range(0, w + 32, 32):
        d += " Q%s %s %s %s" % (fmt(float(i + 16)), fmt(float(y - 8)), fmt(float(i + 32)),
                                fmt(float(y)))
    b += path(d + " L%d %d L0 %d Z" % (w + 32, h, h), LAVA, OUT, 4)
    for bx, by, r in ((40, y + 22, 6), (150, y + 30, 8), (210, y + 16, 5), (96, y + 40, 4)):
        b += circle(bx, by, r, LAVA_GLOW, None)
    return b


def water(y, w=256, h=256, col=WATER):
    b = rect(0, y, w, h - y, col, 0, None)
    d = "M-8 %s" % fmt(float(y))
    for i in range(-8, w + 24, 24):
        d += " q12 -8 24 0"
    b += path(d + " L%d %d L-8 %d Z" % (w + 24, h, h), col, OUT, 4)
    for wx, wy in ((30, y + 24), (120, y + 36), (200, y + 20), (70, y + 52), (170, y + 60)):
        b += path("M%d %d q8 -5 16 0" % (wx, wy), "none", FOAM, 3)
    return b


def stars_bg(n=18, w=256, h=256, seed=3):
    import random
    rnd = random.Random(seed)
    b = rect(0, 0, w, h, NIGHT, 0, None)
    for _ in range(n):
        x, y = rnd.uniform(8, w - 8), rnd.uniform(8, h - 8)
        b += sparkle(x, y, rnd.uniform(3, 7), STAR)
    return b


# ---- characters --------------------------------------------------------------------------


def guy(cx, cy, r, col, look=(0, 0), mood="smile", arms=None, feet=True, sw=SW):
    """A buddy with little feet and arms. arms: list of (angle deg, length)."""
    b = ""
    if feet:
        for dx in (-r * 0.45, r * 0.45):
            b += oval(cx + dx, cy + r * 0.92, r * 0.32, r * 0.2, shade(col, 0.7), sw - 1, hi=False)
    for a, L in (arms or []):
        ex = cx + math.cos(math.radians(a)) * (r + L)
        ey = cy - math.sin(math.radians(a)) * (r + L)
        sx = cx + math.cos(math.radians(a)) * r * 0.8
        sy = cy - math.sin(math.radians(a)) * r * 0.8
        b += line(sx, sy, ex, ey, OUT, r * 0.3 + 2)
        b += line(sx, sy, ex, ey, shade(col, 0.8), r * 0.3 - 2)
        b += circle(ex, ey, r * 0.2, col, OUT, sw - 1)
    b += buddy(cx, cy, r, col, look, mood, sw)
    return b


def cowboy_hat(cx, cy, w, col="#8B5A2B"):
    b = ellipse(cx, cy, w * 0.62, w * 0.14, shade(col), OUT, 4)
    b += path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % tuple(fmt(float(v)) for v in (
        cx - w * 0.32, cy, cx - w * 0.3, cy - w * 0.5, cx, cy - w * 0.38, cx + w * 0.3, cy - w * 0.5,
        cx + w * 0.32, cy)), col, OUT, 4)
    b += rect(cx - w * 0.32, cy - w * 0.1, w * 0.64, w * 0.08, OUT, 0, None)
    return b


def headband(cx, cy, r, col):
    b = rect(cx - r, cy - r * 0.55, r * 2, r * 0.28, col, 3, OUT, 3)
    b += path("M%s %s l%s %s l%s %s" % tuple(fmt(float(v)) for v in (
        cx + r * 0.9, cy - r * 0.42, r * 0.6, -r * 0.25, -r * 0.1, r * 0.5)), col, OUT, 3)
    return b


def fedora(cx, cy, w, col="#3B3B4F", band=RED):
    b = ellipse(cx, cy, w * 0.6, w * 0.12, shade(col), OUT, 4)
    b += path("M%s %s L%s %s Q%s %s %s %s L%s %s Z" % tuple(fmt(float(v)) for v in (
        cx - w * 0.3, cy, cx - w * 0.26, cy - w * 0.36, cx, cy - w * 0.26, cx + w * 0.26,
        cy - w * 0.36, cx + w * 0.3, cy)), col, OUT, 4)
    b += rect(cx - w * 0.29, cy - w * 0.12, w * 0.58, w * 0.09, band, 0, None)
    return b


def knight_helmet(cx, cy, r, col=GREY, plume=RED):
    b = block(cx - r * 0.9, cy + r * 0.55, r * 1.8, r * 0.9, plume, r * 0.3)
    b += path("M%s %s q%s %s %s %s" % tuple(fmt(float(v)) for v in (
        cx, cy - r, r * 0.5, -r * 0.9, r * 1.3, -r * 0.5)), "none", OUT, r * 0.35 + 6)
    b += path("M%s %s q%s %s %s %s" % tuple(fmt(float(v)) for v in (
        cx, cy - r, r * 0.5, -r * 0.9, r * 1.3, -r * 0.5)), "none", plume, r * 0.35)
    b += ball(cx, cy, r, col)
    b += rect(cx - r * 0.72, cy - r * 0.2, r * 1.44, r * 0.3, OUT, r * 0.12, None)
    b += circle(cx - r * 0.28, cy - r * 0.05, r * 0.09, WHITE, None)
    b += circle(cx + r * 0.28, cy - r * 0.05, r * 0.09, WHITE, None)
    for i in (-1, 0, 1):
        b += circle(cx + i * r * 0.3, cy + r * 0.45, r * 0.06, OUT, None)
    return b


def union(elems, fill, sw=SW):
    """Shapes given as (tag, attrs) drawn as one silhouette: one outline around all."""
    outline = ""
    body = ""
    for tag, a in elems:
        outline += "<%s %s fill=\"%s\" stroke=\"%s\" stroke-width=\"%s\" stroke-linejoin=\"round\"/>" % (
            tag, a, OUT, OUT, fmt(float(sw * 2)))
        body += "<%s %s fill=\"%s\"/>" % (tag, a, fill)
    return outline + body


def _r(x, y, w, h, r, t=None):
    a = attrs(x=x, y=y, width=w, height=h, rx=r, transform=t)
    return ("rect", a)


def hand(cx, cy, s, skin=SKIN[0], deg=0, sleeve=None):
    """An open cartoon hand pointing up (fingers toward -y), scaled s."""
    b = ""
    if sleeve:
        b += block(-25, 38, 50, 60, sleeve, 8)
    parts = [_r(-24, -6, 48, 48, 17)]
    for fx, L in ((-18, 34), (-6, 42), (6, 42), (18, 35)):
        parts.append(_r(fx - 6, -L, 12, L + 12, 6))
    parts.append(_r(-8, -30, 15, 38, 7.5, "rotate(-48 -16 20)"))
    b += union(parts, skin, 3.5)
    for fx in (-12, 0, 12):
        b += line(fx, -10, fx, 2, shade(skin, 0.8), 2.5)
    b += ellipse(-8, 12, 9, 4, WHITE, None, opacity=0.3)
    return g(b, transform=tr(cx, cy, s, deg))


def fist(cx, cy, s, skin=SKIN[0], deg=0):
    b = rect(-24, -20, 48, 40, skin, 14, OUT, 4)
    for fx in (-15, -5, 5, 15):
        b += line(fx, -20, fx, -8, OUT, 3)
    b += ellipse(-22, 4, 8, 12, skin, OUT, 4)
    return g(b, transform=tr(cx, cy, s, deg))


def finger(cx, cy, s, skin=SKIN[0], deg=0):
    b = rect(-14, -60, 28, 80, skin, 14, OUT, 4)
    b += rect(-9, -56, 18, 18, "#FFE6E0", 7, OUT, 3)
    b += path("M-12 0 q12 6 24 0", "none", OUT, 3)
    return g(b, transform=tr(cx, cy, s, deg))


# ---- props --------------------------------------------------------------------------------


def football(cx, cy, r):
    b = circle(cx, cy, r, WHITE, OUT, 3)
    pent = star_points(cx, cy, r * 0.42, r * 0.42, 5)
    b += poly(pent[::2], OUT, None)
    for i in range(5):
        a = math.radians(-90 + i * 72)
        b += line(cx + math.cos(a) * r * 0.4, cy + math.sin(a) * r * 0.4,
                  cx + math.cos(a) * r, cy + math.sin(a) * r, OUT, 2.5)
    return b


def axe(cx, cy, s, deg=0):
    b = rect(-4, -36, 8, 70, WOOD, 3, OUT, 3)
    b += path("M2 -34 q26 -4 30 18 q-18 0 -30 -4 Z", GREY, OUT, 3)
    b += path("M-2 -34 q-20 4 -22 16 q12 0 22 -6 Z", GREY_SH, OUT, 3)
    return g(b, transform=tr(cx, cy, s, deg))


def sword(cx, cy, s, deg=0):
    b = poly([(-5, -50), (0, -60), (5, -50), (5, 14), (-5, 14)], "#E6EBF5", OUT, 3)
    b += line(0, -52, 0, 10, GREY_SH, 2)
    b += rect(-16, 14, 32, 7, GOLD, 3, OUT, 3)
    b += rect(-4, 21, 8, 18, WOOD, 3, OUT, 3)
    b += circle(0, 42, 5, GOLD, OUT, 3)
    return g(b, transform=tr(cx, cy, s, deg))


def revolver(cx, cy, s, deg=0, col="#5A5F73"):
    b = rect(-6, -10, 50, 12, col, 4, OUT, 3)
    b += rect(-14, -14, 24, 22, shade(col), 6, OUT, 3)
    b += path("M-14 4 q-6 20 -2 30 l14 0 q-2 -14 8 -26 Z", WOOD, OUT, 3)
    b += path("M2 8 q4 8 -2 10", "none", OUT, 3)
    return g(b, transform=tr(cx, cy, s, deg))


def bow(cx, cy, s, deg=0, col=WOOD, drawn=0.0):
    b = path("M0 -50 Q34 0 0 50", "none", OUT, 9)
    b += path("M0 -50 Q34 0 0 50", "none", col, 5)
    b += polyline([(0, -50), (-drawn * 20, 0), (0, 50)], "#F2F2F2", 2)
    return g(b, transform=tr(cx, cy, s, deg))


def arrow(cx, cy, s, deg=0, col=RED):
    b = line(-40, 0, 30, 0, OUT, 6) + line(-40, 0, 30, 0, WOOD, 3)
    b += poly([(30, -7), (44, 0), (30, 7)], GREY, OUT, 3)
    b += poly([(-40, 0), (-50, -8), (-36, -8), (-28, 0), (-36, 8), (-50, 8)], col, OUT, 3)
    return g(b, transform=tr(cx, cy, s, deg))


def bullet(cx, cy, s, deg=0, col=GOLD):
    b = path("M-10 -5 L4 -5 Q12 -5 12 0 Q12 5 4 5 L-10 5 Z", col, OUT, 3)
    b += line(-18, 0, -28, 0, WHITE, 3, opacity=0.8)
    return g(b, transform=tr(cx, cy, s, deg))


def biplane(cx, cy, s, col, deg=0, flip=False):
    b = rect(-40, -22, 70, 10, shade(col), 4, OUT, 3)  # top wing
    b += line(-22, -12, -22, 4, OUT, 3) + line(12, -12, 12, 4, OUT, 3)
    b += path("M-44 0 Q-40 -12 -10 -12 L28 -10 Q44 -8 44 2 Q44 12 28 12 L-10 12 Q-40 12 -44 0 Z",
              col, OUT, 4)
    b += poly([(-44, -2), (-58, -18), (-50, 4)], shade(col), OUT, 3)
    b += rect(-36, 4, 62, 9, shade(col), 4, OUT, 3)  # lower wing
    b += circle(6, -4, 7, SKY_LT, OUT, 3)
    b += ellipse(48, 1, 4, 18, GREY, OUT, 3)
    b += circle(46, 1, 4, OUT, None)
    b += ellipse(-14, -4, 12, 3, WHITE, None, opacity=0.35)
    t = tr(cx, cy, s, deg) + (" scale(-1 1)" if flip else "")
    return g(b, transform=t)


def rocket(cx, cy, s, col, deg=0, flame=True):
    """A little space ship pointing to +x."""
    b = ""
    if flame:
        b += poly([(-30, -8), (-52, 0), (-30, 8)], ORANGE, OUT, 3)
        b += poly([(-30, -4), (-42, 0), (-30, 4)], GOLD, None)
    b += poly([(-18, -14), (-34, -24), (-26, 0), (-34, 24), (-18, 14)], shade(col), OUT, 3)
    b += path("M-30 -12 Q10 -22 36 0 Q10 22 -30 12 Z", col, OUT, 4)
    b += circle(8, 0, 7, SKY_LT, OUT, 3)
    b += ellipse(-6, -9, 12, 3, WHITE, None, opacity=0.35)
    return g(b, transform=tr(cx, cy, s, deg))


def car_top(cx, cy, s, col, deg=0):
    b = ""
    for wx, wy in ((-18, -17), (18, -17), (-18, 17), (18, 17)):
        b += rect(wx - 8, wy - 5, 16, 10, OUT, 3, None)
    b += rect(-30, -15, 60, 30, col, 10, OUT, 4)
    b += rect(-6, -11, 16, 22, SKY_LT, 4, OUT, 3)
    b += rect(-26, -12, 14, 4, WHITE, 2, None, opacity=0.35)
    return g(b, transform=tr(cx, cy, s, deg))


def boat_top(cx, cy, s, col, deg=0):
    b = path("M-34 -14 L18 -14 Q40 -12 44 0 Q40 12 18 14 L-34 14 Q-40 0 -34 -14 Z", col, OUT, 4)
    b += path("M-26 -7 L14 -7 Q28 -6 30 0 Q28 6 14 7 L-26 7 Z", shade(col), None)
    b += rect(-14, -6, 16, 12, WHITE, 3, OUT, 3)
    return g(b, transform=tr(cx, cy, s, deg))


def float_ring(cx, cy, r):
    b = circle(cx, cy, r, "none", OUT, r * 0.5 + 4)
    b += circle(cx, cy, r, "none", WHITE, r * 0.5)
    for a in (45, 135, 225, 315):
        b += path("M%s %s A%s %s 0 0 1 %s %s" % tuple(fmt(float(v)) for v in (
            cx + r * math.cos(math.radians(a - 18)), cy + r * math.sin(math.radians(a - 18)),
            r, r, cx + r * math.cos(math.radians(a + 18)),
            cy + r * math.sin(math.radians(a + 18)))), "none", RED, r * 0.5)
    return b


def log_piece(cx, cy, w, h, deg=0):
    b = rect(-w / 2, -h / 2, w, h, WOOD, h / 2.5, OUT, 4)
    b += line(-w / 2 + 10, -h * 0.12, w / 2 - h / 2 - 6, -h * 0.12, shade(WOOD, 0.75), 3)
    b += line(-w / 2 + 20, h * 0.18, w / 2 - h / 2 - 14, h * 0.18, shade(WOOD, 0.75), 3)
    b += ellipse(w / 2 - h / 2.6, 0, h / 2.6, h / 2 - 1, SAND, OUT, 4)
    b += ellipse(w / 2 - h / 2.6, 0, h / 5.5, h / 4.5, "none", shade(WOOD, 0.85), 2.5)
    return g(b, transform=tr(cx, cy, 1, deg))


def food_apple(cx, cy, r):
    b = ball(cx, cy, r, "#E8413A")
    b += path("M%s %s q3 -10 10 -12" % (fmt(float(cx)), fmt(float(cy - r + 2))), "none", OUT, 4)
    b += ellipse(cx + r * 0.5, cy - r - 4, r * 0.45, r * 0.22, GREEN, OUT, 3,
                 transform=rot(-30, cx + r * 0.5, cy - r - 4))
    return b


def burger(cx, cy, s):
    b = path("M-24 -2 Q-24 -26 0 -26 Q24 -26 24 -2 Z", "#F0A848", OUT, 4)
    for sx, sy in ((-10, -16), (2, -20), (10, -12)):
        b += ellipse(sx, sy, 2.5, 1.5, CREAM, None)
    b += rect(-27, -4, 54, 7, GREEN, 3, OUT, 3)
    b += rect(-25, 3, 50, 9, "#7A3E1D", 4, OUT, 3)
    b += rect(-24, 12, 48, 9, "#F0A848", 4, OUT, 3)
    return g(b, transform=tr(cx, cy, s))


def balloon(cx, cy, r, col):
    b = path("M%s %s q-6 14 4 26" % (fmt(float(cx)), fmt(float(cy + r * 1.15))), "none", OUT, 2)
    b += oval(cx, cy, r, r * 1.2, col)
    b += poly([(cx - 5, cy + r * 1.2 + 5), (cx, cy + r * 1.15), (cx + 5, cy + r * 1.2 + 5)],
              shade(col), OUT, 3)
    return b


def house(cx, cy, s, wall="#F2C78A", roof=RED):
    b = rect(-34, -10, 68, 50, wall, 3, OUT, 4)
    b += poly([(-44, -8), (0, -44), (44, -8)], roof, OUT, 4)
    b += rect(-10, 14, 20, 26, WOOD, 3, OUT, 3)
    b += rect(-28, 0, 14, 14, SKY_LT, 2, OUT, 3)
    b += rect(14, 0, 14, 14, SKY_LT, 2, OUT, 3)
    return g(b, transform=tr(cx, cy, s))


def flame(cx, cy, s):
    b = path("M0 -40 Q26 -10 18 12 Q10 28 0 28 Q-10 28 -18 12 Q-26 -10 0 -40 Z", LAVA, OUT, 4)
    b += path("M0 -16 Q12 2 8 14 Q4 22 0 22 Q-4 22 -8 14 Q-12 2 0 -16 Z", LAVA_GLOW, None)
    return g(b, transform=tr(cx, cy, s))


def zombie(cx, cy, r, shirt):
    b = rect(cx - r * 0.8, cy + r * 0.5, r * 1.6, r * 1.2, shirt, 6, OUT, 4)
    b += line(cx, cy + r * 0.8, cx + r * 1.5, cy + r * 0.7, OUT, 9)
    b += line(cx, cy + r * 0.8, cx + r * 1.5, cy + r * 0.7, "#8FCB6A", 5)
    b += ball(cx, cy, r, "#8FCB6A")
    b += circle(cx - r * 0.3, cy - r * 0.1, r * 0.22, WHITE, OUT, 3)
    b += circle(cx + r * 0.35, cy - r * 0.15, r * 0.16, WHITE, OUT, 3)
    b += circle(cx - r * 0.3, cy - r * 0.1, r * 0.07, OUT, None)
    b += circle(cx + r * 0.35, cy - r * 0.15, r * 0.06, OUT, None)
    b += path("M%s %s l6 -3 l6 3 l6 -3" % (fmt(float(cx - r * 0.3)), fmt(float(cy + r * 0.45))),
              "none", OUT, 3)
    return b


def frog(cx, cy, r, col=GREEN):
    b = oval(cx, cy + r * 0.2, r, r * 0.8, col)
    for dx in (-r * 0.5, r * 0.5):
        b += circle(cx + dx, cy - r * 0.5, r * 0.34, col, OUT, 4)
        b += circle(cx + dx, cy - r * 0.5, r * 0.2, WHITE, OUT, 2)
        b += circle(cx + dx, cy - r * 0.5, r * 0.1, OUT, None)
    b += path("M%s %s q%s %s %s 0" % tuple(fmt(float(v)) for v in (
        cx - r * 0.5, cy + r * 0.2, r * 0.5, r * 0.35, r)), "none", OUT, 3)
    return b


def fly(cx, cy, s):
    b = ellipse(-6, -8, 8, 5, WHITE, OUT, 2, opacity=0.9, transform="rotate(-30 -6 -8)")
    b += ellipse(6, -8, 8, 5, WHITE, OUT, 2, opacity=0.9, transform="rotate(30 6 -8)")
    b += ellipse(0, 0, 8, 6, OUT, None)
    b += circle(5, -1, 2, WHITE, None)
    return g(b, transform=tr(cx, cy, s))


def martian(cx, cy, s, col=GREEN):
    b = ellipse(0, 6, 30, 10, GREY, OUT, 4)
    b += path("M-16 4 Q-16 -22 0 -22 Q16 -22 16 4 Z", "#BDEBFF", OUT, 3, opacity=0.9)
    b += ball(0, -4, 9, col, 3)
    b += circle(-3, -6, 3, WHITE, None) + circle(3, -6, 3, WHITE, None)
    b += circle(-3, -6, 1.5, OUT, None) + circle(3, -6, 1.5, OUT, None)
    for lx in (-18, 0, 18):
        b += circle(lx, 8, 3, GOLD, None)
    return g(b, transform=tr(cx, cy, s))


def giraffe_head(cx, cy, s):
    b = rect(-10, 0, 20, 60, GOLD, 8, OUT, 4)
    for sx, sy in ((-2, 14), (4, 34), (-4, 48)):
        b += circle(sx, sy, 4, WOOD, None)
    b += oval(0, -8, 20, 16, GOLD)
    b += line(-8, -22, -10, -34, OUT, 4) + line(8, -22, 10, -34, OUT, 4)
    b += circle(-10, -34, 4, WOOD, OUT, 3) + circle(10, -34, 4, WOOD, OUT, 3)
    b += ellipse(0, 0, 12, 7, SAND, OUT, 3)
    b += circle(-8, -12, 3.5, OUT, None) + circle(8, -12, 3.5, OUT, None)
    b += circle(-4, 0, 1.5, OUT, None) + circle(4, 0, 1.5, OUT, None)
    return g(b, transform=tr(cx, cy, s))


def animal_face(cx, cy, s, kind):
    """Round animal faces: pig, cat, bear, cow."""
    cols = {"pig": "#FFB3C1", "cat": "#FFB347", "bear": "#B07B4F", "cow": WHITE}
    col = cols[kind]
    b = ""
    if kind == "cat":
        b += poly([(-22, -10), (-18, -32), (-4, -20)], col, OUT, 4)
        b += poly([(22, -10), (18, -32), (4, -20)], col, OUT, 4)
    elif kind in ("bear", "pig"):
        b += circle(-18, -18, 9, col, OUT, 4) + circle(18, -18, 9, col, OUT, 4)
    elif kind == "cow":
        b += ellipse(-26, -10, 10, 5, col, OUT, 3) + ellipse(26, -10, 10, 5, col, OUT, 3)
    b += ball(0, 0, 24, col)
    if kind == "cow":
        b += circle(12, -8, 7, OUT, None)
    b += circle(-9, -4, 3.5, OUT, None) + circle(9, -4, 3.5, OUT, None)
    if kind in ("pig", "cow"):
        b += ellipse(0, 10, 10, 7, "#FF8FA3" if kind == "pig" else "#FFC4CE", OUT, 3)
        b += circle(-3, 10, 1.6, OUT, None) + circle(3, 10, 1.6, OUT, None)
    else:
        b += poly([(-4, 6), (4, 6), (0, 10)], OUT, None)
        b += path("M-6 13 q6 4 12 0", "none", OUT, 2.5)
    return g(b, transform=tr(cx, cy, s))


def face_disc(cx, cy, r, happy, col=GOLD):
    b = ball(cx, cy, r, col)
    b += circle(cx - r * 0.32, cy - r * 0.2, r * 0.11, OUT, None)
    b += circle(cx + r * 0.32, cy - r * 0.2, r * 0.11, OUT, None)
    if happy:
        b += smile(cx, cy + r * 0.15, r * 0.9, 3, True)
    else:
        b += frown(cx, cy + r * 0.35, r * 0.7, 3)
    return b


def pizza(cx, cy, r):
    b = circle(cx, cy, r, "#E8A33D", OUT, 4)
    b += circle(cx, cy, r * 0.82, "#FFD166", None)
    for i in range(6):
        a = math.radians(i * 60)
        b += line(cx, cy, cx + r * 0.82 * math.cos(a), cy + r * 0.82 * math.sin(a), "#E8A33D", 2.5)
    for a, d in ((20, 0.5), (80, 0.6), (140, 0.45), (200, 0.6), (260, 0.5), (320, 0.55)):
        x = cx + r * d * math.cos(math.radians(a))
        y = cy + r * d * math.sin(math.radians(a))
        b += circle(x, y, r * 0.11, "#D63A3A", OUT, 2)
    return b


def board_stack(cx, cy, w, n, h=12):
    b = ""
    for i in range(n):
        y = cy - i * (h + 3)
        b += rect(cx - w / 2, y - h, w, h, "#E3B174" if i % 2 else "#D49A5A", 3, OUT, 3)
    return b


def weight(cx, cy, s):
    b = path("M-18 -30 Q-18 -48 0 -48 Q18 -48 18 -30", "none", OUT, 12)
    b += path("M-18 -30 Q-18 -48 0 -48 Q18 -48 18 -30", "none", "#5A5F73", 6)
    b += path("M-40 20 L-30 -30 L30 -30 L40 20 Z", "#4A4F63", OUT, 4)
    b += path("M-36 10 L-28 -22 L28 -22 L36 10 Z", "#5A5F73", None)
    b += rect(-24, -18, 16, 5, WHITE, 2, None, opacity=0.3)
    return g(b, transform=tr(cx, cy, s))


def hammer(cx, cy, s, deg=0):
    b = rect(-5, -10, 10, 70, WOOD, 4, OUT, 3)
    b += block(-34, -36, 68, 34, "#C0392B", 8)
    b += rect(-38, -38, 10, 38, GREY, 3, OUT, 3) + rect(28, -38, 10, 38, GREY, 3, OUT, 3)
    return g(b, transform=tr(cx, cy, s, deg))


def paddle(cx, cy, w, h, col):
    return block(cx - w / 2, cy - h / 2, w, h, col, min(w, h) / 2)


def spring_guy(cx, cy, s, col):
    b = polyline([(-10, 30), (10, 24), (-10, 18), (10, 12), (-10, 6), (10, 0)], OUT, 7)
    b += polyline([(-10, 30), (10, 24), (-10, 18), (10, 12), (-10, 6), (10, 0)], GREY, 3)
    b += buddy(0, -18, 20, col, (0, -1), "open")
    return g(b, transform=tr(cx, cy, s))


def bucket(cx, cy, s, col=GREY, full=True):
    b = path("M-16 -14 L16 -14 L12 16 L-12 16 Z", col, OUT, 4)
    if full:
        b += ellipse(0, -14, 16, 4, WATER, OUT, 3)
    b += path("M-16 -14 Q0 -36 16 -14", "none", OUT, 3)
    return g(b, transform=tr(cx, cy, s))


def drop(cx, cy, s, col="#5CC3FF"):
    b = path("M0 -14 Q10 0 8 6 Q6 12 0 12 Q-6 12 -8 6 Q-10 0 0 -14 Z", col, OUT, 3)
    b += ellipse(-3, 4, 2, 3, WHITE, None, opacity=0.5)
    return g(b, transform=tr(cx, cy, s))


def umbrella(cx, cy, s, col):
    b = line(0, 0, 0, 40, OUT, 4) + path("M0 40 q0 8 -8 6", "none", OUT, 4)
    b += path("M-44 0 Q-40 -34 0 -36 Q40 -34 44 0 Q33 -8 22 0 Q11 -8 0 0 Q-11 -8 -22 0 Q-33 -8 "
              "-44 0 Z", col, OUT, 4)
    b += path("M0 -36 Q-10 -20 -22 0 M0 -36 Q10 -20 22 0", "none", shade(col), 3)
    return g(b, transform=tr(cx, cy, s))


def tommy_gun(cx, cy, s, deg=0):
    b = rect(-30, -6, 70, 12, "#4A4F63", 3, OUT, 3)
    b += circle(-4, 10, 10, "#4A4F63", OUT, 3)
    b += path("M-30 -4 L-50 2 L-48 14 L-30 6 Z", WOOD, OUT, 3)
    b += rect(6, 4, 8, 14, WOOD, 2, OUT, 3)
    return g(b, transform=tr(cx, cy, s, deg))


def golf_flag(cx, cy, s):
    b = line(0, 0, 0, -70, OUT, 4)
    b += poly([(0, -70), (32, -60), (0, -50)], RED, OUT, 3)
    b += ellipse(0, 2, 14, 4, OUT, None)
    return g(b, transform=tr(cx, cy, s))


def goal_side(cx, cy, s, flip=False):
    b = rect(-4, -60, 8, 64, WHITE, 2, OUT, 3)
    b += rect(-4, -60, 40, 6, WHITE, 2, OUT, 3)
    for i in range(1, 5):
        b += line(0, -60 + i * 12, 36, -60 + i * 12, WHITE, 1.5, opacity=0.7)
        b += line(i * 8, -56, i * 8, 4, WHITE, 1.5, opacity=0.7)
    t = tr(cx, cy, s) + (" scale(-1 1)" if flip else "")
    return g(b, transform=t)


def motion_lines(x, y, n=3, L=24, gapy=10, col=WHITE, sw=4, opacity=0.8):
    b = ""
    for i in range(n):
        b += line(x, y + i * gapy, x - L + i * 4, y + i * gapy, col, sw, opacity)
    return b


def curved_arrow(cx, cy, r, a0, a1, col=WHITE, sw=6):
    """An arc from a0 to a1 (degrees, screen: clockwise positive) with a head at a1."""
    x0 = cx + r * math.cos(math.radians(a0))
    y0 = cy + r * math.sin(math.radians(a0))
    x1 = cx + r * math.cos(math.radians(a1))
    y1 = cy + r * math.sin(math.radians(a1))
    large = 1 if abs(a1 - a0) > 180 else 0
    sweep = 1 if a1 > a0 else 0
    d = "M%s %s A%s %s 0 %d %d %s %s" % (fmt(float(x0)), fmt(float(y0)), fmt(float(r)),
                                         fmt(float(r)), large, sweep, fmt(float(x1)),
                                         fmt(float(y1)))
    b = path(d, "none", OUT, sw + 4) + path(d, "none", col, sw)
    tang = math.radians(a1 + (90 if sweep else -90))
    hx, hy = x1 + math.cos(tang) * 10, y1 + math.sin(tang) * 10
    nx, ny = math.cos(math.radians(a1)) * 9, math.sin(math.radians(a1)) * 9
    b += poly([(x1 + nx, y1 + ny), (hx, hy), (x1 - nx, y1 - ny)], col, OUT, 3)
    return b


def impact(cx, cy, r, col=GOLD):
    return poly(star_points(cx, cy, r, r * 0.55, 8, -90), col, OUT, 3)
