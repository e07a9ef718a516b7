#!/usr/bin/env python3
"""Draws the client's pictures as SVG files (art/pictures/) and renders the pictures that the
static-content server serves as PNG files (content/tidewarden/...).

Run from anywhere: python3 art/tools/make_pictures.py
Needs rsvg-convert (librsvg2-bin) for the PNG files; the outputs are committed, nothing runs at
build time. The SVG files of art/pictures keep to what Qt's SVG renderer draws: paths, basic shapes,
gradients, groups with transforms and opacity (no filters, masks or clip paths); the PNG files,
rendered here by librsvg, may clip.
"""

import math
import os
import subprocess
import tempfile

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
PICTURES = os.path.join(ROOT, "art", "pictures")
CONTENT = os.path.join(ROOT, "content", "tidewarden")

# One palette for everything: a bright sea blue with gold and a few warm accents.
INK = "#123A56"  # outlines
DEEP = "#0B4F74"
SEA = "#1E88C7"
SKY = "#4FC3F7"
LIGHT = "#B3E5FC"
FOAM = "#FFFFFF"
GOLD = "#FFC530"
GOLD_DARK = "#E08A1E"
GOLD_LIGHT = "#FFE89A"
RED = "#E53935"
RED_DARK = "#A61D1D"
GREEN = "#43B047"
GREEN_DARK = "#2A7D2E"
WOOD = "#B0703A"
WOOD_DARK = "#74451F"
SAND = "#F8DFA0"
SAND_DARK = "#D9B166"


def svg(width, height, body, defs=""):
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
        f'width="{width}" height="{height}" viewBox="0 0 {width} {height}">\n'
        f"<defs>{defs}</defs>\n{body}\n</svg>\n"
    )


# The backdrops reach this far past the 730 x 537 design area on each side, so that a window of
# any shape between 4:3 and 21:9 shows the scene to its edges while the playing area keeps its
# layout. Their files span the whole bleed; the design area stays at the origin of the drawing.
BLEED_X = 320
BLEED_Y = 48
LEFT, TOP = -BLEED_X, -BLEED_Y
RIGHT, BOTTOM = 730 + BLEED_X, 537 + BLEED_Y


def backdrop_svg(body, defs=""):
    width, height = 730 + 2 * BLEED_X, 537 + 2 * BLEED_Y
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
        f'width="{width}" height="{height}" viewBox="{LEFT} {TOP} {width} {height}">\n'
        f"<defs>{defs}</defs>\n{body}\n</svg>\n"
    )


def linear(id_, stops, x1=0, y1=0, x2=0, y2=1):
    s = "".join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in stops)
    return f'<linearGradient id="{id_}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}">{s}</linearGradient>'


def radial(id_, stops, cx=0.5, cy=0.5, r=0.5):
    s = "".join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in stops)
    return f'<radialGradient id="{id_}" cx="{cx}" cy="{cy}" r="{r}">{s}</radialGradient>'


def path(d, fill="none", stroke=INK, width=3, extra=""):
    stroke_part = f' stroke="{stroke}" stroke-width="{width}" stroke-linejoin="round" stroke-linecap="round"' if stroke else ""
    return f'<path d="{d}" fill="{fill}"{stroke_part} {extra}/>'


def circle(cx, cy, r, fill, stroke=INK, width=3, extra=""):
    stroke_part = f' stroke="{stroke}" stroke-width="{width}"' if stroke else ""
    return f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{fill}"{stroke_part} {extra}/>'


def ellipse(cx, cy, rx, ry, fill, stroke=INK, width=3, extra=""):
    stroke_part = f' stroke="{stroke}" stroke-width="{width}"' if stroke else ""
    return f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="{fill}"{stroke_part} {extra}/>'


def rect(x, y, w, h, fill, rx=0, stroke=INK, width=3, extra=""):
    stroke_part = f' stroke="{stroke}" stroke-width="{width}"' if stroke else ""
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{rx}" fill="{fill}"{stroke_part} {extra}/>'


def group(body, transform="", opacity=None):
    t = f' transform="{transform}"' if transform else ""
    o = f' opacity="{opacity}"' if opacity is not None else ""
    return f"<g{t}{o}>{body}</g>"


# ---------------------------------------------------------------------------------------------
# Lettering: our own rounded capitals, drawn as strokes on a 60-unit high grid.

LETTERS = {
    "T": (40, "M0,0 H40 M20,0 V60"),
    "I": (20, "M0,0 H20 M10,0 V60 M0,60 H20"),
    "D": (38, "M0,0 V60 H14 C44,60 44,0 14,0 Z"),
    "E": (34, "M34,0 H0 V60 H34 M0,30 H26"),
    "W": (58, "M0,0 L13,60 L29,18 L45,60 L58,0"),
    "A": (42, "M0,60 L21,0 L42,60 M9,38 H33"),
    "R": (38, "M0,60 V0 H19 C41,0 41,33 19,33 H0 M17,33 L38,60"),
    "N": (38, "M0,60 V0 L38,60 V0"),
    "V": (40, "M0,0 L20,60 L40,0"),
    "P": (36, "M0,60 V0 H17 C41,0 41,34 17,34 H0"),
}


def word_paths(word, gap=12, arch=0.0):
    """The letters of word laid out left to right; arch lifts the middle letters (a gentle wave)."""
    total = sum(LETTERS[c][0] for c in word) + gap * (len(word) - 1)
    x = 0
    parts = []
    for c in word:
        w, d = LETTERS[c]
        centre = (x + w / 2) / total - 0.5
        y = -arch * math.cos(centre * math.pi) + arch
        parts.append((f"translate({x:.1f},{y:.1f})", d))
        x += w + gap
    return total, parts


