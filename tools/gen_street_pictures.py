#!/usr/bin/env python3
"""Draws the begging streets' pictures in the hand-inked house style: the six
street backdrops by day and by night, the close-up backdrops of the cup view,
the passers-by (a body and a leg per walker, the legs swung by the walk
animation), the cup, the begging box and the police warning overlay.

    python3 tools/gen_street_pictures.py   # run from the repository root

The output is committed; the game never draws these at start."""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "art"))

from ink import INK, Pen, mix, svg, write_pictures  # noqa: E402

W, H = 1280, 720
HORIZON = 560  # where the pavement starts
VEIL = "#0b090d"

# Each street's palette and character.
STREETS = {
    "main": dict(sky_day=("#7a7180", "#c9bb9c"), sky_night=("#141217", "#2b1b36"), wall="#57505c", wall2="#3d3843",
                 accent="#f0a040", neon="#6EFF11"),
    "mall": dict(sky_day=("#8d95a0", "#e6dcc6"), sky_night=("#1d1424", "#3f2850"), wall="#7a7180", wall2="#57505c",
                 accent="#6FE6FC", neon="#6FE6FC"),
    "empty": dict(sky_day=("#9a8f88", "#c9bb9c"), sky_night=("#0b090d", "#211e25"), wall="#3d3843", wall2="#2e2a33",
                  accent="#b86a1e", neon="#b86a1e"),
    "busy": dict(sky_day=("#6f7a86", "#d8c2ad"), sky_night=("#1d1424", "#5b3a6e"), wall="#57505c", wall2="#2e2a33",
                 accent="#FFBE11", neon="#FC1131"),
    "nightclub": dict(sky_day=("#57505c", "#b59a86"), sky_night=("#1d1424", "#2b1b36"), wall="#2b1b36",
                      wall2="#1d1424", accent="#A611F5", neon="#A611F5"),
    "dark": dict(sky_day=("#3d3843", "#7a7180"), sky_night=("#0b090d", "#141217"), wall="#2e2a33", wall2="#211e25",
                 accent="#6FE6FC", neon="#6FE6FC"),
}


def ln(p, points, stroke=INK, width=1.5, opacity=None):
    """A hand-drawn line with few bends, so full-screen pictures stay small."""
    p.line(points, stroke, width, opacity, amp=0.8, step=36)


def night_of(colour, night, k=0.55):
    return mix(colour, "#141217", k) if night else colour


