#!/usr/bin/env python3
"""Draws the pictures of the NPCs' dealings in the hand-inked house style: the
gatekeeper's line before the tree and the far end of the furthest street (each by
day and by night), the trade panel's board and receive button, the blind man's cup
seen from above with its steal and hide buttons.

    python3 tools/gen_dealings_pictures.py   # run from the repository root

The output is committed; the game never draws these at start."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "art"))
sys.path.insert(0, HERE)

from ink import INK, Pen, mix, svg, write_pictures  # noqa: E402
import gen_street_pictures as S  # noqa: E402

W, H = S.W, S.H
HORIZON = S.HORIZON


def sky(p, top, bottom, night):
    steps = 8
    for i in range(steps):
        p.raw('<rect x="0" y="%d" width="%d" height="%d" fill="%s"/>' % (
            i * HORIZON // steps, W, HORIZON // steps + 2, mix(top, bottom, i / (steps - 1))))
    if night:
        for _ in range(20):
            p.dot(p.u(0, W), p.u(0, 180), p.u(0.8, 1.6), "#e6dcc6", opacity=p.u(0.3, 0.7))


# ---- the line before the tree -----------------------------------------------------

def tree_behind(p, night):
    """The everything-tree over the gate, nearer than from the side view: the same
    purple trunk, too wide for the street, its bare branches hung with the city's
    lost things."""
    bark = S.night_of("#3f2850", night, 0.3)
    p.path(p.smooth([(800, HORIZON), (830, 300), (800, 190), (880, 230), (950, 90), (1010, 220), (1090, 170),
                     (1060, 320), (1100, HORIZON)], True, 1.5), bark, INK, 4)
    branches = (((840, 200), (660, 60)), ((950, 110), (840, -10)), ((1060, 190), (1270, 50)), ((850, 280), (700, 220)),
                ((1070, 280), (1250, 250)))
    for a, b in branches:
        mid = ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2 - 20)
        p.line([a, mid, b], INK, 14)
        p.line([a, mid, b], bark, 10)
    fruit = ["#FC1131", "#FFBE11", "#6FE6FC", "#A611F5", "#e6dcc6", "#6EFF11"]
    # the fruit hangs clear of the HUD's disruption meter and day (x 880..1230, y 10..95)
    for k, (x, y) in enumerate(((690, 90), (760, 130), (860, 40), (1100, 180), (1250, 100), (1170, 130), (720, 240),
                                (1220, 270), (1150, 230), (880, 170))):
        S.ln(p, [(x, y - 26), (x, y - 9)], INK, 1.4)
        p.blob(x, y, 14, 16, S.night_of(fruit[k % len(fruit)], night, 0.25), 2)
        if night:
            p.glow(x, y, 38, 38, fruit[k % len(fruit)], 3, 0.05)


def gate(p, night):
    iron = S.night_of("#2e2a33", night, 0.3)
    for x in (640, 1240):
        p.poly([(x, 250), (x + 40, 250), (x + 40, HORIZON + 6), (x, HORIZON + 6)], S.night_of("#57505c", night, 0.4), 3)
        p.blob(x + 20, 240, 24, 14, S.night_of("#7a7180", night, 0.4), 2.4)
    for i in range(15):
        x = 690 + i * 36
        S.ln(p, [(x, HORIZON), (x, 300)], iron, 5)
        p.poly([(x - 6, 300), (x + 6, 300), (x, 282)], iron, 2, amp=0.3, step=8)
    S.ln(p, [(680, 330), (1240, 330)], iron, 6)
    S.ln(p, [(680, 500), (1240, 500)], iron, 6)
    # the lock: a padlock as big as a head, and a chain
    p.poly([(930, 470), (990, 470), (990, 530), (930, 530)], S.night_of("#b86a1e", night, 0.3), 3, step=12)
    p.path(p.smooth([(940, 470), (940, 440), (960, 430), (980, 440), (980, 470)], False, 0.5), "none", INK, 5)
    p.dot(960, 498, 6, INK)


def rope_line(p, night):
    """The queue: brass posts and a maroon rope, footprints painted on the pavement."""
    brass = S.night_of("#f0a040", night, 0.35)
    rope = S.night_of("#7a1c34", night, 0.3)
    posts = [(120, 640), (360, 628), (600, 640)]
    for i in range(len(posts) - 1):
        (x0, y0), (x1, y1) = posts[i], posts[i + 1]
        p.curve([(x0, y0 - 120), ((x0 + x1) / 2, max(y0, y1) - 70), (x1, y1 - 120)], INK, 10)
        p.curve([(x0, y0 - 120), ((x0 + x1) / 2, max(y0, y1) - 70), (x1, y1 - 120)], rope, 6)
    for x, y in posts:
        p.poly([(x - 5, y), (x - 5, y - 120), (x + 5, y - 120), (x + 5, y)], brass, 2.4, step=30)
        p.blob(x, y - 124, 10, 9, brass, 2.2, n=8)
        p.blob(x, y + 2, 30, 8, brass, 2.4, n=10)
    paint = S.night_of("#e6dcc6", night, 0.55)
    for k in range(5):
        x = 180 + k * 90
        for dx, dy in ((0, 0), (22, 14)):
            p.blob(x + dx, 690 + dy - k * 4, 9, 15, paint, 1.4, n=8, rot=70, opacity=0.6)
    # a sign on a pole: the rules of the line, in stand-in lettering
    p.poly([(470, 330), (474, 520), (482, 520), (478, 330)], S.night_of("#3d3843", night, 0.3), 2)
    S.sign(p, 400, 300, 160, 70, "#e6dcc6", night, None)


def entrance_picture(night):
    p = Pen("entrance_%s" % ("night" if night else "day"))
    S.opaque_base(p)
    sky(p, *(("#0b090d", "#2b1b36") if night else ("#6f7a86", "#c9bb9c")), night)
    S.building(p, -10, 160, 330, "#3d3843", night, chance=0.35)
    S.building(p, 320, 220, 300, "#57505c", night, chance=0.25)
    tree_behind(p, night)
    gate(p, night)
    S.pavement(p, "dark", night)
    S.lamp(p, 560, night, "#6EFF11", 290)
    rope_line(p, night)
    S.veil(p, night)
    return svg(W, H, "the line before the everything-tree by %s, 1280x720; Stefano stands at x 900, the girl at x 340"
               % ("night" if night else "day"), p.body())


# ---- the far end of the furthest street ----------------------------------------

def street_end(p, night):
    """The street gives up: the buildings lean in, the road runs into a blank wall and fog."""
    wall = S.night_of("#57505c", night, 0.45)
    for x0, x1, top, fill in ((-10, 300, 40, "#2e2a33"), (980, 1290, 60, "#2e2a33"), (280, 460, 200, "#3d3843"),
                              (820, 1000, 210, "#3d3843")):
        S.building(p, x0, top, x1 - x0, fill, night, chance=0.08 if night else 0.2)
    p.poly([(440, 250), (840, 250), (840, HORIZON), (440, HORIZON)], wall, 3, step=40)
    for i in range(7):  # the wall's bricks fade into fog
        S.ln(p, [(444, 280 + i * 40), (836, 282 + i * 40)], INK, 1, opacity=0.35)
    for k in range(4):
        p.dot(640, 420 - k * 40, 420 - k * 60, "#c9bb9c" if not night else "#7d5690", 70, opacity=0.07)
    # a door drawn on the wall in chalk, with no handle
    p.path(p.smooth([(600, HORIZON), (598, 400), (640, 370), (682, 400), (680, HORIZON)], False, 0.8), "none",
           "#e6dcc6", 2.4, opacity=0.7)


def road_end(p, night):
    base = S.night_of("#2e2a33", night, 0.3)
    p.poly([(-4, HORIZON), (W + 4, HORIZON), (W + 4, H + 4), (-4, H + 4)], base, 3, step=40)
    S.ln(p, [(-4, HORIZON + 16), (W + 4, HORIZON + 16)], INK, 3)
    for x in (0, 220, 420, 860, 1060, 1280):  # every line runs to the wall
        S.ln(p, [(640 + (x - 640) * 0.25, HORIZON + 16), (x, H)], INK, 1.2, opacity=0.45)
    for k in range(6):
        p.poly([(632, 580 + k * 24), (648, 580 + k * 24), (650, 594 + k * 24), (630, 594 + k * 24)],
               S.night_of("#e6dcc6", night, 0.6), 1.2, opacity=0.5)
    if night:
        for _ in range(4):
            p.dot(p.u(100, W - 100), p.u(620, 700), p.u(40, 80), "#A611F5", p.u(4, 7), opacity=0.06)


def crates(p, night):
    wood = S.night_of("#7a5a3a", night, 0.45)
    for x, y, w, h in ((980, 520, 150, 120), (1090, 440, 110, 90), (160, 560, 130, 100)):
        p.poly([(x, y), (x + w, y), (x + w, y + h), (x, y + h)], wood, 3, step=20)
        S.ln(p, [(x + 4, y + 4), (x + w - 4, y + h - 4)], INK, 1.6, opacity=0.6)
        S.ln(p, [(x + w - 4, y + 4), (x + 4, y + h - 4)], INK, 1.6, opacity=0.6)


def manly_picture(night):
    p = Pen("manly_place_%s" % ("night" if night else "day"))
    S.opaque_base(p)
    sky(p, *(("#0b090d", "#1d1424") if night else ("#7a7180", "#b59a86")), night)
    street_end(p, night)
    road_end(p, night)
    S.lamp(p, 1180, night, "#e6dcc6", 260)
    crates(p, night)
    S.veil(p, night)
    return svg(W, H, "the far end of the furthest street by %s, 1280x720; Manly stands at x 900, the girl at x 340"
               % ("night" if night else "day"), p.body())


# ---- panels and buttons -------------------------------------------------------------

def trade_board():
    """The lid of a cardboard box the traders lay the pay on: 560x560."""
    p = Pen("trade_board")
    p.poly([(24, 30), (548, 36), (552, 552), (30, 548)], INK, 0, opacity=0.55)
    p.poly([(14, 18), (538, 22), (542, 540), (18, 536)], "#b59a86", 4, step=34)
    p.poly([(38, 44), (514, 46), (518, 514), (42, 512)], "#c9bb9c", 2.4, step=34)
    for y in (120, 250, 380):
        S.ln(p, [(50, y), (506, y + p.u(-3, 3))], "#b59a86", 2, opacity=0.7)
    for x0, y0, x1, y1 in ((20, 210, 90, 240), (470, 40, 540, 90), (460, 480, 540, 470)):  # tape
        p.poly([(x0, y0), (x1, y0 + 4), (x1 + 2, y1), (x0 + 2, y1 - 4)], "#e6dcc6", 1.4, opacity=0.85, amp=0.3)
    p.path(p.smooth([(300, 300), (350, 290), (380, 330), (330, 360), (290, 340)], True, 2), "#7a5a3a", None, 0,
           opacity=0.25)  # an old grease stain
    return svg(560, 560, "trade panel: a cardboard lid the pay lies on, 560x560 logical", p.body())


def round_button(name, hover, icon):
    p = Pen("%s_%s" % (name, hover))
    p.blob(64, 66, 52, 52, INK, 0, n=14, opacity=0.55)
    p.blob(60, 60, 52, 52, "#3d3843" if not hover else "#57505c", 3, n=14)
    p.blob(60, 60, 44, 44, "none", 1.4, n=14, stroke="#6EFF11" if hover else "#b86a1e", opacity=0.9)
    icon(p)
    return svg(120, 120, "%s button %s, 120x120 logical" % (name, "hover" if hover else "normal"), p.body())


def open_palm(p):
    skin = "#d8c2ad"
    p.path(p.smooth([(40, 92), (34, 60), (40, 50), (48, 62), (48, 34), (56, 30), (60, 56), (62, 28), (70, 28),
                     (70, 58), (76, 34), (84, 36), (82, 66), (90, 56), (96, 62), (82, 92)], True, 0.5), skin, INK, 2.6)
    p.curve([(50, 76), (62, 82), (76, 74)], INK, 1.4, opacity=0.6)


def grab(p):
    skin = "#d8c2ad"
    p.path(p.smooth([(36, 70), (40, 44), (56, 38), (76, 40), (88, 52), (86, 76), (70, 90), (48, 88)], True, 0.6),
           skin, INK, 2.6)
    for x in (52, 64, 76):
        p.curve([(x, 44), (x + 2, 58)], INK, 1.6)
    p.blob(66, 70, 9, 9, "#f0a040", 2, n=8)  # a coin held tight


def closed_eye(p):
    p.path(p.smooth([(28, 60), (60, 40), (92, 60), (60, 76)], True, 0.6), "#e6dcc6", INK, 2.6)
    p.curve([(30, 60), (60, 74), (90, 60)], INK, 3)
    for x in (40, 52, 68, 80):
        p.line([(x, 70), (x - 2, 82)], INK, 2)


def cup_inside():
    """The blind man's tin seen from above, big enough to hold his day: 620x620."""
    p = Pen("cup_inside")
    p.blob(318, 324, 292, 292, INK, 0, n=18, opacity=0.55)
    p.blob(310, 310, 292, 292, "#7a7180", 5, n=18)
    p.blob(310, 310, 262, 262, "#3d3843", 3, n=18)
    p.blob(310, 322, 236, 230, "#2e2a33", 2, n=18)
    for a, b in ((90, 140), (470, 180), (420, 480)):  # dents
        p.curve([(a, b), (a + 30, b + 20), (a + 50, b + 10)], "#a49aa8", 2, opacity=0.6)
    p.blob(220, 200, 60, 24, "#e6dcc6", 0, n=10, opacity=0.08)  # the rim's shine
    p.poly([(360, 520), (470, 470), (476, 500), (366, 548)], "#c9bb9c", 1.6, opacity=0.8, amp=0.4)  # a label strip
    return svg(620, 620, "the blind man's cup seen from above, 620x620 logical; coins lie inside the inner circle",
               p.body())


def main():
    out = {}
    for night in (False, True):
        tag = "night" if night else "day"
        out["locations/entrance_%s.svg" % tag] = entrance_picture(night)
        out["locations/manly_%s.svg" % tag] = manly_picture(night)
    out["npcs/trade_board.svg"] = trade_board()
    out["npcs/cup_inside.svg"] = cup_inside()
    for hover in (False, True):
        state = "hover" if hover else "normal"
        out["npcs/receive_%s.svg" % state] = round_button("receive", hover, open_palm)
        out["npcs/steal_%s.svg" % state] = round_button("steal", hover, grab)
        out["npcs/hide_%s.svg" % state] = round_button("hide", hover, closed_eye)
    write_pictures(out)


if __name__ == "__main__":
    main()
