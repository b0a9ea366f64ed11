"""Drawers of the route foods that were once alive: alien insects, fetuses,
leeches, centipedes, blood and rot, keyed by item code."""
import math

import food_bits as b
import food_kit as k
from ink import INK

D, food = k.drawings()


# ---- alien ------------------------------------------------------------------

def capsule(p, creature, glow="#6eff11", liquid="#1d3a2a"):
    """A sealed specimen capsule with a neon cap: the machine's alien line."""
    k.floor_shadow(p, rx=36)
    p.poly([(30, 30), (98, 30), (98, 110), (30, 110)], "#cfe6ee", 0, opacity=0.4)
    p.poly([(30, 36), (98, 36), (98, 110), (30, 110)], liquid, 0, opacity=0.85)
    p.glow(64, 72, 32, 32, glow, 3, 0.1)
    creature(64, 72)
    p.path(p.wobble([(30, 30), (98, 30), (98, 110), (30, 110)], True, 0.8, 16), "none", INK, 2.6)
    p.line([(36, 40), (36, 102)], "#ffffff", 3, opacity=0.4)
    p.poly([(26, 18), (102, 18), (102, 32), (26, 32)], "#3d3843", 2.4, amp=0.5)
    p.line([(30, 25), (98, 25)], glow, 2.4)
    p.poly([(26, 108), (102, 108), (102, 118), (26, 118)], "#3d3843", 2.4, amp=0.5)


@food("alieninsect")
def _(p):
    capsule(p, lambda x, y: b.bug(p, x, y, 13, "#3a8a5a", rot=0, eye="#6eff11", wings="#bfffd0"))


@food("alieninsect2")  # Xyphorid: a blade-crested stalker
def _(p):
    def c(x, y):
        b.bug(p, x, y + 4, 11, "#5a3a8a", rot=0, eye="#ff6aff")
        for i in range(5):
            p.poly([(x - 8 + i * 4, y - 6), (x - 6 + i * 4, y - 22 - (i % 2) * 6), (x - 4 + i * 4, y - 6)], "#c8a0ff", 1,
                   amp=0.2, step=6)
    capsule(p, c, "#a611f5", "#1d1430")


@food("alieninsect3")  # Skitterform: far too many legs
def _(p):
    def c(x, y):
        for i in range(10):
            a = math.radians(i * 36 + 18)
            p.line([(x, y), (x + math.cos(a) * 18, y + math.sin(a) * 18), (x + math.cos(a + 0.4) * 26,
                                                                             y + math.sin(a + 0.4) * 26)], "#d0e0a0", 1.4)
        p.blob(x, y, 10, 10, "#6a7a3a", 1.8)
        for i in range(3):
            p.dot(x - 4 + i * 4, y - 3, 1.6, "#ffbe11")
    capsule(p, c, "#ffbe11", "#2a2a14")


@food("alieninsect4")  # Vellicid Wasp: glassy wings and a long sting
def _(p):
    def c(x, y):
        p.blob(x - 12, y - 8, 12, 6, "#dff8ff", 1, n=10, rot=-30, opacity=0.7)
        p.blob(x + 12, y - 8, 12, 6, "#dff8ff", 1, n=10, rot=30, opacity=0.7)
        b.bug(p, x, y, 8, "#c0101e", rot=0, stripes="#1d1a20", eye="#6fe6fc", legs=6)
        p.line([(x, y + 10), (x, y + 26)], INK, 2)
        p.line([(x, y + 26), (x, y + 30)], "#f3ecdb", 1.2)
    capsule(p, c, "#6fe6fc", "#142030")


@food("alieninsect5")  # Neuroform Beetle: a brain for a back
def _(p):
    def c(x, y):
        b.bug(p, x, y, 14, "#d88aa8", rot=0, eye="#6eff11")
        for i in range(4):
            p.curve([(x - 7 + i * 4.5, y - 8), (x - 4 + i * 4.5, y), (x - 7 + i * 4.5, y + 10)], "#9a4a6a", 1.2)
    capsule(p, c, "#fc1131", "#2a141e")


@food("alieninsect6")  # Nyxlocust: wings of a starless night
def _(p):
    def c(x, y):
        b.bug(p, x, y, 11, "#141217", rot=0, wings="#2b1b36", eye="#f3ecdb")
        for _ in range(8):
            p.dot(x + p.u(-14, 14), y + p.u(-8, 16), 0.9, "#f3ecdb")
    capsule(p, c, "#7d5690", "#0b090d")


@food("alieninsect7")  # Azgoth Fly: all eyes
def _(p):
    def c(x, y):
        b.bug(p, x, y + 4, 10, "#3a5a2a", rot=0, wings="#c8d8c0")
        for i in range(5):
            a = math.radians(200 + i * 35)
            p.blob(x + math.cos(a) * 9, y - 8 + math.sin(a) * 6, 4.6, 4.6, "#fc1131", 1.2, n=8)
            p.dot(x + math.cos(a) * 9, y - 8 + math.sin(a) * 6, 1.4, "#0b090d")
    capsule(p, c, "#fc1131", "#1e2a14")


