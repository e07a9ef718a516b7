#!/usr/bin/env python3
"""Draws the pictures that the local server gives its quests and its achievement, as PNG files of
the static-content server (content/tidewarden/quests/): three quests (battles fought, battles won,
a battle won against the clock) and the first victory.

Run from anywhere: python3 art/tools/make_bonus_pictures.py
Needs rsvg-convert (librsvg2-bin); the outputs are committed, nothing runs at build time. It draws
with the shapes and palette of make_pictures.py.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_pictures as mp  # noqa: E402
from make_pictures import (INK, DEEP, SEA, LIGHT, FOAM, GOLD, GOLD_DARK, GOLD_LIGHT, RED, RED_DARK,  # noqa: E402
                           WOOD, WOOD_DARK, SAND, SAND_DARK)
from make_pictures import svg, linear, radial, path, circle, ellipse, rect, group, wave_line, sparkle  # noqa: E402

QUESTS = os.path.join(mp.CONTENT, "quests")
SIZE = 100


def frame(inner, defs="", top="#7FD6FA", bottom=SEA):
    defs += radial("questBg", [(0, top), (1, bottom)], 0.5, 0.35, 0.75)
    defs += '<clipPath id="frame"><rect x="0" y="0" width="100" height="100" rx="16"/></clipPath>'
    body = rect(0, 0, 100, 100, "url(#questBg)", rx=16, stroke=None)
    body += path(wave_line(-10, 110, 84, 3, 26) + " V100 H-10 Z", fill=DEEP, stroke=None, extra='opacity="0.8"')
    body = f'<g clip-path="url(#frame)">{body}{inner}</g>'
    body += rect(2, 2, 96, 96, "none", rx=15, stroke=INK, width=3)
    return svg(SIZE, SIZE, body, defs)


def cannon(x, y, s, angle):
    barrel = path("M-4,-6 H30 Q36,-6 36,0 Q36,6 30,6 H-4 Z", fill="#3B4A57", width=3)
    barrel += rect(30, -8, 6, 16, "#26323C", rx=2, width=2)
    wheel = circle(0, 10, 9, WOOD, width=3) + circle(0, 10, 3, WOOD_DARK, stroke=None)
    return group(group(barrel, f"rotate({angle})") + wheel, f"translate({x},{y}) scale({s})")


def quest_play():
    inner = cannon(34, 60, 1.0, -28) + group(cannon(0, 0, 1.0, -28), "translate(66,60) scale(-1,1)")
    inner += circle(50, 26, 9, "#2B2B44", width=3) + path("M55,19 Q60,12 66,14", stroke=GOLD, width=2.5)
    inner += sparkle(67, 13, 5, GOLD_LIGHT)
    return frame(inner)


def flag(x, y, s, color):
    body = path("M0,0 V-54", stroke=WOOD_DARK, width=5)
    body += path("M2,-54 Q16,-60 30,-52 Q44,-44 56,-50 V-24 Q44,-18 30,-26 Q16,-34 2,-28 Z", fill=color, width=3)
    body += circle(0, -56, 3.5, GOLD, width=2)
    return group(body, f"translate({x},{y}) scale({s})")


def quest_win():
    inner = flag(30, 80, 1.0, RED)
    inner += path("M44,42 L48,50 H57 L50,55 L53,64 L44,58 L35,64 L38,55 L31,50 H40 Z", fill=GOLD_LIGHT, width=2,
                  extra='transform="translate(10,-18)"')
    inner += sparkle(78, 22, 6) + sparkle(20, 24, 4)
    return frame(inner)


def quest_hour():
    defs = linear("glass", [(0, "#E9F8FF"), (1, LIGHT)], 0, 0, 1, 0)
    inner = circle(50, 48, 30, FOAM, width=4) + circle(50, 48, 24, "none", stroke=LIGHT, width=2)
    for i in range(12):
        inner += group(path("M0,-26 V-21", stroke=INK, width=2.5), f"translate(50,48) rotate({i * 30})")
    inner += path("M50,48 V31", stroke=INK, width=4) + path("M50,48 L62,55", stroke=RED, width=3.5)
    inner += circle(50, 48, 3.5, GOLD, width=2)
    inner += rect(44, 13, 12, 6, GOLD_DARK, rx=2, width=2.5)
    return frame(inner, defs, "#FFE89A", GOLD_DARK)


def achievement_first_win():
    defs = linear("ribbon", [(0, "#FF6B5E"), (1, RED_DARK)]) + radial("medal", [(0, GOLD_LIGHT), (1, GOLD_DARK)], 0.4, 0.35, 0.7)
    inner = path("M36,10 L44,46 L50,40 L56,46 L64,10 Z", fill="url(#ribbon)", width=3)
    inner += circle(50, 58, 24, "url(#medal)", width=4) + circle(50, 58, 16, "none", stroke=GOLD_DARK, width=2.5)
    inner += path("M50,46 L54,54 H63 L56,59 L59,68 L50,63 L41,68 L44,59 L37,54 H46 Z", fill=FOAM, width=2)
    inner += sparkle(22, 30, 6) + sparkle(80, 36, 7)
    return frame(inner, defs, "#B3E5FC", "#4FA9D8")


def main():
    pictures = {
        "quest_play.png": quest_play(),
        "quest_win.png": quest_win(),
        "quest_hour.png": quest_hour(),
        "achievement_first_win.png": achievement_first_win(),
    }
    for name, text in pictures.items():
        mp.render_png(text, os.path.join(QUESTS, name), SIZE, SIZE)


if __name__ == "__main__":
    main()
