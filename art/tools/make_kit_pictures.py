#!/usr/bin/env python3
"""Draws the UI kit's fixed-size pictures as SVG files (art/pictures/kit_*.svg): the round icon
buttons (close, help, plus, minus, the sound cycle, full screen), the scroll-bar arrows, the check
box and its tick, the VIP marker, the avatar backdrop and the stepper backdrop. The stretchable
faces of the label buttons, tabs and scroll bars are QML shapes (qml/art/parts/Kit*.qml).

Run from anywhere: python3 art/tools/make_kit_pictures.py
The outputs are committed; nothing runs at build time. Only what Qt's SVG renderer draws is used:
paths, basic shapes, gradients, groups with transforms and opacity.
"""

import os

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
PICTURES = os.path.join(ROOT, "art", "pictures")

# The client's palette.
INK = "#123A56"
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
GREEN_LIGHT = "#9BE68F"
ORANGE = "#FB8C00"
ORANGE_LIGHT = "#FFCC80"

# Button bodies: (top, bottom) of the gradient for the idle, highlighted and pressed looks.
BODIES = {
    "red": {"up": ("#FF7A6E", RED), "over": ("#FF9E94", "#F2544A"), "down": (RED, RED_DARK)},
    "sea": {"up": (SKY, SEA), "over": ("#8EDBFF", "#3AA3DE"), "down": (SEA, DEEP)},
    "green": {"up": ("#7BD86F", GREEN), "over": (GREEN_LIGHT, "#55C159"), "down": (GREEN, GREEN_DARK)},
    "orange": {"up": ("#FFB74D", ORANGE), "over": (ORANGE_LIGHT, "#FFA726"), "down": (ORANGE, "#C25E00")},
}


def svg(width, height, body, defs=""):
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
        f'width="{width}" height="{height}" viewBox="0 0 {width} {height}">\n'
        f"<defs>{defs}</defs>\n{body}\n</svg>\n"
    )


def linear(id_, top, bottom):
    return (
        f'<linearGradient id="{id_}" x1="0" y1="0" x2="0" y2="1">'
        f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/></linearGradient>'
    )


def stroke(d, color, width):
    return (
        f'<path d="{d}" fill="none" stroke="{color}" stroke-width="{width}" '
        f'stroke-linecap="round" stroke-linejoin="round"/>'
    )


def outlined(d, fill=FOAM, width=4.5, outline=3):
    """A glyph line drawn in `fill` with an ink edge, so it reads on any body colour."""
    return stroke(d, INK, width + outline) + stroke(d, fill, width)


def round_button(size, body, state, glyph):
    """A round button: ink ring, gradient body, a gloss on top and the glyph; pressed sits lower."""
    top, bottom = BODIES[body][state]
    c = size / 2
    r = c - 2
    sink = 1 if state == "down" else 0
    gloss_opacity = 0.25 if state == "down" else 0.45
    defs = linear("body", top, bottom)
    parts = [
        f'<circle cx="{c}" cy="{c + 1}" r="{r}" fill="{INK}" opacity="0.35"/>' if state != "down" else "",
        f'<circle cx="{c}" cy="{c + sink}" r="{r - 0.5}" fill="url(#body)" stroke="{INK}" stroke-width="2.5"/>',
        f'<ellipse cx="{c}" cy="{c - r * 0.42 + sink}" rx="{r * 0.62}" ry="{r * 0.34}" fill="{FOAM}" '
        f'opacity="{gloss_opacity}"/>',
        f'<g transform="translate({c},{c + sink})">{glyph(size)}</g>',
    ]
    return svg(size, size, "".join(parts), defs)


def glyph_close(size):
    a = size * 0.17
    return outlined(f"M{-a},{-a} L{a},{a} M{a},{-a} L{-a},{a}", width=size * 0.11)


def glyph_question(size):
    s = size / 32
    d = f"M{-5 * s},{-4.5 * s} C{-5 * s},{-11 * s} {6 * s},{-11 * s} {5.5 * s},{-4.5 * s} " \
        f"C{5 * s},{-0.5 * s} {0},{-1 * s} {0},{3.5 * s}"
    dot = f'<circle cx="0" cy="{8.5 * s}" r="{2.6 * s}" fill="{FOAM}" stroke="{INK}" stroke-width="1.6"/>'
    return outlined(d, width=3.6 * s, outline=2.6) + dot


def glyph_plus(size):
    a = size * 0.22
    return outlined(f"M{-a},0 L{a},0 M0,{-a} L0,{a}", width=size * 0.13)


def glyph_minus(size):
    a = size * 0.22
    return outlined(f"M{-a},0 L{a},0", width=size * 0.13)