@food("alieninsectegg")
def _(p):
    def c(x, y):
        p.blob(x, y, 22, 28, "#bfffd0", 2, n=14, opacity=0.75)
        b.bug(p, x, y + 2, 8, "#2a6a4a", rot=10, eye="#6eff11")
        p.curve([(x - 18, y - 8), (x - 10, y - 20), (x + 2, y - 24)], "#ffffff", 2, opacity=0.6)
    capsule(p, c)


# ---- fetus ------------------------------------------------------------------

@food("gummyfetus")
def _(p):
    def fill(x, y, w):
        b.curled_figure(p, x - 10, y + 4, 1.1, "#ff8aa8")
        b.curled_figure(p, x + 14, y - 2, 0.8, "#a6e85a")
        p.dot(x - 14, y - 6, 3, "#ffffff", opacity=0.5)
    k.bag(p, "#f08aa8", fill, accent="#fc1131")


def fetus_jar(p, stage):
    """The bottled fetus grows in its jar with every stage; the liquid clouds over."""
    s = (0.7, 1.0, 1.35, 1.7)[stage - 1]
    liquid = ("#e8d890", "#e0c880", "#d8b870", "#c8a060")[stage - 1]

    def inside(x, y, w, h):
        b.curled_figure(p, x, y + 2, s, "#e8b8b0", eyes_open=stage == 4, hands=stage >= 3)
        for i in range(stage * 2):
            p.dot(x + p.u(-16, 16), y + p.u(-20, 20), 1.4, "#ffffff", opacity=0.5)
    k.jar(p, liquid, inside, lid="#7a7180", w=62, h=84)
    if stage >= 2:
        for i in range(stage - 1):
            p.line([(30 + i * 8, 112), (34 + i * 8, 104)], INK, 1.4)


for _n in range(1, 5):
    D["bottledfetus" if _n == 1 else "bottledfetus%d" % _n] = (lambda n: lambda p: fetus_jar(p, n))(_n)


@food("cannedfetus")
def _(p):
    def icon(x, y):
        p.blob(x, y, 14, 14, "#f3ecdb", 1.4)
        b.curled_figure(p, x, y + 1, 0.6, "#e8b8b0")
    k.can(p, "#9a93a0", "#5b3a6e", icon, top="#c8c4cc")
    p.path(p.smooth([(44, 34), (64, 18), (86, 30), (84, 36)], True, 0.3), "#c8c4cc", INK, 1.8)


# ---- leech ------------------------------------------------------------------

@food("bagofleeches")
def _(p):
    k.floor_shadow(p, rx=40)
    p.path(p.smooth([(48, 24), (80, 24), (104, 74), (96, 112), (32, 112), (24, 74)], True, 0.6), "#8ab8c8", INK, 2.4,
           opacity=0.6)
    for i in range(5):
        b.leech(p, 64 + p.u(-22, 22), 84 + p.u(-18, 18), 22, p.u(-40, 40))
    p.path(p.smooth([(48, 24), (80, 24), (104, 74), (96, 112), (32, 112), (24, 74)], True, 0.3), "none", INK, 2.4)
    p.line([(48, 24), (56, 16), (72, 16), (80, 24)], "#fc1131", 2.6)
    p.line([(36, 70), (34, 96)], "#ffffff", 3, opacity=0.45)


@food("leechonastick")
def _(p):
    k.sleeve_bag(p, lambda: (k.stick(p, 64, 112, 64, 22), b.leech(p, 64, 56, 52, 90),
                             p.line([(60, 80), (70, 86)], "#fc1131", 1.2)))


@food("leechpie")
def _(p):
    def fill(x, y, w):
        p.path(p.smooth([(x - 40, y + 28), (x - 36, y + 6), (x, y - 2), (x + 36, y + 6), (x + 40, y + 28)], False, 0.6) + "Z",
               "#d8a050", INK, 2.2)
        for i in range(4):
            p.line([(x - 26 + i * 17, y + 8), (x - 22 + i * 17, y + 20)], "#8a5a22", 1.6)
        for dx in (-18, 4, 22):
            b.leech(p, x + dx, y + 4, 16, -70 + dx * 2)
    k.tray(p, fill, base="#9a93a0")


@food("leechsoup")
def _(p):
    def fill(x, y):
        for i in range(3):
            b.leech(p, x - 18 + i * 18, y + (i % 2) * 3, 18, p.u(-20, 20))
    k.bowl(p, "#7a3a3a", fill, colour="#f3ecdb")


# ---- centipede --------------------------------------------------------------

@food("centipede")
def _(p):
    k.floor_shadow(p, rx=52)
    p.poly([(10, 56), (118, 56), (118, 96), (10, 96)], "#e6dcc6", 2.6, step=16)
    b.centipede(p, 18, 76, 110, 76, 12)
    k.film(p, [(10, 56), (118, 56), (118, 96), (10, 96)])
    k.sticker(p, 88, 90)


