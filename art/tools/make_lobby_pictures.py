#!/usr/bin/env python3
"""Draws the lobby's pictures as SVG files (art/pictures/lobby_*.svg and smile_*.svg): the table
rows (table, new-table crate, invitation), the social login icon, the ELO star, the "new" badge,
the question icon of the leave-table dialog, the default backdrop emblem and the sixteen chat
smileys. The stretchable plates of the menu are QML shapes (qml/art/MCLobbyMenu*.qml).

Run from anywhere: python3 art/tools/make_lobby_pictures.py
The outputs are committed; nothing runs at build time. It draws with the shapes and palette of
make_pictures.py and keeps to what Qt's SVG renderer draws.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_pictures as mp  # noqa: E402
from make_pictures import (INK, DEEP, SEA, SKY, LIGHT, FOAM, GOLD, GOLD_DARK, GOLD_LIGHT, RED, RED_DARK,  # noqa: E402
                           GREEN, GREEN_DARK, WOOD, WOOD_DARK, SAND, SAND_DARK)
from make_pictures import svg, linear, radial, path, circle, ellipse, rect, group  # noqa: E402

PICTURES = mp.PICTURES
PINK = "#FF8FA3"
FACE = "#FFD54F"
FACE_DARK = "#F0A020"


def table_top(cx, cy, rx, ry):
    """A round wooden table seen from above at a slant, with its cloth of the sea's colours."""
    body = path(f"M{cx - rx * 0.18},{cy + ry * 0.6} L{cx - rx * 0.3},{cy + ry * 2.1} M{cx + rx * 0.18},{cy + ry * 0.6} "
                f"L{cx + rx * 0.3},{cy + ry * 2.1}", stroke=WOOD_DARK, width=5)
    body += ellipse(cx, cy + 5, rx, ry, WOOD_DARK, width=3)
    body += ellipse(cx, cy, rx, ry, "url(#tableWood)", width=3)
    body += ellipse(cx, cy, rx * 0.72, ry * 0.66, "url(#tableCloth)", stroke=INK, width=2)
    body += path(f"M{cx - rx * 0.5},{cy - ry * 0.25} Q{cx},{cy - ry * 0.55} {cx + rx * 0.5},{cy - ry * 0.25}",
                 stroke=FOAM, width=2, extra='opacity="0.6"')
    return body


def table_defs():
    return (linear("tableWood", [(0, "#D99452"), (1, WOOD)])
            + radial("tableCloth", [(0, SKY), (1, SEA)], 0.45, 0.4, 0.65))


def item_table():
    body = table_top(40, 24, 34, 15)
    body += mp.anchor(40, 24, 0.22, fill=GOLD)
    return svg(80, 60, body, table_defs())


def item_table_cube():
    """A gold-banded crate with a plus: a table to be set up."""
    defs = linear("crateFront", [(0, "#E9A765"), (1, WOOD)]) + linear("crateTop", [(0, "#F4C48E"), (1, "#DB9A5A")])
    body = (path("M8,20 L28,10 L52,18 L32,28 Z", fill="url(#crateTop)", width=3)
            + path("M8,20 L32,28 V54 L8,46 Z", fill="url(#crateFront)", width=3)
            + path("M32,28 L52,18 V44 L32,54 Z", fill=WOOD_DARK, width=3)
            + path("M8,33 L32,41 L52,31", stroke=GOLD, width=3)
            + circle(46, 14, 11, GREEN, width=3)
            + path("M46,8 V20 M40,14 H52", stroke=FOAM, width=4))
    return svg(60, 60, body, defs)


def item_table_invite():
    """The table with a sealed letter on it: an invitation to a friend."""
    defs = table_defs() + linear("letter", [(0, "#FFFFFF"), (1, LIGHT)])
    body = table_top(40, 30, 34, 15)
    body += group(rect(-17, -12, 34, 24, "url(#letter)", rx=3, width=2.5)
                  + path("M-17,-11 L0,3 L17,-11", stroke=INK, width=2.5)
                  + circle(0, 3, 5, RED, width=2), "translate(40,18) rotate(-8)")
    body += mp.sparkle(66, 10, 6) + mp.sparkle(12, 12, 4)
    return svg(80, 60, body, defs)


def social_icon():
    """Two friends' heads and shoulders on a blue tile: logging in with the social network."""
    defs = linear("tile", [(0, "#5C8EE6"), (1, "#2F5BB7")])
    body = (rect(2, 2, 36, 36, "url(#tile)", rx=9, width=2.5)
            + circle(26, 16, 5.5, LIGHT, stroke=None) + path("M17,33 Q17,23 26,23 Q35,23 35,33 Z", fill=LIGHT, stroke=None)
            + circle(15, 15, 6.5, FOAM, stroke=INK, width=1.5)
            + path("M4,34 Q4,22 15,22 Q26,22 26,34 Z", fill=FOAM, stroke=INK, width=1.5))
    return svg(40, 40, body, defs)