def lettering(word, x, y, scale, fill_id, ink=INK, gap=12, arch=0.0, weight=13):
    """A word in thick rounded strokes: a shadow, a dark outline and a bright gradient core."""
    total, parts = word_paths(word, gap, arch)
    shadow, outline, core, shine = [], [], [], []
    for t, d in parts:
        shadow.append(f'<path d="{d}" transform="{t}" fill="none" stroke="{ink}" stroke-width="{weight + 12}" '
                      f'stroke-linecap="round" stroke-linejoin="round"/>')
        outline.append(f'<path d="{d}" transform="{t}" fill="none" stroke="{ink}" stroke-width="{weight + 9}" '
                       f'stroke-linecap="round" stroke-linejoin="round"/>')
        core.append(f'<path d="{d}" transform="{t}" fill="none" stroke="url(#{fill_id})" stroke-width="{weight}" '
                    f'stroke-linecap="round" stroke-linejoin="round"/>')
        shine.append(f'<path d="{d}" transform="{t} translate(-1.5,-2)" fill="none" stroke="#FFFFFF" '
                     f'stroke-width="{weight * 0.28:.1f}" stroke-linecap="round" stroke-linejoin="round"/>')
    body = (group("".join(shadow), f"translate(3,5)", 0.35) + group("".join(outline)) + group("".join(core))
            + group("".join(shine), opacity=0.55))
    return group(body, f"translate({x},{y}) scale({scale})"), total * scale


def letter_gradient(id_, top="#FFFFFF", middle=GOLD_LIGHT, bottom=GOLD):
    # In user space of the letter grid, so every letter shades the same way.
    return (f'<linearGradient id="{id_}" gradientUnits="userSpaceOnUse" x1="0" y1="-6" x2="0" y2="66">'
            f'<stop offset="0" stop-color="{top}"/><stop offset="0.45" stop-color="{middle}"/>'
            f'<stop offset="1" stop-color="{bottom}"/></linearGradient>')


# ---------------------------------------------------------------------------------------------
# Shared scenery.

def wave_line(x0, x1, y, amplitude, period):
    d = f"M{x0},{y}"
    x = x0
    while x < x1:
        d += f" q{period / 4},{-amplitude} {period / 2},0 t{period / 2},0"
        x += period
    return d


def sea_band(x0, x1, top, bottom, period, amplitude, fill):
    return wave_line(x0, x1, top, amplitude, period) + f" V{bottom} H{x0} Z", fill


def cloud(cx, cy, s):
    return group(
        ellipse(0, 0, 34, 16, "#FFFFFF", stroke=None) + ellipse(-22, 4, 22, 12, "#FFFFFF", stroke=None)
        + ellipse(24, 5, 24, 11, "#FFFFFF", stroke=None) + ellipse(6, -10, 20, 14, "#FFFFFF", stroke=None)
        + ellipse(0, 9, 44, 8, "#E3F6FF", stroke=None),
        f"translate({cx},{cy}) scale({s})", 0.95)


def gull(x, y, s):
    return path(f"M{x - 10 * s},{y} q{5 * s},{-6 * s} {10 * s},0 q{5 * s},{-6 * s} {10 * s},0", stroke=INK, width=2.2 * s)


def sailboat(x, y, s, hull=RED, sail=FOAM):
    body = (
        path("M-40,0 H40 L30,16 H-30 Z", fill=hull)
        + path("M-30,8 H30", stroke=FOAM, width=2)
        + path("M0,0 V-78", stroke=WOOD_DARK, width=4)
        + path("M4,-74 Q38,-40 32,-6 H4 Z", fill=sail)
        + path("M-4,-64 Q-30,-34 -26,-6 H-4 Z", fill=sail)
        + path("M0,-78 l16,5 l-16,5 Z", fill=GOLD, width=2)
    )
    return group(body, f"translate({x},{y}) scale({s})")


def anchor(cx, cy, s, fill=GOLD, ink=INK):
    d_shank = "M0,-26 V24"
    d_arms = "M-22,6 Q-20,26 0,28 Q20,26 22,6"
    body = (
        path(d_shank, stroke=ink, width=11) + path(d_arms, stroke=ink, width=11)
        + path("M-12,-14 H12", stroke=ink, width=11) + circle(0, -32, 7, "none", stroke=ink, width=10)
        + path(d_shank, stroke=fill, width=5) + path(d_arms, stroke=fill, width=5)
        + path("M-12,-14 H12", stroke=fill, width=5) + circle(0, -32, 7, "none", stroke=fill, width=4)
        + path("M-26,2 l5,7 l6,-6", stroke=ink, width=3, fill=fill)
        + path("M26,2 l-5,7 l-6,-6", stroke=ink, width=3, fill=fill)
    )
    return group(body, f"translate({cx},{cy}) scale({s})")


def crown(width, height, jewels=True):
    """A gold crown filling (0,0)-(width,height)."""
    w, h = width, height
    points = [(0.06, 0.28), (0.30, 0.55), (0.5, 0.12), (0.70, 0.55), (0.94, 0.28)]
    d = f"M{0.10 * w},{0.92 * h} L{points[0][0] * w},{points[0][1] * h}"
    for px, py in points[1:]:
        d += f" L{px * w},{py * h}"
    d += f" L{0.90 * w},{0.92 * h} Z"
    body = path(d, fill="url(#crownGold)", width=max(2.5, w / 28))
    body += path(f"M{0.16 * w},{0.80 * h} H{0.84 * w}", stroke=GOLD_DARK, width=max(2, w / 40))
    for px, py in (points[0], points[2], points[4]):
        body += circle(px * w, py * h - w * 0.03, w * 0.055, GOLD_LIGHT, width=max(2, w / 40))
    if jewels:
        body += ellipse(0.5 * w, 0.66 * h, w * 0.06, h * 0.09, RED, width=max(1.8, w / 50))
        body += ellipse(0.30 * w, 0.72 * h, w * 0.04, h * 0.06, SKY, width=max(1.5, w / 60))
        body += ellipse(0.70 * w, 0.72 * h, w * 0.04, h * 0.06, SKY, width=max(1.5, w / 60))
    return body


def crown_defs():
    return linear("crownGold", [(0, GOLD_LIGHT), (0.5, GOLD), (1, GOLD_DARK)])


def sparkle(x, y, s, color=FOAM):
    return path(f"M{x},{y - s} Q{x + s * 0.15},{y - s * 0.15} {x + s},{y} Q{x + s * 0.15},{y + s * 0.15} {x},{y + s} "
                f"Q{x - s * 0.15},{y + s * 0.15} {x - s},{y} Q{x - s * 0.15},{y - s * 0.15} {x},{y - s} Z",
                fill=color, stroke=None)


# ---------------------------------------------------------------------------------------------
# Icons.

def icon_error():
    defs = linear("warn", [(0, "#FFD54F"), (1, "#FF8F1F")])
    body = (
        path("M40,7 L75,69 H5 Z", fill="url(#warn)", width=5)
        + path("M40,16 L66,63 H14 Z", fill="none", stroke="#FFF1B8", width=2, extra='opacity="0.7"')
        + path("M40,28 V49", stroke=INK, width=9)
        + circle(40, 59, 5, INK, stroke=None)
    )
    return svg(80, 80, body, defs)