def speaker(s, fill=FOAM):
    d = f"M{-9 * s},{-3.5 * s} L{-5 * s},{-3.5 * s} L{0},{-8 * s} L{0},{8 * s} L{-5 * s},{3.5 * s} L{-9 * s},{3.5 * s} Z"
    return f'<path d="{d}" fill="{fill}" stroke="{INK}" stroke-width="{1.8}" stroke-linejoin="round"/>'


def waves(s):
    return outlined(f"M{3.5 * s},{-4 * s} Q{7 * s},0 {3.5 * s},{4 * s}", width=2.2 * s, outline=2.2) + outlined(
        f"M{6.5 * s},{-7.5 * s} Q{12.5 * s},0 {6.5 * s},{7.5 * s}", width=2.2 * s, outline=2.2)


def glyph_music(size):
    s = size / 36
    heads = (
        f'<ellipse cx="{-6 * s}" cy="{7 * s}" rx="{4 * s}" ry="{3 * s}" fill="{FOAM}" stroke="{INK}" '
        f'stroke-width="1.8" transform="rotate(-20 {-6 * s} {7 * s})"/>'
        f'<ellipse cx="{7 * s}" cy="{4.5 * s}" rx="{4 * s}" ry="{3 * s}" fill="{FOAM}" stroke="{INK}" '
        f'stroke-width="1.8" transform="rotate(-20 {7 * s} {4.5 * s})"/>'
    )
    stems = outlined(f"M{-2.6 * s},{6 * s} L{-2.6 * s},{-8 * s} L{10.4 * s},{-10.5 * s} L{10.4 * s},{3.5 * s}",
                     width=2.4 * s, outline=2.2)
    return stems + heads


def glyph_sound(size):
    s = size / 36
    return f'<g transform="translate({-1.5 * s},0)">{speaker(s)}{waves(s)}</g>'


def glyph_muted(size):
    s = size / 36
    cross = outlined(f"M{4 * s},{-4.5 * s} L{11 * s},{4.5 * s} M{11 * s},{-4.5 * s} L{4 * s},{4.5 * s}",
                     fill="#FF5A4E", width=2.8 * s, outline=2.4)
    return f'<g transform="translate({-1.5 * s},0)">{speaker(s)}{cross}</g>'


def glyph_full_screen(size, inward):
    s = size / 36
    a, b = 11 * s, 4.5 * s
    corners = []
    for sx in (-1, 1):
        for sy in (-1, 1):
            if inward:
                d = f"M{sx * b},{sy * a} L{sx * b},{sy * b} L{sx * a},{sy * b}"
            else:
                d = f"M{sx * a},{sy * b} L{sx * a},{sy * a} L{sx * b},{sy * a}"
            corners.append(outlined(d, width=2.8 * s, outline=2.4))
    return "".join(corners)


def rounded_square_button(size, body, glyph):
    top, bottom = BODIES[body]["up"]
    defs = linear("body", top, bottom)
    parts = [
        f'<rect x="1.5" y="2.5" width="{size - 3}" height="{size - 3}" rx="{size * 0.22}" fill="{INK}" opacity="0.35"/>',
        f'<rect x="1.5" y="1.5" width="{size - 3}" height="{size - 3}" rx="{size * 0.22}" fill="url(#body)" '
        f'stroke="{INK}" stroke-width="2"/>',
        f'<rect x="4" y="3.5" width="{size - 8}" height="{size * 0.36}" rx="{size * 0.16}" fill="{FOAM}" opacity="0.4"/>',
        f'<g transform="translate({size / 2},{size / 2})">{glyph}</g>',
    ]
    return svg(size, size, "".join(parts), defs)


def arrow(size, up):
    h = size * 0.2
    w = size * 0.26
    d = f"M{-w},{h} L0,{-h} L{w},{h} Z" if up else f"M{-w},{-h} L0,{h} L{w},{-h} Z"
    return f'<path d="{d}" fill="{FOAM}" stroke="{INK}" stroke-width="1.4" stroke-linejoin="round"/>'


def check_box(size=26):
    defs = linear("box", FOAM, "#DDF2FB")
    body = (
        f'<rect x="2" y="3" width="{size - 4}" height="{size - 4}" rx="6" fill="{INK}" opacity="0.3"/>'
        f'<rect x="2" y="2" width="{size - 4}" height="{size - 4}" rx="6" fill="url(#box)" stroke="{INK}" '
        f'stroke-width="2.2"/>'
        f'<rect x="5" y="5" width="{size - 10}" height="{size - 10}" rx="3.5" fill="none" stroke="{LIGHT}" '
        f'stroke-width="1.5"/>'
    )
    return svg(size, size, body, defs)


