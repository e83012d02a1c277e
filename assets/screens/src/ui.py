"""Menu, overlay and prompt sprites."""
import math
import random

from parts import *


# ---- menu ---------------------------------------------------------------------------------

def background(reel=True):
    w, h = 1280, 720
    b = rect(0, 0, w, h, "#2B2250", 0, None)
    cx, cy = 640, 352
    for i in range(24):
        a0 = math.radians(i * 15)
        a1 = math.radians(i * 15 + 7.5)
        R = 1600
        if i % 2 == 0:
            b += poly([(cx, cy), (cx + R * math.cos(a0), cy + R * math.sin(a0)),
                       (cx + R * math.cos(a1), cy + R * math.sin(a1))], "#332A61", None)
    rnd = random.Random(11)
    for _ in range(46):
        x, y = rnd.uniform(10, w - 10), rnd.uniform(10, h - 10)
        if reel and 220 < y < 490:
            continue
        b += sparkle(x, y, rnd.uniform(3, 7), STAR, opacity=rnd.uniform(0.3, 0.8))
    if not reel:
        return b + ellipse(640, 760, 820, 190, "#231C45", None)
    # The reel: a dark strip with gold trims behind the five windows.
    b += rect(0, 238, w, 228, OUT, 0, None, opacity=0.55)
    b += rect(0, 232, w, 8, GOLD, 0, OUT, 3) + rect(0, 464, w, 8, GOLD, 0, OUT, 3)
    for x in range(20, w, 40):
        b += circle(x, 236, 2.5, WHITE, None, opacity=0.8) + circle(x + 20, 468, 2.5, WHITE, None,
                                                                    opacity=0.8)
    # A soft floor under the play row.
    b += ellipse(640, 760, 820, 190, "#231C45", None)
    return b


def golden_frame():
    W = 320
    c = W / 2
    b = ""
    b += rect(4, 4, W - 8, W - 8, GOLD_SH, 38, OUT, 5)
    b += rect(10, 8, W - 20, W - 24, GOLD, 34, None)
    b += rect(26, 26, W - 52, W - 52, OUT, 30, None)  # hole rim
    b += rect(4, 4, W - 8, W - 8, "none", 38, OUT, 5)
    b += rect(18, 14, 90, 8, WHITE, 4, None, opacity=0.35)
    # Bulbs around the frame.
    n = 7
    for i in range(n):
        t = 34 + i * (W - 68) / (n - 1)
        for (x, y) in ((t, 15), (t, W - 15), (15, t), (W - 15, t)):
            b += circle(x, y, 5.5, "#FFF6C8", OUT, 2.5)
    # Pointers at the sides of the chosen window.
    b += poly([(0, c - 18), (22, c), (0, c + 18)], RED, OUT, 4)
    b += poly([(W, c - 18), (W - 22, c), (W, c + 18)], RED, OUT, 4)
    # The hole: cut out with an even-odd clip so the window shows through.
    ring = ('<defs><clipPath id="ring"><path clip-rule="evenodd" d="M0 0 H%d V%d H0 Z '
            'M31 31 H%d V%d H31 Z"/></clipPath></defs>' % (W, W, W - 31, W - 31))
    return ring + g(b, clip="ring")


def logo():
    w, h = 700, 170
    b = ""
    word = "ZORBLING"
    cols = [RED, GOLD, BLUE, GREEN, ORANGE, PURPLE, RED, BLUE]
    size = 112
    total = text_width(word, size, LOGO_FONT, 2)
    x = w / 2 - total / 2
    f = font(LOGO_FONT)
    cmap = f.getBestCmap()
    upm = f["head"].unitsPerEm
    adv = f["hmtx"]
    bounce = [0, -6, 2, -4, 4, -6, 0, -3]
    for i, ch in enumerate(word):
        cw = adv[cmap[ord(ch)]][0] * size / upm
        b += text(ch, x + cw / 2, 118 + bounce[i], size, cols[i], OUT, 16, LOGO_FONT)
        x += cw + 2
    return w, h, b


def play_button():
    w, h = 300, 136
    b = rect(6, 6, w - 12, h - 12, GREEN_SH, 62, OUT, 6)
    b += rect(10, 8, w - 20, h - 30, GREEN, 56, None)
    b += rect(34, 16, 90, 14, WHITE, 7, None, opacity=0.35)
    b += rect(6, 6, w - 12, h - 12, "none", 62, OUT, 6)
    tri = [(w / 2 - 26, h / 2 - 36), (w / 2 + 38, h / 2 - 4), (w / 2 - 26, h / 2 + 28)]
    b += poly([(x, y + 4) for x, y in tri], OUT, OUT, 6, opacity=0.35)
    b += poly(tri, WHITE, OUT, 6)
    return w, h, b