def vip_letters(x, y, scale, ink=INK, weight=9):
    text, _ = lettering("VIP", x, y, scale, "vipFill", ink=ink, gap=14, weight=weight)
    return text


def icon_vip():
    defs = crown_defs() + letter_gradient("vipFill", "#FFFFFF", "#FFFFFF", "#FFE6E6")
    body = group(crown(68, 44), "translate(6,6)")
    body += rect(8, 50, 64, 24, RED, rx=8, width=3)
    body += vip_letters(19.5, 55, 0.215, weight=10)
    return svg(80, 80, body, defs)


def chip_top(cx, cy, r, defs_id="chipFace"):
    body = circle(cx, cy, r, f"url(#{defs_id})", width=r / 9)
    for i in range(8):
        a = i * 45
        body += group(rect(-r * 0.13, -r * 0.98, r * 0.26, r * 0.3, FOAM, rx=r * 0.04, stroke=None),
                      f"translate({cx},{cy}) rotate({a})")
    body += circle(cx, cy, r * 0.64, "none", stroke=FOAM, width=r / 14, extra=f'stroke-dasharray="{r * 0.2:.1f},{r * 0.12:.1f}"')
    body += circle(cx, cy, r * 0.5, GOLD, width=r / 14)
    body += anchor(cx, cy + r * 0.04, r / 95, fill=FOAM)
    return body


def icon_chip():
    defs = radial("chipFace", [(0, SKY), (1, SEA)], 0.4, 0.35, 0.7)
    return svg(60, 60, chip_top(30, 30, 26), defs)


def chip_side(cx, y, rx, ry, color, dark):
    body = path(f"M{cx - rx},{y} V{y + 7} A{rx},{ry} 0 0 0 {cx + rx},{y + 7} V{y} Z", fill=dark, width=2.5)
    for i in range(5):
        t = -0.8 + i * 0.4
        body += path(f"M{cx + rx * t},{y + ry * math.sqrt(1 - t * t) + 1} v6", stroke=FOAM, width=3.5)
    body += ellipse(cx, y, rx, ry, color, width=2.5)
    return body


def icon_money():
    body = ""
    for i in range(3):
        body += chip_side(54, 58 - i * 9, 17, 6, GOLD, GOLD_DARK)
    for i in range(4):
        color, dark = ((SEA, DEEP), (RED, RED_DARK))[i % 2]
        body += chip_side(32, 62 - i * 10, 22, 8, color, dark)
    body += ellipse(32, 32, 13, 4.5, "none", stroke=FOAM, width=2, extra='stroke-dasharray="5,3"')
    body += sparkle(66, 18, 7) + sparkle(14, 18, 4)
    return svg(80, 80, body)


def icon_currency():
    defs = radial("coin", [(0, "#7EE07F"), (1, GREEN_DARK)], 0.4, 0.35, 0.7)
    body = (
        circle(24, 24, 21, "url(#coin)", width=3)
        + circle(24, 24, 16, "none", stroke="#D8FFD0", width=1.5, extra='opacity="0.8"')
        + path("M31,15 Q24,10 18,13 Q13,17 19,22 L29,26 Q35,30 29,35 Q23,38 16,33", stroke=INK, width=7)
        + path("M24,8 V40", stroke=INK, width=6)
        + path("M31,15 Q24,10 18,13 Q13,17 19,22 L29,26 Q35,30 29,35 Q23,38 16,33", stroke=FOAM, width=3.5)
        + path("M24,8 V40", stroke=FOAM, width=2.5)
    )
    return svg(48, 48, body, defs)


def icon_vip_big():
    defs = crown_defs() + letter_gradient("vipFill", "#FFFFFF", "#FFFFFF", "#FFE6E6") \
        + linear("ribbon", [(0, "#FF6B5E"), (1, RED_DARK)])
    body = group(crown(120, 80), "translate(20,8)")
    body += path("M6,92 L22,84 L22,124 L6,132 L14,112 Z", fill=RED_DARK, width=3)
    body += path("M154,92 L138,84 L138,124 L154,132 L146,112 Z", fill=RED_DARK, width=3)
    body += path("M18,84 Q80,74 142,84 V122 Q80,112 18,122 Z", fill="url(#ribbon)", width=3.5)
    body += vip_letters(47, 87, 0.42, weight=11)
    body += sparkle(14, 30, 9) + sparkle(146, 26, 11) + sparkle(130, 60, 5)
    return svg(160, 140, body, defs)


def icon_quest_new():
    defs = linear("paper", [(0, "#FFF6D8"), (1, SAND)])
    body = (
        path("M18,14 H62 V66 H18 Z", fill="url(#paper)", width=3)
        + rect(10, 8, 60, 12, SAND_DARK, rx=6, width=3)
        + rect(10, 60, 60, 12, SAND_DARK, rx=6, width=3)
        + path("M26,30 H54 M26,38 H54 M26,46 H44", stroke=WOOD, width=3)
        + circle(56, 54, 11, RED, width=3)
        + path("M56,47 L58,52 H63 L59,55 L61,60 L56,57 L51,60 L53,55 L49,52 H54 Z", fill=GOLD_LIGHT, stroke=None)
        + sparkle(70, 28, 7, GOLD)
    )
    return svg(80, 80, body, defs)


def icon_quest_end():
    defs = linear("glass", [(0, "#E9F8FF"), (1, LIGHT)], 0, 0, 1, 0)
    body = (
        path("M22,14 H58 Q58,34 44,40 Q58,46 58,66 H22 Q22,46 36,40 Q22,34 22,14 Z", fill="url(#glass)", width=3)
        + path("M40,42 V60", stroke=SAND_DARK, width=2)
        + path("M25,64 Q27,52 40,50 Q53,52 55,64 Z", fill=SAND, stroke=SAND_DARK, width=2)
        + path("M30,22 Q40,25 50,22", stroke=SAND_DARK, width=1.5, extra='opacity="0.7"')
        + rect(14, 6, 52, 10, WOOD, rx=4, width=3)
        + rect(14, 64, 52, 10, WOOD, rx=4, width=3)
        + path("M18,16 V64 M62,16 V64", stroke=WOOD_DARK, width=4)
        + path("M28,20 Q28,30 36,34", stroke=FOAM, width=2.5, extra='opacity="0.8"')
    )
    return svg(80, 80, body, defs)


