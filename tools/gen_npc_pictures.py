#!/usr/bin/env python3
"""Draws the pictures of the side views and the encounters in the hand-inked
house style: the eleven places beside the streets (the side views and the
furthest street) by day and by night, the closer backdrops of the encounters,
the four animals (close up and in the side views), the raven on its perch,
Eve, and the starving man lying dead.

    python3 tools/gen_npc_pictures.py   # run from the repository root

The output is committed; the game never draws these at start. The scenes that
show them are written by tools/gen_npc_scenes.py."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "art"))
sys.path.insert(0, HERE)

import compose as C  # noqa: E402
import gen_street_pictures as ST  # noqa: E402
import npcs as N  # noqa: E402
from figures import framed  # noqa: E402
from ink import INK, Pen, mix, svg, write_pictures  # noqa: E402

W, H = 1280, 720
HORIZON = ST.HORIZON
night_of = ST.night_of
ln = ST.ln

# The side views borrow the palette of the street beside them.
ST.STREETS["furthest"] = dict(sky_day=("#a39a94", "#e6dcc6"), sky_night=("#0b090d", "#1d1424"), wall="#57505c",
                              wall2="#3d3843", accent="#6FE6FC", neon="#6FE6FC")
PALETTE = {"oldwoman": "main", "youngboy": "mall", "pregnant": "busy", "starving": "empty", "crippled": "empty",
           "abandoned": "empty", "mysteriousdoor": "nightclub", "everythingtree": "dark", "coffeemachine": "dark",
           "entrancegate": "dark", "furthest": "furthest"}


# ---- the places ------------------------------------------------------------------

def oldwoman(p, night):
    c = ST.STREETS["main"]
    ST.building(p, -10, 80, 520, c["wall2"], night, chance=0.5)
    ST.building(p, 510, 150, 780, c["wall"], night, chance=0.45)
    # her doorstep: a worn door, two steps, geraniums in tins and a washing line
    p.poly([(660, 300), (860, 300), (860, HORIZON), (660, HORIZON)], night_of("#3f2850", night, 0.3), 3)
    p.poly([(676, 316), (844, 316), (844, HORIZON - 4), (676, HORIZON - 4)], night_of("#5b3a6e", night, 0.4), 2)
    p.dot(820, 440, 6, "#f0a040")
    for k, y in enumerate((HORIZON, HORIZON + 18)):
        p.poly([(640 - k * 14, y), (880 + k * 14, y), (884 + k * 14, y + 18), (636 - k * 14, y + 18)],
               night_of("#7a7180", night, 0.4), 2)
    for x in (560, 600, 920, 962):
        p.poly([(x - 18, 520), (x + 18, 520), (x + 14, HORIZON + 4), (x - 14, HORIZON + 4)], "#7a7180", 2)
        for k in range(3):
            p.blob(x - 10 + k * 10, 508 - (k % 2) * 8, 9, 8, night_of("#c0303a", night, 0.3), 1.5)
        p.line([(x - 8, 520), (x - 12, 498)], night_of("#5b7a3e", night), 2)
    p.curve([(40, 200), (300, 236), (520, 206)], INK, 1.6)
    for x, col in ((90, "#c9bb9c"), (170, "#7d5690"), (260, "#e6dcc6"), (360, "#b86a1e"), (450, "#c9bb9c")):
        y = 206 + (x - 40) * 0.08
        p.poly([(x - 22, y), (x + 22, y + 2), (x + 18, y + 54), (x - 20, y + 50)], night_of(col, night, 0.45), 2)
    ST.lamp(p, 1120, night)
    ST.pavement(p, "main", night)


def youngboy(p, night):
    c = ST.STREETS["mall"]
    ST.building(p, -10, 40, 1300, c["wall2"], night, rows=1, cols=1, wx=1, wy=1, chance=0)
    # the mall's service side: a loading door, a ventilation grille, bins and a kiddie ride
    p.poly([(80, 200), (480, 200), (480, HORIZON), (80, HORIZON)], night_of("#7a7180", night, 0.4), 3)
    for i in range(1, 24):
        ln(p, [(84, 200 + i * 15), (476, 200 + i * 15)], INK, 1, opacity=0.45)
    p.poly([(560, 120), (760, 120), (760, 220), (560, 220)], night_of("#3d3843", night), 3)
    for x in range(574, 760, 18):
        ln(p, [(x, 128), (x, 212)], INK, 2)
    for x, col in ((1010, "#3a5a46"), (1130, "#5a4a3a")):
        p.poly([(x - 50, 440), (x + 50, 440), (x + 44, HORIZON + 6), (x - 44, HORIZON + 6)], night_of(col, night), 3)
        p.poly([(x - 56, 430), (x + 56, 430), (x + 52, 446), (x - 52, 446)], night_of(mix(col, "#141217", 0.3),
                                                                                      night), 2)
    # a coin-operated rocket ride nobody rides, its nose flaking
    p.poly([(560, HORIZON), (700, HORIZON), (690, HORIZON - 20), (570, HORIZON - 20)], "#57505c", 2)
    p.path(p.smooth([(600, HORIZON - 20), (590, 420), (630, 330), (670, 420), (660, HORIZON - 20)], True, 1),
           night_of("#c0303a", night, 0.3), INK, 3)
    p.blob(630, 420, 18, 18, "#6FE6FC" if night else "#a9c7d0", 2)
    if night:
        p.glow(630, 420, 60, 60, "#6FE6FC", 3, 0.06)
        p.glow(280, 180, 260, 80, "#ffd28a", 3, 0.05)
    ST.sign(p, 120, 140, 320, 44, "#e6dcc6", night, c["neon"])
    ST.pavement(p, "mall", night, "#57505c")


def pregnant(p, night):
    c = ST.STREETS["busy"]
    for x, top in ((-10, 60), (300, 120), (640, 40), (980, 100)):
        ST.building(p, x, top, 330, c["wall"] if x % 2 else c["wall2"], night, chance=0.7)
    # a bus shelter with a cracked pane and a bench, its timetable long blank
    p.poly([(420, 300), (1000, 280), (1004, 300), (424, 322)], night_of("#57505c", night, 0.2), 3)
    for x in (440, 990):
        p.poly([(x - 6, 310), (x + 6, 310), (x + 6, HORIZON + 8), (x - 6, HORIZON + 8)], "#2e2a33", 2)
    p.poly([(460, 330), (700, 322), (700, HORIZON - 60), (460, HORIZON - 56)], "#a9c7d0", 2, opacity=0.35)
    ln(p, [(520, 360), (600, 430), (560, 480)], "#f3ecdb", 1.4, opacity=0.6)
    p.poly([(520, 480), (900, 474), (900, 492), (520, 498)], night_of("#7a5a3c", night), 2.5)
    for x in (540, 880):
        p.poly([(x - 5, 494), (x + 5, 494), (x + 5, HORIZON), (x - 5, HORIZON)], INK, 1.5)
    p.poly([(760, 340), (900, 336), (900, 450), (760, 454)], night_of("#e6dcc6", night, 0.5), 2)
    ST.sign(p, 60, 180, 180, 160, "#FFBE11", night, "#FFBE11")
    ST.sign(p, 1080, 150, 160, 70, "#FC1131", night, "#FC1131")
    ST.pavement(p, "busy", night)


def starving(p, night):
    c = ST.STREETS["empty"]
    ST.building(p, 780, 180, 520, c["wall"], night, chance=0.04)
    # a wall that came down; he sleeps in what is left of the room behind it
    p.poly([(-10, 200), (180, 220), (300, 330), (420, 300), (520, 420), (560, HORIZON + 4), (-10, HORIZON + 4)],
           night_of(c["wall2"], night), 3, step=30)
    for x, y in ((120, 330), (250, 380), (60, 430), (380, 430)):
        p.poly([(x, y), (x + 60, y + 4), (x + 58, y + 30), (x - 2, y + 26)], night_of("#7a5a3c", night, 0.5), 1.5)
    for k in range(9):  # rubble
        x = 470 + k * 36
        p.blob(x, HORIZON - 4 + (k % 3) * 6, 16 + (k % 2) * 8, 10, night_of("#57505c", night), 2)
    # his cardboard bed and an empty tin
    p.poly([(900, HORIZON + 10), (1200, HORIZON + 4), (1210, HORIZON + 40), (890, HORIZON + 46)], "#b59a6e", 2.5)
    p.poly([(1100, HORIZON - 30), (1130, HORIZON - 30), (1128, HORIZON), (1102, HORIZON)], "#7a7180", 2)
    ST.lamp(p, 640, night, "#b86a1e", 300)
    ST.pavement(p, "empty", night)


def crippled(p, night):
    c = ST.STREETS["empty"]
    ST.building(p, -10, 100, 700, c["wall2"], night, chance=0.1)
    ST.building(p, 690, 160, 610, c["wall"], night, chance=0.06)
    # his empty place under an arch: the blanket folded, a second cup, his crutch against the wall
    p.path(p.smooth([(420, HORIZON), (420, 300), (640, 220), (860, 300), (860, HORIZON)], False, 1),
           night_of("#211e25", night, 0.3), INK, 3)
    p.poly([(520, HORIZON - 10), (760, HORIZON - 16), (770, HORIZON + 20), (512, HORIZON + 26)], "#7a2a3a", 2.5)
    C.paper_cup(p, 700, HORIZON + 2)
    p.line([(800, 360), (830, HORIZON)], INK, 9)
    p.line([(800, 360), (830, HORIZON)], "#8a6a4a", 6)
    ST.pavement(p, "empty", night)


def abandoned(p, night):
    c = ST.STREETS["empty"]
    ST.building(p, -10, 60, 620, c["wall"], night, chance=0.0)
    ST.building(p, 600, 130, 700, c["wall2"], night, chance=0.03)
    # the abandoned house: a door hanging off one hinge, a X of planks, warning tape
    p.poly([(220, 280), (400, 280), (400, HORIZON), (220, HORIZON)], "#141217", 3)
    p.poly([(226, 286), (330, 300), (326, HORIZON - 6), (222, HORIZON - 12)], night_of("#5a4a3a", night), 2.5)
    for a, b in (((200, 300), (420, 520)), ((420, 300), (200, 520))):
        p.poly([(a[0], a[1]), (a[0] + 14, a[1] - 8), (b[0] + 14, b[1] - 8), (b[0], b[1])],
               night_of("#8a6a4a", night), 2, step=40)
    p.line([(0, 250), (600, 270)], "#FFBE11", 6)
    p.line([(0, 250), (600, 270)], INK, 1.2, opacity=0.6)
    for x in range(20, 600, 50):
        p.line([(x, 248 + x / 30), (x + 18, 250 + x / 30)], INK, 6)
    for k in range(7):
        p.blob(560 + k * 70, HORIZON + 8, 26, 12, night_of("#57505c", night), 2)
    ST.lamp(p, 1160, night, "#b86a1e", 330)
    ST.pavement(p, "empty", night)


def mysteriousdoor(p, night):
    c = ST.STREETS["nightclub"]
    ST.building(p, -10, 40, 1300, c["wall"], night, rows=1, cols=1, wx=1, wy=1, chance=0)
    for y in range(80, 540, 34):
        for x in range(10 + (y // 34 % 2) * 40, W, 80):
            ln(p, [(x, y), (x + 50, y)], INK, 1, opacity=0.25)
    # a door too small for a person, with an eye where the spy hole should be
    p.path(p.smooth([(560, HORIZON), (560, 330), (640, 270), (720, 330), (720, HORIZON)], False, 1), "#141217", INK, 4)
    p.path(p.smooth([(576, HORIZON - 4), (576, 340), (640, 292), (704, 340), (704, HORIZON - 4)], False, 1),
           night_of("#7a2a3a", night, 0.3), INK, 2.5)
    p.blob(640, 380, 22, 14, "#efe8dc", 2)
    p.dot(640, 380, 9, "#6EFF11" if night else "#4a3a48")
    p.dot(643, 377, 2.5, "#f3ecdb")
    if night:
        p.glow(640, 380, 70, 50, "#6EFF11", 3, 0.06)
    p.blob(690, 450, 7, 7, "#FFBE11", 1.5)
    # saucers of milk and crumbs left out for whoever lives there
    for x in (470, 820):
        p.blob(x, HORIZON + 14, 30, 7, "#e6dcc6", 2)
    for x in range(300, 1000, 90):
        p.dot(x + p.u(-20, 20), HORIZON + p.u(20, 60), 3, "#c9bb9c")
    p.poly([(1040, -10), (1060, -10), (1060, HORIZON), (1040, HORIZON)], night_of("#57505c", night), 2, step=40)
    ST.pavement(p, "nightclub", night)


def everything_tree(p, night, gate=False):
    c = ST.STREETS["dark"]
    # far off behind a fence, the tree that grows the city's lost things
    trunk = night_of("#3f2850", night, 0.3)
    p.path(p.smooth([(560, HORIZON), (590, 380), (560, 260), (620, 300), (640, 160), (680, 300), (740, 250),
                     (700, 390), (730, HORIZON)], True, 1.5), trunk, INK, 4)
    for a, b in (((600, 260), (420, 120)), ((660, 180), (700, 40)), ((720, 260), (900, 110)), ((610, 330), (470, 260)),
                 ((700, 330), (860, 300))):
        p.line([a, ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2 - 20), b], INK, 12)
        p.line([a, ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2 - 20), b], trunk, 8)
    fruit = ["#FC1131", "#FFBE11", "#6FE6FC", "#A611F5", "#e6dcc6", "#6EFF11"]
    for k, (x, y) in enumerate(((430, 140), (520, 170), (700, 60), (690, 120), (880, 130), (820, 180), (480, 270),
                                (850, 300), (760, 210), (560, 220))):
        ln(p, [(x, y - 24), (x, y - 8)], INK, 1.4)
        p.blob(x, y, 12, 14, night_of(fruit[k % len(fruit)], night, 0.25), 2)
        if night:
            p.glow(x, y, 34, 34, fruit[k % len(fruit)], 3, 0.05)
    fence_top = 400
    ln(p, [(-4, fence_top), (W + 4, fence_top + 6)], INK, 3)
    for x in range(0, W + 1, 34):
        ln(p, [(x, fence_top - 20), (x, HORIZON + 4)], INK, 3)
        p.poly([(x - 5, fence_top - 20), (x, fence_top - 34), (x + 5, fence_top - 20)], "#2e2a33", 1.5)
    if gate:
        # the gate stands open in the fence; a painted line on the ground says no further
        p.poly([(540, fence_top - 80), (740, fence_top - 80), (740, HORIZON + 4), (540, HORIZON + 4)],
               night_of("#211e25", night, 0.2), 4)
        p.path(p.smooth([(540, fence_top - 80), (640, fence_top - 140), (740, fence_top - 80)], False, 0.6), "none",
               INK, 5)
        for x in range(556, 740, 26):
            ln(p, [(x, fence_top - 86), (x, HORIZON)], "#57505c", 3)
        p.poly([(880, 380), (1000, 380), (1000, HORIZON + 6), (880, HORIZON + 6)], night_of(c["wall2"], night), 3)
        p.poly([(896, 400), (984, 400), (984, 460), (896, 460)], "#ffd28a" if night else "#a9c7d0", 2)
    ST.pavement(p, "dark", night, "#211e25")
    if gate:
        p.poly([(200, 640), (1080, 636), (1080, 650), (200, 654)], "#e6dcc6", 1.5, opacity=0.8)


def coffeemachine(p, night):
    c = ST.STREETS["dark"]
    p.poly([(-10, -10), (330, 50), (320, HORIZON + 4), (-10, HORIZON + 4)], night_of(c["wall"], night), 3, step=40)
    p.poly([(330, 50), (1290, 10), (1290, HORIZON + 4), (320, HORIZON + 4)], night_of(c["wall2"], night, 0.4), 3,
           step=40)
    # the drinks machine: a steaming cup on its face, a keyboard, the slot and the tray
    body = night_of("#2b4a5a", night, 0.2)
    p.poly([(600, 170), (880, 170), (880, 640), (600, 640)], body, 4, step=30)
    p.poly([(624, 196), (856, 196), (856, 380), (624, 380)], "#141217", 3)
    p.blob(740, 300, 50, 46, "#e6dcc6" if not night else "#ffd28a", 3)
    p.blob(740, 262, 50, 10, "#7a5a3c", 2)
    for k in range(3):
        p.curve([(716 + k * 24, 246), (708 + k * 24, 226), (720 + k * 24, 206)], "#e6dcc6", 2.5, opacity=0.7)
    for r in range(3):
        for k in range(6):
            p.poly([(632 + k * 36, 400 + r * 30), (660 + k * 36, 400 + r * 30), (660 + k * 36, 422 + r * 30),
                    (632 + k * 36, 422 + r * 30)], "#c9bb9c", 1.5, amp=0.3)
    p.poly([(820, 500), (846, 500), (846, 540), (820, 540)], "#141217", 2)
    p.poly([(640, 570), (840, 570), (840, 620), (640, 620)], "#141217", 3)
    neon = ST.STREETS["dark"]["neon"]
    if night:
        p.glow(740, 300, 300, 320, neon, 5, 0.05)
    ln(p, [(604, 174), (876, 174)], neon, 3)
    # the raven's perch: a bent street sign above the machine's right
    p.poly([(1000, HORIZON + 8), (1000, 340), (1010, 340), (1010, HORIZON + 8)], "#2e2a33", 2)
    p.poly([(930, 330), (1080, 322), (1082, 344), (932, 352)], night_of("#c9bb9c", night, 0.5), 2)
    ST.pavement(p, "dark", night, "#211e25")


def entrancegate(p, night):
    everything_tree(p, night, gate=True)


def furthest(p, night):
    c = ST.STREETS["furthest"]
    # the last street: the houses stop, the road runs on into fog with nothing on it
    ST.building(p, -10, 200, 260, c["wall"], night, chance=0.2)
    ST.building(p, 1040, 240, 250, c["wall2"], night, chance=0.1)
    fog = "#e6dcc6" if not night else "#3f2850"
    for k in range(6):
        p.raw('<rect x="0" y="%d" width="%d" height="%d" fill="%s" opacity="%.2f"/>' % (
            300 + k * 40, W, 60, fog, 0.08 + k * 0.02))
    p.poly([(560, HORIZON - 4), (720, HORIZON - 4), (1000, H + 4), (280, H + 4)], night_of("#3d3843", night, 0.3), 2)
    for y in (590, 630, 690):
        w = (y - HORIZON) * 0.9
        p.poly([(640 - 4, y), (640 + 4, y), (640 + 6, y + w * 0.2), (640 - 6, y + w * 0.2)], "#e6dcc6", 1.2,
               opacity=0.7)
    # a bus stop with no route left on its sign, and a chair somebody put out to wait
    p.poly([(940, HORIZON + 10), (940, 330), (948, 330), (948, HORIZON + 10)], "#2e2a33", 2)
    p.blob(944, 320, 30, 30, night_of("#c9bb9c", night, 0.4), 2)
    p.poly([(300, 520), (360, 520), (360, 560), (300, 560)], night_of("#7a5a3c", night), 2)
    p.poly([(300, 470), (308, 470), (308, 560), (300, 560)], night_of("#7a5a3c", night), 2)
    ST.lamp(p, 160, night, "#6FE6FC", 320)
    ST.pavement(p, "furthest", night)


PLACES = {
    "oldwoman": (oldwoman, "the old woman's doorstep off the main street: a worn door, geraniums in tins, washing"),
    "youngboy": (youngboy, "the mall's service side: a loading door, bins, a coin-operated rocket nobody rides"),
    "pregnant": (pregnant, "a bus shelter off the busy street with a cracked pane and a bench"),
    "starving": (starving, "a wall that came down off the empty street, rubble and a cardboard bed"),
    "crippled": (crippled, "the blind man's empty place under an arch: his blanket, a cup, his crutch"),
    "abandoned": (abandoned, "the abandoned house: a door off one hinge, planks, warning tape"),
    "mysteriousdoor": (mysteriousdoor, "a door too small for a person, with an eye in it, saucers left out"),
    "everythingtree": (everything_tree, "the tree that grows lost things, far off behind a fence"),
    "coffeemachine": (coffeemachine, "the drinks machine in a blind alley, a bent sign for the raven to perch on"),
    "entrancegate": (entrancegate, "the gate in the tree's fence, a painted line, the gatekeeper's booth"),
    "furthest": (furthest, "the furthest street: the houses stop and the road runs on into fog"),
}
ENCOUNTER_PLACES = ["youngboy", "oldwoman", "pregnant", "starving", "abandoned", "coffeemachine", "mysteriousdoor"]


def place_pen(key, night, close=False):
    p = Pen("place_%s_%s%s" % (key, "night" if night else "day", "_close" if close else ""))
    ST.opaque_base(p)
    if close:  # a step closer: the same place, larger, its far side dimmed
        p.begin("translate(-256 -200) scale(1.4)")
    ST.sky(p, PALETTE[key], night)
    PLACES[key][0](p, night)
    if close:
        p.end()
        p.raw('<rect x="0" y="0" width="%d" height="%d" fill="#141217" opacity="0.18"/>' % (W, H))
    ST.veil(p, night)
    return p.body()


# ---- the animals -------------------------------------------------------------------

def dog(p):
    """A mangy street dog, ribs showing, one ear torn, sitting."""
    fur = "#8a6a4a"
    p.shadow(210, 312, 150, 10)
    p.path(p.smooth([(120, 300), (110, 200), (170, 150), (280, 170), (320, 260), (310, 306)], True, 1.2), fur, INK, 3)
    for k in range(4):
        p.curve([(190 + k * 20, 200), (196 + k * 20, 240), (190 + k * 20, 270)], INK, 1.4, opacity=0.6)
    p.path(p.smooth([(300, 250), (380, 240), (408, 300), (330, 310)], True, 1), fur, INK, 3)  # tail curled round
    for x in (150, 230):
        p.poly([(x, 250), (x + 26, 250), (x + 30, 312), (x - 2, 312)], fur, 2.6)
    p.path(p.smooth([(90, 170), (80, 100), (130, 60), (190, 80), (196, 150), (150, 182)], True, 1), fur, INK, 3)
    p.poly([(96, 96), (80, 40), (118, 70)], mix(fur, INK, 0.3), 2.6)
    p.poly([(168, 70), (196, 30), (196, 74), (186, 70), (190, 82)], mix(fur, INK, 0.3), 2.6)
    p.blob(92, 150, 24, 16, mix(fur, "#e6dcc6", 0.3), 2.4)
    p.dot(72, 146, 7, INK)
    for x in (118, 160):
        p.blob(x, 112, 9, 8, "#efe8dc", 1.6)
        p.dot(x + 1, 113, 4.5, "#2a1a10")
    p.curve([(80, 168), (100, 176), (120, 168)], INK, 2)


def cat(p):
    """A one-eyed black cat with a crooked tail."""
    fur = "#2e2a33"
    p.shadow(180, 312, 120, 9)
    p.path(p.smooth([(110, 306), (100, 220), (150, 160), (230, 170), (260, 240), (250, 306)], True, 1.2), fur, INK, 3)
    p.curve([(250, 290), (320, 270), (330, 190), (300, 150), (320, 110)], INK, 14)
    p.curve([(250, 290), (320, 270), (330, 190), (300, 150), (320, 110)], fur, 9)
    p.path(p.smooth([(110, 170), (100, 110), (140, 76), (200, 86), (214, 140), (170, 180)], True, 1), fur, INK, 3)
    p.poly([(110, 104), (104, 50), (140, 84)], fur, 2.6)
    p.poly([(176, 82), (206, 36), (206, 100)], fur, 2.6)
    p.blob(134, 128, 12, 10, "#FFBE11", 2)
    p.dot(134, 128, 3, INK, 8)
    p.line([(166, 120), (190, 136)], "#7a7180", 2.4)
    p.line([(190, 120), (166, 136)], "#7a7180", 2.4)
    for s in (-1, 1):
        p.line([(150, 152), (150 + s * 50, 146 + s * 4)], "#c9bb9c", 1)


def rat(p):
    """A fat sewer rat holding a crust, its tail longer than it is."""
    fur = "#7a7180"
    p.shadow(160, 192, 110, 7)
    p.curve([(220, 180), (280, 190), (300, 160), (290, 130)], "#d8a8a0", 5)
    p.path(p.smooth([(90, 188), (80, 130), (150, 90), (230, 110), (250, 170), (220, 190)], True, 1.2), fur, INK, 3)
    p.path(p.smooth([(40, 140), (60, 96), (110, 90), (120, 140), (80, 160)], True, 1), fur, INK, 3)
    p.blob(80, 90, 16, 18, "#d8a8a0", 2.2)
    p.dot(34, 138, 5, "#d8a8a0")
    p.dot(66, 118, 4.5, INK)
    p.dot(67, 116, 1.4, "#f3ecdb")
    p.poly([(70, 160), (110, 154), (112, 176), (72, 180)], "#c9a060", 2)
    for s in (-1, 1):
        p.line([(44, 136), (10, 130 + s * 10)], "#c9bb9c", 1)


def pigeon(p):
    """A pigeon with a crusted foot and an oily green neck."""
    p.shadow(130, 246, 80, 6)
    p.path(p.smooth([(60, 180), (90, 120), (160, 110), (220, 150), (240, 190), (170, 214), (90, 210)], True, 1.2),
           "#8d95a0", INK, 3)
    p.path(p.smooth([(150, 140), (220, 150), (246, 190), (200, 176)], True, 1), "#57505c", INK, 2.4)
    p.path(p.smooth([(70, 150), (60, 96), (90, 70), (120, 90), (120, 140)], True, 1), "#6f7a86", INK, 3)
    p.blob(96, 126, 24, 14, "#4a7a5a", 1.4, opacity=0.8)
    p.poly([(64, 86), (40, 94), (64, 100)], "#c9bb9c", 2)
    p.dot(80, 86, 4, "#FC1131")
    p.dot(80, 86, 1.6, INK)
    for x in (110, 150):
        p.line([(x, 208), (x - 4, 244)], "#c0303a", 3)
        p.line([(x - 16, 246), (x + 10, 244)], "#c0303a", 3)
    p.blob(146, 246, 10, 6, "#c9bb9c", 1.5)


def raven(p, night):
    """The raven on the bent sign: big, glossy, an eye like a coin, a coin in its beak."""
    body = "#1a1418" if not night else "#211e25"
    p.path(p.smooth([(60, 200), (70, 130), (120, 90), (170, 110), (200, 190), (160, 240), (90, 236)], True, 1.2), body,
           INK, 3)
    p.poly([(160, 200), (214, 250), (176, 232), (150, 232)], body, 2.4)
    p.path(p.smooth([(80, 110), (90, 60), (130, 44), (160, 70), (150, 110)], True, 1), body, INK, 3)
    p.poly([(90, 70), (30, 84), (88, 92)], "#3d3843", 2.4)
    p.blob(46, 86, 10, 10, "#FFBE11", 2)
    p.dot(120, 70, 6, "#ffd28a" if night else "#c9bb9c")
    p.dot(120, 70, 2.4, INK)
    for x in (110, 140):
        p.line([(x, 232), (x, 256)], "#57505c", 3)
    p.curve([(90, 150), (130, 170), (170, 160)], "#57505c", 2, opacity=0.7)
    if night:
        p.glow(120, 70, 30, 30, "#ffd28a", 3, 0.08)


ANIMALS = {"dog": (dog, 420, 320, "a mangy street dog, ribs showing, one ear torn"),
           "cat": (cat, 360, 320, "a one-eyed black cat with a crooked tail"),
           "rat": (rat, 320, 200, "a fat sewer rat holding a crust"),
           "pigeon": (pigeon, 260, 260, "a pigeon with a crusted foot and an oily green neck")}
HOVER_SIZE = {"dog": (240, 180), "cat": (200, 180), "rat": (180, 110), "pigeon": (150, 150)}


# ---- the people ---------------------------------------------------------------------

class Eve(N.Person):
    """Eve, who knows the drinks machine: a long raincoat, a thermos, her hair in a knot of wires."""
    coat = "#2b4a5a"
    coat_dark = "#1d3440"
    hair = "#b86a1e"
    skin = "#d0b4a0"
    place = (1.0, 180, 630)

    def arms(self, view):
        return (8, -24)

    def face_details(self, p, fig, look):
        hx, hy = fig.head
        p.blob(hx + 30, hy - 70, 30, 24, look.hair, 2.6)
        for k in range(3):
            p.curve([(hx + 10 + k * 14, hy - 84), (hx + 24 + k * 14, hy - 104), (hx + 44 + k * 10, hy - 96)],
                    "#6FE6FC", 1.6)

    def extra(self, p, fig, look, view):
        p.poly([(226, 380), (256, 380), (254, 470), (228, 470)], "#7a7180", 2.4)
        p.blob(241, 380, 15, 5, "#57505c", 2)


def person_body(body, name, view="front"):
    return N.placed_pen("person/%s/%s" % (name, view), body, "healthy0", view).body()


def starving_dead():
    """The starving man lying on his cardboard, a sheet of newspaper over his face."""
    p = Pen("npc/starving/dead")
    p.poly([(8, 380), (232, 372), (236, 410), (6, 416)], "#b59a6e", 2.5)
    body = N.npc_pen("starving", "anorexia3", "front").body()
    p.begin("translate(10 400) rotate(-90) scale(0.38) translate(0 -40)")
    p.raw(body)
    p.end()
    p.poly([(4, 330), (70, 320), (78, 380), (10, 392)], "#e6dcc6", 2)
    for y in (340, 352, 364):
        p.line([(16, y), (64, y - 6)], "#7a7180", 1.4)
    return p.body()


# ---- the files ------------------------------------------------------------------------

def files():
    out = {}
    for key, (_, what) in PLACES.items():
        for night in (False, True):
            cycle = "night" if night else "day"
            out["locations_bg/places/%s_%s.svg" % (key, cycle)] = svg(
                W, H, "%s, by %s, 1280x720; figures stand on y 610, the girl in the left foreground" % (what, cycle),
                place_pen(key, night))
    for key in ENCOUNTER_PLACES:
        for night in (False, True):
            cycle = "night" if night else "day"
            out["locations_bg/encounters/%s_%s.svg" % (key, cycle)] = svg(
                W, H, "%s, a step closer, by %s, 1280x720 (the encounters' backdrop)" % (PLACES[key][1], cycle),
                place_pen(key, night, True))
    for key, (draw, w, h, what) in ANIMALS.items():
        p = Pen("animal/" + key)
        draw(p)
        out["npc/animals/%s.svg" % key] = svg(w, h, "%s, %dx%d logical; feet on the bottom edge" % (what, w, h),
                                              p.body())
        hw, hh = HOVER_SIZE[key]
        out["npc/animals/%s_hover.svg" % key] = svg(
            hw, hh, "%s in a side view, %dx%d logical; feet on the bottom edge" % (what, hw, hh),
            framed(p.body(), hw, hh, hw / w, 0, 0, border=False))
    for night in (False, True):
        p = Pen("animal/raven" + ("_night" if night else ""))
        raven(p, night)
        out["npc/animals/hover_raven%s.svg" % ("_night" if night else "")] = svg(
            220, 260, "the raven on its perch by %s, 220x260 logical; claws on the bottom edge" % (
                "night" if night else "day"), p.body())
    eve = person_body(Eve(), "eve")
    out["characters/eve.svg"] = svg(N.BODY_W, N.BODY_H, "Eve beside the drinks machine, 360x640 logical; feet on y 630",
                                    eve)
    out["locations_bg/npc_hovers/starving/starving_dead.svg"] = svg(
        N.HOVER_W, N.HOVER_H, "the starving man dead on his cardboard, %dx%d logical" % (N.HOVER_W, N.HOVER_H),
        starving_dead())
    return out


def main():
    write_pictures(files())


if __name__ == "__main__":
    main()
