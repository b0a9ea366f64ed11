#!/usr/bin/env python3
"""Draws the vending machine's place and the street map in the hand-inked house
style (assets/README.md): the street behind the machine by day and by night, the
machine itself (the one the main menu shows), its coin slot and tray buttons and
its cover, and the map with its eleven areas, pins, lock, title tag, current-place
marker and magnifier. Run from the repository root; it rewrites assets/machine/
and assets/map/."""
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(__file__))
import gen_menu_pictures as ink  # noqa: E402  (the shared wobble and shape helpers)

INK = ink.INK
ink.rnd.seed(41)
rnd = random.Random(1234)
wobble, shape, line, circle_pts, rounded_rect = ink.wobble, ink.shape, ink.line, ink.circle_pts, ink.rounded_rect


def rect_pts(x, y, w, h):
    return [(x, y), (x + w, y), (x + w, y + h), (x, y + h)]


def box(x, y, w, h, fill, width=3, amp=1.2, step=34, extra=""):
    return shape(wobble(rect_pts(x, y, w, h), amp=amp, step=step), fill, width=width, extra=extra)


def shadow(points, dx=5, dy=6, opacity=0.55, amp=1.0, step=34):
    return '<path d="%s" fill="%s" opacity="%s"/>' % (
        wobble([(x + dx, y + dy) for x, y in points], amp=amp, step=step), INK, opacity)


def glow(cx, cy, rx, ry, colour, n=8, opacity=0.06):
    """Stacked translucent ellipses; twice the steps at half the strength, so the rings don't show."""
    n *= 2
    return "\n".join('<ellipse cx="%d" cy="%d" rx="%d" ry="%d" fill="%s" opacity="%.3f"/>' % (
        cx, cy, rx * (1 - i / (n + 1)), ry * (1 - i / (n + 1)), colour, opacity / 2) for i in range(n))


def veil(w, h):
    return "\n".join('<path d="M%d %dL%d %dL%d %dL%d %dZ M%d %dL%d %dL%d %dL%d %dZ" fill="#0b090d" opacity="0.07"/>' % (
        0, 0, w, 0, w, h, 0, h, 8 * (i + 1), 8 * (i + 1), 8 * (i + 1), h - 8 * (i + 1), w - 8 * (i + 1),
        h - 8 * (i + 1), w - 8 * (i + 1), 8 * (i + 1)) for i in range(5))


def svg(w, h, comment, parts, defs=""):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n<!-- %s -->\n%s%s\n</svg>\n'
            % (w * 3 // 2, h * 3 // 2, w, h, comment, defs, "\n".join(parts)))


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)


# ---------------------------------------------------------------- the street