def icon_check():
    body = (
        path("M13,34 L27,48 L52,16", stroke=INK, width=17)
        + path("M13,34 L27,48 L52,16", stroke=GREEN, width=10)
        + path("M16,33 L27,44 L49,16", stroke="#B9F5B0", width=2.5, extra='opacity="0.8"')
    )
    return svg(64, 64, body)


# ---------------------------------------------------------------------------------------------
# The logo and the wheel.

def logo(width=460, height=150):
    defs = letter_gradient("logoFill") + linear("ribbonSea", [(0, SKY), (1, SEA)])
    text, text_width = lettering("TIDEWARDEN", 0, 0, 0.84, "logoFill", arch=9, gap=11)
    left = (width - text_width) / 2
    body = path(f"M26,112 Q120,92 230,110 T434,108 L440,126 Q330,142 230,128 T20,130 Z", fill="url(#ribbonSea)", width=3.5)
    body += path(f"M40,118 Q130,104 230,118 T420,116", stroke=FOAM, width=3, extra='opacity="0.85"')
    body += anchor(width / 2, 124, 0.42, fill=GOLD)
    body += group(text, f"translate({left:.1f},22)")
    return svg(width, height, body, defs)


def wheel():
    defs = radial("hub", [(0, GOLD_LIGHT), (1, GOLD_DARK)], 0.4, 0.35, 0.7)
    body = circle(60, 60, 56, FOAM, stroke=None, extra='opacity="0.35"')
    spokes = ""
    knobs = ""
    for i in range(8):
        a = math.radians(i * 45)
        x1, y1 = 60 + math.cos(a) * 14, 60 + math.sin(a) * 14
        x2, y2 = 60 + math.cos(a) * 44, 60 + math.sin(a) * 44
        x3, y3 = 60 + math.cos(a) * 52, 60 + math.sin(a) * 52
        spokes += path(f"M{x1:.1f},{y1:.1f} L{x2:.1f},{y2:.1f}", stroke=INK, width=10)
        spokes += path(f"M{x1:.1f},{y1:.1f} L{x2:.1f},{y2:.1f}", stroke=WOOD, width=5)
        knobs += circle(round(x3, 1), round(y3, 1), 6, WOOD, width=3)
    body += spokes
    body += circle(60, 60, 36, "none", stroke=INK, width=13) + circle(60, 60, 36, "none", stroke=WOOD, width=7)
    body += circle(60, 60, 36, "none", stroke="#E0A567", width=2)
    body += knobs
    body += circle(60, 60, 14, "url(#hub)", width=3) + circle(60, 60, 5, GOLD_DARK, width=2)
    return svg(120, 120, body, defs)


# ---------------------------------------------------------------------------------------------
# Scenes.

def sky_defs():
    return (linear("sky", [(0, "#5CC8F2"), (0.7, "#BDEBFF"), (1, "#E8F9FF")])
            + linear("seaFill", [(0, SEA), (1, DEEP)])
            + radial("sun", [(0, "#FFFBE0"), (0.6, "#FFF1A8"), (1, "#FFF1A8")]))


def preloader_background():
    defs = sky_defs()
    body = rect(LEFT, TOP, RIGHT - LEFT, 330 - TOP, "url(#sky)", stroke=None)
    body += circle(612, 86, 58, "#FFF6C4", stroke=None, extra='opacity="0.45"') + circle(612, 86, 40, "url(#sun)", stroke=None)
    body += cloud(120, 80, 1.3) + cloud(480, 52, 0.9) + cloud(690, 180, 0.8) + cloud(300, 190, 0.7)
    body += cloud(-150, 110, 1.0) + cloud(900, 70, 1.1) + cloud(-260, 230, 0.7) + cloud(960, 220, 0.8)
    body += path(f"M{LEFT},300 Q-230,272 -120,294 Q-40,266 0,300 Q90,262 180,292 Q260,270 330,298 V320 H{LEFT} Z",
                 fill="#6FB9C9", stroke=None)
    body += path(f"M820,302 Q900,270 980,294 Q1040,276 {RIGHT},296 V320 H820 Z", fill="#6FB9C9", stroke=None)
    body += sailboat(560, 300, 0.55, hull=DEEP) + sailboat(-170, 302, 0.45, hull=DEEP)
    body += rect(LEFT, 296, RIGHT - LEFT, BOTTOM - 296, "url(#seaFill)", stroke=None)
    body += gull(220, 120, 1.2) + gull(250, 140, 0.9) + gull(520, 150, 1.0) + gull(-90, 160, 1.0) + gull(880, 140, 1.1)
    return backdrop_svg(body, defs)


def waves_strip(width=970, height=240, period=120):
    """Foam lines that repeat every period units, so a strip moved by one period looks the same."""
    body = ""
    rows = [(10, 7, "#7FD0F5", 0.9), (70, 8, "#5BB8E8", 0.8), (140, 9, "#3FA3DB", 0.7), (210, 10, "#2B8ECA", 0.6)]
    for y, amp, color, op in rows:
        d, _ = sea_band(0, width, y, y + 26, period, amp, color)
        body += path(d, fill=color, stroke=None, extra=f'opacity="{op}"')
        body += path(wave_line(0, width, y, amp, period), stroke=FOAM, width=3, extra='opacity="0.9"')
    return svg(width, height, body)


