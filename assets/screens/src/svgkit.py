"""Small drawing kit for the screens' SVG sprites: the house style in code.

Flat fills, one outline colour (#1E1B2E, about 4 px), one darker underside
shade, one small highlight at the upper left. Text is turned into paths
with fontTools, so the SVGs never depend on installed fonts.
"""
import math
import os

from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.ttLib import TTFont

OUT = "#1E1B2E"
RED, RED_SH, RED_LT = "#E63946", "#B5202E", "#FF8A8F"
BLUE, BLUE_SH, BLUE_LT = "#2F80ED", "#1B5BB8", "#8CC2FF"
GOLD, GOLD_SH = "#FFC93C", "#E0A100"
GRASS, GRASS_ST = "#5DBB4A", "#4FA83E"
SKY, SKY_LT = "#8ED6FF", "#CFF0FF"
WATER, FOAM = "#3BA3E0", "#E8F7FF"
LAVA, LAVA_GLOW = "#FF5A1F", "#FFB300"
SAND, WOOD = "#F2C78A", "#B8733E"
NIGHT, STAR = "#1B1D3A", "#FFF6C8"
SKIN = ["#F5C9A0", "#D99A6C", "#8D5A3B"]
WHITE = "#FFFFFF"
CREAM = "#FFF4DC"
GREEN, GREEN_SH = "#43C463", "#2E9E4A"
PURPLE, PURPLE_SH = "#8E5BE8", "#6A3CC2"
ORANGE, ORANGE_SH = "#FF9F1C", "#D97C00"
GREY, GREY_SH = "#B9BED0", "#8E94AA"
DARK = "#3A3550"

SW = 4  # outline width


def shade(hexcol, f=0.85):
    """The colour about 15 % darker."""
    h = hexcol.lstrip("#")
    r, g, b = (int(h[i:i + 2], 16) for i in (0, 2, 4))
    return "#%02X%02X%02X" % (int(r * f), int(g * f), int(b * f))


def fmt(v):
    if isinstance(v, float):
        s = ("%.2f" % v).rstrip("0").rstrip(".")
        return s if s not in ("-0", "") else "0"
    return str(v)


def attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        out.append('%s="%s"' % (k.rstrip("_").replace("_", "-"), fmt(v)))
    return " ".join(out)


def svg(w, h, body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" '
            'viewBox="0 0 %d %d">\n%s\n</svg>\n' % (w, h, w, h, body))


def g(body, transform=None, opacity=None, clip=None):
    return "<g %s>%s</g>" % (attrs(transform=transform, opacity=opacity,
                                   clip_path=("url(#%s)" % clip) if clip else None), body)


def stroke_kw(stroke, sw):
    if stroke is None:
        return dict(stroke="none")
    return dict(stroke=stroke, stroke_width=sw, stroke_linejoin="round", stroke_linecap="round")


def circle(cx, cy, r, fill, stroke=OUT, sw=SW, opacity=None):
    return "<circle %s/>" % attrs(cx=cx, cy=cy, r=r, fill=fill, opacity=opacity,
                                  **stroke_kw(stroke, sw))


def ellipse(cx, cy, rx, ry, fill, stroke=OUT, sw=SW, opacity=None, transform=None):
    return "<ellipse %s/>" % attrs(cx=cx, cy=cy, rx=rx, ry=ry, fill=fill, opacity=opacity,
                                   transform=transform, **stroke_kw(stroke, sw))


def rect(x, y, w, h, fill, r=0, stroke=OUT, sw=SW, opacity=None, transform=None):
    return "<rect %s/>" % attrs(x=x, y=y, width=w, height=h, rx=r if r else None, fill=fill,
                                opacity=opacity, transform=transform, **stroke_kw(stroke, sw))


def path(d, fill, stroke=OUT, sw=SW, opacity=None, transform=None):
    return "<path %s/>" % attrs(d=d, fill=fill, opacity=opacity, transform=transform,
                                **stroke_kw(stroke, sw))


def poly(pts, fill, stroke=OUT, sw=SW, opacity=None, transform=None):
    p = " ".join("%s,%s" % (fmt(float(x)), fmt(float(y))) for x, y in pts)
    return "<polygon %s/>" % attrs(points=p, fill=fill, opacity=opacity, transform=transform,
                                   **stroke_kw(stroke, sw))


def line(x1, y1, x2, y2, stroke=OUT, sw=SW, opacity=None):
    return "<line %s/>" % attrs(x1=x1, y1=y1, x2=x2, y2=y2, opacity=opacity,
                                **stroke_kw(stroke, sw))