def street(night):
    """The dead end where the machine stands; the machine itself is its own picture."""
    sky = ("#0c0a10", "#22172c", "#4a2c46") if night else ("#57505c", "#7a7180", "#a39a9c")
    wall = "#2b1b36" if night else "#57505c"
    brick = "#1d1424" if night else "#3d3843"
    ground = "#141217" if night else "#3d3843"
    defs = ('<defs><linearGradient id="sk" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="560">'
            '<stop offset="0" stop-color="%s"/><stop offset="0.6" stop-color="%s"/><stop offset="1" stop-color="%s"/>'
            '</linearGradient></defs>\n' % sky)
    p = ['<rect x="0" y="0" width="1280" height="720" fill="url(#sk)"/>']
    # far towers
    x = -20
    r = random.Random(5)
    while x < 1300:
        w = r.randint(70, 160)
        top = r.randint(150, 300)
        p.append(shape(wobble(rect_pts(x, top, w, 600 - top), amp=1.0, step=36), "#1c1524" if night else "#4a4450",
                       width=2.4))
        for wy in range(top + 20, 560, 34):
            for wx in range(x + 12, x + w - 16, 26):
                if r.random() < (0.28 if night else 0.5):
                    lit = night and r.random() < 0.7
                    p.append('<rect x="%d" y="%d" width="10" height="14" fill="%s"%s/>' % (
                        wx, wy, "#f0a040" if lit else ("#22302a" if night else "#7a7180"),
                        ' opacity="0.8"' if lit else ""))
        x += w - 2
    # clouds
    for cx, cy, rx in ((260, 120, 150), (760, 80, 210), (1120, 150, 160)):
        cloud = [(cx + rx * math.cos(2 * math.pi * i / 14), cy + rx * 0.18 * math.sin(2 * math.pi * i / 14))
                 for i in range(14)]
        p.append('<path d="%s" fill="%s" opacity="0.35"/>' % (wobble(cloud, amp=2, step=30),
                                                               "#3a2540" if night else "#9a8f9a"))
    # the brick alcove the machine stands in
    p.append(shadow(rect_pts(470, 170, 640, 420), 8, 8))
    p.append(box(470, 170, 640, 420, wall, width=3.5))
    for row, y in enumerate(range(186, 580, 22)):
        off = 0 if row % 2 else 28
        for bx in range(478 + off, 1100, 56):
            if rnd.random() < 0.55:
                p.append('<path d="M%d %dL%d %d" fill="none" stroke="%s" stroke-width="2" stroke-linecap="round" opacity="0.8"/>'
                         % (bx, y, min(bx + 48, 1100), y, brick))
    # posters on the wall (stand-in handwriting, no letters)
    for px, py, rot, col in ((500, 260, -5, "#c9bb9c"), (1010, 300, 6, "#9a8f9a")):
        pts = [(px, py), (px + 70, py - 4), (px + 74, py + 92), (px + 3, py + 96)]
        p.append(shape(wobble(pts, amp=1.0, step=20), col, width=2.4))
        for k in range(5):
            p.append(line([(px + 10, py + 16 + k * 15), (px + 28, py + 14 + k * 15), (px + 58, py + 17 + k * 15)],
                          stroke="#57505c", width=1.5))
    # a street lamp on the left
    p.append(box(150, 250, 10, 360, "#29232c", width=2.4))
    p.append(shape(wobble([(150, 252), (190, 236), (232, 240), (232, 248), (190, 246), (160, 262)], amp=0.6, step=14),
                   "#29232c", width=2.4))
    p.append(shape(wobble([(206, 246), (240, 246), (236, 262), (210, 262)], amp=0.5, step=10), "#ffd28a" if night else "#9a8f7a",
                   width=2.4))
    if night:
        p.append(glow(224, 300, 150, 150, "#f0a040", 9, 0.05))
        p.append('<path d="M206 262L240 262L330 600L120 600Z" fill="#f0a040" opacity="0.08"/>')
    # pavement and road
    p.append(box(-10, 588, 1300, 40, ground, width=3))
    p.append(box(-10, 626, 1300, 110, "#0f0d12" if night else "#2e2a33", width=3))
    for sx in range(60, 1280, 260):
        p.append('<path d="M%d 690L%d 688L%d 698L%d 700Z" fill="%s" opacity="0.6"/>' % (sx, sx + 120, sx + 118, sx - 2,
                                                                                     "#e6dcc6"))
    # puddles and the machine's green spill on the ground
    for cx, cy, rx in ((260, 650, 120), (960, 660, 160)):
        p.append('<ellipse cx="%d" cy="%d" rx="%d" ry="12" fill="%s" opacity="0.45"/>' % (
            cx, cy, rx, "#3f2850" if night else "#7a7180"))
    if night:
        p.append(glow(790, 400, 420, 300, "#6EFF11", 10, 0.035))
        p.append('<ellipse cx="790" cy="606" rx="300" ry="26" fill="#6EFF11" opacity="0.12"/>')
        # rain
        rr = random.Random(9)
        for _ in range(120):
            rx_, ry_ = rr.randint(0, 1280), rr.randint(0, 700)
            p.append('<path d="M%d %dL%d %d" stroke="#7a7180" stroke-width="1" opacity="0.35" stroke-linecap="round"/>'
                     % (rx_, ry_, rx_ - 4, ry_ + 16))
    else:
        p.append('<rect x="0" y="0" width="1280" height="720" fill="#ffd28a" opacity="0.05"/>')
    # rubbish bags and a box by the machine
    p.append(shape(wobble(circle_pts(1150, 574, 38, 14), amp=1.2, step=12), "#1c1a1e", width=3))
    p.append(shape(wobble(circle_pts(1198, 582, 28, 12), amp=1.0, step=12), "#222026", width=3))
    p.append(shape(wobble([(1050, 540), (1110, 536), (1114, 596), (1054, 598)], amp=1, step=16), "#6e5a3e", width=3))
    p.append(veil(1280, 720))
    return svg(1280, 720, "vending machine place, street by %s, 1280x720; the machine (machine/machine.svg) stands at x 560..1000, y 80..600"
               % ("night" if night else "day"), p, defs)