def lobby_background():
    defs = sky_defs() + linear("hill", [(0, "#5FBF8F"), (1, "#3E9A73")]) + linear("rock", [(0, "#8A9BA8"), (1, "#5D6E7B")])
    body = rect(LEFT, TOP, RIGHT - LEFT, 340 - TOP, "url(#sky)", stroke=None)
    body += circle(96, 78, 36, "url(#sun)", stroke=None)
    body += cloud(250, 60, 1.0) + cloud(560, 90, 1.2) + cloud(420, 210, 0.7) + cloud(80, 200, 0.8)
    body += cloud(-170, 90, 1.1) + cloud(-250, 220, 0.7) + cloud(880, 60, 1.0) + cloud(980, 190, 0.8)
    # The far shore with the town.
    body += path(f"M{LEFT},312 Q-240,262 -150,296 Q-70,258 0,318 Q80,250 170,290 Q250,240 340,300 Q420,270 480,306 Q530,284 600,312 V330 H{LEFT} Z", fill="url(#hill)", width=2.5)
    for i, (x, h, c) in enumerate([(40, 26, "#FFF3D6"), (70, 34, "#FFD7C2"), (104, 22, "#D9F2FF"), (200, 30, "#FFF3D6"),
                                    (232, 24, "#FFE0A8"), (300, 28, "#D9F2FF")]):
        base = 300 - (i % 2) * 4
        body += rect(x, base - h, 26, h, c, width=2)
        body += path(f"M{x - 3},{base - h} L{x + 13},{base - h - 14} L{x + 29},{base - h} Z", fill=RED, width=2)
    body += path(f"M700,318 Q790,262 880,296 Q950,256 1010,300 Q1040,286 {RIGHT},304 V330 H700 Z", fill="url(#hill)", width=2.5)
    # The lighthouse on its rocks.
    body += path("M560,330 Q580,276 630,280 Q690,270 720,320 V340 H560 Z", fill="url(#rock)", width=3)
    body += path("M612,284 L620,150 H660 L668,284 Z", fill=FOAM, width=3)
    body += path("M616,240 H664 L666,262 H614 Z M618,196 H662 L663,216 H617 Z", fill=RED, width=2.5)
    body += rect(614, 136, 52, 16, INK, rx=3, stroke=None)
    body += rect(622, 112, 36, 26, "#FFF4B0", rx=4, width=3)
    body += path("M618,112 L640,94 L662,112 Z", fill=RED, width=3)
    body += path("M622,125 L520,104 L520,146 Z", fill="#FFF8C8", stroke=None, extra='opacity="0.45"')
    # The sea.
    body += rect(LEFT, 326, RIGHT - LEFT, BOTTOM - 326, "url(#seaFill)", stroke=None)
    for y, amp, op in [(340, 5, 0.6), (372, 6, 0.5), (410, 7, 0.45), (452, 8, 0.4), (498, 9, 0.35), (540, 10, 0.3)]:
        body += path(wave_line(LEFT - 40, RIGHT + 40, y, amp, 90), stroke=FOAM, width=3, extra=f'opacity="{op}"')
    body += sailboat(410, 360, 0.8, hull=GOLD_DARK)
    body += sailboat(540, 420, 1.15, hull=RED)
    body += sailboat(-140, 380, 0.9, hull=DEEP) + sailboat(880, 400, 1.0, hull=GOLD_DARK)
    # The pier in front.
    body += path(f"M{LEFT},440 H250 L262,456 H{LEFT} Z", fill=WOOD, width=3)
    for x in range(LEFT + 20, 250, 60):
        body += rect(x, 452, 16, BOTTOM - 447, WOOD_DARK, rx=3, width=3)
    for x in range(LEFT + 8, 250, 24):
        body += path(f"M{x},442 V454", stroke=WOOD_DARK, width=2)
    body += path("M236,430 Q250,420 262,430 V446 H236 Z", fill=WOOD_DARK, width=3)
    body += path("M248,426 Q280,470 330,456", stroke="#E8D8B0", width=3)
    body += gull(360, 150, 1.3) + gull(392, 172, 1.0) + gull(170, 130, 1.1) + gull(-200, 150, 1.0) + gull(940, 120, 1.2)
    return backdrop_svg(body, defs)


def menu_background():
    defs = linear("panel", [(0, "#1F7FB8"), (1, "#0D4C73")]) + linear("inner", [(0, "#3AA2DA"), (1, "#1A6FA2")])
    body = rect(3, 3, 214, 314, "url(#panel)", rx=18, width=4)
    body += rect(13, 13, 194, 294, "url(#inner)", rx=12, stroke=None, extra='opacity="0.55"')
    body += rect(9, 9, 202, 302, "none", rx=15, stroke=WOOD, width=5)
    body += rect(9, 9, 202, 302, "none", rx=15, stroke=SAND, width=2.5, extra='stroke-dasharray="7,5"')
    for y, amp, op in [(262, 5, 0.35), (282, 5, 0.3)]:
        body += path(wave_line(18, 202, y, amp, 46), stroke=FOAM, width=2.5, extra=f'opacity="{op}"')
    return svg(220, 320, body, defs)


# ---------------------------------------------------------------------------------------------
# The three crew members: a captain, a gunner and a navigator.

SKIN = {"light": ("#FFD9BE", "#F0B998"), "tan": ("#E8B48A", "#CF9468"), "dark": ("#9B6543", "#7E4F33")}


def face(skin, hair, lashes=True):
    tone, shade = SKIN[skin]
    body = ellipse(56, 86, 7, 9, tone, width=2.5) + ellipse(134, 86, 7, 9, tone, width=2.5)
    body += circle(95, 80, 40, tone, width=3)
    for x in (80, 110):
        body += ellipse(x, 84, 5.5, 7.5, "#2B2B44", stroke=None)
        body += circle(x - 1.8, 81, 2.2, FOAM, stroke=None) + circle(x + 1.8, 87, 1, FOAM, stroke=None)
    if lashes:
        body += path("M73,77 l-4,-3 M75,75 l-2,-4 M117,77 l4,-3 M115,75 l2,-4", stroke="#2B2B44", width=2)
    body += path("M73,70 Q80,66 87,70 M103,70 Q110,66 117,70", stroke=hair, width=2.5)
    body += ellipse(70, 96, 7, 4, "#FF8A8A", stroke=None, extra='opacity="0.45"')
    body += ellipse(120, 96, 7, 4, "#FF8A8A", stroke=None, extra='opacity="0.45"')
    body += path("M93,92 q2,2 4,0", stroke=shade, width=2)
    body += path("M85,100 Q95,110 105,100", fill="#C0392B", stroke="#7A1F1F", width=2.5)
    body += path("M88,102 Q95,106 102,102", stroke=FOAM, width=1.5)
    return body