def star_elo():
    defs = linear("star", [(0, GOLD_LIGHT), (1, GOLD_DARK)])
    import math
    points = []
    for i in range(10):
        r = 17 if i % 2 == 0 else 7.5
        a = -math.pi / 2 + i * math.pi / 5
        points.append(f"{20 + r * math.cos(a):.1f},{21 + r * math.sin(a):.1f}")
    body = path("M" + " L".join(points) + " Z", fill="url(#star)", width=2.5)
    body += path("M14,16 L19,13", stroke=FOAM, width=2, extra='opacity="0.8"')
    return svg(40, 40, body, defs)


def new_badge():
    """A red burst with the word NEW."""
    import math
    defs = radial("burst", [(0, "#FF6B5E"), (1, RED_DARK)], 0.45, 0.4, 0.6) + mp.letter_gradient("newFill", "#FFFFFF", "#FFFFFF", GOLD_LIGHT)
    points = []
    for i in range(24):
        r = 25 if i % 2 == 0 else 20
        a = i * math.pi / 12
        points.append(f"{30 + r * math.cos(a):.1f},{26 + r * 0.82 * math.sin(a):.1f}")
    body = path("M" + " L".join(points) + " Z", fill="url(#burst)", width=2.5)
    text, _ = mp.lettering("NEW", 12.5, 19.5, 0.12, "newFill", weight=12, gap=10)
    body += text
    return svg(60, 52, body, defs)


def icon_question():
    defs = radial("questionFace", [(0, SKY), (1, SEA)], 0.4, 0.35, 0.7)
    body = (circle(40, 40, 33, "url(#questionFace)", width=4)
            + circle(40, 40, 27, "none", stroke=LIGHT, width=2, extra='opacity="0.7"')
            + path("M29,30 Q29,18 40,18 Q52,18 52,29 Q52,36 44,40 Q40,42 40,49", stroke=INK, width=12)
            + path("M29,30 Q29,18 40,18 Q52,18 52,29 Q52,36 44,40 Q40,42 40,49", stroke=FOAM, width=6)
            + circle(40, 60, 6, INK, stroke=None) + circle(40, 60, 3.5, FOAM, stroke=None))
    return svg(80, 80, body, defs)


def compass_emblem():
    """The default backdrop's emblem: a compass rose in a gold ring."""
    defs = radial("rose", [(0, "#FFFFFF"), (1, LIGHT)], 0.5, 0.5, 0.6)
    body = circle(90, 70, 62, "url(#rose)", width=5) + circle(90, 70, 52, "none", stroke=GOLD, width=6)
    body += path("M90,14 L100,70 L90,126 L80,70 Z", fill=RED, width=3)
    body += path("M34,70 L90,60 L146,70 L90,80 Z", fill=SEA, width=3)
    body += path("M90,14 L100,70 L80,70 Z", fill=RED_DARK, stroke=None, extra='opacity="0.5"')
    body += circle(90, 70, 8, GOLD, width=3)
    return svg(180, 140, body, defs)


# ---------------------------------------------------------------------------------------------
# The chat smileys: one round face each, 40 x 40.

def face(fill=FACE, dark=FACE_DARK):
    return (circle(20, 20, 17, f"url(#{'faceRed' if fill == RED else 'face'})", width=2.5)
            + path("M10,12 Q14,7 20,6.5", stroke=FOAM, width=2, extra='opacity="0.6"'))


def eyes(y=16, r=2.6):
    return circle(14, y, r, INK, stroke=None) + circle(26, y, r, INK, stroke=None)


def mouth(d, fill="none", width=2.4):
    return path(d, fill=fill, stroke=INK, width=width)


def smile_defs():
    return (radial("face", [(0, "#FFF1A0"), (1, FACE_DARK)], 0.42, 0.35, 0.75)
            + radial("faceRed", [(0, "#FF8A7A"), (1, RED_DARK)], 0.42, 0.35, 0.75))


