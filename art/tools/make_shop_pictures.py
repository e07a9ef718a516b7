#!/usr/bin/env python3
"""Draws the gifts of the local server's shop (content/tidewarden/images/gifts/<name>.png at 100 px
and <name>_200.png, the wall-post picture) and the gift box of the shop (art/pictures/shop_gift.svg).

Run from anywhere: python3 art/tools/make_shop_pictures.py   (needs rsvg-convert, librsvg2-bin)
The outputs are committed; nothing runs at build time.
"""

import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_pictures as mp  # noqa: E402
from make_pictures import (INK, DEEP, SEA, SKY, LIGHT, FOAM, GOLD, GOLD_DARK, GOLD_LIGHT, RED, RED_DARK,  # noqa: E402
                           WOOD, WOOD_DARK, SAND, SAND_DARK)
from make_pictures import svg, linear, radial, path, circle, ellipse, rect, group, anchor, sparkle  # noqa: E402

GIFTS = os.path.join(mp.CONTENT, "images", "gifts")
SIZE = 100


def disc(body):
    defs = radial("giftSea", [(0, LIGHT), (0.7, SKY), (1, SEA)])
    return svg(SIZE, SIZE, circle(50, 50, 46, "url(#giftSea)", width=4) + body, defs)


def shell():
    ribs = "".join(path(f"M50,78 L{50 + dx},{30 + abs(dx) // 3}", stroke=SAND_DARK, width=3)
                   for dx in (-26, -13, 0, 13, 26))
    body = (path("M20,60 Q22,22 50,20 Q78,22 80,60 Q66,80 50,80 Q34,80 20,60 Z", fill=SAND, width=4) + ribs
            + path("M40,80 Q50,90 60,80 Z", fill=SAND_DARK, width=3) + sparkle(70, 30, 8))
    return disc(body)


def compass():
    body = (circle(50, 50, 30, GOLD_LIGHT, width=5) + circle(50, 50, 23, FOAM, width=2)
            + path("M50,30 L56,50 L50,70 L44,50 Z", fill=RED, width=2)
            + path("M50,50 L56,50 L50,70 L44,50 Z", fill=INK, width=2) + circle(50, 50, 3, GOLD, width=2))
    return disc(body)


def chest():
    body = (rect(22, 46, 56, 30, WOOD, rx=4, width=4) + path("M22,48 Q22,26 50,26 Q78,26 78,48 Z", fill=WOOD_DARK, width=4)
            + rect(22, 44, 56, 6, GOLD, width=3) + rect(45, 44, 10, 14, GOLD_LIGHT, rx=2, width=3)
            + circle(36, 40, 4, GOLD_LIGHT, width=2) + circle(62, 38, 4, GOLD_LIGHT, width=2)
            + sparkle(74, 22, 9))
    return disc(body)


def anchor_gift():
    return disc(anchor(50, 54, 1.0))


def gift_box():
    defs = linear("boxRed", [(0, "#FF6F61"), (1, RED_DARK)])
    body = (rect(8, 24, 48, 34, "url(#boxRed)", rx=4, width=3) + rect(4, 16, 56, 12, RED, rx=3, width=3)
            + rect(28, 16, 8, 42, GOLD, width=2)
            + path("M32,16 Q18,2 14,12 Q12,18 32,16 Z", fill=GOLD_LIGHT, width=3)
            + path("M32,16 Q46,2 50,12 Q52,18 32,16 Z", fill=GOLD_LIGHT, width=3))
    return svg(64, 64, body, defs)


def write_png(name, text):
    os.makedirs(GIFTS, exist_ok=True)
    source = os.path.join(GIFTS, name + ".svg")
    with open(source, "w") as out:
        out.write(text)
    for size, suffix in ((SIZE, ""), (200, "_200")):
        subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), "-o",
                        os.path.join(GIFTS, name + suffix + ".png"), source], check=True)
    os.remove(source)


def main():
    for name, draw in (("shell", shell), ("anchor", anchor_gift), ("compass", compass), ("chest", chest)):
        write_png(name, draw())
    with open(os.path.join(mp.PICTURES, "shop_gift.svg"), "w") as out:
        out.write(gift_box())


if __name__ == "__main__":
    main()