def arm(x_shoulder, side, sleeve, skin):
    tone, _ = SKIN[skin]
    s = side  # -1 left, 1 right
    hx, hy = x_shoulder + s * 14, 200
    body = path(f"M{x_shoulder},{136} Q{x_shoulder + s * 16},{168} {hx},{hy}", stroke=INK, width=17)
    body += path(f"M{x_shoulder},{136} Q{x_shoulder + s * 16},{168} {hx},{hy}", stroke=tone, width=11)
    body += path(f"M{x_shoulder},{136} Q{x_shoulder + s * 10},{150} {x_shoulder + s * 12},{160}", stroke=INK, width=21)
    body += path(f"M{x_shoulder},{136} Q{x_shoulder + s * 10},{150} {x_shoulder + s * 12},{160}", stroke=sleeve, width=15)
    body += circle(hx, hy + 2, 8, tone, width=2.5)
    return body


def legs(kind, colour, boots):
    if kind == "skirt":
        body = path("M74,240 V276 M116,240 V276", stroke=INK, width=17)
        body += path("M74,240 V276 M116,240 V276", stroke=FOAM, width=11)
        body += path("M60,206 H130 L142,248 Q95,258 48,248 Z", fill=colour, width=3)
        body += path("M72,212 L66,250 M95,212 V254 M118,212 L124,250", stroke=INK, width=2, extra='opacity="0.5"')
    else:
        body = path("M66,206 H124 L122,280 H100 L95,226 L90,280 H68 Z", fill=colour, width=3)
        if kind == "rolled":
            body += path("M68,264 H90 M100,264 H122", stroke=INK, width=2.5)
            body += path("M68,270 H90 M100,270 H122", stroke=INK, width=1.5, extra='opacity="0.5"')
    body += path("M62,278 H92 Q96,292 88,296 H58 Q54,286 62,278 Z", fill=boots, width=3)
    body += path("M98,278 H128 Q136,286 132,296 H102 Q94,292 98,278 Z", fill=boots, width=3)
    return body


def belt():
    return rect(64, 200, 62, 10, WOOD_DARK, rx=3, width=2.5) + rect(89, 199, 12, 12, GOLD, rx=2, width=2.5)


def sailor_top(shirt, collar, scarf):
    body = path("M58,134 Q95,122 132,134 L128,206 H62 Z", fill=shirt, width=3)
    body += path("M60,132 L95,172 L130,132 L121,128 L95,158 L69,128 Z", fill=collar, width=3)
    body += path("M66,133 L95,165 L124,133", stroke=FOAM, width=2)
    body += path("M86,164 L104,164 L95,182 Z", fill=scarf, width=2.5)
    body += path("M92,178 L86,194 M98,178 L104,194", stroke=scarf, width=5)
    return body


def striped_top(base, stripe):
    body = path("M58,134 Q95,122 132,134 L128,206 H62 Z", fill=base, width=3)
    for y in range(146, 204, 12):
        body += path(f"M61,{y} H129", stroke=stripe, width=5)
    body += path("M58,134 Q95,122 132,134 L128,206 H62 Z", fill="none", width=3)
    body += path("M80,128 Q95,140 110,128", fill=FOAM, width=2.5)
    return body


def captain_coat():
    body = path("M56,134 Q95,122 134,134 L130,212 H60 Z", fill=DEEP, width=3)
    body += path("M82,128 L95,150 L108,128 Z", fill=FOAM, width=2.5)
    body += path("M95,150 V210", stroke=INK, width=2)
    for y in (160, 178, 196):
        body += circle(86, y, 3.5, GOLD, width=1.5) + circle(104, y, 3.5, GOLD, width=1.5)
    body += path("M54,134 Q62,126 74,128 L72,138 Q62,138 54,134 Z", fill=GOLD, width=2.5)
    body += path("M136,134 Q128,126 116,128 L118,138 Q128,138 136,134 Z", fill=GOLD, width=2.5)
    return body


def girl(kind):
    if kind == "captain":
        skin, hair, hair_dark = "light", "#7A4326", "#4E2714"
        back_hair = path("M58,72 Q52,130 66,150 L124,150 Q138,130 132,72 Z", fill=hair, width=3)
        top = captain_coat()
        lower = legs("trousers", "#F4F8FB", "#2A2A38")
        extra_behind = ""
        arms = arm(60, -1, DEEP, skin) + arm(130, 1, DEEP, skin)
        # A brass spyglass in the right hand.
        prop = group(rect(-5, -40, 10, 48, GOLD, rx=4, width=2.5) + rect(-7, -52, 14, 14, WOOD_DARK, rx=3, width=2.5)
                     + path("M-5,-26 H5 M-5,-12 H5", stroke=GOLD_DARK, width=2), "translate(146,202) rotate(32)")
        bangs = path("M56,74 Q64,36 96,38 Q128,38 134,72 Q118,58 100,62 Q86,52 70,66 Q62,70 56,74 Z", fill=hair, width=3)
        hat = (path("M52,52 Q54,24 95,22 Q136,24 138,52 Q95,44 52,52 Z", fill=FOAM, width=3)
               + path("M56,50 Q95,42 134,50 L134,60 Q95,52 56,60 Z", fill=INK, width=2.5)
               + path("M60,60 Q95,52 130,60 Q124,70 95,66 Q66,70 60,60 Z", fill="#1B1B28", width=2.5)
               + anchor(95, 38, 0.22, fill=GOLD))
    elif kind == "gunner":
        skin, hair, hair_dark = "tan", "#C4472C", "#8A2A17"
        back_hair = path("M56,74 Q50,112 64,122 L126,122 Q140,112 134,74 Z", fill=hair, width=3)
        top = striped_top(FOAM, SEA)
        lower = legs("rolled", "#8A5A3A", "#3B2A20")
        extra_behind = ""
        arms = arm(60, -1, FOAM, skin) + arm(130, 1, FOAM, skin)
        # A cannonball held at the hip.
        prop = circle(146, 206, 16, "#2E3440", width=3) + circle(140, 200, 5, "#9AA6B4", stroke=None, extra='opacity="0.8"')
        bangs = path("M56,78 Q58,40 95,40 Q132,40 134,78 Q122,62 108,66 Q96,56 84,66 Q70,60 56,78 Z", fill=hair, width=3)
        hat = (path("M54,60 Q56,30 95,30 Q134,30 136,60 Q95,50 54,60 Z", fill=RED, width=3)
               + circle(76, 44, 3, FOAM, stroke=None) + circle(96, 38, 3, FOAM, stroke=None)
               + circle(116, 46, 3, FOAM, stroke=None) + circle(104, 52, 2.5, FOAM, stroke=None)
               + circle(86, 52, 2.5, FOAM, stroke=None)
               + path("M134,56 L152,50 L146,66 Z M136,58 L150,74 L138,76 Z", fill=RED, width=2.5))
    else:
        skin, hair, hair_dark = "dark", "#1E1A22", "#000000"
        back_hair = path("M58,74 Q54,110 66,120 L124,120 Q136,110 132,74 Z", fill=hair, width=3)
        extra_behind = (path("M128,96 Q150,130 140,176", stroke=INK, width=15)
                        + path("M128,96 Q150,130 140,176", stroke=hair, width=10)
                        + circle(140, 180, 6, RED, width=2.5))
        top = sailor_top(FOAM, DEEP, RED)
        lower = legs("skirt", DEEP, "#7A4A26")
        arms = arm(60, -1, FOAM, skin) + arm(130, 1, FOAM, skin)
        # A brass compass in the left hand.
        prop = (circle(46, 206, 15, GOLD, width=3) + circle(46, 206, 10, "#FFFDF2", width=2)
                + path("M46,198 L49,206 L46,214 L43,206 Z", fill=RED, width=1.5) + circle(46, 189, 3.5, GOLD, width=2))
        bangs = path("M56,78 Q60,38 95,38 Q130,38 134,78 Q124,60 106,58 Q90,62 78,58 Q62,64 56,78 Z", fill=hair, width=3)
        hat = (path("M50,56 Q56,22 100,24 Q140,28 138,52 Q96,46 50,56 Z", fill=SEA, width=3)
               + path("M54,54 Q96,44 136,50", stroke=INK, width=3)
               + circle(100, 20, 6, FOAM, width=2.5)
               + circle(84, 40, 6, GOLD, width=2))
    # The captain grips her spyglass, so her hand goes over it; the others hold theirs in front.
    held = prop + arms if kind == "captain" else arms + prop
    body = extra_behind + back_hair + lower + top + (belt() if kind != "captain" else "") + held
    body += rect(86, 112, 18, 18, SKIN[skin][0], stroke=None)
    body += face(skin, hair_dark) + bangs + hat
    shadow = ellipse(95, 296, 56, 6, INK, stroke=None, extra='opacity="0.25"')
    return svg(190, 304, shadow + body)