def sky(p, key, night):
    top, bottom = STREETS[key]["sky_night" if night else "sky_day"]
    steps = 8
    for i in range(steps):
        p.raw('<rect x="0" y="%d" width="%d" height="%d" fill="%s"/>' % (
            i * HORIZON // steps, W, HORIZON // steps + 2, mix(top, bottom, i / (steps - 1))))
    if night:
        for _ in range(26):
            p.dot(p.u(0, W), p.u(0, 200), p.u(0.8, 1.6), "#e6dcc6", opacity=p.u(0.3, 0.7))
        p.blob(1100, 90, 26, 26, "#e6dcc6", width=2)
        p.glow(1100, 90, 90, 90, "#e6dcc6", 4, 0.05)


def building(p, x, y, w, fill, night, lit="#ffd28a", rows=None, cols=None, wx=26, wy=34, chance=0.55):
    p.poly([(x, HORIZON + 4), (x, y), (x + w, y), (x + w, HORIZON + 4)], night_of(fill, night), 3, amp=1.2, step=34)
    rows = rows or max(1, int((HORIZON - y - 60) // (wy + 30)))
    cols = cols or max(1, int((w - 20) // (wx + 26)))
    gx = (w - cols * wx) / (cols + 1)
    gy = (HORIZON - y - 70 - rows * wy) / (rows + 1)
    for r in range(rows):
        for c in range(cols):
            X = x + gx + c * (wx + gx)
            Y = y + gy + r * (wy + gy)
            on = night and p.u(0, 1) < chance
            colour = lit if on else night_of(mix(fill, "#141217", 0.45), night, 0.3)
            p.poly([(X, Y), (X + wx, Y), (X + wx, Y + wy), (X, Y + wy)], colour, 2, amp=0.6, step=60)
            if on and p.u(0, 1) < 0.4:
                p.dot(X + wx / 2, Y + wy / 2, wx, lit, wy, 0.05)


def pavement(p, key, night, tiles="#3d3843"):
    base = night_of(STREETS[key]["wall2"], night, 0.3)
    p.poly([(-4, HORIZON), (W + 4, HORIZON), (W + 4, H + 4), (-4, H + 4)], mix(base, tiles, 0.5), 3, step=40)
    ln(p, [(-4, HORIZON + 18), (W + 4, HORIZON + 18)], INK, 3)
    for i in range(0, W + 80, 80):
        ln(p, [(i, HORIZON + 18), (i - 60, H)], INK, 1.2, opacity=0.5)
    for i in range(4):
        y = HORIZON + 40 + i * 38
        ln(p, [(-4, y), (W + 4, y + p.u(-2, 2))], INK, 1, opacity=0.35)
    if night:  # wet shine under the lamps
        for _ in range(5):
            p.dot(p.u(60, W - 60), p.u(600, 700), p.u(40, 90), "#6FE6FC", p.u(4, 8), opacity=0.06)


def lamp(p, x, night, colour="#f0a040", top=300):
    p.poly([(x - 4, HORIZON + 10), (x - 4, top), (x + 4, top), (x + 4, HORIZON + 10)], "#2e2a33", 2, step=30)
    p.poly([(x - 4, top), (x + 36, top - 10), (x + 38, top - 2), (x + 2, top + 8)], "#2e2a33", 2)
    p.blob(x + 36, top + 2, 10, 6, "#ffd28a" if night else "#c9bb9c", 2)
    if night:
        p.glow(x + 36, top + 6, 120, 120, colour, 5, 0.06)
        p.raw('<path d="M%d %d L%d %d L%d %d Z" fill="%s" opacity="0.08"/>' % (
            x + 30, top + 8, x - 60, HORIZON + 60, x + 130, HORIZON + 60, colour))


def sign(p, x, y, w, h, fill, night, neon=None, wavy=True):
    p.poly([(x, y), (x + w, y), (x + w, y + h), (x, y + h)], night_of(fill, night, 0.35), 3, step=24)
    colour = neon if (night and neon) else mix(fill, "#f3ecdb", 0.5)
    if wavy:  # stand-in lettering: wavy strokes, never real letters
        n = max(1, int(w // 60))
        for i in range(n):
            X = x + 14 + i * (w - 28) / n
            pts = [(X + k * 6, y + h / 2 + (6 if k % 2 else -6)) for k in range(int((w - 28) / n / 6))]
            if len(pts) > 1:
                p.line(pts, colour, 4 if night else 3, amp=0.3, step=6)
    if night and neon:
        p.glow(x + w / 2, y + h / 2, w * 0.8, h * 1.4, neon, 4, 0.05)


def shutter(p, x, w, h, fill, night):
    y = HORIZON - h
    p.poly([(x, y), (x + w, y), (x + w, HORIZON), (x, HORIZON)], night_of(fill, night, 0.4), 3, step=30)
    for i in range(1, int(h // 14)):
        ln(p, [(x + 3, y + i * 14), (x + w - 3, y + i * 14)], INK, 1, opacity=0.5)


def opaque_base(p):
    """A full-screen ground under everything: the picture has no see-through
    pixel, so the game can draw it without blending."""
    p.raw('<rect x="0" y="0" width="%d" height="%d" fill="%s"/>' % (W, H, VEIL))


def veil(p, night):
    for i in range(5):
        d = i * 8
        p.raw('<rect x="%d" y="%d" width="%d" height="%d" fill="none" stroke="%s" stroke-width="8" opacity="%.2f"/>' % (
            d, d, W - 2 * d, H - 2 * d, VEIL, 0.35 - i * 0.06))
    if night:
        p.raw('<rect x="0" y="0" width="%d" height="%d" fill="#141217" opacity="0.22"/>' % (W, H))


# ---- the six streets ---------------------------------------------------------

def main_street(p, night):
    c = STREETS["main"]
    building(p, -10, 120, 300, c["wall"], night)
    building(p, 290, 200, 240, c["wall2"], night, chance=0.4)
    building(p, 530, 90, 330, c["wall"], night)
    building(p, 860, 170, 430, c["wall2"], night, chance=0.5)
    shutter(p, 40, 200, 150, "#7a7180", night)
    shutter(p, 900, 160, 140, "#7a7180", night)
    # a ramen stall with its paper lanterns
    p.poly([(600, 420), (800, 420), (812, 450), (588, 450)], night_of("#b86a1e", night, 0.3), 3)
    p.poly([(600, 450), (800, 450), (800, HORIZON), (600, HORIZON)], night_of("#5b3a6e", night, 0.4), 3)
    for lx in (620, 780):
        p.blob(lx, 470, 14, 20, "#FC1131" if night else "#c9594a", 2)
        if night:
            p.glow(lx, 470, 50, 60, "#FC1131", 3, 0.06)
    sign(p, 320, 260, 180, 50, "#3f2850", night, c["neon"])
    sign(p, 560, 140, 260, 60, "#b86a1e", night, c["accent"])
    lamp(p, 1080, night)
    pavement(p, "main", night)
    # a crossing's stripes
    for i in range(6):
        x = 120 + i * 70
        p.poly([(x, 640), (x + 40, 640), (x + 28, 700), (x - 12, 700)], night_of("#e6dcc6", night, 0.6), 1.5,
               opacity=0.7)


def mall(p, night):
    c = STREETS["mall"]
    building(p, -10, 60, 1300, c["wall2"], night, rows=1, cols=1, wx=1, wy=1, chance=0)
    # the glass front in big panes
    for i in range(8):
        x = 40 + i * 150
        lit = "#ffd28a" if night else "#a9c7d0"
        p.poly([(x, 140), (x + 130, 140), (x + 130, 470), (x, 470)], mix(lit, "#57505c", 0.35), 3, step=30,
               opacity=0.9)
        ln(p, [(x + 20, 160), (x + 60, 200)], "#f3ecdb", 2, opacity=0.5)
        if night:
            p.glow(x + 65, 300, 90, 160, "#ffd28a", 3, 0.05)
    # an escalator seen through the glass, and banners
    p.poly([(520, 460), (760, 220), (800, 220), (560, 460)], night_of("#3d3843", night, 0.2), 2)
    for bx in (100, 1000):
        p.poly([(bx, 150), (bx + 110, 150), (bx + 110, 330), (bx + 55, 300), (bx, 330)], "#FC1131", 3)
        p.blob(bx + 55, 220, 26, 26, "#f3ecdb", 2)
    sign(p, 420, 80, 440, 56, "#e6dcc6", night, c["neon"])
    p.poly([(-4, 470), (W + 4, 470), (W + 4, HORIZON), (-4, HORIZON)], night_of("#7a7180", night, 0.4), 3)
    for x in range(60, W, 220):
        p.blob(x, 500, 30, 22, "#3d3843", 2)  # planters
        p.blob(x, 480, 26, 18, night_of("#5b7a3e", night), 2)
    pavement(p, "mall", night, "#57505c")


def empty_street(p, night):
    c = STREETS["empty"]
    building(p, 40, 240, 260, c["wall"], night, chance=0.05)
    building(p, 980, 200, 320, c["wall2"], night, chance=0.08)
    # boards nailed over the windows
    for x, y in ((80, 300), (180, 300), (1020, 270), (1160, 270)):
        for k in range(3):
            p.poly([(x - 6, y + k * 14), (x + 50, y + 6 + k * 14), (x + 50, y + 16 + k * 14), (x - 6, y + 10 + k * 14)],
                   night_of("#7a5a3c", night), 1.5)
    # a chain-link fence across the lot, sagging
    ln(p, [(300, 380), (980, 390)], INK, 3)
    for x in range(300, 981, 40):
        ln(p, [(x, 380 + (x - 300) / 68), (x, HORIZON + 10)], INK, 2)
    for x in range(300, 960, 20):
        ln(p, [(x, 390), (x + 20, HORIZON)], "#7a7180", 1, opacity=0.6)
        ln(p, [(x + 20, 390), (x, HORIZON)], "#7a7180", 1, opacity=0.6)
    for x in range(320, 960, 45):  # weeds
        ln(p, [(x, HORIZON + 6), (x - 6, HORIZON - 24)], night_of("#5b7a3e", night), 2)
        ln(p, [(x + 4, HORIZON + 6), (x + 10, HORIZON - 30)], night_of("#5b7a3e", night), 2)
    p.blob(620, 520, 46, 26, night_of("#57505c", night), 3)  # an abandoned tyre
    p.blob(620, 520, 18, 10, "#141217", 2)
    lamp(p, 880, night, "#b86a1e", 320)
    pavement(p, "empty", night)
    for _ in range(8):  # litter
        x = p.u(60, 1200)
        p.poly([(x, 650), (x + 16, 646), (x + 18, 656), (x + 2, 660)], "#c9bb9c", 1.5, opacity=0.8)


def busy_street(p, night):
    c = STREETS["busy"]
    for i, (x, top) in enumerate([(-10, 60), (200, 140), (380, 40), (620, 110), (820, 30), (1060, 120)]):
        building(p, x, top, 250 if i % 2 else 230, c["wall"] if i % 2 else c["wall2"], night, chance=0.7)
    sign(p, 40, 200, 140, 220, "#FC1131", night, "#FC1131")
    sign(p, 400, 120, 200, 90, "#FFBE11", night, "#FFBE11")
    sign(p, 840, 90, 200, 120, "#6FE6FC", night, "#6FE6FC")
    sign(p, 660, 260, 140, 60, "#A611F5", night, "#A611F5")
    # a huge screen with a smiling mascot selling something
    p.poly([(1080, 180), (1260, 180), (1260, 340), (1080, 340)], "#141217", 3)
    p.blob(1170, 260, 50, 50, "#FFBE11" if night else "#d8b060", 2)
    p.curve([(1145, 275), (1170, 295), (1195, 275)], INK, 3)
    if night:
        p.glow(1170, 260, 160, 120, "#FFBE11", 4, 0.05)
    # traffic light
    p.poly([(300, HORIZON), (300, 330), (308, 330), (308, HORIZON)], "#2e2a33", 2)
    p.poly([(288, 300), (320, 300), (320, 380), (288, 380)], "#211e25", 2)
    for k, col in enumerate(("#FC1131", "#FFBE11", "#6EFF11")):
        p.blob(304, 316 + k * 24, 8, 8, col if (night or k == 2) else mix(col, "#141217", 0.5), 1.5)
    pavement(p, "busy", night)
    for i in range(9):  # zebra crossing
        x = 40 + i * 140
        p.poly([(x, 600), (x + 80, 600), (x + 70, 660), (x - 10, 660)], night_of("#e6dcc6", night, 0.6), 1.5,
               opacity=0.75)


def nightclub(p, night):
    c = STREETS["nightclub"]
    building(p, -10, 80, 1300, c["wall"], night, rows=1, cols=1, wx=1, wy=1, chance=0)
    # brick hints
    for y in range(110, 540, 34):
        for x in range(20 + (y // 34 % 2) * 40, W, 80):
            ln(p, [(x, y), (x + 50, y)], INK, 1, opacity=0.25)
    # the club door with its rope and a bouncer's stool
    p.poly([(520, 300), (760, 300), (760, HORIZON), (520, HORIZON)], "#141217", 3)
    p.poly([(540, 320), (740, 320), (740, HORIZON), (540, HORIZON)], night_of("#3f2850", night, 0.1), 2)
    for x in (440, 840):
        p.poly([(x - 5, HORIZON + 20), (x - 5, 470), (x + 5, 470), (x + 5, HORIZON + 20)], "#FFBE11", 2)
        p.blob(x, 466, 10, 10, "#FFBE11", 2)
    p.curve([(445, 480), (500, 520), (560, 505)], "#FC1131", 5)
    p.curve([(720, 505), (780, 520), (835, 480)], "#FC1131", 5)
    # the neon sign: a grinning mouth, the club's emblem
    neon = c["neon"] if night else "#7d5690"
    p.blob(640, 200, 170, 60, night_of("#1d1424", night, 0.1), 3)
    p.curve([(520, 190), (580, 230), (640, 238), (700, 230), (760, 190)], neon, 7)
    for k in range(6):
        x = 560 + k * 32
        ln(p, [(x, 204 + abs(k - 2.5) * 4), (x + 8, 222)], neon, 4)
    if night:
        p.glow(640, 200, 320, 160, "#A611F5", 5, 0.06)
        p.glow(640, 420, 200, 160, "#fd4099", 4, 0.05)
    # speakers stacked by the door
    for y in (420, 490):
        p.poly([(380, y), (440, y), (440, y + 64), (380, y + 64)], "#211e25", 2)
        p.blob(410, y + 32, 20, 20, "#141217", 2)
    sign(p, 900, 200, 260, 80, "#2b1b36", night, "#fd4099")
    pavement(p, "nightclub", night)


def dark_street(p, night):
    c = STREETS["dark"]
    # close walls of an alley, leaning in
    p.poly([(-10, -10), (380, 60), (360, HORIZON + 4), (-10, HORIZON + 4)], night_of(c["wall"], night), 3, step=40)
    p.poly([(1290, -10), (900, 80), (920, HORIZON + 4), (1290, HORIZON + 4)], night_of(c["wall2"], night), 3, step=40)
    p.poly([(380, 60), (900, 80), (920, HORIZON + 4), (360, HORIZON + 4)], night_of("#211e25", night, 0.4), 3)
    # pipes, dripping
    for x in (120, 300, 1020):
        p.poly([(x, -10), (x + 14, -10), (x + 14, HORIZON), (x, HORIZON)], night_of("#57505c", night), 2, step=40)
        for y in (120, 300, 460):
            p.poly([(x - 4, y), (x + 18, y), (x + 18, y + 10), (x - 4, y + 10)], night_of("#3d3843", night), 1.5)
    # a dumpster with its lid up and something in it looking out
    p.poly([(600, 450), (820, 450), (810, HORIZON + 10), (610, HORIZON + 10)], night_of("#2e4a3a", night), 3)
    p.poly([(600, 450), (820, 450), (840, 390), (620, 396)], night_of("#3a5a46", night), 3)
    for x in (680, 700):
        p.dot(x, 438, 4, "#FFBE11" if night else "#c9bb9c")
    # one bare bulb over a back door
    p.poly([(420, 320), (520, 320), (520, HORIZON), (420, HORIZON)], night_of("#3d3843", night), 3)
    ln(p, [(470, 260), (470, 290)], INK, 2)
    p.blob(470, 296, 8, 10, "#ffd28a" if night else "#c9bb9c", 1.5)
    if night:
        p.glow(470, 300, 160, 150, "#ffd28a", 4, 0.06)
    pavement(p, "dark", night, "#211e25")
    for x, w in ((220, 120), (760, 160), (1100, 90)):  # puddles
        p.blob(x, 660, w, 14, night_of("#3d3843", night), 1.5, opacity=0.8)
        if night:
            p.dot(x, 660, w * 0.6, "#6FE6FC", 4, 0.12)


DRAW = {"main": main_street, "mall": mall, "empty": empty_street, "busy": busy_street, "nightclub": nightclub,
        "dark": dark_street}

WHAT = {"main": "the main street: shutters, a ramen stall with paper lanterns, a crossing",
        "mall": "the mall: a glass front, an escalator behind it, banners and planters",
        "empty": "the empty street: boarded houses, a sagging fence round a weedy lot, one lamp",
        "busy": "the busy street: a crowded crossing under stacked signs and a huge grinning screen",
        "nightclub": "the nightclub: a black door, velvet rope, speakers and a neon grin",
        "dark": "the dark street: an alley of pipes, a dumpster with eyes, one bare bulb"}


def street_picture(key, night):
    p = Pen("street_%s_%s" % (key, "night" if night else "day"))
    opaque_base(p)
    sky(p, key, night)
    DRAW[key](p, night)
    veil(p, night)
    return svg(W, H, "%s by %s, 1280x720; the girl sits on the pavement, passers-by cross y 560..720" % (
        WHAT[key], "night" if night else "day"), p.body())


def cup_area(key, night):
    """The cup view's backdrop: the pavement close up, the street's lights out of focus."""
    c = STREETS[key]
    p = Pen("cup_area_%s_%s" % (key, night))
    opaque_base(p)
    top, bottom = c["sky_night" if night else "sky_day"]
    for i in range(6):
        p.raw('<rect x="0" y="%d" width="%d" height="%d" fill="%s"/>' % (i * 60, W, 62, mix(top, bottom, i / 5)))
    p.poly([(-10, 360), (W + 10, 340), (W + 10, H + 10), (-10, H + 10)], night_of(c["wall2"], night, 0.3), 4, step=50)
    for i in range(14):  # out-of-focus lights of the street
        x, y = p.u(0, W), p.u(30, 330)
        col = [c["accent"], c["neon"], "#ffd28a"][i % 3]
        p.glow(x, y, p.u(30, 70), p.u(30, 70), col, 4, 0.1 if night else 0.05)
    for x in range(-40, W + 80, 120):
        ln(p, [(x, 350), (x - 90, H)], INK, 2, opacity=0.4)
    # No vignette: the view's parallax slides the backdrop, and a framed edge would come into sight.
    return svg(W, H, "cup view backdrop of %s by %s, 1280x720; the cup stands in the middle" % (
        key, "night" if night else "day"), p.body())


# ---- passers-by ---------------------------------------------------------------
# Drawn facing left; feet at y 0, the hip at (0, -hip). Bodies and legs apart,
# so the walk animation can swing the legs.

WALKERS = {
    "salaryman": dict(coat="#3d3843", skin="#d8c2ad", hair="#241b22", leg="#211e25", hip=120, h=250, hat=None,
                      prop="briefcase"),
    "oldwoman": dict(coat="#7d5690", skin="#b59a86", hair="#c9bb9c", leg="#3d3843", hip=90, h=200, hat="scarf",
                     prop="cart"),
    "hoodie": dict(coat="#2e4a3a", skin="#d8c2ad", hair="#241b22", leg="#141217", hip=115, h=240, hat="hood",
                   prop="phone"),
    "lady": dict(coat="#b86a1e", skin="#d8c2ad", hair="#5b3a6e", leg="#2b1b36", hip=118, h=245, hat=None,
                 prop="umbrella"),
    "rich": dict(coat="#141217", skin="#d8c2ad", hair="#7a7180", leg="#141217", hip=125, h=265, hat="tophat",
                 prop="cane"),
}


def walker_body(name):
    d = WALKERS[name]
    p = Pen("walker_" + name)
    ox, oy = 60, d["h"] + 60  # the picture's origin: feet centre
    hip, top = oy - d["hip"], oy - d["h"]
    head_r = 22
    neck = top + head_r * 2 + 4
    if d["prop"] == "umbrella":
        # a dome held just over the head, inside the picture's frame
        cx, rim, r, dome = ox - 6, top - 6, 52, 46
        ln(p, [(cx, hip - 40), (cx, rim)], INK, 3)
        edge = [(cx + r * math.cos(math.pi - math.pi * i / 12), rim - dome * math.sin(math.pi * i / 12))
                for i in range(13)]
        for k in range(4):
            edge.append((cx + r - (k + 0.5) * r / 2, rim - 8))
            edge.append((cx + r - (k + 1) * r / 2, rim))
        p.poly(edge, "#3f2850", 3, step=20)
        for k in range(1, 4):
            ln(p, [(cx, rim - dome), (cx + r - k * r / 2, rim)], INK, 1.5, opacity=0.6)
        ln(p, [(cx, rim - dome), (cx, rim - dome - 6)], INK, 3)
    # coat / torso
    p.poly([(ox - 26, neck), (ox + 24, neck), (ox + 30, hip + 10), (ox - 32, hip + 10)], d["coat"], 3, step=20)
    # arm swinging forward (to the left)
    p.poly([(ox - 20, neck + 6), (ox - 8, neck + 4), (ox - 30, hip - 10), (ox - 40, hip - 14)], mix(d["coat"], INK, 0.2), 2.5)
    p.blob(ox - 38, hip - 10, 7, 7, d["skin"], 2)
    if d["prop"] == "briefcase":
        p.poly([(ox - 58, hip - 6), (ox - 20, hip - 6), (ox - 20, hip + 24), (ox - 58, hip + 24)], "#57505c", 2.5)
    elif d["prop"] == "cart":
        p.poly([(ox - 90, hip - 10), (ox - 48, hip - 10), (ox - 52, oy - 16), (ox - 86, oy - 16)], "#7a7180", 2.5)
        for wx in (ox - 84, ox - 54):
            p.blob(wx, oy - 8, 8, 8, "#2e2a33", 2)
        ln(p, [(ox - 48, hip - 10), (ox - 36, hip - 20)], INK, 3)
    elif d["prop"] == "phone":
        p.poly([(ox - 46, hip - 40), (ox - 36, hip - 40), (ox - 36, hip - 22), (ox - 46, hip - 22)], "#141217", 2)
        p.dot(ox - 41, hip - 31, 4, "#6FE6FC", opacity=0.8)
    elif d["prop"] == "cane":
        ln(p, [(ox - 40, hip - 12), (ox - 62, oy)], "#FFBE11", 3)
    # head, facing left
    p.blob(ox - 2, top + head_r + 2, head_r, head_r + 2, d["skin"], 3)
    p.dot(ox - 14, top + head_r, 3, INK)  # the eye on the near side, tired
    ln(p, [(ox - 19, top + head_r - 6), (ox - 9, top + head_r - 5)], INK, 1.5)
    ln(p, [(ox - 18, top + head_r + 14), (ox - 10, top + head_r + 13)], INK, 1.5)
    hat = d["hat"]
    if hat == "hood":
        p.path(p.smooth(Pen.ring(ox + 2, top + head_r, head_r + 8, head_r + 6, 12)), d["coat"], INK, 3)
        p.blob(ox - 6, top + head_r + 4, head_r - 4, head_r - 2, d["skin"], 2)
        p.dot(ox - 14, top + head_r + 2, 3, INK)
    elif hat == "scarf":
        p.path(p.smooth(Pen.ring(ox + 2, top + head_r - 4, head_r + 6, head_r, 12)), "#b86a1e", INK, 3)
        p.blob(ox - 8, top + head_r + 6, head_r - 8, head_r - 6, d["skin"], 2)
        p.dot(ox - 14, top + head_r + 4, 2.5, INK)
    elif hat == "tophat":
        p.poly([(ox - 18, top + 4), (ox + 18, top + 4), (ox + 14, top - 36), (ox - 14, top - 36)], "#141217", 3)
        p.poly([(ox - 28, top + 2), (ox + 28, top + 2), (ox + 28, top + 8), (ox - 28, top + 8)], "#141217", 2)
    else:
        p.path(p.smooth(Pen.ring(ox + 4, top + 12, head_r, 12, 10)), d["hair"], INK, 2.5)
    w, h = 180, d["h"] + 70
    return svg(w, h, "passer-by %s, body without legs, %dx%d; faces left, feet centre at (60, %d)" % (
        name, w, h, oy), p.body())


def walker_leg(name):
    d = WALKERS[name]
    p = Pen("walker_leg_" + name)
    L = d["hip"]
    p.poly([(6, 0), (22, 0), (20, L - 8), (8, L - 8)], d["leg"], 2.5, step=20)
    p.poly([(-8, L - 12), (20, L - 12), (22, L), (-10, L)], "#2e2a33", 2.5)  # the shoe points left
    return svg(30, L + 4, "passer-by %s leg, 30x%d; hip at (14, 0), shoe at the bottom" % (name, L + 4), p.body(),
               scale=1.5)


# ---- the cup, the box, the warning ------------------------------------------------

def cup_small():
    p = Pen("cup_small")
    p.shadow(45, 98, 40)
    p.poly([(12, 20), (78, 20), (68, 96), (22, 96)], "#c9bb9c", 3, step=16)
    p.poly([(8, 14), (82, 14), (80, 24), (10, 24)], "#e6dcc6", 3)
    ln(p, [(24, 50), (66, 52)], "#b86a1e", 2)  # a coffee-stain ring and a brand long worn off
    p.blob(50, 72, 12, 8, "#b86a1e", 1.5, opacity=0.4)
    return svg(90, 104, "the girl's paper cup on the pavement, 90x104; rim at y 14..24", p.body())


def cup_big():
    p = Pen("cup_big")
    p.shadow(210, 452, 180, 18)
    p.poly([(40, 60), (380, 60), (330, 446), (90, 446)], "#c9bb9c", 4, step=30)
    p.poly([(24, 30), (396, 30), (390, 72), (30, 72)], "#e6dcc6", 4, step=30)
    p.poly([(52, 70), (368, 70), (360, 120), (60, 120)], "#3d3843", 2, opacity=0.5)  # the dark inside
    p.curve([(120, 200), (200, 230), (300, 210)], "#b86a1e", 3)
    p.blob(250, 330, 50, 34, "#b86a1e", 2, opacity=0.35)
    ln(p, [(300, 120), (320, 260), (306, 300)], INK, 1.5, opacity=0.6)  # a crease
    return svg(420, 470, "the cup seen close in the cup view, 420x470; its mouth spans x 24..396 at y 30..72",
               p.body())


def box(front):
    p = Pen("box_%s" % front)
    if front:
        p.poly([(6, 40), (154, 40), (150, 120), (10, 120)], "#b59a86", 3, step=20)
        p.poly([(6, 40), (40, 10), (70, 40)], "#c9bb9c", 2.5)  # a flap
        p.poly([(154, 40), (128, 8), (96, 40)], "#c9bb9c", 2.5)
        ln(p, [(20, 70), (140, 72)], "#7a5a3c", 1.5, opacity=0.7)
        ln(p, [(50, 96), (110, 94)], INK, 2)  # scrawled plea, wavy, no letters
        return svg(160, 128, "the begging box, front, 160x128; its open top at y 40", p.body())
    p.poly([(12, 30), (148, 30), (154, 44), (6, 44)], "#7a5a3c", 3)
    return svg(160, 50, "the begging box, back rim drawn behind the foods, 160x50", p.body())


def box_button(hover):
    p = Pen("box_button_%s" % hover)
    p.blob(36, 38, 32, 32, INK, 0, opacity=0.5)
    p.blob(34, 34, 30, 30, "#3d3843", 3)
    if hover:
        p.blob(34, 34, 30, 30, "none", 3, stroke="#6EFF11")
    p.poly([(16, 28), (52, 28), (50, 50), (18, 50)], "#b59a86", 2.5)
    p.poly([(16, 28), (26, 18), (34, 28)], "#c9bb9c", 2)
    return svg(72, 72, "begging box button %s, 72x72" % ("hover" if hover else "normal"), p.body())


def cup_button(hover):
    p = Pen("cup_button_%s" % hover)
    p.blob(36, 38, 32, 32, INK, 0, opacity=0.5)
    p.blob(34, 34, 30, 30, "#3d3843", 3)
    if hover:
        p.blob(34, 34, 30, 30, "none", 3, stroke="#6EFF11")
    p.poly([(22, 20), (46, 20), (42, 50), (26, 50)], "#c9bb9c", 2.5)
    p.blob(34, 30, 7, 7, "#FFBE11", 1.5)
    return svg(72, 72, "cup button %s (opens the cup view), 72x72" % ("hover" if hover else "normal"), p.body())


def police_warning():
    """Red and blue light washing over the street's edges, and a pair of
    flashing lamps at the top: laid over the street while a warning is up."""
    p = Pen("police_warning")
    for i in range(6):
        k = 1 - i / 6
        p.dot(0, 360, 520 * k, "#FC1131", 480 * k, 0.06)
        p.dot(W, 360, 520 * k, "#6FE6FC", 480 * k, 0.06)
    for x, col in ((560, "#FC1131"), (720, "#6FE6FC")):
        p.glow(x, 40, 160, 90, col, 5, 0.08)
        p.poly([(x - 40, 18), (x + 40, 18), (x + 34, 62), (x - 34, 62)], col, 3)
        ln(p, [(x - 24, 30), (x - 8, 26)], "#f3ecdb", 3)
    p.poly([(520, 60), (760, 60), (760, 72), (520, 72)], "#2e2a33", 3)
    return svg(W, H, "police warning overlay, 1280x720: sirens at the top centre, red and blue light at the sides",
               p.body())


def main():
    out = {}
    for key in STREETS:
        for night in (False, True):
            out["streets/%s_%s.svg" % (key, "night" if night else "day")] = street_picture(key, night)
    for key in ("nightclub", "mall", "busy", "dark", "empty"):
        for night in (False, True):
            out["ui/new_ui/hud/cup_area/%s_%s.svg" % (key, "night" if night else "day")] = cup_area(key, night)
    out["ui/new_ui/hud/cup_area/main.svg"] = cup_area("main", False)
    for name in WALKERS:
        out["streets/walkers/%s_body.svg" % name] = walker_body(name)
        out["streets/walkers/%s_leg.svg" % name] = walker_leg(name)
    out["streets/cup.svg"] = cup_small()
    out["streets/cup_big.svg"] = cup_big()
    out["streets/box.svg"] = box(True)
    out["streets/box_back.svg"] = box(False)
    for hover in (False, True):
        out["streets/box_button_%s.svg" % ("hover" if hover else "normal")] = box_button(hover)
        out["streets/cup_button_%s.svg" % ("hover" if hover else "normal")] = cup_button(hover)
    out["streets/police_warning.svg"] = police_warning()
    write_pictures(out)


if __name__ == "__main__":
    main()
