#!/usr/bin/env python3
"""Draws the pictures of the game-over pop-up as SVG files (art/pictures/result_*.svg): the three
windows of a won, a lost and a drawn game (one frame, each with its own sky, crest and ribbon) and
the plate of the banner line (MCPopUpBgNoTitle).

Run from anywhere: python3 art/tools/make_result_pictures.py
The outputs are committed; nothing runs at build time. It draws with the shapes and palette of
make_pictures.py and keeps to what Qt's SVG renderer draws.
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_pictures as mp  # noqa: E402
from make_pictures import (INK, DEEP, SEA, SKY, LIGHT, FOAM, GOLD, GOLD_DARK, GOLD_LIGHT, RED, RED_DARK,  # noqa: E402
                           WOOD, SAND)
from make_pictures import svg, linear, radial, path, circle, ellipse, rect, group, wave_line, sparkle  # noqa: E402

PICTURES = mp.PICTURES
WIDTH = 560
HEIGHT = 430
FRAME_TOP = 30
CREST = (280, 44, 38)
RIBBON_TOP = 70
RIBBON_HEIGHT = 50

# Each outcome's colours: the sky of the board (top, bottom), the sea at its foot, the ribbon
# (top, bottom, its shaded tails) and the crest (light, dark).
LOOKS = {
    "win": {
        "sky": ("#7FD8FF", "#1E88C7"), "sea": ("#1670A8", "#0B4F74"),
        "ribbon": (GOLD_LIGHT, GOLD_DARK, "#B86A12"), "crest": (GOLD_LIGHT, GOLD_DARK),
    },
    "lost": {
        "sky": ("#5B3A4E", "#24233F"), "sea": ("#3A2436", "#1B1A2E"),
        "ribbon": ("#E5574B", "#8E1B1B", "#5E1010"), "crest": ("#F07A6E", RED_DARK),
    },
    "duce": {
        "sky": ("#A9C2D6", "#557A96"), "sea": ("#4D6A82", "#324B60"),
        "ribbon": ("#C9D7E3", "#6E8AA1", "#4C667C"), "crest": ("#E3ECF3", "#7F97AB"),
    },
}


def defs_of(look):
    sky_top, sky_bottom = look["sky"]
    sea_top, sea_bottom = look["sea"]
    ribbon_top, ribbon_bottom, _ = look["ribbon"]
    crest_light, crest_dark = look["crest"]
    return (linear("sky", [(0, sky_top), (1, sky_bottom)])
            + linear("sea", [(0, sea_top), (1, sea_bottom)])
            + linear("ribbon", [(0, ribbon_top), (1, ribbon_bottom)])
            + radial("crest", [(0, crest_light), (1, crest_dark)], 0.4, 0.35, 0.75)
            + radial("glow", [(0, "#FFF6C8"), (0.5, "#FFE89A"), (1, "#FFE89A")], 0.5, 0.5, 0.5)
            + linear("cloud", [(0, "#5A5670"), (1, "#2E2B42")]))


def frame(scenery):
    """The board every outcome shares: shadow, rim, the outcome's sky and sea, and the rope."""
    w, h, top = WIDTH, HEIGHT, FRAME_TOP
    body = rect(8, top + 10, w - 12, h - top - 12, "#062238", rx=30, stroke=None, extra='opacity="0.35"')
    body += rect(4, top, w - 12, h - top - 8, "url(#sky)", rx=28, width=5)
    body += scenery
    surface = wave_line(10, w - 18, h - 96, 7, (w - 28) / 8)
    sea = surface + f" V{h - 36} Q{w - 18},{h - 14} {w - 40},{h - 14} H32 Q10,{h - 14} 10,{h - 36} Z"
    body += path(sea, fill="url(#sea)", stroke=None, extra='opacity="0.9"')
    body += path(surface, stroke=FOAM, width=3, extra='opacity="0.45"')
    body += path(wave_line(30, w - 40, h - 62, 5, (w - 70) / 7), stroke=FOAM, width=2, extra='opacity="0.25"')
    body += rect(15, top + 11, w - 34, h - top - 30, "none", rx=20, stroke=WOOD, width=6)
    body += rect(15, top + 11, w - 34, h - top - 30, "none", rx=20, stroke=SAND, width=2.5, extra='stroke-dasharray="9,6"')
    body += rect(4, top, w - 12, h - top - 8, "none", rx=28, width=5)
    return body


