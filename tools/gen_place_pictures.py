#!/usr/bin/env python3
"""Draws the coffee machine's place and the apartment in the hand-inked house
style (assets/README.md): the dead end behind the coffee machine by day and by
night, the machine with its tray cover and its four buttons, the apartment's
seven rooms by day and by night, the furniture the girl can use (doors, the bed,
the fridge that holds the home storage) and the landlord.

    python3 tools/gen_place_pictures.py   # run from the repository root

The output is committed: it rewrites assets/coffeemachine/, assets/apartment/
and assets/characters/landlord.svg."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "art"))

import compose as C  # noqa: E402
import npcs  # noqa: E402
from ink import INK, Pen, mix, svg  # noqa: E402

GREEN = "#6EFF11"
ROOT = os.path.dirname(HERE)


class ScenePen(Pen):
    """A pen for full-screen pictures: edges bow over longer pieces, so the files stay small."""

    def poly(self, points, fill, width=2.0, amp=1.2, step=36.0, opacity=None, stroke=INK):
        Pen.poly(self, points, fill, width, amp, step, opacity, stroke)

    def line(self, points, stroke=INK, width=1.5, opacity=None, amp=0.8, step=40.0):
        Pen.line(self, points, stroke, width, opacity, amp, step)


def write(rel, text):
    path = os.path.join(ROOT, "assets", rel + ".svg")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)


def rect(x, y, w, h):
    return [(x, y), (x + w, y), (x + w, y + h), (x, y + h)]


def veil(p, w=1280, h=720):
    for i in range(5):
        d = 8 * (i + 1)
        p.raw('<path d="M0 0L%d 0L%d %dL0 %dZ M%d %dL%d %dL%d %dL%d %dZ" fill="#0b090d" opacity="0.07"/>'
              % (w, w, h, h, d, d, d, h - d, w - d, h - d, w - d, d))


def hand_text(p, x, y, w, rows, colour, width=1.4):
    """Stand-in handwriting: wavy lines, never letters."""
    for k in range(rows):
        pts = [(x + i * w / 6, y + k * 12 + p.u(-1.5, 1.5)) for i in range(7)]
        p.curve(pts, colour, width)


# ---------------------------------------------------------------- coffee machine

def coffee_street(night):
    p = ScenePen("coffeemachine/street_%s" % ("night" if night else "day"))
    sky = "#120e16" if night else "#4a4450"
    wall = "#231a2c" if night else "#4d4652"
    p.poly(rect(-10, -10, 1300, 740), sky, 0)
    # the back wall of the dead end, tiles gone green with damp
    p.poly(rect(-10, 40, 1300, 560), wall, 3)
    for row in range(14):
        y = 56 + row * 40
        for col in range(24):
            x = -20 + col * 56 + (28 if row % 2 else 0)
            if p.u(0, 1) < 0.4:
                p.poly(rect(x, y, 50, 34), mix(wall, "#3a5a3a" if not night else "#2a3a2a", p.u(0.1, 0.35)), 1.2,
                       amp=0.6, step=20)
    # pipes along the wall
    for x in (120, 1150):
        p.poly(rect(x, 30, 22, 580), "#3d3843" if not night else "#211e25", 2.4)
        for y in range(90, 600, 110):
            p.poly(rect(x - 6, y, 34, 12), "#57505c" if not night else "#2e2a33", 2)
    # Eve's old chair and a crate of empties
    p.poly([(1000, 470), (1080, 470), (1084, 600), (1076, 600), (1070, 520), (1010, 520), (1006, 600), (998, 600)],
           "#6e5a3e", 2.6)
    p.poly(rect(180, 520, 130, 80), "#5a4a3a", 2.6)
    for i in range(4):
        p.blob(205 + i * 28, 512, 10, 18, "#3f5a4a" if i % 2 else "#5a3a4a", 1.8)
    # ground
    p.poly(rect(-10, 596, 1300, 140), "#141217" if night else "#2e2a33", 3)
    for x in range(40, 1280, 180):
        p.line([(x, 640 + p.u(-6, 6)), (x + 90, 644 + p.u(-6, 6))], "#3d3843", 2, opacity=0.7)
    # a spilled puddle, sticky
    p.blob(640, 640, 230, 20, "#5b3a2a" if not night else "#2b1b20", 0, opacity=0.6)
    if night:
        p.glow(640, 320, 520, 330, GREEN, 8, 0.03)
        p.dot(640, 620, 280, GREEN, 26, 0.08)
    else:
        p.raw('<rect x="0" y="0" width="1280" height="720" fill="#ffd28a" opacity="0.04"/>')
    veil(p)
    write("coffeemachine/street_%s" % ("night" if night else "day"),
          svg(1280, 720, "coffee machine place by %s, 1280x720; the machine stands at x 430..850, y 40..640"
              % ("night" if night else "day"), p.body()))


def coffee_machine():
    p = Pen("coffeemachine/machine")
    p.poly(rect(14, 14, 400, 580), INK, 0, opacity=0.55)
    p.poly(rect(6, 6, 400, 580), "#5b3a6e", 3.5)
    p.poly(rect(22, 22, 368, 548), "#3f2850", 2.4)
    # the display, lit green
    p.poly(rect(44, 84, 340, 56), "#0b090d", 3)
    p.dot(214, 112, 160, GREEN, 22, 0.05)
    # a cup painted on the front, chipped
    p.poly([(80, 170), (230, 170), (214, 330), (96, 330)], "#c9bb9c", 2.6)
    p.curve([(230, 200), (262, 206), (262, 262), (222, 272)], INK, 4)
    for i in range(3):
        p.curve([(110 + i * 40, 160), (120 + i * 40, 140), (104 + i * 40, 118)], "#e6dcc6", 3, opacity=0.6)
    p.poly([(96, 260), (214, 260), (210, 300), (100, 300)], "#7a2a3a", 0, opacity=0.8)
    # the tray's dark hollow behind the cover
    p.poly(rect(40, 396, 260, 120), "#0b090d", 3)
    p.poly(rect(48, 480, 244, 30), "#211e25", 1.6)
    # the grate under the tray
    for x in range(56, 290, 18):
        p.line([(x, 486), (x, 506)], "#3d3843", 2)
    # feet and stains
    p.poly(rect(30, 586, 40, 12), INK, 2)
    p.poly(rect(346, 586, 40, 12), INK, 2)
    p.blob(120, 560, 40, 8, "#5b3a2a", 0, opacity=0.7)
    write("coffeemachine/machine", svg(420, 600, "the coffee machine, 420x600; display x 44..384 y 84..140 (name "
                                               "and credits are drawn over it), tray hollow x 40..300 y 396..516",
                                       p.body()))
    # the parts drawn over the cover, so it slides up behind the face
    f = Pen("coffeemachine/machine_front")
    f.poly(rect(22, 272, 300, 124), "#3f2850", 0)
    f.poly([(22, 272), (322, 272)], "#3f2850", 0)
    f.line([(40, 396), (300, 396)], INK, 3)
    f.poly(rect(30, 514, 280, 14), "#5b3a6e", 2.6)
    hand_text(f, 70, 300, 180, 3, "#7d5690", 2)
    write("coffeemachine/machine_front", svg(420, 600, "the coffee machine's face above and below the tray, "
                                                     "drawn over its cover, 420x600", f.body()))
    c = Pen("coffeemachine/cover")
    c.poly(rect(0, 0, 260, 120), "#57505c", 3)
    for y in range(14, 120, 18):
        c.line([(8, y), (252, y)], INK, 1.6, opacity=0.6)
    c.poly(rect(110, 98, 40, 12), "#3d3843", 2)
    write("coffeemachine/cover", svg(260, 120, "the tray's shutter, 260x120; slides up 119 to open", c.body()))


def machine_buttons():
    def plate(p, hover):
        p.poly(rect(4, 4, 90, 54), INK, 0, opacity=0.55)
        p.poly(rect(0, 0, 90, 54), "#2b1b36", 2.6)
        p.poly(rect(5, 5, 80, 44), "none", 2.2, stroke=GREEN if hover else "#b86a1e")

    def coinslot(p):
        p.poly(rect(40, 12, 10, 30), "#0b090d", 2)
        p.blob(28, 27, 11, 11, "#ffd28a", 2)
        p.dot(26, 24, 3, "#f3ecdb")

    def keys(p):
        for r in range(3):
            for k in range(4):
                p.poly(rect(16 + k * 15, 12 + r * 11, 12, 8), "#c9bb9c", 1.4, amp=0.3, step=6)

    def copy(p):
        for dx, col in ((0, "#7a7180"), (14, "#e6dcc6")):
            p.poly([(24 + dx, 14 + dx // 2), (46 + dx, 14 + dx // 2), (43 + dx, 40), (27 + dx, 40)], col, 1.8,
                   amp=0.3, step=6)

    def claim(p):
        p.path(p.smooth([(24, 18), (62, 18), (68, 32), (54, 42), (30, 42), (20, 30)], True, 0.6), "#d8c2ad", INK, 2)
        for k in range(3):
            p.line([(34 + k * 9, 18), (34 + k * 9, 10)], INK, 2)

    for name, icon in (("coinslot", coinslot), ("keys", keys), ("copy", copy), ("claim", claim)):
        for hover in (False, True):
            p = Pen("coffeemachine/%s_%s" % (name, "hover" if hover else "normal"))
            plate(p, hover)
            icon(p)
            write("coffeemachine/%s_%s" % (name, "hover" if hover else "normal"),
                  svg(98, 62, "coffee machine %s button, %s, 98x62" % (name, "hover" if hover else "normal"),
                      p.body()))


# ---------------------------------------------------------------- the apartment

WALLS = {  # room: (wallpaper, stain, floor)
    "outdoor": ("#57505c", "#3d3843", "#2e2a33"),
    "livingroom": ("#7d6a58", "#5a4a3a", "#4a3a2e"),
    "bedroom": ("#5b4a6e", "#3f2850", "#4a3a2e"),
    "bathroom": ("#6a8078", "#3f5a4a", "#c9bb9c"),
    "kitchen": ("#8a7a4a", "#5a4a2a", "#57505c"),
    "veranda": ("#57505c", "#3d3843", "#3d3843"),
    "landlord": ("#6e3a3a", "#4a2424", "#3d2a22"),
}


def darken(colour, night):
    return mix(colour, "#0b090d", 0.55) if night else colour


def window(p, x, y, w, h, night):
    p.poly(rect(x - 8, y - 8, w + 16, h + 16), darken("#c9bb9c", night), 2.6)
    p.poly(rect(x, y, w, h), "#1d1424" if night else "#8a90a0", 2.4)
    if night:
        for i in range(5):
            p.dot(x + p.u(10, w - 10), y + p.u(10, h - 20), 3, "#f0a040", opacity=0.8)
    else:
        p.poly([(x + 10, y + h), (x + w * 0.4, y + h * 0.4), (x + w * 0.7, y + h)], "#6a7080", 0)
    p.line([(x + w / 2, y), (x + w / 2, y + h)], INK, 3)
    p.line([(x, y + h / 2), (x + w, y + h / 2)], INK, 3)


def room_back(key, night):
    paper, stain, floor = [darken(c, night) for c in WALLS[key]]
    p = ScenePen("apartment/%s_%s" % (key, "night" if night else "day"))
    if key in ("outdoor", "veranda"):
        return outdoor_back(p, key, night)
    p.poly(rect(-10, -10, 1300, 580), paper, 3)
    # stripes and damp
    for x in range(30, 1280, 64):
        p.line([(x, 0), (x + p.u(-3, 3), 560)], stain, 2, opacity=0.45)
    for _ in range(4):
        p.blob(p.u(80, 1200), p.u(40, 200), p.u(40, 90), p.u(20, 50), stain, 0, opacity=0.5)
    p.poly(rect(-10, 560, 1300, 180), floor, 3)
    p.line([(-10, 560), (1290, 560)], INK, 4)
    for x in range(-20, 1300, 110):
        p.line([(x, 560), (x - 80, 720)], mix(floor, INK, 0.35), 2, opacity=0.8)
    # a bare bulb
    p.line([(640, -10), (640, 90)], INK, 2)
    p.blob(640, 104, 16, 20, "#ffd28a" if night else "#e6dcc6", 2)
    if night:
        p.glow(640, 180, 420, 300, "#f0a040", 6, 0.035)
    furnish(p, key, night)
    veil(p)
    return p


def furnish(p, key, night):
    d = lambda c: darken(c, night)  # noqa: E731
    if key == "livingroom":
        window(p, 520, 120, 200, 170, night)
        # the sagging sofa and a television with no picture
        p.poly([(380, 440), (760, 440), (780, 560), (360, 560)], d("#5b3a6e"), 3)
        p.poly([(360, 470), (400, 470), (404, 560), (356, 560)], d("#3f2850"), 2.6)
        p.poly([(740, 470), (780, 470), (784, 560), (736, 560)], d("#3f2850"), 2.6)
        p.blob(560, 470, 60, 14, d("#7d5690"), 2)
        p.poly(rect(1080, 380, 150, 110), d("#29232c"), 3)
        p.poly(rect(1092, 392, 126, 80), "#3d4a5a" if not night else "#6FE6FC", 2, opacity=None if not night else 0.4)
        p.poly(rect(1100, 490, 110, 70), d("#6e5a3e"), 2.6)
    elif key == "bedroom":
        window(p, 160, 120, 180, 160, night)
        p.poly(rect(760, 300, 110, 150), d("#6e5a3e"), 2.6)
        for y in (330, 380, 420):
            p.line([(770, y), (860, y)], INK, 2)
        # a drawing taped to the wall: a girl with too many arms
        p.poly([(420, 140), (500, 136), (504, 230), (424, 232)], d("#e6dcc6"), 2)
        p.blob(462, 170, 12, 12, "none", 1.6)
        p.line([(462, 182), (462, 214)], INK, 1.6)
        for k in range(3):
            p.line([(462, 192 + k * 6), (440, 180 + k * 10)], INK, 1.2)
            p.line([(462, 192 + k * 6), (484, 180 + k * 10)], INK, 1.2)
    elif key == "bathroom":
        # tiles, a tub with a ring, a mirror, a toilet
        for y in range(0, 560, 48):
            p.line([(0, y), (1280, y)], d("#3f5a4a"), 1.6, opacity=0.6)
        for x in range(0, 1280, 48):
            p.line([(x, 0), (x, 560)], d("#3f5a4a"), 1.6, opacity=0.6)
        p.poly([(620, 420), (1060, 420), (1040, 590), (640, 590)], d("#e6dcc6"), 3)
        p.line([(650, 450), (1030, 450)], d("#5b3a2a"), 4, opacity=0.7)
        p.poly(rect(1000, 360, 16, 60), d("#7a7180"), 2)
        p.poly(rect(260, 150, 150, 180), d("#c9bb9c"), 3)
        p.poly(rect(272, 162, 126, 156), "#8a90a0" if not night else "#2e2a33", 2)
        p.line([(290, 300), (380, 180)], "#f3ecdb", 2, opacity=0.5)
        p.poly([(270, 470), (380, 470), (370, 560), (280, 560)], d("#e6dcc6"), 3)
        p.poly(rect(290, 400, 70, 70), d("#e6dcc6"), 2.6)
    elif key == "kitchen":
        window(p, 440, 130, 170, 140, night)
        # counter, sink, stove, a pot that has been on it for days
        p.poly(rect(380, 400, 400, 160), d("#6e5a3e"), 3)
        p.poly(rect(370, 388, 420, 20), d("#c9bb9c"), 2.6)
        p.poly(rect(430, 392, 120, 14), d("#7a7180"), 2)
        for x in (620, 700):
            p.blob(x, 392, 30, 6, INK, 1.6)
        p.poly([(600, 330), (680, 330), (674, 386), (606, 386)], d("#57505c"), 2.6)
        p.blob(640, 330, 44, 8, d("#6a8a3a"), 2)
        for i in range(3):
            p.curve([(620 + i * 20, 320), (626 + i * 20, 300), (616 + i * 20, 282)], "#a8c890", 2, opacity=0.6)
        for x in range(400, 780, 95):
            p.poly(rect(x, 420, 80, 120), "none", 2)
    elif key == "landlord":
        window(p, 180, 110, 180, 150, night)
        # his desk, a ledger, a jar of coins, keys on hooks
        p.poly(rect(420, 420, 380, 140), d("#5a3a2a"), 3)
        p.poly(rect(450, 404, 120, 20), d("#e6dcc6"), 2)
        hand_text(p, 460, 410, 100, 1, INK, 1)
        p.poly([(640, 340), (700, 340), (704, 410), (636, 410)], d("#8a90a0"), 2.4, opacity=0.8)
        for i in range(6):
            p.blob(650 + (i % 3) * 18, 396 - (i // 3) * 14, 8, 6, "#ffd28a", 1.4)
        p.poly(rect(1060, 120, 160, 16), d("#6e5a3e"), 2.4)
        for k in range(6):
            p.line([(1080 + k * 24, 136), (1080 + k * 24, 160)], INK, 2)
            p.blob(1080 + k * 24, 168, 6, 9, "#b86a1e", 1.6)


def outdoor_back(p, key, night):
    sky = "#120e16" if night else "#6a6070"
    p.poly(rect(-10, -10, 1300, 740), sky, 0)
    if key == "veranda":
        # rooftops and washing lines from the balcony
        for i in range(9):
            x = -40 + i * 150
            top = 180 + (i * 53) % 140
            p.poly(rect(x, top, 140, 560 - top), "#1c1524" if night else "#4a4450", 2.4)
            for wy in range(top + 20, 540, 40):
                if p.u(0, 1) < 0.5:
                    p.poly(rect(x + 20, wy, 16, 20), "#f0a040" if night else "#7a7180", 0, opacity=0.8)
        p.curve([(0, 200), (400, 260), (800, 230), (1280, 280)], INK, 2)
        for x in (120, 260, 520, 690, 980):
            p.poly([(x, 226), (x + 40, 228), (x + 44, 290), (x - 4, 288)], "#e6dcc6" if not night else "#57505c", 2)
        p.poly(rect(-10, 520, 1300, 220), "#3d3843" if not night else "#211e25", 3)
        for x in range(0, 1290, 40):
            p.line([(x, 440), (x, 520)], INK, 4)
        p.line([(-10, 440), (1290, 440)], INK, 6)
        p.blob(1000, 500, 40, 50, "#3f5a4a", 2.4)
        p.blob(1000, 460, 60, 30, "#3a6a3a", 2)
    else:
        # the block: flaking plaster, windows, a rusted sign, the stoop
        wall = darken("#7a6a60", night)
        p.poly(rect(200, 20, 880, 600), wall, 3.5)
        for row in range(3):
            for col in range(4):
                x, y = 240 + col * 220, 60 + row * 150
                if (row, col) in ((1, 1), (1, 2), (2, 1), (2, 2)):
                    continue
                window(p, x, y, 110, 100, night and (row + col) % 2 == 0)
        for _ in range(6):
            p.blob(p.u(240, 1040), p.u(60, 560), p.u(20, 50), p.u(10, 30), darken("#57505c", night), 0, opacity=0.5)
        p.poly(rect(520, 250, 240, 22), darken("#3d3843", night), 2.4)
        p.poly(rect(470, 560, 340, 40), darken("#57505c", night), 3)
        p.poly(rect(-10, 600, 1300, 140), "#141217" if night else "#3d3843", 3)
        # a bin and a bicycle frame with no wheels
        p.poly([(1110, 500), (1180, 500), (1172, 600), (1118, 600)], "#29232c", 2.6)
        bicycle_frame(p, night)
        if night:
            p.glow(640, 300, 260, 160, "#f0a040", 5, 0.04)
    veil(p)
    return p


def bicycle_frame(p, night):
    """A rusted bicycle chained to nothing, both wheels long gone: the frame
    leans on its dropouts against the wall, saddle and bars still on."""
    rust = darken("#8a3a3a", night)
    rear, crank, seat, head, neck, fork = (78, 590), (140, 592), (124, 522), (202, 518), (207, 542), (214, 592)
    tubes = [[rear, crank], [rear, seat], [seat, crank], [seat, head], [neck, crank], [head, neck, fork]]
    for tube in tubes:
        p.line(tube, INK, 7.5)
    for tube in tubes:
        p.line(tube, rust, 4)
    p.blob(crank[0], crank[1], 11, 11, darken("#57505c", night), 2.2)
    p.line([crank, (152, 608)], INK, 4)
    p.line([seat, (120, 504)], INK, 4)
    p.poly([(102, 500), (134, 498), (138, 505), (108, 507)], "#1f1a22", 2.4)
    p.line([head, (198, 502)], INK, 4)
    p.curve([(178, 498), (198, 502), (216, 494), (224, 506)], INK, 4)


def room_pictures():
    for key in WALLS:
        for night in (False, True):
            p = room_back(key, night)
            name = "apartment/%s_%s" % (key, "night" if night else "day")
            write(name, svg(1280, 720, "%s of the apartment by %s, 1280x720" % (key, "night" if night else "day"),
                            p.body()))


def rim(p, points, hover):
    if hover:
        p.poly(points, "none", 5, stroke=GREEN, opacity=0.9)


def door_pictures():
    def door(p, w, h, colour, hover, glass=False):
        p.poly(rect(4, 4, w - 8, h - 8), colour, 3.5)
        p.poly(rect(18, 18, w - 36, h * 0.38), mix(colour, INK, 0.25), 2.2)
        if glass:
            p.poly(rect(26, 26, w - 52, h * 0.38 - 16), "#8a90a0", 2)
        p.poly(rect(18, h * 0.5, w - 36, h * 0.42), mix(colour, INK, 0.25), 2.2)
        p.blob(w - 30, h * 0.52, 7, 7, "#b86a1e", 2)
        rim(p, rect(4, 4, w - 8, h - 8), hover)

    for name, w, h, colour, glass in (("front_door", 160, 300, "#5a3a2a", True), ("door", 150, 346, "#6e5a3e", False),
                                      ("balcony_door", 200, 370, "#c9bb9c", True)):
        for hover in (False, True):
            p = Pen("apartment/%s_%s" % (name, hover))
            door(p, w, h, colour, hover, glass)
            if name == "front_door":
                p.poly(rect(40, 120, 80, 30), "#e6dcc6", 2)  # the number plate, no number left
            write("apartment/%s_%s" % (name, "hover" if hover else "normal"),
                  svg(w, h, "%s, %s, %dx%d" % (name.replace("_", " "), "hover" if hover else "normal", w, h), p.body()))

    for hover in (False, True):
        p = Pen("apartment/bed_%s" % hover)
        p.poly(rect(10, 40, 24, 190), "#3d3228", 2.6)
        p.poly(rect(386, 90, 24, 140), "#3d3228", 2.6)
        p.poly([(20, 120), (400, 120), (404, 200), (16, 200)], "#c9bb9c", 3)
        p.path(p.smooth([(40, 96), (120, 90), (130, 124), (44, 128)], True, 1), "#e6dcc6", INK, 2.4)
        p.path(p.smooth([(150, 110), (398, 104), (404, 170), (300, 186), (150, 176)], True, 1.2), "#7d5690", INK, 2.8)
        p.blob(280, 140, 40, 12, "#5b3a6e", 0, opacity=0.6)
        p.blob(80, 170, 20, 8, "#8a6a4a", 0, opacity=0.5)  # a stain nobody asks about
        rim(p, [(16, 90), (404, 90), (404, 204), (16, 204)], hover)
        write("apartment/bed_%s" % ("hover" if hover else "normal"),
              svg(420, 240, "the bed, %s, 420x240" % ("hover" if hover else "normal"), p.body()))

    for hover in (False, True):
        p = Pen("apartment/fridge_%s" % hover)
        p.poly(rect(6, 6, 158, 388), "#c9bb9c", 3.5)
        p.line([(6, 130), (164, 130)], INK, 3)
        p.poly(rect(136, 40, 10, 60), "#7a7180", 2)
        p.poly(rect(136, 160, 10, 90), "#7a7180", 2)
        p.poly([(30, 170), (80, 166), (82, 224), (32, 226)], "#e6dcc6", 1.8)  # a note on the door
        hand_text(p, 38, 180, 36, 3, INK, 1.2)
        p.blob(40, 60, 12, 12, "#c0303a", 1.8)
        rim(p, rect(6, 6, 158, 388), hover)
        write("apartment/fridge_%s" % ("hover" if hover else "normal"),
              svg(170, 400, "the fridge that keeps the home storage, %s, 170x400" % ("hover" if hover else "normal"),
                  p.body()))

    p = Pen("apartment/landlord_hit")
    p.blob(92, 120, 36, 44, INK, 0, opacity=0.12)
    p.poly([(52, 176), (132, 176), (142, 330), (126, 404), (58, 404), (42, 330)], INK, 0, opacity=0.12)
    write("apartment/landlord_hit", svg(184, 412, "where the landlord can be clicked: a faint shape behind his body, "
                                                  "184x412", p.body()))


class Landlord(npcs.Person):
    """The landlord: a stained vest under an open cardigan, slippers, a ring of keys, a cigarette."""
    coat = "#6e5a3e"
    coat_dark = "#4a3a2a"
    hair = "#6a6266"
    skin = "#c8a890"
    legs_colour = "#3d3843"
    shoes = "#7a2a3a"
    head_size = 0.9
    eyes = 0.6
    place = (1.0, 180, 630)

    def arms(self, view):
        return (8, -8)

    def face_details(self, p, fig, look):
        hx, hy = fig.head
        p.line([(hx - 34, hy - 24), (hx - 12, hy - 30)], INK, 3)
        p.line([(hx + 12, hy - 30), (hx + 34, hy - 24)], INK, 3)
        p.line([(hx + 18, hy + 44), (hx + 54, hy + 40)], "#f3ecdb", 4)
        p.dot(hx + 56, hy + 40, 3, "#f0a040")
        p.curve([(hx + 58, hy + 34), (hx + 64, hy + 16), (hx + 56, hy - 4)], "#c9bb9c", 1.6, opacity=0.6)

    def extra(self, p, fig, look, view):
        p.poly([(120, 330), (180, 330), (178, 420), (122, 420)], "#e6dcc6", 2)
        p.blob(150, 400, 14, 10, "#b86a1e", 0, opacity=0.5)
        p.blob(210, 440, 14, 14, "none", 2.4, stroke="#b86a1e")
        for k in range(3):
            p.line([(206 + k * 5, 452), (204 + k * 6, 470)], "#b86a1e", 2.4)


def landlord():
    p = Pen("characters/landlord")
    scale, cx, feet = Landlord.place
    p.begin("translate(%s %s) scale(%s) translate(-150 -592)" % (cx, feet, scale))
    C.compose(p, "healthy0", "front", Landlord())
    p.end()
    write("characters/landlord", svg(360, 640, "the landlord, 360x640 logical; feet on y 630", p.body()))


def main():
    for night in (False, True):
        coffee_street(night)
    coffee_machine()
    machine_buttons()
    room_pictures()
    door_pictures()
    landlord()
    print("drew the coffee machine and the apartment")


if __name__ == "__main__":
    main()