# ---------------------------------------------------------------------------------------------
# Pictures of the static-content server.

def avatar(kind):
    if kind == 1:
        bg, hat = ("#4FC3F7", "#0B4F74"), "sailor"
        skin, hair = "light", "#7A4326"
    else:
        bg, hat = ("#5FD1B5", "#1B7F6A"), "bandana"
        skin, hair = "tan", "#1E1A22"
    tone = SKIN[skin][0]
    defs = radial("bg", [(0, bg[0]), (1, bg[1])], 0.5, 0.4, 0.7)
    defs += '<clipPath id="frame"><rect x="0" y="0" width="100" height="100" rx="18"/></clipPath>'
    body = rect(0, 0, 100, 100, "url(#bg)", rx=18, stroke=None)
    body += path(wave_line(-10, 110, 86, 4, 30) + " V100 H-10 Z", fill=SEA, stroke=None, extra='opacity="0.8"')
    body += path("M18,100 Q22,74 50,72 Q78,74 82,100 Z", fill=FOAM, width=3)
    body += path("M34,75 L50,92 L66,75", fill=DEEP, width=2.5)
    body += path("M27,58 Q22,36 32,30 H68 Q78,36 73,58 Z", fill=hair, width=2.5)
    body += circle(50, 48, 22, tone, width=3)
    body += ellipse(43, 50, 3, 4, "#2B2B44", stroke=None) + ellipse(57, 50, 3, 4, "#2B2B44", stroke=None)
    body += path("M44,59 Q50,64 56,59", stroke="#7A1F1F", width=2.2)
    if hat == "sailor":
        body += path("M27,40 Q30,18 50,18 Q70,18 73,40 Q50,34 27,40 Z", fill=FOAM, width=3)
        body += path("M28,38 Q50,32 72,38", stroke=DEEP, width=4)
    else:
        body += path("M28,46 Q26,22 50,22 Q74,22 72,46 Q50,36 28,46 Z", fill=RED, width=3)
        body += circle(42, 30, 2.2, FOAM, stroke=None) + circle(58, 31, 2.2, FOAM, stroke=None)
        body += path("M71,42 L82,36 L80,48 Z", fill=RED, width=2.5)
    body = f'<g clip-path="url(#frame)">{body}</g>'
    body += rect(2, 2, 96, 96, "none", rx=17, stroke=INK, width=3)
    return svg(100, 100, body, defs)


def post_frame(inner, defs=""):
    defs += radial("postBg", [(0, "#7FD6FA"), (1, SEA)], 0.5, 0.4, 0.75)
    defs += '<clipPath id="frame"><rect x="0" y="0" width="200" height="200" rx="26"/></clipPath>'
    body = rect(0, 0, 200, 200, "url(#postBg)", rx=26, stroke=None)
    for i in range(12):
        body += group(path("M0,0 L-9,-120 L9,-120 Z", fill=FOAM, stroke=None), f"translate(100,96) rotate({i * 30})", 0.12)
    body += path(wave_line(-20, 230, 166, 6, 50) + " V200 H-20 Z", fill=DEEP, stroke=None, extra='opacity="0.85"')
    body += path(wave_line(-20, 230, 166, 6, 50), stroke=FOAM, width=3, extra='opacity="0.8"')
    body = f'<g clip-path="url(#frame)">{body}{inner}</g>'
    body += rect(3, 3, 194, 194, "none", rx=24, stroke=INK, width=5)
    return svg(200, 200, body, defs)


def cup(x, y, s, label=None):
    defs_ref = "url(#cupGold)"
    body = (
        path("M-40,-52 Q-62,-52 -60,-30 Q-58,-10 -30,-8", stroke=INK, width=11)
        + path("M40,-52 Q62,-52 60,-30 Q58,-10 30,-8", stroke=INK, width=11)
        + path("M-40,-52 Q-62,-52 -60,-30 Q-58,-10 -30,-8", stroke=GOLD, width=5)
        + path("M40,-52 Q62,-52 60,-30 Q58,-10 30,-8", stroke=GOLD, width=5)
        + path("M-42,-60 H42 Q42,0 0,8 Q-42,0 -42,-60 Z", fill=defs_ref, width=4)
        + rect(-8, 6, 16, 20, GOLD_DARK, width=3)
        + rect(-30, 24, 60, 14, WOOD, rx=4, width=3)
        + path("M-30,-52 Q-32,-20 -12,-6", stroke=FOAM, width=4, extra='opacity="0.6"')
    )
    if label:
        text, w = lettering(label, 0, 0, 0.5, "postLetters", weight=12)
        body += group(text, f"translate({-w / 2 - 1},-48)")
    return group(body, f"translate({x},{y}) scale({s})")