# ---------------------------------------------------------------- the machine

FOODS = [  # little icons on the shelves: (kind, colour)
    ("bottle", "#8fd1d9"), ("can", "#b84a4a"), ("bar", "#8a3ac9"), ("box", "#6e9a6e"),
    ("fish", "#9aa7b0"), ("bottle", "#e0a0a8"), ("can", "#c9a441"), ("bar", "#8a3ac9"),
    ("rice", "#efe8dc"), ("fish", "#9aa7b0"), ("bottle", "#8fd1d9"), ("can", "#b84a4a"),
    ("bun", "#e2c7a0"), ("rice", "#efe8dc"), ("eye", "#e6dcc6"), ("bottle", "#8fd1d9"),
]


def food_icon(kind, col, cx, cy):
    if kind == "bottle":
        return [shape(wobble([(cx - 7, cy + 14), (cx - 7, cy - 2), (cx - 3, cy - 8), (cx - 3, cy - 14), (cx + 3, cy - 14),
                              (cx + 3, cy - 8), (cx + 7, cy - 2), (cx + 7, cy + 14)], amp=0.4, step=6), col, width=1.8),
                shape(wobble(circle_pts(cx, cy + 5, 3, 8), amp=0.2, step=3), "#b84a4a", width=1)]
    if kind == "can":
        return [shape(wobble(rounded_rect(cx - 9, cy - 13, 18, 27, 3), amp=0.4, step=6), col, width=1.8),
                shape(wobble(circle_pts(cx, cy, 4, 8), amp=0.2, step=3), "#f3ecdb", width=1),
                shape(wobble(circle_pts(cx, cy, 1.6, 6), amp=0.1, step=2), INK, width=0.6)]
    if kind == "bar":
        return [shape(wobble(rect_pts(cx - 15, cy - 5, 30, 10), amp=0.4, step=6), col, width=1.8),
                line([(cx - 5, cy - 5), (cx - 5, cy + 5)], width=1.2)]
    if kind == "box":
        return [shape(wobble(rect_pts(cx - 11, cy - 11, 22, 22), amp=0.4, step=6), col, width=1.8),
                line([(cx - 6, cy - 2), (cx - 1, cy + 4), (cx + 6, cy - 4)], stroke="#d8e8c8", width=1.4)]
    if kind == "fish":
        return [shape(wobble([(cx - 13, cy), (cx - 4, cy - 6), (cx + 8, cy - 3), (cx + 14, cy - 7), (cx + 13, cy),
                              (cx + 14, cy + 7), (cx + 8, cy + 3), (cx - 4, cy + 6)], amp=0.3, step=5), col, width=1.6),
                shape(wobble(circle_pts(cx - 8, cy - 1, 1.5, 6), amp=0.1, step=2), INK, width=0.6)]
    if kind == "rice":
        return [shape(wobble([(cx, cy - 12), (cx + 12, cy + 9), (cx - 12, cy + 9)], amp=0.4, step=6), col, width=1.8),
                shape(wobble(rect_pts(cx - 4, cy + 1, 8, 8), amp=0.2, step=4), "#1c1a1e", width=1)]
    if kind == "bun":
        return [shape(wobble(circle_pts(cx, cy, 11, 12), amp=0.4, step=5), col, width=1.8),
                line([(cx - 6, cy - 2), (cx + 6, cy - 2)], stroke="#a0563a", width=1.2),
                line([(cx - 3, cy - 7), (cx - 3, cy + 3)], stroke="#a0563a", width=1.2)]
    # an eye in a jar
    return [shape(wobble(rounded_rect(cx - 10, cy - 13, 20, 27, 4), amp=0.4, step=6), "#8fd1d9", width=1.8,
                  extra=' opacity="0.9"'),
            shape(wobble(circle_pts(cx, cy + 2, 6, 10), amp=0.2, step=3), col, width=1.2),
            shape(wobble(circle_pts(cx + 1, cy + 2, 2.6, 8), amp=0.1, step=2), "#b84a4a", width=0.8)]