def play_halo():
    w, h = 360, 200
    b = ""
    for i, a in enumerate((0.18, 0.22, 0.3)):
        b += rect(10 + i * 14, 10 + i * 14, w - 20 - i * 28, h - 20 - i * 28, GOLD,
                  (h - 20 - i * 28) / 2, None, opacity=a)
    return w, h, b


def play_shadow():
    w, h = 300, 136
    return w, h, rect(6, 6, w - 12, h - 12, "#000000", 62, None, opacity=0.3)


def window_shadow():
    return rect(3, 3, 250, 250, "#000000", 33, None, opacity=0.3)


def window_flash():
    return rect(3, 3, 250, 250, WHITE, 33, None)


# ---- icons ------------------------------------------------------------------------------------

def icon_disc(col, inner):
    W = 100
    b = circle(50, 52, 44, shade(col, 0.75), OUT, 5)
    b += circle(50, 48, 42, col, None)
    b += circle(50, 52, 44, "none", OUT, 5)
    b += ellipse(34, 26, 14, 7, WHITE, None, opacity=0.35, transform="rotate(-30 34 26)")
    return b + g(inner, transform="translate(50 49)")


def ico_exit():
    b = rect(-22, -24, 26, 48, WHITE, 4, OUT, 4)
    b += rect(-16, -18, 14, 36, "#FFE1D6", 2, None)
    b += line(0, 0, 24, 0, OUT, 12) + line(0, 0, 24, 0, WHITE, 6)
    b += poly([(18, -12), (30, 0), (18, 12)], WHITE, OUT, 4)
    return b


def ico_reset():
    b = path("M-20 8 A22 22 0 1 0 -14 -16", "none", OUT, 12)
    b += path("M-20 8 A22 22 0 1 0 -14 -16", "none", WHITE, 6)
    b += poly([(-24, -28), (-8, -12), (-26, -6)], WHITE, OUT, 4)
    b += circle(-6, 4, 7, RED, OUT, 3) + circle(8, 4, 7, BLUE, OUT, 3)
    return b


def ico_share():
    b = line(-14, 0, 14, -16, OUT, 10) + line(-14, 0, 14, 16, OUT, 10)
    b += line(-14, 0, 14, -16, WHITE, 4) + line(-14, 0, 14, 16, WHITE, 4)
    for x, y in ((-14, 0), (14, -16), (14, 16)):
        b += circle(x, y, 9, WHITE, OUT, 4)
    return b


def ico_share2():
    b = path("M-26 -20 Q-26 -26 -20 -26 L20 -26 Q26 -26 26 -20 L26 8 Q26 14 20 14 L-4 14 "
             "L-16 26 L-14 14 L-20 14 Q-26 14 -26 8 Z", WHITE, OUT, 4)
    b += path("M0 6 C-18 -6 -10 -20 0 -12 C10 -20 18 -6 0 6 Z", RED, OUT, 3)
    return b


def ico_sound(on):
    b = poly([(-26, -10), (-14, -10), (2, -24), (2, 24), (-14, 10), (-26, 10)], WHITE, OUT, 4)
    if on:
        b += path("M10 -10 Q18 0 10 10", "none", OUT, 10) + path("M10 -10 Q18 0 10 10", "none",
                                                                 WHITE, 4)
        b += path("M16 -20 Q32 0 16 20", "none", OUT, 10) + path("M16 -20 Q32 0 16 20", "none",
                                                                 WHITE, 4)
    else:
        for a, c in ((OUT, 11), (RED, 5)):
            b += line(10, -12, 30, 12, a, c) + line(30, -12, 10, 12, a, c)
    return b


def ico_rate():
    return star(0, -2, 28, WHITE, 4)


def ico_home():
    b = poly([(-28, -2), (0, -26), (28, -2)], WHITE, OUT, 4)
    b += rect(-19, -6, 38, 30, WHITE, 3, OUT, 4)
    b += rect(-6, 6, 12, 18, BLUE_SH, 2, OUT, 3)
    return b