def laurel(x, y, side):
    body = path(f"M0,0 Q{side * 38},-30 {side * 26},-86", stroke=GREEN_DARK, width=4)
    for i in range(5):
        t = i / 5
        lx, ly = side * (6 + 30 * t - 12 * t * t), -8 - 72 * t
        body += group(ellipse(0, 0, 12, 5, GREEN, width=2), f"translate({lx:.1f},{ly:.1f}) rotate({side * (-50 + 20 * t)})")
    return group(body, f"translate({x},{y})")


def post_win_game():
    defs = linear("cupGold", [(0, GOLD_LIGHT), (1, GOLD_DARK)]) + crown_defs()
    inner = sailboat(100, 150, 1.1, hull=RED)
    inner += group(path("M0,0 L26,8 L0,16 Z", fill=GOLD, width=2.5), "translate(100,52)")
    inner += sparkle(50, 50, 12) + sparkle(156, 60, 9) + sparkle(140, 28, 6)
    inner += anchor(100, 178, 0.35, fill=GOLD)
    return post_frame(inner, defs)


def post_tournament_win():
    defs = linear("cupGold", [(0, GOLD_LIGHT), (1, GOLD_DARK)]) + letter_gradient("postLetters", "#FFFFFF", "#FFFFFF", LIGHT)
    inner = laurel(64, 150, -1) + laurel(136, 150, 1)
    inner += cup(100, 122, 1.0, None)
    one, w = lettering("I", 0, 0, 0.55, "postLetters", weight=12)
    inner += group(one, f"translate({100 - w / 2:.1f},76)")
    inner += sparkle(40, 40, 10) + sparkle(164, 46, 12)
    return post_frame(inner, defs)


def post_tournament_end():
    defs = linear("ribbonRed", [(0, "#FF6B5E"), (1, RED_DARK)]) + radial("medal", [(0, GOLD_LIGHT), (1, GOLD_DARK)], 0.4, 0.35, 0.7)
    inner = ""
    for side in (-1, 1):
        flag = path("M0,0 V-110", stroke=WOOD_DARK, width=5)
        cells = ""
        for r in range(3):
            for c in range(4):
                fill = INK if (r + c) % 2 == 0 else FOAM
                cells += rect(c * 13, -110 + r * 13, 13, 13, fill, stroke=None)
        flag += group(cells + rect(0, -110, 52, 39, "none", width=3), "")
        inner += group(flag, f"translate({100 + side * 24},162) rotate({side * 16}) scale({side * 0.8},0.8)")
    inner += path("M86,112 L78,150 L100,140 L122,150 L114,112 Z", fill="url(#ribbonRed)", width=3)
    inner += circle(100, 112, 28, "url(#medal)", width=4) + circle(100, 112, 19, "none", stroke=GOLD_DARK, width=3)
    inner += path("M100,98 L104,108 H115 L106,115 L109,126 L100,119 L91,126 L94,115 L85,108 H96 Z", fill=FOAM, width=2)
    return post_frame(inner, defs)


def post_leader():
    defs = crown_defs() + letter_gradient("postLetters", "#FFFFFF", "#FFFFFF", LIGHT)
    inner = rect(30, 128, 46, 34, SKY, rx=4, width=3) + rect(124, 136, 46, 26, SKY, rx=4, width=3)
    inner += rect(74, 104, 52, 58, GOLD, rx=4, width=3)
    one, w = lettering("I", 0, 0, 0.42, "postLetters", weight=12)
    inner += group(one, f"translate({100 - w / 2:.1f},114)")
    inner += group(crown(84, 58), "translate(58,36)")
    inner += sparkle(40, 60, 10) + sparkle(162, 56, 12) + sparkle(150, 100, 6)
    return post_frame(inner, defs)


# ---------------------------------------------------------------------------------------------

def write(path_, text):
    os.makedirs(os.path.dirname(path_), exist_ok=True)
    with open(path_, "w", encoding="utf-8") as f:
        f.write(text)


def render_png(svg_text, out_path, width, height):
    os.makedirs(os.path.dirname(out_path), exist_ok=True)
    with tempfile.NamedTemporaryFile("w", suffix=".svg", delete=False) as f:
        f.write(svg_text)
        source = f.name
    try:
        subprocess.run(["rsvg-convert", "-w", str(width), "-h", str(height), "-o", out_path, source], check=True)
    finally:
        os.unlink(source)


def main():
    pictures = {
        "icon_error": icon_error(),
        "icon_vip": icon_vip(),
        "icon_money": icon_money(),
        "icon_currency": icon_currency(),
        "icon_chip": icon_chip(),
        "icon_vip_big": icon_vip_big(),
        "icon_quest_new": icon_quest_new(),
        "icon_quest_end": icon_quest_end(),
        "icon_check": icon_check(),
        "logo": logo(),
        "wheel": wheel(),
        "preloader_background": preloader_background(),
        "waves_strip": waves_strip(),
        # Thirteen periods: wider than the progress screen's backdrop with its bleed plus one period.
        "waves_strip_wide": waves_strip(width=1560),
        "lobby_background": lobby_background(),
        "menu_background": menu_background(),
        "crew_captain": girl("captain"),
        "crew_gunner": girl("gunner"),
        "crew_navigator": girl("navigator"),
    }
    for name, text in pictures.items():
        write(os.path.join(PICTURES, name + ".svg"), text)

    served = {
        "assets/pictures/guest_1.png": (avatar(1), 100),
        "assets/pictures/guest_2.png": (avatar(2), 100),
        "images/tw_wingame_200.png": (post_win_game(), 200),
        "images/tw_trn_win_200.png": (post_tournament_win(), 200),
        "images/tw_trn_end_200.png": (post_tournament_end(), 200),
        "images/tw_leader_200.png": (post_leader(), 200),
    }
    for name, (text, size) in served.items():
        render_png(text, os.path.join(CONTENT, name), size, size)


if __name__ == "__main__":
    main()