def machine():
    """The machine, 440x540 logical, at (560, 80) in the scene."""
    p = []
    body = [(18, 8), (422, 8), (428, 532), (12, 532)]
    p.append(glow(220, 270, 330, 330, "#6EFF11", 6, 0.03))
    p.append(shadow(body, 8, 8))
    # the side face, in perspective
    p.append(shape(wobble([(12, 20), (0, 30), (2, 522), (12, 532)], amp=0.6, step=30), "#2b1d28", width=3))
    p.append(shape(wobble(body, amp=1.2, step=34), "#3d2a36", width=3.5))
    p.append(shape(wobble([(26, 18), (414, 18), (418, 522), (22, 522)], amp=0.8, step=34), "none", "#5b3a6e", 1.5,
                   ' opacity="0.6"'))
    # the grinning sign
    p.append(shape(wobble(rounded_rect(40, 22, 360, 56, 8), amp=0.8, step=24), "#0d0a0c", width=3))
    p.append(shape(wobble(rounded_rect(48, 28, 344, 44, 6), amp=0.5, step=24), "#102a1a", width=1.5))
    for cx in (80, 360):
        p.append(shape(wobble(circle_pts(cx, 50, 11, 12), amp=0.4, step=6), "none", "#6EFF11", 3))
        p.append(shape(wobble(circle_pts(cx, 50, 3.5, 8), amp=0.2, step=3), "#6EFF11", "#6EFF11", 1))
    p.append('<path d="M130 42Q220 66 310 42" fill="none" stroke="#6EFF11" stroke-width="4" stroke-linecap="round"/>')
    for tx in range(150, 300, 18):
        ty = 42 + 24 * (1 - ((tx - 220) / 90.0) ** 2) * 0.75
        p.append('<path d="M%d %.0fL%d %.0f" stroke="#6EFF11" stroke-width="2.2" stroke-linecap="round"/>' % (
            tx, ty - 1, tx, ty + 7))
    p.append(glow(220, 50, 190, 34, "#6EFF11", 6, 0.05))
    # the glass with four shelves of foods
    p.append(shape(wobble(rect_pts(32, 94, 268, 336), amp=0.9, step=34), "#0e2620", width=3.5))
    p.append(glow(166, 262, 130, 168, "#6EFF11", 8, 0.045))
    for row in range(4):
        y = 96 + (row + 1) * 82
        p.append(shape(wobble(rect_pts(36, y - 6, 260, 6), amp=0.3, step=30), "#57505c", width=1.5))
        for col in range(4):
            cx = 70 + col * 64
            kind, colour = FOODS[row * 4 + col]
            p.extend(food_icon(kind, colour, cx, y - 26))
            p.append(shape(wobble(rect_pts(cx - 10, y - 2, 20, 6), amp=0.2, step=10), "#e6dcc6", width=1))
    # glare on the glass
    p.append('<path d="M60 110L120 110L64 260L44 260Z" fill="#f3ecdb" opacity="0.06"/>')
    p.append('<path d="M250 300L288 200L288 250L262 320Z" fill="#f3ecdb" opacity="0.05"/>')
    # the side panel: coin display, buttons, the slot
    p.append(shape(wobble(rounded_rect(314, 94, 96, 336, 8), amp=0.8, step=30), "#2b1d28", width=3))
    p.append(shape(wobble(rect_pts(322, 104, 80, 36), amp=0.5, step=20), "#0d0a0c", width=2.4))  # display window
    p.append('<rect x="326" y="108" width="72" height="28" fill="#1a0a0e"/>')
    for i, col in enumerate(("#FFBE11", "#6FE6FC", "#FC1131", "#A611F5", "#6EFF11", "#ea8500")):
        p.append(shape(wobble(rounded_rect(334, 156 + i * 22, 56, 13, 3), amp=0.3, step=14), col, width=2))
    p.append(shape(wobble(rounded_rect(336, 300, 52, 80, 6), amp=0.5, step=16), "#4a3a48", width=2.6))
    p.append(shape(wobble(rect_pts(360, 312, 4, 56), amp=0.2, step=14), "#0d0a0c", width=1.5))  # the slot itself
    p.append(shape(wobble(rect_pts(342, 392, 40, 26), amp=0.3, step=14), "#0d0a0c", width=2))  # coin return
    # a sticker and a purple scrawl
    p.append(shape(wobble([(56, 446), (90, 440), (94, 462), (60, 468)], amp=0.5, step=10), "#FFBE11", width=2))
    p.append(line([(66, 455), (73, 450), (80, 457), (86, 451)], width=1.8))
    p.append(line([(140, 452), (160, 444), (184, 452), (208, 444), (228, 452)], stroke="#A611F5", width=2.2))
    # the tray: a dark mouth under a flap
    p.append(shape(wobble(rounded_rect(44, 470, 352, 50, 8), amp=0.8, step=30), "#4a3a48", width=3))
    p.append(shape(wobble(rounded_rect(54, 478, 332, 36, 6), amp=0.6, step=30), "#0d0a0c", width=2))
    p.append(shape(wobble(rect_pts(58, 478, 324, 8), amp=0.3, step=30), "#57505c", width=1.5, extra=' opacity="0.8"'))
    # feet
    for fx in (30, 390):
        p.append(box(fx, 530, 22, 10, "#1c1524", width=2))
    return svg(440, 540, "the vending machine, 440x540 logical (placed at 560,80); glass x 32..300, y 94..430; "
               "coin display x 326..398, y 108..136; coin slot x 336..388, y 300..380; tray mouth x 54..386, y 478..514", p)


