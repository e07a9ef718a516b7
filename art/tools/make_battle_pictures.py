#!/usr/bin/env python3
"""Draws the pictures of the naval battle as SVG files (art/pictures/battle_*.svg) and writes the
sixteen ship pictures of the art library (qml/art/MCShip*.qml), whose drawings line up with the
cells of the slanted board.

Run from anywhere: python3 art/tools/make_battle_pictures.py
The outputs are committed; nothing runs at build time. Only what Qt's SVG renderer draws is used:
paths, basic shapes, gradients, groups with transforms and opacity.

The board is drawn in an oblique view: every row lies SHIFT further right than the row above it,
and heights above the water rise straight up the screen. Ships are modelled in that view (hull,
decks, cabins, funnels, masts, turrets) and projected, so a ship reads the same lying along a row
or down a column.
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_pictures import linear, radial  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
PICTURES = os.path.join(ROOT, "art", "pictures")
QML_ART = os.path.join(ROOT, "qml", "art")

# The client's palette.
INK = "#123A56"
DEEP = "#0B4F74"
SKY = "#4FC3F7"
LIGHT = "#B3E5FC"
GOLD = "#FFC530"
GOLD_DARK = "#E08A1E"
GOLD_LIGHT = "#FFE89A"
RED = "#E53935"
RED_DARK = "#A61D1D"
WOOD = "#B0703A"
WOOD_DARK = "#74451F"
SAND = "#F8DFA0"
STEEL = "#8FA7B8"
STEEL_LIGHT = "#D7E4EC"
STEEL_DARK = "#4E6678"
SOOT = "#3A3633"
SOOT_LIGHT = "#6B625C"
EMBER = "#FF7A1A"

# The board's geometry, as the client computes it.
DX = 30.2
DY = 29.5
SHIFT = 5.3
SLANT = SHIFT / DY
BOARD_W = 10 * DX + 10 * SHIFT
BOARD_H = 10 * DY

# Where each ship picture stands in its component (pictureX, pictureY) and its design size.
SHIP_TABLE = {
    (1, False): (2, -3, 34.05, 24.75),
    (1, True): (12, -3, 18.3, 37.55),
    (2, False): (2, -13, 68.5, 37.9),
    (2, True): (10, 0, 23.35, 66.8),
    (3, False): (0, -25, 103.75, 54.7),
    (3, True): (8, -6, 37.7, 106.1),
    (4, False): (0, -32, 137.45, 65.7),
    (4, True): (15, 0, 46.6, 135.3),
}
# The sunk pictures whose offsets differ from their intact twins'.
SUNK_OFFSETS = {(2, True): (10, -5), (3, True): (8, -10), (4, True): (9, -5)}


def svg(width, height, body, defs="", view=None):
    box = view or (0, 0, width, height)
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
        f'width="{width:.2f}" height="{height:.2f}" viewBox="{box[0]:.2f} {box[1]:.2f} {box[2]:.2f} {box[3]:.2f}">\n'
        f"<defs>{defs}</defs>\n{body}\n</svg>\n"
    )


def poly(points, fill, stroke=INK, width=1.2, extra=""):
    d = "M" + " L".join(f"{x:.2f},{y:.2f}" for x, y in points) + " Z"
    stroke_part = f' stroke="{stroke}" stroke-width="{width}" stroke-linejoin="round"' if stroke else ""
    return f'<path d="{d}" fill="{fill}"{stroke_part} {extra}/>'


def line(a, b, stroke=INK, width=1.2, extra=""):
    return (f'<path d="M{a[0]:.2f},{a[1]:.2f} L{b[0]:.2f},{b[1]:.2f}" fill="none" stroke="{stroke}" '
            f'stroke-width="{width}" stroke-linecap="round" {extra}/>')


def ellipse(cx, cy, rx, ry, fill, stroke=INK, width=1.2, extra=""):
    stroke_part = f' stroke="{stroke}" stroke-width="{width}"' if stroke else ""
    return f'<ellipse cx="{cx:.2f}" cy="{cy:.2f}" rx="{rx:.2f}" ry="{ry:.2f}" fill="{fill}"{stroke_part} {extra}/>'


def circle(cx, cy, r, fill, stroke=INK, width=1.2, extra=""):
    stroke_part = f' stroke="{stroke}" stroke-width="{width}"' if stroke else ""
    return f'<circle cx="{cx:.2f}" cy="{cy:.2f}" r="{r:.2f}" fill="{fill}"{stroke_part} {extra}/>'


def convex_hull(points):
    pts = sorted(set((round(x, 3), round(y, 3)) for x, y in points))
    if len(pts) <= 2:
        return pts

    def cross(o, a, b):
        return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0])

    lower, upper = [], []
    for p in pts:
        while len(lower) >= 2 and cross(lower[-2], lower[-1], p) <= 0:
            lower.pop()
        lower.append(p)
    for p in reversed(pts):
        while len(upper) >= 2 and cross(upper[-2], upper[-1], p) <= 0:
            upper.pop()
        upper.append(p)
    return lower[:-1] + upper[:-1]


# ---------------------------------------------------------------------------------------------
# The board.

def cell_corner(column, row):
    return column * DX + row * SHIFT, row * DY


# The drawing reaches this far beyond the cells on every side, for the rim.
BOARD_RIM = 4
# How far a ship's drawing may rise above the top of its cells: the room the game screen leaves
# between the players' panels and the top row of the boards, less a margin.
MAX_RISE = 10


def board():
    defs = linear("boardSea", [(0, "#5FD0FA"), (0.55, SKY), (1, "#2A9AD8")])
    outline = [cell_corner(0, 0), cell_corner(10, 0), cell_corner(10, 10), cell_corner(0, 10)]
    body = [poly(outline, DEEP, stroke=INK, width=2 * BOARD_RIM, extra='stroke-opacity="0.9"'),
            poly(outline, "url(#boardSea)", stroke=None)]
    # Soft bands of lighter water along every other row.
    for row in range(0, 10, 2):
        band = [cell_corner(0, row), cell_corner(10, row), cell_corner(10, row + 1), cell_corner(0, row + 1)]
        body.append(poly(band, "#FFFFFF", stroke=None, extra='opacity="0.07"'))
    # A wave crest in most cells, in a fixed scatter.
    crests = []
    for row in range(10):
        for column in range(10):
            seed = (row * 37 + column * 11) % 17
            if seed % 3 == 0:
                continue
            fx = 0.2 + 0.45 * ((seed * 7) % 17) / 17
            fy = 0.3 + 0.4 * ((seed * 5) % 17) / 17
            x, y = cell_corner(column + fx, row + fy)
            crests.append(f"M{x - 4:.1f},{y:.1f} q2,-2.2 4,0 t4,0")
    body.append(f'<path d="{" ".join(crests)}" fill="none" stroke="#FFFFFF" stroke-width="1.1" '
                f'stroke-linecap="round" opacity="0.35"/>')
    grid = []
    for i in range(1, 10):
        a, b = cell_corner(i, 0), cell_corner(i, 10)
        grid.append(f"M{a[0]:.2f},{a[1]:.2f} L{b[0]:.2f},{b[1]:.2f}")
        a, b = cell_corner(0, i), cell_corner(10, i)
        grid.append(f"M{a[0]:.2f},{a[1]:.2f} L{b[0]:.2f},{b[1]:.2f}")
    body.append(f'<path d="{" ".join(grid)}" fill="none" stroke="{DEEP}" stroke-width="0.7" opacity="0.3" '
                f'transform="translate(0.7,0.7)"/>')
    body.append(f'<path d="{" ".join(grid)}" fill="none" stroke="#FFFFFF" stroke-width="1" opacity="0.6"/>')
    body.append(poly(outline, "none", stroke="#FFFFFF", width=1.2, extra='opacity="0.7"'))
    rim = BOARD_RIM
    return svg(BOARD_W + 2 * rim, BOARD_H + 2 * rim, "\n".join(body), defs,
               view=(-rim, -rim, BOARD_W + 2 * rim, BOARD_H + 2 * rim))


def cell_shape(fill, stroke, width, opacity, inset=1.5):
    a = cell_corner(0, 0)
    pts = [(a[0] + inset, a[1] + inset), (DX - inset, inset), (DX + SHIFT - inset, DY - inset), (SHIFT + inset, DY - inset)]
    return poly(pts, fill, stroke=stroke, width=width, extra=f'opacity="{opacity}"')


def target_cell():
    body = cell_shape(GOLD_LIGHT, GOLD, 2, 0.75) + cell_shape("none", "#FFFFFF", 1, 0.9, inset=3.5)
    return svg(DX + SHIFT, DY, body)


def cross():
    cx, cy = DX / 2 + SHIFT / 2, DY / 2
    arm = 9
    parts = [cell_shape("#FFFFFF", RED, 2, 0.35)]
    for dx, dy in ((arm, arm), (arm, -arm)):
        a, b = (cx - dx, cy - dy), (cx + dx, cy + dy)
        parts.append(line(a, b, INK, 6.5))
        parts.append(line(a, b, RED, 4))
        parts.append(line(a, b, "#FF8A80", 1.3, 'transform="translate(-0.6,-0.8)"'))
    return svg(DX + SHIFT, DY, "".join(parts))


def cursor():
    """A red ring round the cell under it and four ticks outside the ring: the middle stays clear,
    so the marker of a shot on that cell stays in view."""
    size = 56
    c = size / 2
    ring = 19
    body = [circle(c, c, ring, "none", stroke=INK, width=4.2), circle(c, c, ring, "none", stroke=RED, width=2.4),
            circle(c, c, ring, "none", stroke="#FFFFFF", width=0.7, extra='opacity="0.8"')]
    for dx, dy in ((0, -1), (0, 1), (-1, 0), (1, 0)):
        a = (c + dx * (ring + 2), c + dy * (ring + 2))
        b = (c + dx * (ring + 7), c + dy * (ring + 7))
        body.append(line(a, b, INK, 4.2))
        body.append(line(a, b, "#FFFFFF", 2))
    return svg(size, size, "".join(body))


# ---------------------------------------------------------------------------------------------
# Ships: modelled along their length u (stern 0 to bow L) and across v (beam, left -, right +),
# with heights z above the water, then projected onto the slanted board.

class View:
    def __init__(self, vertical, start, centre):
        self.vertical = vertical
        self.start = start  # where u = 0 lies along the ship's axis
        self.centre = centre  # the axis across
        self.top = 0  # the highest point drawn so far, above the top of the cells when negative

    def point(self, u, v, z):
        x, y = (self.centre + v, self.start + u) if self.vertical else (self.start + u, self.centre + v)
        self.top = min(self.top, y - z)
        return x + y * SLANT, y - z


def hull_plan(length, beam):
    """The outline of the hull at the water, stern to bow and back: a rounded stern, a pointed bow."""
    half = beam / 2
    pts = []
    steps = 6
    for i in range(steps + 1):  # the stern, a half ellipse
        a = math.pi / 2 + math.pi * i / steps
        pts.append((half * 0.55 + math.cos(a) * half * 0.55, math.sin(a) * half))
    bow_start = length * 0.62
    pts.append((bow_start, -half))
    for i in range(1, steps + 1):  # the bow, a curved point
        t = i / steps
        pts.append((bow_start + (length - bow_start) * t, -half * (1 - t ** 1.6)))
    for i in range(steps - 1, 0, -1):
        t = i / steps
        pts.append((bow_start + (length - bow_start) * t, half * (1 - t ** 1.6)))
    pts.append((bow_start, half))
    return pts


def shrink(plan, factor, length):
    """The plan scaled toward its middle line, for the deck inside the bulwark."""
    return [(length / 2 + (u - length / 2) * (1 - (1 - factor) * 0.35), v * factor) for u, v in plan]


def box(view, u0, u1, v0, v1, z0, z1, side, top, ink=INK):
    base = [view.point(u, v, z0) for u, v in ((u0, v0), (u1, v0), (u1, v1), (u0, v1))]
    roof = [view.point(u, v, z1) for u, v in ((u0, v0), (u1, v0), (u1, v1), (u0, v1))]
    return poly(convex_hull(base + roof), side, stroke=ink, width=1) + poly(roof, top, stroke=ink, width=0.9)


def cylinder(view, u, v, radius, z0, z1, side, top, band=None, ink=INK):
    ring = [(u + math.cos(a) * radius, v + math.sin(a) * radius) for a in
            (2 * math.pi * i / 14 for i in range(14))]
    base = [view.point(a, b, z0) for a, b in ring]
    roof = [view.point(a, b, z1) for a, b in ring]
    out = poly(convex_hull(base + roof), side, stroke=ink, width=1)
    if band:
        zb = z0 + (z1 - z0) * 0.62
        low = [view.point(a, b, zb) for a, b in ring]
        high = [view.point(a, b, zb + (z1 - z0) * 0.2) for a, b in ring]
        out += poly(convex_hull(low + high), band, stroke=None)
    out += poly(roof, top, stroke=ink, width=0.9)
    return out


def mast(view, u, height, z0, broken=False, ink=INK):
    foot = view.point(u, 0, z0)
    if broken:
        top = view.point(u + height * 0.5, 2, z0 + height * 0.45)
        return line(foot, top, ink, 2.4) + line(foot, top, WOOD_DARK, 1.1)
    top = view.point(u, 0, z0 + height)
    yard_a = view.point(u, -5, z0 + height * 0.72)
    yard_b = view.point(u, 5, z0 + height * 0.72)
    flag = [top, view.point(u - 5, 0, z0 + height - 1), view.point(u - 0.5, 0, z0 + height - 3)]
    return (line(foot, top, ink, 2.4) + line(foot, top, STEEL_LIGHT, 1) + line(yard_a, yard_b, ink, 1.6)
            + poly(flag, RED, stroke=ink, width=0.7))


def turret(view, u, height_base, facing, colours, ink=INK):
    side, top = colours
    out = cylinder(view, u, 0, 3.6, height_base, height_base + 2.6, side, top, ink=ink)
    muzzle = view.point(u + 7.5 * facing, 0, height_base + 1.8)
    root = view.point(u + 2.5 * facing, 0, height_base + 1.8)
    return out + line(root, muzzle, ink, 2.2) + line(root, muzzle, side, 1)


def ship_parts(size, length):
    """What stands on the deck: (kind, u, parameters), for a ship of `size` decks. Nothing rises more
    than MAX_RISE above the top of the ship's cells: a ship in the top row stays below the players'
    panels of the game screen."""
    L = length
    if size == 1:
        return [("cabin", L * 0.22, L * 0.62, 3.2, 3.6), ("mast", L * 0.5, 11)]
    if size == 2:
        return [("cabin", L * 0.22, L * 0.55, 4.2, 5.0), ("bridge", L * 0.38, L * 0.52, 3, 3.2),
                ("funnel", L * 0.3, 2.8, 7), ("mast", L * 0.62, 15)]
    if size == 3:
        return [("turret", L * 0.14, -1), ("cabin", L * 0.3, L * 0.66, 5, 5.5), ("bridge", L * 0.5, L * 0.64, 3.8, 4),
                ("funnel", L * 0.38, 3.2, 9), ("mast", L * 0.56, 17), ("turret", L * 0.78, 1)]
    return [("turret", L * 0.1, -1), ("turret", L * 0.22, -1), ("cabin", L * 0.32, L * 0.68, 5.6, 6),
            ("bridge", L * 0.52, L * 0.66, 4.2, 4.5), ("funnel", L * 0.37, 3.4, 10), ("funnel", L * 0.46, 3.4, 10),
            ("mast", L * 0.6, 18), ("turret", L * 0.8, 1)]


def draw_ship(size, vertical, sunk):
    """The SVG body of a ship whose first cell's top-left corner is the origin."""
    cell_long = DY if vertical else DX
    length = size * cell_long - (5 if size > 1 else 7)
    beam = (12 if vertical else 11) if size == 1 else (17 if vertical else 15)
    margin = (size * cell_long - length) / 2
    view = View(vertical, margin, DX / 2 if vertical else DY / 2)
    freeboard = 2.2 if sunk else 4.2
    plan = hull_plan(length, beam)
    if vertical:
        plan = [(u, -v) for u, v in plan]
    colours = {
        "bottom": SOOT if sunk else RED_DARK,
        "side": SOOT_LIGHT if sunk else STEEL_DARK,
        "sideLight": "#857A72" if sunk else STEEL,
        "deck": "#5A4A3E" if sunk else SAND,
        "deckLine": "#3E332B" if sunk else WOOD,
        "cabin": ("#55504C", "#77706A") if sunk else (STEEL, STEEL_LIGHT),
        "bridge": ("#4A4643", "#6B6560") if sunk else ("#FFFFFF", STEEL_LIGHT),
        "funnel": ("#403B38", "#2A2624") if sunk else (GOLD, SOOT),
        "turret": ("#4E4946", "#6A635E") if sunk else (STEEL_DARK, STEEL),
    }
    parts = []
    # The wake and the shadow on the water.
    water = [view.point(u, v * 1.25, 0) for u, v in plan]
    parts.append(poly(water, DEEP if not sunk else "#0A3B58", stroke=None, extra='opacity="0.35" transform="translate(1.5,2.5)"'))
    # The hull: bottom paint at the water, the side above it, the deck on top.
    parts.append(poly([view.point(u, v, 0) for u, v in plan], colours["bottom"], width=1.3))
    parts.append(poly([view.point(u, v, freeboard * 0.45) for u, v in plan], colours["side"], stroke=None))
    parts.append(poly([view.point(u, v, freeboard * 0.45) for u, v in plan], "none", stroke=colours["sideLight"],
                      width=0.8))
    deck = [view.point(u, v, freeboard) for u, v in plan]
    parts.append(poly(deck, colours["deck"], width=1.2))
    inner = shrink(plan, 0.72, length)
    parts.append(poly([view.point(u, v, freeboard) for u, v in inner], "none", stroke=colours["deckLine"], width=0.7,
                      extra='opacity="0.8"'))
    for k in range(1, 4):
        a = view.point(length * 0.08, -beam / 2 * 0.55 + beam * 0.55 * k / 4, freeboard)
        b = view.point(length * 0.6, -beam / 2 * 0.55 + beam * 0.55 * k / 4, freeboard)
        parts.append(line(a, b, colours["deckLine"], 0.5, 'opacity="0.6"'))
    if sunk:
        # A crack across the middle.
        a = view.point(length * 0.48, -beam / 2, freeboard)
        m = view.point(length * 0.53, 0, freeboard)
        b = view.point(length * 0.46, beam / 2, freeboard)
        parts.append(f'<path d="M{a[0]:.2f},{a[1]:.2f} L{m[0]:.2f},{m[1]:.2f} L{b[0]:.2f},{b[1]:.2f}" '
                     f'fill="none" stroke="{INK}" stroke-width="1.6" stroke-linejoin="round"/>')
    # What stands on the deck, drawn from the far end to the near one.
    items = ship_parts(size, length)
    for item in sorted(items, key=lambda item: item[1]):
        kind = item[0]
        if kind == "cabin":
            _, u0, u1, half, height = item
            if sunk:
                height *= 0.5
            parts.append(box(view, u0, u1, -half, half, freeboard, freeboard + height, *colours["cabin"]))
            if not sunk:
                for w in range(int((u1 - u0) // 4)):
                    uu = u0 + 2 + w * 4
                    p = view.point(uu, half if not vertical else -half, freeboard + height * 0.55)
                    parts.append(circle(p[0], p[1], 0.8, DEEP, stroke=None))
        elif kind == "bridge":
            _, u0, u1, half, height = item
            cabin_h = next(i[4] for i in items if i[0] == "cabin") * (0.5 if sunk else 1)
            if sunk:
                height *= 0.4
            parts.append(box(view, u0, u1, -half, half, freeboard + cabin_h, freeboard + cabin_h + height,
                             *colours["bridge"]))
            if not sunk:
                a = view.point(u1, -half * 0.7, freeboard + cabin_h + height * 0.6)
                b = view.point(u1, half * 0.7, freeboard + cabin_h + height * 0.6)
                parts.append(line(a, b, DEEP, 1.2))
        elif kind == "funnel":
            _, u, radius, height = item
            cabin_h = next(i[4] for i in items if i[0] == "cabin") * (0.5 if sunk else 1)
            if sunk:
                height *= 0.45
            parts.append(cylinder(view, u, 0, radius, freeboard + cabin_h, freeboard + cabin_h + height,
                                  colours["funnel"][0], colours["funnel"][1], band=None if sunk else RED))
        elif kind == "mast":
            _, u, height = item
            parts.append(mast(view, u, height * (0.9 if vertical else 1), freeboard, broken=sunk))
        elif kind == "turret":
            _, u, facing = item
            parts.append(turret(view, u, freeboard, facing, colours["turret"]))
    if sunk:
        # Charring and the sea washing over the wreck.
        for k in range(size + 1):
            p = view.point(length * (0.2 + 0.6 * k / max(size, 1)), (k % 2 - 0.5) * beam * 0.4, freeboard)
            parts.append(ellipse(p[0], p[1], 3.2, 1.8, "#1E1A18", stroke=None, extra='opacity="0.55"'))
        for k in range(size + 1):
            p = view.point(length * (0.1 + 0.8 * k / max(size, 1)), beam * 0.62 * (1 if k % 2 else -1), 0)
            parts.append(f'<path d="M{p[0] - 4:.1f},{p[1]:.1f} q2,-2 4,0 t4,0" fill="none" stroke="#FFFFFF" '
                         f'stroke-width="1.3" stroke-linecap="round" opacity="0.85"/>')
    else:
        # Foam at the bow.
        bow = view.point(length, 0, 0)
        side_a = view.point(length - 5, -beam * 0.55, 0)
        side_b = view.point(length - 5, beam * 0.55, 0)
        parts.append(f'<path d="M{side_a[0]:.1f},{side_a[1]:.1f} Q{bow[0]:.1f},{bow[1]:.1f} {side_b[0]:.1f},{side_b[1]:.1f}" '
                     f'fill="none" stroke="#FFFFFF" stroke-width="1.4" stroke-linecap="round" opacity="0.9"/>')
    if -view.top > MAX_RISE:
        sys.exit(f"a ship of {size} decks rises {-view.top:.1f} above its cells, more than {MAX_RISE}")
    return "\n".join(parts)


def ship_svg(size, vertical, sunk):
    body = draw_ship(size, vertical, sunk)
    # The cells, with room above for the masts and below for the shadow.
    cells_w = DX + size * SHIFT if vertical else size * DX + SHIFT
    cells_h = size * DY if vertical else DY
    x0, y0 = -4, -30
    w, h = cells_w + 10, cells_h + 36
    return svg(w, h, body, view=(x0, y0, w, h)), (x0, y0, w, h)


def ship_name(size, vertical, sunk):
    return f"battle_ship{size}{'v' if vertical else ''}{'d' if sunk else ''}"


SHIP_QML = """import QtQuick
import Tidewarden

// {description}
MovieClip {{
    id: root
    implicitWidth: {width}
    implicitHeight: {height}
    totalFrames: {frames}
    looping: false

    ShipPicture {{
        clip: root
        picture: "{picture}"
        sunk: {sunk}
        drawingX: {drawing_x:.2f}
        drawingY: {drawing_y:.2f}
        drawingWidth: {drawing_w:.2f}
        drawingHeight: {drawing_h:.2f}
        cellX: {cell_x}
        cellY: {cell_y}
        decks: {size}
        vertical: {vertical}
    }}
}}
"""


def ship_qml(size, vertical, sunk, bounds):
    px, py, width, height = SHIP_TABLE[(size, vertical)]
    if sunk:
        px, py = SUNK_OFFSETS.get((size, vertical), (px, py))
    x0, y0, w, h = bounds
    decks = {1: "one deck", 2: "two decks", 3: "three decks", 4: "four decks"}[size]
    lie = "down a column" if vertical else "along a row"
    state = "sunk: a charred wreck awash, smoke rising from it" if sunk else "afloat, settling onto the water"
    return SHIP_QML.format(
        description=f"A ship of {decks} lying {lie}, {state}; its drawing lines up with the cells.",
        width=width, height=height, frames=16 if sunk else 10, picture=ship_name(size, vertical, sunk),
        sunk="true" if sunk else "false", drawing_x=x0 - px, drawing_y=y0 - py, drawing_w=w, drawing_h=h,
        cell_x=-px, cell_y=-py,
        size=size, vertical="true" if vertical else "false")


# ---------------------------------------------------------------------------------------------
# Shot markers and the cannon.

def splash_column():
    defs = linear("splashBody", [(0, "#FFFFFF"), (0.6, LIGHT), (1, SKY)])
    body = (f'<path d="M12,2 C16,10 21,22 21,34 C21,40 17,44 12,44 C7,44 3,40 3,34 C3,22 8,10 12,2 Z" '
            f'fill="url(#splashBody)" stroke="{INK}" stroke-width="1.3" stroke-linejoin="round"/>'
            + ellipse(9, 22, 2.2, 6, "#FFFFFF", stroke=None, extra='opacity="0.8"'))
    return svg(24, 46, body, defs)


def droplet():
    body = (f'<path d="M5,0 C7,3 9,6 9,8.5 C9,10.5 7.2,12 5,12 C2.8,12 1,10.5 1,8.5 C1,6 3,3 5,0 Z" '
            f'fill="{LIGHT}" stroke="{INK}" stroke-width="0.9"/>')
    return svg(10, 12, body)


def ripple():
    body = ellipse(20, 8, 18, 6.5, "none", stroke="#FFFFFF", width=2.2) + ellipse(20, 8, 18, 6.5, "none", stroke=DEEP,
                                                                                 width=0.6, extra='opacity="0.4" transform="translate(0,1)"')
    return svg(40, 16, body)


def miss_mark():
    body = (ellipse(13, 9, 11.5, 5.5, "#FFFFFF", stroke=None, extra='opacity="0.35"')
            + ellipse(13, 9, 11.5, 5.5, "none", stroke="#FFFFFF", width=1.6)
            + ellipse(13, 9, 6.2, 3, "none", stroke="#FFFFFF", width=1.4, extra='opacity="0.9"')
            + circle(13, 9, 2.6, DEEP, stroke=INK, width=0.9))
    return svg(26, 18, body)


def burst():
    pts = []
    for i in range(16):
        a = math.pi * 2 * i / 16
        r = 19 if i % 2 == 0 else 9
        pts.append((20 + math.cos(a) * r, 20 + math.sin(a) * r))
    defs = radial("burstFill", [(0, "#FFFFFF"), (0.35, GOLD_LIGHT), (0.7, GOLD), (1, EMBER)])
    body = poly(pts, "url(#burstFill)", stroke=RED_DARK, width=1.4)
    return svg(40, 40, body, defs)


def flame():
    defs = (linear("flameOuter", [(0, GOLD), (0.5, EMBER), (1, RED)])
            + linear("flameInner", [(0, "#FFFFFF"), (0.6, GOLD_LIGHT), (1, GOLD)]))
    body = (f'<path d="M14,1 C18,8 26,13 25,24 C24,32 19,36 14,36 C8,36 3,32 3,25 C3,18 8,16 9,9 '
            f'C11,13 12,15 13,16 C14,11 13,6 14,1 Z" fill="url(#flameOuter)" stroke="{RED_DARK}" stroke-width="1.3" '
            f'stroke-linejoin="round"/>'
            f'<path d="M14,14 C17,19 20,22 19.5,27 C19,31 17,33 14,33 C11,33 8.5,31 8.5,27.5 C8.5,24 11,22 12,18 '
            f'C13,20 13.5,21 14,22 C14.5,19 14,17 14,14 Z" fill="url(#flameInner)" stroke="none"/>')
    return svg(28, 37, body, defs)


def smoke():
    defs = radial("smokeFill", [(0, "#9A9490"), (0.7, "#6F6A66"), (1, "#5A5552")])
    body = (circle(14, 16, 9, "url(#smokeFill)", stroke=None) + circle(24, 13, 8, "url(#smokeFill)", stroke=None)
            + circle(19, 7, 7, "url(#smokeFill)", stroke=None) + circle(9, 8, 5.5, "url(#smokeFill)", stroke=None))
    return svg(34, 26, body, defs)


def cannon_carriage():
    defs = (linear("carriageWood", [(0, "#C98A4E"), (1, WOOD_DARK)])
            + radial("wheelFill", [(0, "#C98A4E"), (0.8, WOOD), (1, WOOD_DARK)]))
    body = [
        ellipse(60, 96, 52, 10, DEEP, stroke=None, extra='opacity="0.3"'),
        # The trail and the cheeks of the carriage.
        poly([(40, 58), (80, 58), (86, 94), (34, 94)], "url(#carriageWood)", width=2),
        poly([(44, 62), (76, 62), (79, 88), (41, 88)], "none", stroke=WOOD_DARK, width=1),
        line((47, 66), (73, 66), GOLD_DARK, 2),
        line((45, 80), (75, 80), GOLD_DARK, 2),
    ]
    for cx in (24, 96):
        body.append(ellipse(cx, 82, 15, 17, "url(#wheelFill)", width=2.2))
        for k in range(6):
            a = math.pi * k / 3
            body.append(line((cx, 82), (cx + math.cos(a) * 12, 82 + math.sin(a) * 14), WOOD_DARK, 1.6))
        body.append(circle(cx, 82, 4, GOLD, stroke=INK, width=1.3))
    return svg(120, 110, "".join(body), defs)


def cannon_barrel():
    # Drawn around its pivot at (20, 46): the barrel points up, the breech sits at the pivot. The
    # muzzle stands 38 above the pivot, below the lower edge of the board the gun fires at.
    defs = (linear("barrelBronze", [(0, GOLD_DARK), (0.35, GOLD_LIGHT), (0.55, GOLD), (1, "#9C5E12")], 0, 0, 1, 0))
    body = [
        f'<path d="M13,8 L27,8 L29,40 C29,50 11,50 11,40 Z" fill="url(#barrelBronze)" stroke="{INK}" stroke-width="2" '
        f'stroke-linejoin="round"/>',
        ellipse(20, 8, 8.5, 3.4, "#5B3A0C", stroke=INK, width=1.8),
        ellipse(20, 8, 4.5, 1.8, "#1C1208", stroke=None),
        line((12.5, 17), (27.5, 17), "#9C5E12", 2.2),
        line((11.9, 32), (28.1, 32), "#9C5E12", 2.2),
        circle(20, 46, 4.5, GOLD, stroke=INK, width=1.6),
        f'<path d="M16,13 L16.8,38" stroke="#FFFFFF" stroke-width="1.6" stroke-linecap="round" opacity="0.6"/>',
    ]
    return svg(40, 52, "".join(body), defs)


def write(path_, text):
    with open(path_, "w", encoding="utf-8") as f:
        f.write(text)


def main():
    os.makedirs(PICTURES, exist_ok=True)
    pictures = {
        "battle_board": board(),
        "battle_target": target_cell(),
        "battle_cross": cross(),
        "battle_cursor": cursor(),
        "battle_splash": splash_column(),
        "battle_droplet": droplet(),
        "battle_ripple": ripple(),
        "battle_miss": miss_mark(),
        "battle_burst": burst(),
        "battle_flame": flame(),
        "battle_smoke": smoke(),
        "battle_cannon_carriage": cannon_carriage(),
        "battle_cannon_barrel": cannon_barrel(),
    }
    for name, text in pictures.items():
        write(os.path.join(PICTURES, name + ".svg"), text)
    for size in range(1, 5):
        for vertical in (False, True):
            for sunk in (False, True):
                text, bounds = ship_svg(size, vertical, sunk)
                write(os.path.join(PICTURES, ship_name(size, vertical, sunk) + ".svg"), text)
                clip = f"MCShip{size}{'v' if vertical else ''}{'d' if sunk else ''}"
                write(os.path.join(QML_ART, clip + ".qml"), ship_qml(size, vertical, sunk, bounds))


if __name__ == "__main__":
    main()
