"""The twelve instruction cards, in English (frame 0) and Spanish (frame 1)."""
from parts import *
import pictures

W, H = 720, 400

# game: (header colour, gesture, {lang: (title, [lines])})
CARDS = {
    10: ("#E07A3F", "tap", {
        "en": ("QUICK DRAW", ["Wait for the GREEN light,", "then tap first!",
                              "Too early? Point for your rival."]),
        "es": ("DUELO DEL OESTE", ["Espera la luz VERDE", "¡y toca primero!",
                                   "¿Antes de tiempo? Punto para el rival."])}),
    12: ("#5B6FA8", "tap", {
        "en": ("UMBRELLAS", ["Tap to turn", "your umbrella.",
                             "Every drop on your buddy is a point for your rival."]),
        "es": ("PARAGUAS", ["Toca para girar", "tu paraguas.",
                            "Cada gota que cae a tu amigo es punto del rival."])}),
    20: ("#3B3F8F", "hold", {
        "en": ("BUMPER SHIPS", ["Hold to push forward,", "let go to turn.",
                                "Bump your rival out of the arena!"]),
        "es": ("NAVES CHOCONAS", ["Mantén para avanzar,", "suelta para girar.",
                                  "¡Saca a tu rival de la arena!"])}),
    22: ("#E0A100", "tap", {
        "en": ("HAPPY FACE", ["Tap as soon as", "a face smiles!",
                              "Tap too soon: point for your rival."]),
        "es": ("CARITA FELIZ", ["¡Toca en cuanto", "una carita sonría!",
                                "Si tocas antes: punto para el rival."])}),
    26: ("#C0643A", "tap", {
        "en": ("SHOWDOWN", ["Tap to shoot when", "the sight is in a zone:",
                            "yellow 1 point, green 2 points!"]),
        "es": ("DUELO AL SOL", ["Toca para disparar", "con la mira en una zona:",
                                "¡amarilla 1 punto, verde 2 puntos!"])}),
    27: ("#4D9BE6", "hold", {
        "en": ("BALLOONS", ["Hold to draw the bow,", "let go to shoot.",
                            "Every balloon you pop is a point!"]),
        "es": ("GLOBOS", ["Mantén para tensar,", "suelta para disparar.",
                          "¡Cada globo que revientas es un punto!"])}),
    28: ("#3C2A61", "tap", {
        "en": ("MARTIANS", ["Tap to shoot!", "Hit only your martians:",
                            "each kind scores for one side."]),
        "es": ("MARCIANOS", ["¡Toca para disparar!", "Dale solo a los tuyos:",
                             "cada tipo de marciano da punto a un lado."])}),
    32: ("#2A8BC9", "hold", {
        "en": ("RESCUE BOATS", ["Hold to sail,", "let go to turn.",
                                "Pick up the castaways! Tap to start."]),
        "es": ("BOTES DE RESCATE", ["Mantén para navegar,", "suelta para girar.",
                                    "¡Rescata a los náufragos! Toca para empezar."])}),
    36: ("#B8733E", "tap", {
        "en": ("KARATE", ["Tap to chop", "the log first!",
                          "Never chop an animal: point for your rival."]),
        "es": ("KÁRATE", ["¡Toca para partir", "el tronco primero!",
                          "Nunca golpees a un animal: punto para el rival."])}),
    39: ("#6A3CC2", "tap", {
        "en": ("NINJA BOARDS", ["Tap as fast", "as you can!",
                                "100 chops break the boards and win."]),
        "es": ("TABLAS NINJA", ["¡Toca lo más rápido", "que puedas!",
                                "100 golpes rompen las tablas y ganan."])}),
    41: ("#4FA83E", "tap", {
        "en": ("SPOT THE GIRAFFE", ["Tap when you see", "a giraffe!",
                                    "No giraffe left? The point goes to your rival."]),
        "es": ("¡BUSCA LA JIRAFA!", ["¡Toca cuando veas", "una jirafa!",
                                     "¿No queda ninguna? Punto para el rival."])}),
    44: ("#7A4E2E", "hold", {
        "en": ("GANGSTERS", ["Hold to aim,", "let go to shoot.",
                             "Grab a gun, knock your rival into the water!"]),
        "es": ("GÁNSTERES", ["Mantén para apuntar,", "suelta para disparar.",
                             "¡Agarra un arma y tira al rival al agua!"])}),
}