@food("grilledcentipede")
def _(p):
    def fill(x, y, w):
        b.centipede(p, x - 40, y + 18, x + 40, y + 12, 12, "#5a2a14", "#a0622e")
        for i in range(5):
            p.line([(x - 34 + i * 16, y + 8), (x - 26 + i * 16, y + 26)], "#1a1418", 1.6, opacity=0.8)
    k.tray(p, fill)


@food("centipedeonastick")
def _(p):
    k.sleeve_bag(p, lambda: (k.stick(p, 64, 112, 64, 26), b.centipede(p, 64, 30, 64, 96, 10, width=5.5)))


@food("centipedesoup")
def _(p):
    k.bowl(p, "#c08a3a", lambda x, y: b.centipede(p, x - 30, y, x + 30, y - 2, 9, width=4.5), colour="#1d2a4a")


# ---- vampire ----------------------------------------------------------------

@food("bottledblood")
def _(p):
    def icon(x, y):
        p.path(p.smooth([(x, y - 10), (x + 7, y + 2), (x, y + 9), (x - 7, y + 2)], True, 0.2), "#8a0a1a", INK, 1.4)
    k.bottle(p, "#8a0a1a", 0.88, "#f3ecdb", "#1d1a20", "square", icon=icon, glass="#e0c8c8")


@food("bloodshake")
def _(p):
    k.floor_shadow(p, rx=30)
    p.poly([(38, 46), (90, 46), (82, 116), (46, 116)], "#a01a2a", 2.4, amp=0.6)
    p.path(p.smooth([(34, 46), (42, 28), (64, 22), (86, 28), (94, 46)], False, 0.8) + "Z", "#f3e0e0", INK, 2)
    p.line([(46, 46), (48, 62)], "#a01a2a", 3)
    p.line([(74, 46), (73, 56)], "#a01a2a", 3)
    p.line([(70, 24), (84, 0)], "#f3ecdb", 3.4)
    p.line([(72, 20), (82, 4)], "#fc1131", 1.2)
    p.blob(64, 88, 10, 8, "#1d1a20", 1.4)
    p.line([(54, 86), (58, 82), (62, 86)], "#1d1a20", 2)
    p.line([(66, 86), (70, 82), (74, 86)], "#1d1a20", 2)
    p.poly([(38, 46), (90, 46), (82, 116), (46, 116)], "#ffffff", 1.4, opacity=0.2)


@food("bloodcocktail")
def _(p):
    k.floor_shadow(p, rx=28)
    p.poly([(24, 30), (104, 30), (66, 74), (62, 74)], "#ffffff", 0, opacity=0.35)
    p.poly([(30, 36), (98, 36), (66, 72), (62, 72)], "#a01a2a", 0, opacity=0.9)
    p.path(p.wobble([(24, 30), (104, 30), (66, 74), (62, 74)], True, 0.6, 12), "none", INK, 2.4)
    p.line([(64, 74), (64, 108)], INK, 3)
    p.blob(64, 110, 22, 5, "#ffffff", 2, opacity=0.6)
    p.line([(84, 30), (96, 8)], "#5a3a22", 1.6)
    p.poly([(80, 10), (100, 2), (112, 14), (96, 14)], "#5b3a6e", 1.6, amp=0.3, step=8)
    p.poly([(30, 20), (38, 26), (44, 20), (40, 28), (48, 30), (38, 32), (32, 30)], "#1d1a20", 1, amp=0.2, step=6)
    p.dot(50, 40, 3, "#ffffff", opacity=0.5)


# ---- rot --------------------------------------------------------------------

@food("moldyorange")
def _(p):
    k.floor_shadow(p, rx=40)
    p.blob(64, 72, 38, 36, "#ea8500", 2.6, n=16)
    for _ in range(10):
        p.dot(64 + p.u(-26, 26), 72 + p.u(-26, 26), 1, "#b86a1e")
    b.mould(p, 52, 60, 18, 7)
    b.mould(p, 82, 90, 10, 4)
    p.line([(64, 36), (66, 28)], "#5a3a22", 2.2)
    for i in range(7):
        p.line([(26 + i * 12, 34), (20 + i * 14, 112)], "#fc1131", 1.2, opacity=0.7)
    p.line([(22, 40), (106, 40)], "#fc1131", 1.2, opacity=0.7)


@food("moldedbread")
def _(p):
    k.floor_shadow(p, rx=46)
    p.path(p.smooth([(24, 112), (22, 52), (30, 28), (64, 20), (98, 28), (106, 52), (104, 112)], True, 0.6), "#c8843a",
           INK, 2.6)
    p.path(p.smooth([(32, 106), (30, 56), (38, 36), (64, 30), (90, 36), (98, 56), (96, 106)], True, 0.6), "#f0dca8",
           INK, 1.6)
    b.mould(p, 50, 56, 14, 6, ("#5a8a6a", "#b8d0a0", "#3a6a5a"))
    b.mould(p, 80, 86, 12, 5, ("#5a8a6a", "#d8e8c0", "#7a9a5a"))
    b.mould(p, 46, 94, 6, 3)
    k.film(p, [(14, 16), (114, 16), (114, 118), (14, 118)])