def check_tick(size=26):
    d = "M6,13.5 L11,19 L21.5,5.5"
    return svg(size, size, stroke(d, INK, 7.5) + stroke(d, "#3FBF4A", 4.5) + stroke("M7.5,13.2 L11,17", "#A8F0A0", 1.4))


def vip_marker():
    w, h = 38, 20
    defs = linear("gold", GOLD_LIGHT, GOLD_DARK)
    letters = (
        "M7,6 L10.5,14 L14,6 "  # V
        "M18,6 L18,14 "  # I
        "M22.5,14 L22.5,6 L27,6 C30.5,6 30.5,11 27,11 L22.5,11"  # P
    )
    body = (
        f'<rect x="1" y="2" width="{w - 2}" height="{h - 3}" rx="5" fill="{INK}" opacity="0.3"/>'
        f'<rect x="1" y="1" width="{w - 2}" height="{h - 3}" rx="5" fill="url(#gold)" stroke="{INK}" stroke-width="1.8"/>'
        f'<g transform="translate(1.2,-0.5)">{stroke(letters, RED_DARK, 2.6)}</g>'
    )
    return svg(w, h, body, defs)


def avatar_backdrop(size=64):
    defs = linear("sea", SKY, SEA) + linear("frame", GOLD_LIGHT, GOLD_DARK)
    c = size / 2
    body = (
        f'<rect x="1" y="1" width="{size - 2}" height="{size - 2}" rx="10" fill="url(#frame)" stroke="{INK}" stroke-width="2"/>'
        f'<rect x="5" y="5" width="{size - 10}" height="{size - 10}" rx="7" fill="url(#sea)" stroke="{INK}" stroke-width="1.5"/>'
        f'<circle cx="{c}" cy="{c - 5}" r="{size * 0.15}" fill="{LIGHT}" stroke="{INK}" stroke-width="1.5"/>'
        f'<path d="M{c - size * 0.27},{size - 7} C{c - size * 0.27},{c + 5} {c + size * 0.27},{c + 5} '
        f'{c + size * 0.27},{size - 7} Z" fill="{LIGHT}" stroke="{INK}" stroke-width="1.5"/>'
    )
    return svg(size, size, body, defs)


def stepper_backdrop(w=150, h=40):
    defs = linear("pill", DEEP, SEA) + linear("window", FOAM, "#D8F1FC")
    body = (
        f'<rect x="1" y="2" width="{w - 2}" height="{h - 3}" rx="{(h - 3) / 2}" fill="{INK}" opacity="0.35"/>'
        f'<rect x="1" y="1" width="{w - 2}" height="{h - 3}" rx="{(h - 3) / 2}" fill="url(#pill)" stroke="{INK}" stroke-width="2"/>'
        f'<rect x="{h - 2}" y="6" width="{w - 2 * h + 4}" height="{h - 13}" rx="7" fill="url(#window)" '
        f'stroke="{INK}" stroke-width="1.6"/>'
    )
    return svg(w, h, body, defs)


def pictures():
    out = {}
    for state in ("up", "over", "down"):
        out[f"kit_close_{state}"] = round_button(36, "red", state, glyph_close)
        out[f"kit_question_{state}"] = round_button(32, "sea", state, glyph_question)
        out[f"kit_plus_{state}"] = round_button(32, "green", state, glyph_plus)
        out[f"kit_minus_{state}"] = round_button(32, "orange", state, glyph_minus)
    out["kit_music_up"] = round_button(36, "sea", "up", glyph_music)
    out["kit_sound_up"] = round_button(36, "sea", "up", glyph_sound)
    out["kit_sound_over"] = round_button(36, "sea", "over", glyph_sound)
    out["kit_sound_down"] = round_button(36, "sea", "down", glyph_sound)
    out["kit_sound_selected"] = round_button(36, "sea", "down", glyph_muted)
    out["kit_muted"] = round_button(36, "sea", "up", glyph_muted)
    out["kit_full_screen_up"] = rounded_square_button(36, "sea", glyph_full_screen(36, False))
    out["kit_full_screen_selected"] = rounded_square_button(36, "orange", glyph_full_screen(36, True))
    out["kit_scroll_up"] = rounded_square_button(16, "sea", arrow(16, True))
    out["kit_scroll_down"] = rounded_square_button(16, "sea", arrow(16, False))
    out["kit_check_box"] = check_box()
    out["kit_check_tick"] = check_tick()
    out["kit_vip"] = vip_marker()
    out["kit_avatar_backdrop"] = avatar_backdrop()
    out["kit_stepper_backdrop"] = stepper_backdrop()
    return out


def main():
    os.makedirs(PICTURES, exist_ok=True)
    for name, text in pictures().items():
        with open(os.path.join(PICTURES, name + ".svg"), "w", encoding="utf-8") as f:
            f.write(text)


if __name__ == "__main__":
    main()