def smiles():
    smile = "M12,23 Q20,31 28,23"
    faces = {
        "angry": face(RED) + path("M10,11 L17,15 M30,11 L23,15", stroke=INK, width=2.6) + eyes(18, 2.4)
        + mouth("M13,29 Q20,23 27,29"),
        "beer": face() + eyes() + mouth(smile)
        + group(rect(0, 0, 12, 15, GOLD, rx=2, width=2) + rect(0, -3, 12, 5, FOAM, rx=2.5, width=1.5)
                + path("M12,4 h3 v6 h-3", stroke=INK, width=2), "translate(24,22)"),
        "coffee": face() + eyes() + mouth("M13,23 Q20,28 27,23")
        + group(path("M0,0 H13 V8 Q13,13 6.5,13 Q0,13 0,8 Z", fill=FOAM, width=2) + path("M13,3 h3 v4 h-3", stroke=INK, width=2)
                + path("M4,-3 q2,-3 0,-6 M9,-3 q2,-3 0,-6", stroke=INK, width=1.5, extra='opacity="0.6"'), "translate(23,24)"),
        "confused": face() + circle(14, 16, 2.6, INK, stroke=None) + circle(26, 15, 3.4, "none", stroke=INK, width=2)
        + mouth("M12,27 q3,-3 5,0 t5,0 t5,0"),
        "cool": face() + path("M8,14 H32 L30,20 Q26,23 22,20 L20,16 L18,20 Q14,23 10,20 Z", fill=INK, stroke=INK, width=1.5)
        + path("M11,16 l3,-1", stroke=FOAM, width=1.5) + mouth("M13,25 Q21,30 28,24"),
        "crying": face() + mouth("M13,28 Q20,23 27,28") + path("M11,17 Q14,15 17,17 M23,17 Q26,15 29,17", stroke=INK, width=2.2)
        + path("M12,19 q-2,5 0,7 q2,-2 0,-7 Z M28,19 q-2,5 0,7 q2,-2 0,-7 Z", fill=SKY, stroke=DEEP, width=1),
        "devil": face(RED) + path("M7,9 L9,1 L14,6 M33,9 L31,1 L26,6", fill=RED_DARK, stroke=INK, width=2)
        + path("M11,13 L17,16 M29,13 L23,16", stroke=INK, width=2.2) + eyes(18, 2.2) + mouth("M11,23 Q20,33 29,23 Q20,27 11,23 Z", fill=INK),
        "grin": face() + eyes(15) + mouth("M10,21 H30 Q29,32 20,32 Q11,32 10,21 Z", fill=FOAM)
        + path("M11,25 H29", stroke=INK, width=1.2),
        "inlove": face() + path("M10,13 q2,-3 4,0 q2,-3 4,0 q0,3 -4,6 q-4,-3 -4,-6 Z M22,13 q2,-3 4,0 q2,-3 4,0 q0,3 -4,6 q-4,-3 -4,-6 Z",
                                fill=RED, stroke=RED_DARK, width=1) + mouth(smile),
        "sad": face() + eyes(17) + mouth("M13,28 Q20,22 27,28"),
        "shame": face() + path("M11,16 Q14,14 17,16 M23,16 Q26,14 29,16", stroke=INK, width=2.2)
        + ellipse(11, 22, 4, 2.5, PINK, stroke=None) + ellipse(29, 22, 4, 2.5, PINK, stroke=None) + mouth("M16,27 Q20,25 24,27"),
        "smile": face() + eyes() + mouth(smile),
        "thinking": face() + circle(14, 17, 2.4, INK, stroke=None) + circle(26, 16, 2.4, INK, stroke=None)
        + path("M22,11 L30,9", stroke=INK, width=2) + mouth("M14,27 L26,24"),
        "tongue": face() + eyes() + mouth("M12,23 Q20,29 28,23") + path("M17,25 Q17,32 21,32 Q25,32 25,25", fill=PINK, stroke=INK, width=1.8),
        "uhmyeah": face() + eyes() + mouth("M13,26 H27"),
        "wink": face() + circle(14, 16, 2.6, INK, stroke=None) + path("M22,16 Q26,13 30,16", stroke=INK, width=2.4) + mouth(smile),
    }
    return {name: svg(40, 40, body, smile_defs()) for name, body in faces.items()}


def main():
    pictures = {
        "lobby_item_table": item_table(),
        "lobby_item_table_cube": item_table_cube(),
        "lobby_item_table_invite": item_table_invite(),
        "lobby_social_icon": social_icon(),
        "lobby_star_elo": star_elo(),
        "lobby_new_badge": new_badge(),
        "lobby_icon_question": icon_question(),
        "lobby_compass_emblem": compass_emblem(),
    }
    for name, text in smiles().items():
        pictures["smile_" + name] = text
    for name, text in pictures.items():
        mp.write(os.path.join(PICTURES, name + ".svg"), text)


if __name__ == "__main__":
    main()