def coinslot(hover):
    p = []
    if hover:
        p.append(glow(26, 40, 30, 44, "#6EFF11", 6, 0.08))
    p.append(shape(wobble(rounded_rect(2, 2, 48, 76, 6), amp=0.5, step=16), "none", "#6EFF11" if hover else "#b86a1e",
                   2.5 if hover else 1, ' opacity="%s"' % ("0.95" if hover else "0.4")))
    p.append('<rect x="24" y="14" width="4" height="52" fill="%s" opacity="%s"/>' % (
        "#6EFF11", "0.9" if hover else "0.45"))
    return svg(52, 80, "coin slot button on the machine, 52x80 logical (at 896,380 in the scene)%s" % (
        ", hover" if hover else ""), p)


def tray(hover):
    p = ['<path d="M4 4L328 4L328 32L4 32Z" fill="#0d0a0c" opacity="0.02"/>']
    if hover:
        p.append(shape(wobble(rounded_rect(2, 2, 328, 32, 6), amp=0.6, step=30), "none", "#6EFF11", 2.5,
                       ' opacity="0.9"'))
        p.append(glow(166, 18, 170, 24, "#6EFF11", 5, 0.06))
    return svg(332, 36, "tray button over the machine's mouth, 332x36 logical (at 614,558 in the scene)%s" % (
        ", hover" if hover else ", normal: nearly clear"), p)


def evolve():
    """The cover that a changed machine wears; the scene clears it on creation."""
    p = [shape(wobble(rect_pts(32, 94, 268, 336), amp=1, step=34), "#1d1424", width=3, extra=' opacity="0.85"')]
    for i in range(7):
        y = 120 + i * 44
        p.append(shape(wobble([(26, y), (306, y - 8 + (i % 2) * 16), (306, y + 18 + (i % 2) * 16), (26, y + 26)],
                              amp=1, step=28), "#6e5a3e", width=2.6))
    return svg(440, 540, "machine cover \"Evolve\", 440x540 logical over the machine: planks nailed across the glass", p)


# ---------------------------------------------------------------- the map

# area key -> (outline in canvas coordinates, fill)
AREAS = {
    "mall": ([(60, 120), (330, 120), (330, 300), (60, 300)], "#7d5690"),
    "busy": ([(380, 110), (620, 104), (640, 250), (400, 262)], "#b86a1e"),
    "everythingtree": ([(1000, 100), (1120, 90), (1200, 160), (1180, 260), (1060, 280), (990, 200)], "#4e7a3e"),
    "nightclub": ([(700, 110), (930, 120), (920, 250), (690, 240)], "#7d3a8a"),
    "empty": ([(60, 350), (300, 340), (320, 480), (70, 500)], "#7a7180"),
    "main": ([(370, 310), (650, 300), (660, 450), (380, 460)], "#b59a86"),
    "dark": ([(700, 300), (930, 290), (950, 430), (710, 450)], "#3d3843"),
    "furthest": ([(1000, 320), (1230, 320), (1230, 520), (1000, 520)], "#3f2850"),
    "apartment": ([(60, 540), (300, 540), (300, 690), (60, 690)], "#a0563a"),
    "machine": ([(420, 510), (600, 500), (620, 640), (430, 660)], "#22302a"),
    "coinmerge": ([(720, 520), (920, 520), (920, 660), (720, 660)], "#c9a441"),
}