def ribbon(look):
    """The title ribbon across the top, its tails folded behind it."""
    _, _, tail = look["ribbon"]
    y, hgt = RIBBON_TOP, RIBBON_HEIGHT
    body = ""
    for side in (-1, 1):
        x_in, x_out = (60, 8) if side < 0 else (WIDTH - 72, WIDTH - 20)
        notch = x_out + 16 if side < 0 else x_out - 16
        body += path(f"M{x_in},{y + 12} L{x_out},{y + 12} L{notch},{y + 12 + hgt / 2} L{x_out},{y + 12 + hgt} "
                     f"L{x_in},{y + 12 + hgt} Z", fill=tail, width=3.5)
    body += path(f"M44,{y} H{WIDTH - 56} Q{WIDTH - 62},{y + hgt / 2} {WIDTH - 56},{y + hgt} H44 Q50,{y + hgt / 2} 44,{y} Z",
                 fill="url(#ribbon)", width=4)
    body += path(f"M58,{y + 7} H{WIDTH - 70}", stroke=FOAM, width=3, extra='opacity="0.45"')
    body += path(f"M58,{y + hgt - 7} H{WIDTH - 70}", stroke=INK, width=2, extra='opacity="0.25"')
    return body


def crest_disc():
    cx, cy, r = CREST
    return circle(cx, cy, r + 5, INK, stroke=None) + circle(cx, cy, r, "url(#crest)", width=3) \
        + circle(cx, cy, r - 8, "none", stroke=FOAM, width=2, extra='opacity="0.5"')


def star(cx, cy, outer, inner, fill, width=2.5):
    points = []
    for i in range(10):
        radius = outer if i % 2 == 0 else inner
        angle = math.pi / 2 + i * math.pi / 5
        points.append(f"{cx + radius * math.cos(angle):.1f},{cy - radius * math.sin(angle):.1f}")
    return path("M" + " L".join(points) + " Z", fill=fill, width=width)


def sun_rays():
    """The sun behind the ribbon, its rays fanning down over the board and never past its rim."""
    cx, cy = CREST[0], RIBBON_TOP + RIBBON_HEIGHT / 2
    body = ellipse(cx, cy + 40, 150, 90, "url(#glow)", stroke=None, extra='opacity="0.35"')
    for i in range(-4, 5):
        body += group(path("M0,0 L-12,190 L12,190 Z", fill="#FFF3B0", stroke=None),
                      f"translate({cx},{cy}) rotate({i * 19})", 0.3)
    for angle in (-96, 96):
        body += group(path("M0,0 L-10,230 L10,230 Z", fill="#FFF3B0", stroke=None),
                      f"translate({cx},{cy}) rotate({angle})", 0.2)
    return body


def win_scenery():
    scenery = group(sun_rays(), "", None)
    scenery += sparkle(58, 150, 10) + sparkle(504, 156, 12) + sparkle(62, 258, 7) + sparkle(498, 262, 8)
    return scenery


def win_crest():
    cx, cy, _ = CREST
    return crest_disc() + star(cx, cy + 1, 26, 11, FOAM, width=3) + sparkle(cx + 26, cy - 26, 8, GOLD_LIGHT)


def storm_cloud(cx, cy, s):
    return group(
        ellipse(0, 0, 44, 18, "url(#cloud)", stroke=None) + ellipse(-28, 6, 26, 13, "url(#cloud)", stroke=None)
        + ellipse(30, 6, 28, 13, "url(#cloud)", stroke=None) + ellipse(6, -12, 26, 17, "url(#cloud)", stroke=None),
        f"translate({cx},{cy}) scale({s})", 0.9)


def rain(x0, x1, y0, y1, step):
    d = ""
    x = x0
    while x < x1:
        d += f" M{x},{y0} l-8,{y1 - y0}"
        x += step
    return path(d.strip(), stroke=LIGHT, width=2, extra='opacity="0.16"')


def lightning(x, y, s):
    return group(path("M0,0 L-14,30 H0 L-10,58 L20,20 H6 L16,0 Z", fill="#FFE36B", width=2.5), f"translate({x},{y}) scale({s})")


