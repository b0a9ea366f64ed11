#!/usr/bin/env python3
"""Draws the eleven coins of the game and writes their scenes. Run from the
repository root.

Pictures: assets/ui/coin_merger/coins/<d>_yen.svg, one per denomination, in the
house style (rough ink outline, drop shadow, the value drawn as ink strokes:
no <text>). Every kind of coin shows this one picture.
Scenes: assets/scenes/game/yens/<d>.json (the draggable coin: PicBox, the hit
area Control, the button as third child, Anim with "idle" and "flip_h"),
assets/scenes/game/yens2/<d>.json (the display coin, a picture only) and
assets/scenes/game/yens/coin.json (the tray coin; its host sets the picture)."""
import json
import math
import os
import random

INK = "#1a1418"
PICS = "assets/ui/coin_merger/coins"
SCENES = "assets/scenes/game"

# denomination: (radius, face, rim, sides (0: round), mark)
COINS = {
    1: (25, "#c9c6cc", "#8f8a95", 0, None),
    5: (27, "#d9a441", "#9c6d22", 0, "hole"),
    10: (29, "#b8733a", "#7a4520", 0, None),
    13: (28, "#8fa07a", "#56624a", 7, "crack"),
    50: (27, "#d5d3d8", "#8f8a95", 0, "hole"),
    100: (30, "#bfc2c8", "#7a7180", 0, None),
    500: (33, "#e0c27a", "#a8843c", 0, "ring"),
    1000: (34, "#9aa7c4", "#57617e", 0, "ring"),
    5000: (36, "#f0a040", "#b86a1e", 0, "ring"),
    10000: (38, "#ffd28a", "#b8892e", 0, "star"),
    50000: (40, "#3d3843", "#6EFF11", 0, "star"),
}

# Digit strokes on a 6 x 10 grid; only the digits the values use.
DIGITS = {
    "0": [[(1.2, 0), (4.8, 0), (6, 1.6), (6, 8.4), (4.8, 10), (1.2, 10), (0, 8.4), (0, 1.6), (1.2, 0)]],
    "1": [[(1.4, 2.2), (3.4, 0), (3.4, 10)], [(1.2, 10), (5.6, 10)]],
    "3": [[(0.2, 1.2), (1.4, 0), (4.8, 0), (6, 1.4), (6, 3.6), (4.6, 5), (2.2, 5)],
          [(4.6, 5), (6, 6.4), (6, 8.6), (4.8, 10), (1.2, 10), (0, 8.8)]],
    "5": [[(5.8, 0), (0.6, 0), (0.2, 4.6), (4.4, 4.4), (6, 5.9), (6, 8.6), (4.7, 10), (1.2, 10), (0, 8.8)]],
}
DIGIT_W, DIGIT_H, GAP = 6.0, 10.0, 2.6


def f(v):
    return f"{v:.1f}"


def rough_loop(cx, cy, r, n, rng, wobble=0.9, sides=0):
    """A closed outline through n nudged points, joined by Q curves through midpoints."""
    pts = []
    count = sides if sides else n
    for i in range(count):
        a = -math.pi / 2 + 2 * math.pi * i / count
        rr = r + rng.uniform(-wobble, wobble)
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    if sides:  # a polygon: straight-ish edges with slightly rounded corners
        d = f"M{f(pts[0][0])} {f(pts[0][1])}"
        for i in range(1, count + 1):
            p, q = pts[i - 1], pts[i % count]
            mx, my = (p[0] + q[0]) / 2 + rng.uniform(-0.8, 0.8), (p[1] + q[1]) / 2 + rng.uniform(-0.8, 0.8)
            d += f" Q{f(mx)} {f(my)} {f(q[0])} {f(q[1])}"
        return d + " Z"
    mids = [((pts[i][0] + pts[(i + 1) % n][0]) / 2, (pts[i][1] + pts[(i + 1) % n][1]) / 2) for i in range(n)]
    d = f"M{f(mids[-1][0])} {f(mids[-1][1])}"
    for i in range(n):
        d += f" Q{f(pts[i][0])} {f(pts[i][1])} {f(mids[i][0])} {f(mids[i][1])}"
    return d + " Z"


def digit_paths(text, cx, cy, max_w, max_h):
    total_w = len(text) * DIGIT_W + (len(text) - 1) * GAP
    s = min(max_w / total_w, max_h / DIGIT_H)
    x0 = cx - total_w * s / 2
    y0 = cy - DIGIT_H * s / 2
    paths = []
    for i, ch in enumerate(text):
        ox = x0 + i * (DIGIT_W + GAP) * s
        for stroke in DIGITS[ch]:
            d = "M" + " L".join(f"{f(ox + x * s)} {f(y0 + y * s)}" for x, y in stroke)
            paths.append(d)
    return paths, s