def bounds(pts, pad=10):
    xs, ys = [x for x, _ in pts], [y for _, y in pts]
    return min(xs) - pad, min(ys) - pad, max(xs) - min(xs) + 2 * pad, max(ys) - min(ys) + 2 * pad


def area_picture(key, hover):
    pts, fill = AREAS[key]
    x0, y0, w, h = bounds(pts)
    local = [(x - x0, y - y0) for x, y in pts]
    p = []
    if hover:
        cx, cy = w / 2, h / 2
        p.append(glow(cx, cy, w / 2, h / 2, "#6EFF11", 5, 0.07))
    p.append(shape(wobble(local, amp=1.2, step=30), fill, width=3.5 if hover else 3))
    # little blocks of houses inside
    r = random.Random(hash(key) % 1000)
    cx, cy = w / 2, h / 2
    for _ in range(5):
        bx, by = cx + r.uniform(-w / 4, w / 4), cy + r.uniform(-h / 4, h / 4)
        bw, bh = r.uniform(16, 34), r.uniform(12, 26)
        p.append(shape(wobble(rect_pts(bx - bw / 2, by - bh / 2, bw, bh), amp=0.6, step=12), "#e6dcc6", width=1.5,
                       extra=' opacity="0.35"'))
    if key == "everythingtree":
        p.append(shape(wobble(circle_pts(cx, cy - 14, 34, 14), amp=1.5, step=10), "#6e9a4e", width=2.4))
        p.append(box(cx - 6, cy + 10, 12, 34, "#5a3424", width=2))
    if key == "machine":
        p.append(box(cx - 22, cy - 36, 44, 70, "#3d2a36", width=2.4))
        p.append(box(cx - 16, cy - 28, 26, 38, "#6EFF11", width=1.5, extra=' opacity="0.7"'))
    p.append(shape(wobble(local, amp=1.0, step=30), "none", "#6EFF11" if hover else "#1a1418", 3 if hover else 1.5,
                   ' opacity="%s"' % ("0.95" if hover else "0.0")))
    return svg(int(w), int(h), "street map area \"%s\", %dx%d logical at (%d,%d)%s" % (
        key, w, h, x0, y0, ", hover: lit rim; its opaque part is the click area" if hover else ""), p)


def map_bg():
    p = ['<rect x="0" y="0" width="1280" height="720" fill="#141217"/>']
    paper = [(28, 78), (1252, 70), (1258, 706), (22, 712)]
    p.append(shadow(paper, 8, 8))
    p.append(shape(wobble(paper, amp=2, step=40), "#c9bb9c", width=4))
    # folds
    for fx in (340, 660, 975):
        p.append('<path d="M%d 76L%d 708" stroke="#9a8f7a" stroke-width="2" opacity="0.6"/>' % (fx, fx + 4))
    p.append('<path d="M26 400L1256 392" stroke="#9a8f7a" stroke-width="2" opacity="0.6"/>')
    # roads between the areas
    for pts in ([(40, 320), (360, 320), (680, 280), (980, 300), (1240, 300)],
                [(350, 90), (355, 330), (360, 500), (400, 700)],
                [(670, 90), (680, 280), (690, 480), (700, 700)],
                [(960, 90), (975, 300), (980, 700)],
                [(40, 520), (400, 490), (700, 500), (1240, 540)]):
        p.append(line(pts, stroke="#6e5a3e", width=14))
        p.append(line(pts, stroke="#e6dcc6", width=9))
    # stains and a coffee ring
    p.append('<ellipse cx="1140" cy="640" rx="44" ry="40" fill="none" stroke="#6e5a3e" stroke-width="5" opacity="0.35"/>')
    p.append('<ellipse cx="520" cy="200" rx="90" ry="40" fill="#6e5a3e" opacity="0.12"/>')
    p.append(veil(1280, 720))
    return svg(1280, 720, "street map background, 1280x720: a folded paper map on a dark table with its roads; "
               "the areas are their own pictures", p)


