#!/usr/bin/env python3
"""Draws the game screen's pictures as SVG files (art/pictures/game_*.svg and icon_loose.svg): the
open sea under the boards, an islet, the far boats of the background animation, the frame of a
player's picture, the trough of the turn clock's bar and the white flag of the leave dialog. The
translucent plates, the turn borders and the bar's fill are QML shapes (qml/art/MCGameBgMask.qml,
MCTurnBorder.qml, progress_bar_time.qml).

Run from anywhere: python3 art/tools/make_game_pictures.py
The outputs are committed; nothing runs at build time. It draws with the shapes and palette of
make_pictures.py and keeps to what Qt's SVG renderer draws.
"""

import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_pictures as mp  # noqa: E402
from make_pictures import (INK, DEEP, SEA, SKY, LIGHT, FOAM, GOLD, GOLD_DARK, GOLD_LIGHT, RED,  # noqa: E402
                           WOOD, WOOD_DARK, SAND_DARK, GREEN, GREEN_DARK)
from make_pictures import svg, backdrop_svg, LEFT, TOP, RIGHT, BOTTOM, linear, path, circle, ellipse, rect, group, wave_line  # noqa: E402

PICTURES = mp.PICTURES
ROCK = "#6F8797"
ROCK_DARK = "#4A5F6E"


def sparkles(seed, top, bottom, count):
    """Small wave crests scattered over the sea, larger and brighter towards the player."""
    chance = random.Random(seed)
    body = ""
    for _ in range(count):
        x = chance.uniform(LEFT, RIGHT)
        y = chance.uniform(top, bottom)
        depth = (y - top) / (bottom - top)
        size = 5 + depth * 5 + chance.uniform(0, 2)
        opacity = round(0.25 + depth * 0.25 + chance.uniform(0, 0.1), 2)
        body += path(f"M{x - size:.1f},{y:.1f} Q{x:.1f},{y - size * 0.6:.1f} {x + size:.1f},{y:.1f}", stroke=FOAM,
                     width=1.6, extra=f'opacity="{opacity}"')
    return body


def soft_glow(id_, cx, cy, r):
    return (f'<radialGradient id="{id_}" cx="{cx}" cy="{cy}" r="{r}"><stop offset="0" stop-color="#FFFFFF" '
            f'stop-opacity="0.22"/><stop offset="1" stop-color="#FFFFFF" stop-opacity="0"/></radialGradient>')


def islet(cx, cy, s):
    """A sandy islet with rocks and a little palm, seen from above at a slant."""
    body = ellipse(0, 10, 70, 20, "#8FD6F2", stroke=None, extra='opacity="0.7"')
    body += ellipse(0, 4, 58, 16, "url(#sand)", width=2.5)
    body += ellipse(-30, 0, 16, 10, "url(#rock)", width=2) + ellipse(-18, 6, 10, 6, ROCK_DARK, width=2)
    body += ellipse(34, 2, 12, 8, "url(#rock)", width=2)
    body += path("M6,4 Q10,-20 2,-40", stroke=WOOD_DARK, width=5)
    for d in ("M2,-40 Q-18,-50 -30,-36", "M2,-40 Q20,-54 34,-38", "M2,-40 Q-6,-60 -20,-62",
              "M2,-40 Q14,-62 28,-60"):
        body += path(d, stroke=GREEN_DARK, width=7) + path(d, stroke=GREEN, width=4)
    body += circle(-2, -36, 3, WOOD_DARK, width=1.2) + circle(5, -35, 3, WOOD_DARK, width=1.2)
    return group(body, f"translate({cx},{cy}) scale({s})")


def game_background():
    """The open sea under both boards: lighter at the top, deeper towards the player, with small
    wave crests and a few foam streaks."""
    defs = linear("gameSea", [(0, "#49B6E8"), (0.5, "#2592CF"), (1, "#0F6A9E")]) + soft_glow("gameGlow", 0.5, 0.5, 0.5)
    body = rect(LEFT, TOP, RIGHT - LEFT, BOTTOM - TOP, "url(#gameSea)", stroke=None)
    body += ellipse(365, 170, 760, 260, "url(#gameGlow)", stroke=None)
    body += sparkles(7, TOP + 20, BOTTOM - 10, 300)
    for y, amp, op in [(420, 5, 0.35), (448, 6, 0.3), (478, 7, 0.28), (510, 8, 0.25), (542, 9, 0.22), (572, 9, 0.2)]:
        body += path(wave_line(LEFT - 40, RIGHT + 40, y, amp, 110), stroke=FOAM, width=2.5, extra=f'opacity="{op}"')
    return backdrop_svg(body, defs)


def game_islet():
    """The islet in the lower right corner, in front of the boats that sail far off."""
    defs = linear("sand", [(0, "#FFF0C4"), (1, SAND_DARK)]) + linear("rock", [(0, "#9CB2C0"), (1, ROCK)])
    return svg(140, 90, islet(70, 62, 0.9), defs)