def polyline(pts, stroke=OUT, sw=SW, opacity=None):
    p = " ".join("%s,%s" % (fmt(float(x)), fmt(float(y))) for x, y in pts)
    return "<polyline %s/>" % attrs(points=p, fill="none", opacity=opacity,
                                    **stroke_kw(stroke, sw))


# ---- shaded shapes ------------------------------------------------------------------


def ball(cx, cy, r, col, sw=SW, hi=True, sh=None):
    """A shaded disc: underside shade, highlight, outline."""
    sh = sh or shade(col)
    s = circle(cx, cy, r, sh, None)
    s += circle(cx, cy - r * 0.1, r * 0.9, col, None)
    if hi:
        s += ellipse(cx - r * 0.38, cy - r * 0.42, r * 0.26, r * 0.16, WHITE, None,
                     opacity=0.38, transform="rotate(-35 %s %s)" % (fmt(cx - r * 0.38),
                                                                  fmt(cy - r * 0.42)))
    s += circle(cx, cy, r, "none", OUT, sw)
    return s


def oval(cx, cy, rx, ry, col, sw=SW, hi=True, rot=0):
    sh = shade(col)
    tr = "rotate(%s %s %s)" % (fmt(rot), fmt(cx), fmt(cy)) if rot else None
    s = ellipse(cx, cy, rx, ry, sh, None)
    s += ellipse(cx, cy - ry * 0.12, rx * 0.94, ry * 0.86, col, None)
    if hi:
        s += ellipse(cx - rx * 0.4, cy - ry * 0.45, rx * 0.22, ry * 0.14, WHITE, None,
                     opacity=0.38)
    s += ellipse(cx, cy, rx, ry, "none", OUT, sw)
    return g(s, transform=tr) if tr else s


def block(x, y, w, h, col, r=10, sw=SW, hi=True, depth=None):
    """A shaded rounded rectangle."""
    depth = h * 0.16 if depth is None else depth
    s = rect(x, y, w, h, shade(col), r, None)
    s += rect(x, y, w, h - depth, col, r, None)
    if hi and w > 24 and h > 20:
        s += rect(x + min(w * 0.08, 12), y + min(h * 0.12, 8), w * 0.3, min(h * 0.14, 10), WHITE,
                  min(h * 0.07, 5), None, opacity=0.35)
    s += rect(x, y, w, h, "none", r, OUT, sw)
    return s


def star_points(cx, cy, r1, r2, n=5, rot=-90):
    pts = []
    for i in range(n * 2):
        a = math.radians(rot + i * 180.0 / n)
        r = r1 if i % 2 == 0 else r2
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def star(cx, cy, r, col=GOLD, sw=SW, inner=0.48):
    s = poly(star_points(cx, cy + r * 0.06, r, r * inner), shade(col), None)
    s += poly(star_points(cx, cy - r * 0.02, r * 0.92, r * 0.92 * inner), col, None)
    s += poly(star_points(cx, cy, r, r * inner), "none", OUT, sw)
    return s


def sparkle(cx, cy, r, col=WHITE, sw=0, opacity=None):
    """A four-pointed twinkle."""
    k = r * 0.22
    d = ("M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % tuple(
        fmt(float(v)) for v in (cx, cy - r, cx + k, cy - k, cx + r, cy, cx + k, cy + k, cx,
                                cy + r, cx - k, cy + k, cx - r, cy, cx - k, cy - k, cx, cy - r)))
    return path(d, col, OUT if sw else None, sw, opacity=opacity)


def shadow_ellipse(cx, cy, rx, ry, opacity=0.25):
    return ellipse(cx, cy, rx, ry, "#000000", None, opacity=opacity)


# ---- faces ---------------------------------------------------------------------------


def eyes(cx, cy, sep, r, look=(0, 0), sw=3):
    s = ""
    for dx in (-sep / 2, sep / 2):
        s += circle(cx + dx, cy, r, WHITE, OUT, sw)
        s += circle(cx + dx + look[0] * r * 0.35, cy + look[1] * r * 0.35, r * 0.5, OUT, None)
        s += circle(cx + dx + look[0] * r * 0.35 - r * 0.18, cy + look[1] * r * 0.35 - r * 0.2,
                    r * 0.16, WHITE, None)
    return s


def smile(cx, cy, w, sw=3, open_=False):
    if open_:
        d = "M%s %s Q%s %s %s %s Z" % tuple(fmt(float(v)) for v in (
            cx - w / 2, cy, cx, cy + w * 0.8, cx + w / 2, cy))
        return path(d, "#7A1E2E", OUT, sw)
    d = "M%s %s Q%s %s %s %s" % tuple(fmt(float(v)) for v in (
        cx - w / 2, cy, cx, cy + w * 0.55, cx + w / 2, cy))
    return path(d, "none", OUT, sw)