def pin():
    p = [shape(wobble([(12, 18), (14, 34), (10, 34)], amp=0.2, step=6), "#57505c", width=1.5),
         shape(wobble(circle_pts(12, 11, 9, 12), amp=0.4, step=5), "#FC1131", width=2.2),
         '<ellipse cx="9" cy="8" rx="3" ry="2" fill="#f3ecdb" opacity="0.7"/>']
    return svg(24, 36, "map pin, 24x36 logical; its tip at (12,34)", p)


def lock():
    p = [shadow(rounded_rect(4, 22, 56, 40, 6), 3, 3),
         shape(wobble([(16, 24), (16, 14), (22, 6), (42, 6), (48, 14), (48, 24), (42, 24), (42, 15), (38, 11), (26, 11),
                       (22, 15), (22, 24)], amp=0.4, step=8), "#7a7180", width=2.4),
         shape(wobble(rounded_rect(4, 22, 56, 40, 6), amp=0.6, step=14), "#3d3843", width=2.6),
         shape(wobble(circle_pts(32, 38, 5, 10), amp=0.2, step=4), INK, width=1),
         shape(wobble([(30, 40), (34, 40), (35, 52), (29, 52)], amp=0.2, step=4), INK, width=1)]
    return svg(64, 66, "locked area marker, 64x66 logical; the word goes under it", p)


def title_tag():
    pts = [(4, 6), (196, 2), (198, 38), (2, 40)]
    p = [shadow(pts, 3, 4), shape(wobble(pts, amp=0.8, step=24), "#f3ecdb", width=2.4),
         shape(wobble([(80, -2), (120, -4), (122, 8), (78, 10)], amp=0.4, step=10), "#c9bb9c", width=1.2,
               extra=' opacity="0.85"')]
    return svg(200, 44, "map area title tag, 200x44 logical; dark ink text in x 10..190, y 6..38", p)


def marker():
    """You are here: the girl's hood seen from above, with a green halo."""
    p = [glow(24, 24, 24, 24, "#6EFF11", 6, 0.1),
         shape(wobble(circle_pts(24, 24, 14, 14), amp=0.6, step=6), "#5d4f63", width=2.6),
         shape(wobble(circle_pts(24, 27, 8, 12), amp=0.4, step=5), "#241b22", width=1.5),
         shape(wobble(circle_pts(21, 26, 1.8, 6), amp=0.1, step=2), "#e6dcc6", width=0.6),
         shape(wobble(circle_pts(27, 26, 1.8, 6), amp=0.1, step=2), "#e6dcc6", width=0.6)]
    return svg(48, 48, "current-place marker on the map, 48x48 logical, centre (24,24)", p)


def zoom():
    p = [shape(wobble([(40, 40), (56, 56), (52, 60), (36, 44)], amp=0.3, step=8), "#5a3424", width=2.4),
         shape(wobble(circle_pts(26, 26, 20, 16), amp=0.5, step=6), "none", INK, 4),
         shape(wobble(circle_pts(26, 26, 20, 16), amp=0.5, step=6), "#e6dcc6", "#b86a1e", 2, ' fill-opacity="0.12"'),
         '<path d="M14 20Q18 12 26 11" fill="none" stroke="#f3ecdb" stroke-width="2" opacity="0.7" stroke-linecap="round"/>']
    return svg(64, 64, "magnifier that follows the pointer on the map, 64x64 logical; lens centre (26,26)", p)


if __name__ == "__main__":
    write("assets/machine/street_day.svg", street(False))
    write("assets/machine/street_night.svg", street(True))
    write("assets/machine/machine.svg", machine())
    write("assets/machine/coinslot_normal.svg", coinslot(False))
    write("assets/machine/coinslot_hover.svg", coinslot(True))
    write("assets/machine/tray_normal.svg", tray(False))
    write("assets/machine/tray_hover.svg", tray(True))
    write("assets/machine/evolve.svg", evolve())
    write("assets/map/map_bg.svg", map_bg())
    for key in AREAS:
        write("assets/map/area_%s_normal.svg" % key, area_picture(key, False))
        write("assets/map/area_%s_hover.svg" % key, area_picture(key, True))
    write("assets/map/pin.svg", pin())
    write("assets/map/lock.svg", lock())
    write("assets/map/title_tag.svg", title_tag())
    write("assets/map/marker.svg", marker())
    write("assets/map/zoom.svg", zoom())
    for key in AREAS:
        x0, y0, w, h = bounds(AREAS[key][0])
        print("%-15s %4d %4d %4d %4d" % (key, x0, y0, w, h))