def far_sailboat():
    """A sailing boat far off, small and a little pale, heading right."""
    return svg(60, 56, group(mp.sailboat(0, 0, 1, hull=RED), "translate(30,40) scale(0.46)"))


def far_steamer():
    """A small steamer far off with a plume of smoke, heading right."""
    body = (path("M4,30 H50 L44,40 H10 Z", fill=FOAM, width=2)
            + path("M10,35 H44", stroke=RED, width=2)
            + rect(18, 20, 20, 10, LIGHT, rx=2, width=2)
            + rect(30, 10, 6, 11, RED, rx=1, width=2)
            + ellipse(28, 6, 6, 4, "#E8F4FA", stroke=None, extra='opacity="0.9"')
            + ellipse(20, 3, 5, 3, "#E8F4FA", stroke=None, extra='opacity="0.7"'))
    return svg(56, 44, body)


def player_frame():
    """The plate round a player's picture: a navy board with a rope edge and four brass rivets."""
    defs = (linear("plate", [(0, "#1F7FB8"), (1, "#0D4C73")])
            + linear("rope", [(0, "#F4D9A0"), (1, "#C99A52")]))
    body = rect(1, 1, 66, 66, "url(#plate)", rx=12, width=2.5)
    body += rect(5, 5, 58, 58, "none", rx=9, stroke="url(#rope)", width=3.5)
    twists = ""
    for i in range(0, 58, 6):
        twists += path(f"M{6 + i},{3.5} l3,3 M{6 + i},{61} l3,3 M3.5,{6 + i} l3,3 M61,{6 + i} l3,3",
                       stroke=WOOD_DARK, width=1, extra='opacity="0.55"')
    body += twists
    for x, y in ((9, 9), (59, 9), (9, 59), (59, 59)):
        body += circle(x, y, 3, GOLD, width=1.2) + circle(x - 0.8, y - 0.8, 1, GOLD_LIGHT, stroke=None)
    return svg(68, 68, body, defs)


def timer_trough():
    """The trough of the turn clock's bar: a dark rounded channel in a gold rim, with a small
    hourglass at its left end; the fill lies in the channel from x 28 to 226."""
    defs = (linear("rim", [(0, GOLD_LIGHT), (1, GOLD_DARK)])
            + linear("channel", [(0, "#06263A"), (1, "#0D3F5E")]))
    body = rect(1, 1, 228, 20, "url(#rim)", rx=10, width=2)
    body += rect(26, 4, 200, 14, "url(#channel)", rx=7, stroke=INK, width=1.2)
    glass = (path("M-6,-8 H6 M-6,8 H6", stroke=WOOD_DARK, width=2.2)
             + path("M-5,-7 Q-5,-2 0,0 Q5,-2 5,-7 Z M-5,7 Q-5,2 0,0 Q5,2 5,7 Z", fill="#E8F7FC", width=1.2)
             + path("M-3,-5 Q0,-3 3,-5 Z M-4,6.5 Q0,3 4,6.5 Z", fill=SAND_DARK, stroke=None))
    body += circle(13, 11, 9.5, DEEP, width=1.5) + group(glass, "translate(13,11)")
    return svg(230, 22, body, defs)


def icon_loose():
    """The leave dialog's picture: a white flag of surrender on a pole over a wave."""
    defs = linear("flag", [(0, "#FFFFFF"), (1, "#DDEBF2")]) + linear("wave", [(0, SKY), (1, SEA)])
    body = path("M6,66 Q20,56 34,66 T62,66 T90,66 V80 H6 Z", fill="url(#wave)", width=2.5)
    body += path("M26,70 V10", stroke=INK, width=7) + path("M26,70 V10", stroke=WOOD, width=3.5)
    body += circle(26, 9, 4, GOLD, width=2)
    body += path("M29,14 Q44,8 56,15 T74,16 Q70,28 74,40 Q62,34 52,38 T29,40 Z", fill="url(#flag)", width=2.5)
    body += path("M33,22 Q46,17 58,22 M33,31 Q46,26 60,30", stroke=LIGHT, width=1.6)
    body += path("M14,72 Q20,68 26,72 M46,72 Q52,68 58,72", stroke=FOAM, width=2)
    return svg(80, 80, body, defs)


def main():
    pictures = {
        "game_background": game_background(),
        "game_islet": game_islet(),
        "game_far_sailboat": far_sailboat(),
        "game_far_steamer": far_steamer(),
        "game_player_frame": player_frame(),
        "game_timer_trough": timer_trough(),
        "icon_loose": icon_loose(),
    }
    for name, text in pictures.items():
        mp.write(os.path.join(PICTURES, name + ".svg"), text)


if __name__ == "__main__":
    main()