def lost_scenery():
    scenery = rain(44, 536, 150, 330, 26)
    scenery += storm_cloud(70, 146, 0.8) + storm_cloud(492, 142, 0.9) + storm_cloud(280, 150, 0.55)
    scenery += lightning(500, 158, 0.8) + lightning(64, 162, 0.65)
    return scenery


def lost_crest():
    """A listing hull with its mast snapped, going down into the crest's sea."""
    cx, cy, r = CREST
    ship = path("M-27,4 H27 L18,19 H-18 Z", fill=WOOD, width=3)
    ship += path("M-20,11 H20", stroke=SAND, width=2, extra='opacity="0.8"')
    ship += path("M-2,4 V-16", stroke=INK, width=7) + path("M-2,4 V-16", stroke=SAND, width=3)
    ship += path("M1,-19 L17,-31", stroke=INK, width=7) + path("M1,-19 L17,-31", stroke=SAND, width=3)
    ship += path("M-2,-14 L-17,-6 L-4,-2 Z", fill=FOAM, width=2.5)
    ship += path("M17,-31 l9,3 l-6,4 l5,3 l-10,1 Z", fill=RED, width=2)
    body = group(ship, f"translate({cx + 2},{cy + 4}) rotate(-20)")
    top = cy + 12
    half = math.sqrt((r - 3) ** 2 - (top - cy) ** 2)
    water = f"M{cx - half:.1f},{top}"
    step = 2 * half / 4
    for i in range(4):
        water += f" q{step / 2:.1f},{-5 if i % 2 == 0 else 5} {step:.1f},0"
    water += f" A{r - 3},{r - 3} 0 0 1 {cx - half:.1f},{top} Z"
    body += path(water, fill=SEA, width=2.5)
    body += path(f"M{cx - half + 6:.1f},{top + 8} q8,-4 16,0 t16,0 t16,0", stroke=FOAM, width=2, extra='opacity="0.7"')
    return crest_disc() + body


def mist(y, opacity):
    return path(wave_line(28, 528, y, 4, 500 / 6), stroke=FOAM, width=10, extra=f'opacity="{opacity}"')


def duce_scenery():
    return mist(150, 0.16) + mist(178, 0.1) + mist(262, 0.12) + mist(290, 0.08)


def crossed_anchors():
    cx, cy, _ = CREST
    return (group(mp.anchor(0, 0, 0.55, fill=FOAM), f"translate({cx},{cy + 2}) rotate(-32)")
            + group(mp.anchor(0, 0, 0.55, fill=FOAM), f"translate({cx},{cy + 2}) rotate(32)"))


def duce_crest():
    return crest_disc() + crossed_anchors()


def window(outcome):
    look = LOOKS[outcome]
    scenery = {"win": win_scenery, "lost": lost_scenery, "duce": duce_scenery}[outcome]()
    crest = {"win": win_crest, "lost": lost_crest, "duce": duce_crest}[outcome]()
    return svg(WIDTH, HEIGHT, frame(scenery) + ribbon(look) + crest, defs_of(look))


def banner_plate(w=480, h=46):
    """A deep-blue plate with a gold rim and a soft shine, for a one-line offer in yellow."""
    defs = linear("plate", [(0, "#1B5E8C"), (1, "#0A3050")])
    body = rect(3, 5, w - 4, h - 6, "#062238", rx=h / 2 - 2, stroke=None, extra='opacity="0.35"')
    body += rect(2, 2, w - 6, h - 7, "url(#plate)", rx=h / 2 - 4, width=3)
    body += rect(6, 6, w - 14, h - 15, "none", rx=h / 2 - 8, stroke=GOLD, width=2)
    body += rect(16, 8, w - 34, (h - 7) * 0.34, FOAM, rx=(h - 7) * 0.17, stroke=None, extra='opacity="0.14"')
    return svg(w, h, body, defs)


def main():
    pictures = {f"result_window_{outcome}": window(outcome) for outcome in LOOKS}
    pictures["result_banner_plate"] = banner_plate()
    for name, text in pictures.items():
        mp.write(os.path.join(PICTURES, name + ".svg"), text)


if __name__ == "__main__":
    main()