def coin_svg(d):
    r, face, rim, sides, mark = COINS[d]
    rng = random.Random(d * 7919)
    size = 2 * r + 10
    c = r + 3
    out = [f"<!-- coin of {d} yen, {size}x{size}; centre ({c},{c}), radius {r} -->",
           f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {size} {size}" '
           f'width="{size * 1.5:g}" height="{size * 1.5:g}">']
    outline = rough_loop(c, c, r, 14, rng, sides=sides)
    shadow = rough_loop(c + 4, c + 4, r, 14, random.Random(d), sides=sides)
    out.append(f'<path d="{shadow}" fill="{INK}" opacity="0.55"/>')
    out.append(f'<path d="{outline}" fill="{face}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>')
    out.append(f'<path d="{rough_loop(c, c, r * 0.8, 14, rng, 0.6, sides)}" fill="none" stroke="{rim}" '
               f'stroke-width="2" stroke-linejoin="round" stroke-linecap="round"/>')
    if mark == "ring":
        out.append(f'<path d="{rough_loop(c, c, r * 0.9, 16, rng, 0.5)}" fill="none" stroke="{rim}" '
                   f'stroke-width="3" stroke-linejoin="round" opacity="0.8"/>')
    if mark == "star":
        for i in range(12):
            a = 2 * math.pi * i / 12
            x1, y1 = c + r * 0.84 * math.cos(a), c + r * 0.84 * math.sin(a)
            x2, y2 = c + r * 0.94 * math.cos(a), c + r * 0.94 * math.sin(a)
            out.append(f'<line x1="{f(x1)}" y1="{f(y1)}" x2="{f(x2)}" y2="{f(y2)}" stroke="{rim}" '
                       f'stroke-width="2" stroke-linecap="round"/>')
    # the lamp's shine on the upper left
    out.append(f'<ellipse cx="{f(c - r * 0.35)}" cy="{f(c - r * 0.45)}" rx="{f(r * 0.38)}" ry="{f(r * 0.18)}" '
               f'fill="#ffffff" opacity="0.22"/>')
    if mark == "hole":
        out.append(f'<path d="{rough_loop(c, c - r * 0.5, r * 0.13, 10, rng, 0.3)}" fill="{INK}" '
                   f'stroke="{INK}" stroke-width="1.5" stroke-linejoin="round"/>')
    if mark == "crack":
        out.append(f'<polyline points="{f(c + r * 0.2)},{f(c - r)} {f(c + r * 0.05)},{f(c - r * 0.7)} '
                   f'{f(c + r * 0.3)},{f(c - r * 0.55)} {f(c + r * 0.12)},{f(c - r * 0.35)}" fill="none" '
                   f'stroke="{INK}" stroke-width="1.2" stroke-linecap="round" stroke-linejoin="round"/>')
    text = str(d)
    cy = c + (r * 0.12 if mark == "hole" else 0)
    paths, s = digit_paths(text, c, cy, r * 1.35, r * 0.62)
    ink_w = max(2.4, s * 1.25)
    colour = "#f3ecdb" if d == 50000 else INK
    for p in paths:
        out.append(f'<path d="{p}" fill="none" stroke="{colour}" stroke-width="{f(ink_w)}" '
                   f'stroke-linecap="round" stroke-linejoin="round"/>')
    out.append("</svg>")
    return "\n".join(out) + "\n"


def draggable_scene(d):
    r = COINS[d][0]
    return {"root": {"type": "Node2D", "script": "Coin", "name": f"yen{d}", "children": [
        {"type": "Sprite", "name": "PicBox", "props": {"texture": f"ui/coin_merger/coins/{d}_yen"}},
        {"type": "Control", "name": "Control",
         "props": {"position": [-r, -r], "size": [2 * r, 2 * r], "mouse_filter": "ignore"}},
        {"type": "TextureButton", "name": "Button", "props": {"position": [-r, -r], "size": [2 * r, 2 * r]}},
        {"type": "AnimationPlayer", "name": "Anim", "animations": {
            "idle": {"length": 0.1, "tracks": [{"node": "../PicBox", "prop": "scale", "keys": [[0, [1, 1]]]}]},
            "flip_h": {"length": 0.3, "tracks": [{"node": "../PicBox", "prop": "scale:x",
                                                   "keys": [[0, 1], [0.15, 0.08], [0.3, 1]]}]}}}]}}


def display_scene(d):
    return {"root": {"type": "Node2D", "name": f"yen{d}", "children": [
        {"type": "Sprite", "name": "PicBox", "props": {"texture": f"ui/coin_merger/coins/{d}_yen"}}]}}


def tray_scene():
    return {"root": {"type": "Node2D", "name": "coin", "children": [
        {"type": "Sprite", "name": "PicBox", "props": {"texture": "ui/coin_merger/coins/1_yen"}}]}}


def write_json(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as fh:
        json.dump(data, fh, separators=(", ", ": "))
        fh.write("\n")


def main():
    os.makedirs(PICS, exist_ok=True)
    for d in COINS:
        with open(os.path.join(PICS, f"{d}_yen.svg"), "w", encoding="utf-8") as fh:
            fh.write(coin_svg(d))
        write_json(os.path.join(SCENES, "yens", f"{d}.json"), draggable_scene(d))
        write_json(os.path.join(SCENES, "yens2", f"{d}.json"), display_scene(d))
    write_json(os.path.join(SCENES, "yens", "coin.json"), tray_scene())
    print(f"{len(COINS)} coins")


if __name__ == "__main__":
    main()