def frown(cx, cy, w, sw=3):
    d = "M%s %s Q%s %s %s %s" % tuple(fmt(float(v)) for v in (
        cx - w / 2, cy + w * 0.3, cx, cy - w * 0.25, cx + w / 2, cy + w * 0.3))
    return path(d, "none", OUT, sw)


def buddy(cx, cy, r, col, look=(0, 0), mood="smile", sw=SW):
    """The game's little round character: a coloured body with big eyes."""
    s = ball(cx, cy, r, col, sw)
    s += eyes(cx + look[0] * r * 0.15, cy - r * 0.18, r * 0.62, r * 0.3, look, max(2, sw - 1))
    if mood == "smile":
        s += smile(cx + look[0] * r * 0.15, cy + r * 0.25, r * 0.5, max(2, sw - 1))
    elif mood == "open":
        s += smile(cx + look[0] * r * 0.15, cy + r * 0.22, r * 0.5, max(2, sw - 1), True)
    elif mood == "sad":
        s += frown(cx, cy + r * 0.32, r * 0.45, max(2, sw - 1))
    return s


# ---- text as paths ---------------------------------------------------------------------

FONT_DIRS = ["/usr/share/fonts/opentype/dosis", "/usr/share/fonts/opentype/lemonada"]
_fonts = {}


def font(name):
    if name not in _fonts:
        for d in FONT_DIRS:
            p = os.path.join(d, name)
            if os.path.exists(p):
                _fonts[name] = TTFont(p)
                break
        else:
            raise FileNotFoundError(name)
    return _fonts[name]


UI_FONT = "Dosis-ExtraBold.otf"
LOGO_FONT = "Lemonada-Bold.otf"


def text_width(s, size, fontname=UI_FONT, spacing=0):
    f = font(fontname)
    cmap = f.getBestCmap()
    upm = f["head"].unitsPerEm
    hmtx = f["hmtx"]
    w = 0
    for ch in s:
        gname = cmap.get(ord(ch))
        if gname is None:
            continue
        w += hmtx[gname][0] * size / upm + spacing
    return w - spacing if s else 0


def text_paths(s, x, y, size, fontname=UI_FONT, anchor="middle", spacing=0):
    """Path data of a line of text, baseline at y. Returns (list of (d, transform))."""
    f = font(fontname)
    cmap = f.getBestCmap()
    gs = f.getGlyphSet()
    upm = f["head"].unitsPerEm
    hmtx = f["hmtx"]
    scale = size / upm
    width = text_width(s, size, fontname, spacing)
    if anchor == "middle":
        x -= width / 2
    elif anchor == "end":
        x -= width
    out = []
    for ch in s:
        gname = cmap.get(ord(ch))
        if gname is None:
            continue
        pen = SVGPathPen(gs)
        gs[gname].draw(pen)
        d = pen.getCommands()
        if d:
            out.append((d, "translate(%s %s) scale(%s %s)" % (fmt(float(x)), fmt(float(y)),
                                                              repr(round(scale, 5)),
                                                              repr(round(-scale, 5)))))
        x += hmtx[gname][0] * scale + spacing
    return out


def text(s, x, y, size, fill=WHITE, outline=OUT, ow=None, fontname=UI_FONT, anchor="middle",
         spacing=0, shadow=True):
    """Text with a dark outline (drawn under the fill) and a soft drop shadow."""
    ow = size * 0.16 if ow is None else ow
    parts = text_paths(s, x, y, size, fontname, anchor, spacing)
    body = ""
    upm = font(fontname)["head"].unitsPerEm
    stroke_units = fmt(float(ow / (size / upm)))
    if shadow:
        sh = "".join('<path d="%s" transform="%s" fill="%s" stroke="%s" stroke-width="%s" '
                     'stroke-linejoin="round"/>' % (d, tr, OUT, OUT, stroke_units)
                     for d, tr in parts)
        body += g(sh, transform="translate(0 %s)" % fmt(size * 0.08), opacity=0.35)
    if outline:
        for d, tr in parts:
            body += ('<path d="%s" transform="%s" fill="%s" stroke="%s" stroke-width="%s" '
                     'stroke-linejoin="round"/>' % (d, tr, outline, outline, stroke_units))
    for d, tr in parts:
        body += '<path d="%s" transform="%s" fill="%s"/>' % (d, tr, fill)
    return body


def fit_size(s, max_w, size, fontname=UI_FONT):
    w = text_width(s, size, fontname)
    return size if w <= max_w else size * max_w / w


# ---- output -------------------------------------------------------------------------------

def write(folder, name, w, h, body):
    with open(os.path.join(folder, name + ".svg"), "w") as f:
        f.write(svg(w, h, body))