def ico_grid():
    b = ""
    cols = [RED, GOLD, BLUE, GREEN, WHITE, ORANGE, PURPLE, RED_LT, BLUE_LT]
    for i in range(9):
        x, y = -24 + (i % 3) * 17, -24 + (i // 3) * 17
        b += rect(x, y, 14, 14, cols[i], 3, OUT, 3)
    return b


def ico_robot(level):
    """The computer player: a robot head, asleep when off; 1 to 3 gold bars
    for easy, fair and hard."""
    lit = level > 0
    b = line(0, -20, 0, -30, OUT, 7) + line(0, -20, 0, -30, WHITE, 3)
    b += circle(0, -31, 5, GOLD if lit else GREY, OUT, 3)
    b += rect(-29, -9, 8, 14, GREY, 2, OUT, 3) + rect(21, -9, 8, 14, GREY, 2, OUT, 3)
    b += rect(-22, -21, 44, 34, WHITE, 9, OUT, 4)
    if lit:
        b += circle(-9, -6, 5, BLUE_SH, OUT, 2) + circle(9, -6, 5, BLUE_SH, OUT, 2)
        b += circle(-10, -8, 1.6, WHITE, None) + circle(8, -8, 1.6, WHITE, None)
    else:
        b += line(-14, -5, -4, -5, OUT, 3) + line(4, -5, 14, -5, OUT, 3)
    b += rect(-9, 4, 18, 4, OUT, 2, None)
    for i in range(3):
        b += rect(-17 + i * 12, 18, 10, 8, GOLD if i < level else GREY_SH, 2, OUT, 2.5)
    return b


def robots():
    """Frames 0 off, 1 easy, 2 fair, 3 hard of the one-player switch."""
    return [icon_disc(BLUE if lvl else GREY_SH, ico_robot(lvl)) for lvl in range(4)]


def robot_badge(level):
    """The small badge on a hold button the computer plays (56 x 56)."""
    b = circle(28, 30, 24, shade(GOLD, 0.75), OUT, 4)
    b += circle(28, 28, 23, GOLD, None)
    b += circle(28, 30, 24, "none", OUT, 4)
    return b + g(ico_robot(level), transform="translate(28 29) scale(0.62)")


ICONS = [(ORANGE, ico_exit), (PURPLE, ico_reset), ("#20B2AA", ico_share),
         (GREEN, ico_share2), (GOLD_SH, lambda: ico_sound(True)), (GREY_SH, lambda: ico_sound(False)),
         ("#FF7A45", ico_rate), (BLUE, ico_home), ("#20B2AA", ico_grid)]


def icons():
    return [icon_disc(col, fn()) for col, fn in ICONS]


def crown(cx, cy, s, col=GOLD):
    pts = [(-30, 14), (-34, -16), (-16, -2), (0, -24), (16, -2), (34, -16), (30, 14)]
    b = poly(pts, col, OUT, 4)
    b += rect(-30, 8, 60, 10, shade(col), 3, OUT, 3)
    for x, y in ((-34, -16), (0, -24), (34, -16)):
        b += circle(x, y, 5, WHITE, OUT, 3)
    b += circle(0, 2, 5, RED, OUT, 2.5)
    return g(b, transform=tr(cx, cy, s))


def total_badge(col):
    w, h = 140, 124
    b = block(14, 30, 112, 86, col, 24, 5)
    b += crown(70, 26, 0.7)
    return w, h, b


def reset_confirm():
    w, h = 236, 72
    b = block(6, 6, w - 12, h - 12, RED, 28, 5)
    ic = ico_reset()
    b += g(ic, transform="translate(44 34) scale(0.7)")
    b += text("0 : 0", 128, 48, 34, WHITE, OUT, 6)
    b += circle(200, 34, 16, WHITE, OUT, 3)
    b += polyline([(192, 34), (198, 41), (209, 27)], GREEN, 5)
    return w, h, b


def note_panel():
    w, h = 580, 46
    return w, h, rect(3, 3, w - 6, h - 6, OUT, 20, WHITE, 3)


def sparkle_sprite():
    w = 64
    b = circle(32, 32, 14, GOLD, None, opacity=0.35)
    b += sparkle(32, 32, 30, WHITE, 0)
    b += sparkle(32, 32, 14, "#FFF6C8", 0)
    return w, w, b


CONFETTI_COLS = [RED, BLUE, GOLD, GREEN, PURPLE, ORANGE, "#FF6FB5", "#20B2AA", RED_LT, BLUE_LT,
                 WHITE]


def confetti_piece(i):
    w, h = 28, 18
    col = CONFETTI_COLS[i]
    k = i % 4
    if k == 0:
        b = rect(3, 4, 22, 10, col, 2, OUT, 2)
    elif k == 1:
        b = circle(14, 9, 7, col, OUT, 2)
    elif k == 2:
        b = poly([(4, 15), (14, 2), (24, 15)], col, OUT, 2)
    else:
        b = path("M3 9 Q8 2 13 9 T24 9", "none", OUT, 6) + path("M3 9 Q8 2 13 9 T24 9", "none", col,
                                                                 3)
    return w, h, b


# ---- overlay -------------------------------------------------------------------------------------

def win_big(col):
    w, h = 640, 250
    sh = shade(col, 0.72)
    b = ""
    # Folded ribbon ends.
    b += poly([(30, 150), (110, 150), (110, 212), (30, 212), (56, 181)], sh, OUT, 5)
    b += poly([(w - 30, 150), (w - 110, 150), (w - 110, 212), (w - 30, 212), (w - 56, 181)], sh,
              OUT, 5)
    b += poly([(90, 196), (110, 212), (110, 196)], OUT, None)
    b += poly([(w - 90, 196), (w - 110, 212), (w - 110, 196)], OUT, None)
    b += block(90, 126, w - 180, 80, col, 14, 5)
    # Laurels and the crown.
    for side in (-1, 1):
        for i in range(5):
            a = math.radians(200 - i * 24) if side < 0 else math.radians(-20 + i * 24)
            x = w / 2 + side * 0 + 118 * math.cos(a) * (1 if side > 0 else 1)
            y = 104 + 56 * math.sin(a) * -1
            b += ellipse(x, y, 16, 8, GREEN, OUT, 3,
                         transform=rot(math.degrees(-a) + (90 if side > 0 else -90), x, y))
    b += crown(w / 2, 78, 2.1)
    for x, y, r in ((170, 60, 14), (470, 50, 18), (140, 100, 9), (510, 110, 10)):
        b += sparkle(x, y, r, WHITE, 0)
    return w, h, b


def winner_small(col):
    w, h = 210, 190
    b = shadow_ellipse(105, 178, 70, 10)
    # A trophy cup with the winner's ribbon.
    b += path("M62 34 Q20 34 26 70 Q32 100 70 104", "none", OUT, 16)
    b += path("M62 34 Q20 34 26 70 Q32 100 70 104", "none", GOLD, 8)
    b += path("M148 34 Q190 34 184 70 Q178 100 140 104", "none", OUT, 16)
    b += path("M148 34 Q190 34 184 70 Q178 100 140 104", "none", GOLD, 8)
    b += path("M52 24 L158 24 Q158 118 105 124 Q52 118 52 24 Z", GOLD_SH, OUT, 5)
    b += path("M58 28 L150 28 Q150 110 105 116 Q64 112 58 28 Z", GOLD, None)
    b += rect(96, 122, 18, 24, GOLD_SH, 3, OUT, 4)
    b += block(62, 142, 86, 32, WOOD, 8, 4)
    b += rect(76, 150, 58, 12, col, 4, OUT, 3)
    b += star(105, 70, 22, col, 4)
    b += rect(68, 34, 18, 40, WHITE, 8, None, opacity=0.35)
    return w, h, b


def round_button(col, inner, W=136):
    b = circle(W / 2, W / 2 + 3, W / 2 - 6, shade(col, 0.72), OUT, 6)
    b += circle(W / 2, W / 2 - 2, W / 2 - 10, col, None)
    b += circle(W / 2, W / 2 + 3, W / 2 - 6, "none", OUT, 6)
    b += ellipse(W * 0.33, W * 0.26, 18, 9, WHITE, None, opacity=0.35,
                 transform=rot(-30, W * 0.33, W * 0.26))
    return W, W, b + g(inner, transform="translate(%s %s) scale(1.35)" % (fmt(W / 2),
                                                                         fmt(W / 2)))


def ico_next():
    b = poly([(-22, -20), (2, 0), (-22, 20)], WHITE, OUT, 4)
    b += poly([(0, -20), (24, 0), (0, 20)], WHITE, OUT, 4)
    return b


def ico_restart():
    b = path("M18 -14 A22 22 0 1 0 20 10", "none", OUT, 12)
    b += path("M18 -14 A22 22 0 1 0 20 10", "none", WHITE, 6)
    b += poly([(8, -24), (28, -22), (22, -4)], WHITE, OUT, 4)
    return b


def result_badge(col):
    w, h = 180, 156
    b = block(16, 34, 148, 112, col, 28, 5)
    b += crown(90, 30, 0.8)
    return w, h, b


def promo1():
    w = 184
    b = '<defs><clipPath id="pc"><rect x="8" y="8" width="168" height="168" rx="36"/></clipPath></defs>'
    inner = rect(0, 0, w, w, NIGHT, 0, None)
    inner += sparkle(40, 40, 6, STAR) + sparkle(140, 50, 5, STAR) + sparkle(60, 140, 4, STAR)
    inner += circle(150, 150, 34, PURPLE, OUT, 4)
    inner += rocket(86, 96, 1.6, GOLD, -40)
    b += g(inner, clip="pc") + rect(8, 8, 168, 168, "none", 36, OUT, 6)
    return w, w, b


def promo2():
    w = 184
    b = '<defs><clipPath id="pd"><rect x="8" y="8" width="168" height="168" rx="36"/></clipPath></defs>'
    inner = rect(0, 0, w, w, "#7FD6C2", 0, None)
    for x, y, col in ((40, 112, RED), (92, 112, GOLD), (66, 64, BLUE), (118, 64, GREEN),
                      (92, 18, PURPLE)):
        inner += block(x, y, 50, 48, col, 10, 4)
        inner += circle(x + 18, y + 20, 3.5, OUT, None) + circle(x + 32, y + 20, 3.5, OUT, None)
        inner += path("M%d %d q7 6 14 0" % (x + 18, y + 30), "none", OUT, 3)
    b += g(inner, clip="pd") + rect(8, 8, 168, 168, "none", 36, OUT, 6)
    return w, w, b


def ads_label():
    w, h = 96, 40
    b = rect(4, 4, w - 8, h - 8, GOLD, 14, OUT, 3)
    b += text("AD", w / 2, 29, 24, OUT, None, shadow=False)
    return w, h, b


def dark_square():
    return 8, 8, rect(0, 0, 8, 8, OUT, 0, None)


# ---- rate prompt ------------------------------------------------------------------------------

RATE_TEXT = {
    "ing": [("Do you enjoy Zorbling?", "Tell us with a tap!"),
            ("Rate us 5 stars!", "It helps us make more games.")],
    "es": [("¿Te gusta Zorbling?", "¡Cuéntanos con un toque!"),
           ("¡Danos 5 estrellas!", "Nos ayuda a crear más juegos.")],
}


def rate_card(lang, step):
    w, h = 780, 400
    b = rect(8, 14, w - 16, h - 20, "#000000", 34, None, opacity=0.3)
    b += rect(6, 6, w - 12, h - 20, CREAM, 34, OUT, 6)
    b += rect(6, 6, w - 12, 70, GOLD, 34, None)
    b += rect(6, 50, w - 12, 26, GOLD, 0, None)
    b += line(6, 76, w - 6, 76, OUT, 5)
    b += rect(6, 6, w - 12, h - 20, "none", 34, OUT, 6)
    title, sub = RATE_TEXT[lang][step]
    b += text(title, w / 2, 58, fit_size(title, 640, 50), WHITE, OUT, 9)
    if step == 0:
        b += guy(270, 210, 58, RED, (1, 0), "open", arms=[(140, 24), (40, 24)])
        b += guy(510, 210, 58, BLUE, (-1, 0), "open", arms=[(140, 24), (40, 24)])
        b += path("M390 200 C340 160 360 110 390 140 C420 110 440 160 390 200 Z", RED, OUT, 5)
        b += ellipse(372, 150, 8, 5, WHITE, None, opacity=0.5)
    else:
        for i in range(5):
            b += star(230 + i * 80, 190 + (-10 if i == 2 else 0), 36 if i == 2 else 32, GOLD, 5)
        b += sparkle(160, 140, 14, WHITE, 0) + sparkle(620, 150, 18, WHITE, 0)
    b += text(sub, w / 2, 320, fit_size(sub, 660, 36), OUT, None, shadow=False)
    return w, h, b


def answer_button(col, label):
    w, h = 264, 120
    b = block(8, 8, w - 16, h - 16, col, 46, 6)
    b += text(label, w / 2, h / 2 + 18, 52, WHITE, OUT, 9)
    return w, h, b