def gesture_icon(cx, cy, kind):
    """A finger that taps (with ripples) or holds (with a ring)."""
    b = ""
    if kind == "tap":
        b += circle(cx, cy - 26, 16, "none", GOLD, 4) + circle(cx, cy - 26, 26, "none", GOLD, 3,
                                                               opacity=0.6)
    else:
        b += circle(cx, cy - 26, 22, "none", OUT, 9)
        b += path("M%s %s A22 22 0 1 1 %s %s" % (fmt(float(cx)), fmt(float(cy - 48)),
                                                 fmt(float(cx - 21)), fmt(float(cy - 33))),
                  "none", GOLD, 5)
    b += finger(cx, cy + 14, 0.62, SKIN[0], 0)
    return b


def duel_picture(lit):
    """Game 10's picture with its signal showing wait (red) or shoot (green)."""
    b = pictures.p10()
    b += circle(128, 50, 14, RED if lit == "red" else "#5A5566", OUT, 3)
    b += circle(128, 86, 14, GREEN if lit == "green" else "#5A5566", OUT, 3)
    if lit == "green":
        b += circle(128, 86, 24, "none", GREEN, 4, opacity=0.6)
    else:
        b += circle(128, 50, 24, "none", RED, 4, opacity=0.6)
    return b


def framed(body, x, y, s):
    clip = ('<defs><clipPath id="cp"><rect x="6" y="6" width="244" height="244" rx="30"/>'
            '</clipPath></defs>')
    inner = clip + g(body, clip="cp")
    inner += rect(6, 6, 244, 244, "none", 30, WHITE, 8) + rect(3, 3, 250, 250, "none", 33, OUT, 6)
    return g(inner, transform=tr(x, y, s))


def card(game, lang, picture_body=None):
    col, gesture, texts = CARDS[game]
    title, lines = texts[lang]
    b = rect(10, 18, W - 20, H - 24, "#000000", 36, None, opacity=0.3)
    b += rect(6, 6, W - 12, H - 20, CREAM, 36, OUT, 6)
    # Header band in the game's colour.
    b += '<defs><clipPath id="hd"><rect x="6" y="6" width="%d" height="%d" rx="36"/></clipPath>' \
         '</defs>' % (W - 12, H - 20)
    b += g(rect(0, 0, W, 86, col, 0, None) + rect(0, 86, W, 5, OUT, 0, None), clip="hd")
    b += rect(6, 6, W - 12, H - 20, "none", 36, OUT, 6)
    b += text(title, W / 2, 64, fit_size(title, W - 80, 52), WHITE, OUT, 9)
    body = picture_body if picture_body is not None else pictures.PICTURES[game - 1]()
    b += framed(body, 30, 110, 1.0)
    # The rule on the right: two big lines, then a smaller one.
    x0 = 308
    tx = x0 + (W - 30 - x0) / 2
    width = W - 40 - x0
    main = min(fit_size(ln, width, 34) for ln in lines[:2])
    b += text(lines[0], tx, 168, main, OUT, None, shadow=False)
    b += text(lines[1], tx, 210, main, OUT, None, shadow=False)
    # The rule's last line: one line, or two when one would be too small.
    sub = lines[2]
    gap_y = 0
    if fit_size(sub, width, 24) >= 21:
        b += text(sub, tx, 256, fit_size(sub, width, 24), "#6A5F7A", None, shadow=False)
    else:
        words = sub.split(" ")
        best = min(range(1, len(words)), key=lambda i: abs(
            text_width(" ".join(words[:i]), 22) - text_width(" ".join(words[i:]), 22)))
        halves = [" ".join(words[:best]), " ".join(words[best:])]
        size = min(fit_size(h, width, 22) for h in halves)
        b += text(halves[0], tx, 250, size, "#6A5F7A", None, shadow=False)
        b += text(halves[1], tx, 276, size, "#6A5F7A", None, shadow=False)
        gap_y = 10
    b += gesture_icon(tx, 322 + gap_y, gesture)
    b += buddy(tx - 86, 316 + gap_y, 22, RED, (1, -1), "smile", 3)
    b += buddy(tx + 86, 316 + gap_y, 22, BLUE, (-1, -1), "smile", 3)
    return b
