"""Drawers of the machine's plain foods and apple seeds, keyed by item code."""

import food_bits as b
import food_kit as k
from ink import INK, mix, number

D, food = k.drawings()


# ---- plain foods ------------------------------------------------------------

@food("barbecue")
def _(p):
    def fill(x, y, w):
        for i in range(3):
            b.skewer(p, x - 36, y + 20 - i * 6, x + 38, y + 4 - i * 6, 4, lambda a, c: b.meat_chunk(p, a, c, 6.5, "#7a3a1e"))
        p.line([(x - 20, y + 4), (x + 10, y - 4)], "#b8401e", 2.2, opacity=0.7)
    k.tray(p, fill)


@food("frenchfries")
def _(p):
    def fill(x, y, w):
        for i in range(9):
            b.fry_stick(p, x - 26 + i * 6.5, y + 14, 28 + p.u(-4, 8), p.u(-14, 14))
    k.box(p, "#fc1131", fill, w=60, h=60, accent="#ffbe11")


@food("chickensatay")
def _(p):
    def fill():
        for i in range(2):
            b.skewer(p, 36 + i * 16, 104, 60 + i * 18, 30, 4, lambda a, c: b.meat_chunk(p, a, c, 6, "#a0622e"))
        p.blob(86, 92, 10, 7, "#c08a3a", 1.8)
        p.blob(86, 90, 7, 4, "#8a5a22", 1)
    k.sleeve_bag(p, fill)


@food("tacos")
def _(p):
    def fill(x, y, w):
        for dx in (-20, 18):
            p.path(p.smooth([(x + dx - 20, y + 26), (x + dx - 16, y + 2), (x + dx, y - 6), (x + dx + 16, y + 2),
                             (x + dx + 20, y + 26)], False, 0.5) + "Z", "#f0c060", INK, 2)
            for j in range(4):
                b.leaf(p, x + dx - 12 + j * 8, y + 6, 5, rot=p.u(-30, 30))
            p.line([(x + dx - 12, y + 10), (x + dx + 12, y + 10)], "#b8401e", 3)
    k.tray(p, fill, base="#e6dcc6")


@food("friedchicken")
def _(p):
    def fill(x, y, w):
        for dx, rot in ((-18, 150), (4, 190), (22, 220)):
            p.begin("translate(%.1f %.1f) rotate(%d)" % (x + dx, y + 4, rot))
            p.poly([(-2, 8), (2, 8), (2, 22), (-2, 22)], "#efe8dc", 1.4, amp=0.2)
            p.blob(0, 0, 11, 13, "#c07a2a", 2, n=11, jitter=1.4)
            p.end()
    k.box(p, "#f3ecdb", fill, w=74, h=56, accent="#fc1131")


@food("friedtilapia")
def _(p):
    def fill(x, y, w):
        p.path(p.smooth([(x - 34, y + 14), (x - 10, y), (x + 18, y + 2), (x + 30, y + 14), (x + 18, y + 26),
                         (x - 10, y + 28)], True, 0.6), "#b8762e", INK, 2)
        p.poly([(x + 26, y + 14), (x + 42, y + 2), (x + 40, y + 26)], "#a0622e", 1.8, amp=0.4)
        b.eyeball(p, x - 24, y + 12, 3, vein=False)
        for i in range(4):
            p.line([(x - 8 + i * 8, y + 6), (x - 4 + i * 8, y + 22)], "#7a3a1e", 1.2)
        b.leaf(p, x - 4, y + 30, 6)
    k.tray(p, fill)


@food("hotdogsandwich")
def _(p):
    k.floor_shadow(p)
    b.bun(p, 64, 78, 92, 28)
    p.blob(64, 72, 50, 7, "#b8401e", 2, n=12)
    p.line([(22, 70), (30, 66), (38, 72), (46, 66), (54, 72), (62, 66), (70, 72), (78, 66), (86, 72), (94, 66),
            (104, 70)], "#ffbe11", 2.2)
    k.film(p, [(12, 60), (116, 58), (118, 96), (10, 98)])
    k.sticker(p, 78, 88)


@food("hamburger")
def _(p):
    k.floor_shadow(p)
    p.blob(64, 96, 40, 10, "#d89a4a", 2)
    p.blob(64, 86, 42, 7, "#5a2e1a", 2)
    p.poly([(24, 80), (104, 80), (100, 86), (28, 86)], "#ffbe11", 1.4, amp=0.5)
    for i in range(5):
        b.leaf(p, 32 + i * 16, 78, 8)
    p.path(p.smooth([(22, 78), (30, 52), (64, 44), (98, 52), (106, 78)], False, 0.5) + "Z", "#d89a4a", INK, 2.4)
    for i in range(6):
        p.dot(44 + i * 8, 58 + (i % 2) * 5, 1.6, "#f3ecdb", ry=0.9)
    p.poly([(16, 84), (112, 84), (106, 118), (22, 118)], "#e6dcc6", 2.4, step=16)
    p.line([(30, 96), (98, 96)], "#fc1131", 2)
    k.sticker(p, 70, 100)


@food("ricebowl")
def _(p):
    def fill(x, y):
        b.rice(p, x, y, 36, 8)
        b.egg_half(p, x + 14, y - 2, 8)
        p.blob(x - 16, y - 1, 5, 5, "#c0303a", 1.4)
    k.bowl(p, "#f3ecdb", fill, colour="#2e2a33")


@food("belgianwaffle")
def _(p):
    k.floor_shadow(p)
    p.begin("translate(64 70) rotate(-8) translate(-64 -70)")
    p.poly([(28, 36), (100, 36), (100, 104), (28, 104)], "#e0a04a", 2.6, amp=0.8)
    for i in range(1, 4):
        p.line([(28 + i * 18, 38), (28 + i * 18, 102)], "#a0622e", 2.4)
        p.line([(30, 36 + i * 17), (98, 36 + i * 17)], "#a0622e", 2.4)
    p.blob(70, 60, 12, 7, "#f3ecdb", 1.4, n=10)
    p.end()
    k.film(p, [(16, 24), (112, 22), (114, 116), (14, 114)])
    k.sticker(p, 76, 98)


@food("shawarma")
def _(p):
    k.floor_shadow(p)
    p.begin("translate(64 66) rotate(-20) translate(-64 -66)")
    p.path(p.smooth([(50, 20), (78, 20), (84, 40), (64, 116), (44, 40)], True, 0.4), "#e8c888", INK, 2.4)
    for i in range(4):
        b.meat_chunk(p, 56 + i * 5, 24 + (i % 2) * 4, 5, "#9a5a2a")
        b.leaf(p, 54 + i * 6, 30, 4)
    p.poly([(42, 56), (86, 56), (74, 112), (54, 112)], "#d8d0c8", 2.2, amp=0.6)
    p.line([(48, 70), (80, 70)], "#fc1131", 1.8)
    p.end()


@food("chickennuggets")
def _(p):
    def fill(x, y, w):
        for i in range(5):
            p.blob(x - 22 + i * 11, y + 4 + (i % 2) * 5, 8, 6.5, "#d08a3a", 1.8, n=9, jitter=1.4)
    k.box(p, "#ffbe11", fill, w=70, h=54, accent="#fc1131")
    p.blob(96, 104, 10, 7, "#fc1131", 1.8)
    p.blob(96, 101, 7, 3, "#8a1a1a", 1)


@food("omelette")
def _(p):
    def fill(x, y, w):
        p.path(p.smooth([(x - 34, y + 22), (x - 24, y + 2), (x + 24, y + 2), (x + 34, y + 22), (x, y + 28)], True, 0.5),
               "#ffcc3a", INK, 2.2)
        p.line([(x - 20, y + 12), (x - 8, y + 8), (x + 4, y + 14), (x + 18, y + 8)], "#c0303a", 3)
    k.tray(p, fill, base="#f3ecdb")


@food("churros")
def _(p):
    k.floor_shadow(p)
    for i in range(3):
        p.begin("translate(%d 70) rotate(%d)" % (52 + i * 12, -14 + i * 14))
        p.poly([(-5, 0), (5, 0), (5, -58), (-5, -58)], "#d08a3a", 2, amp=0.4)
        for j in range(3):
            p.line([(-2 + j * 2, -2), (-2 + j * 2, -56)], "#8a4a1a", 0.9)
        for j in range(5):
            p.dot(p.u(-3, 3), -p.u(4, 54), 1, "#f3ecdb")
        p.end()
    p.poly([(34, 64), (94, 64), (72, 118), (56, 118)], "#f3ecdb", 2.6, amp=0.8)
    p.line([(40, 74), (88, 74)], "#fc1131", 2.4)
    p.line([(46, 88), (82, 88)], "#fc1131", 2.4)


@food("onigiri")
def _(p):
    k.floor_shadow(p)
    p.path(p.smooth([(64, 20), (108, 100), (20, 100)], True, 0.3), "#f3ecdb", INK, 2.6)
    p.poly([(44, 78), (84, 78), (86, 104), (42, 104)], "#1d2a1e", 2.2, amp=0.5)
    p.dot(64, 60, 5, "#c0303a", opacity=0.7)
    k.film(p, [(58, 14), (114, 104), (14, 104)])
    p.line([(64, 16), (64, 104)], "#fc1131", 1.6, opacity=0.8)


@food("pavlova")
def _(p):
    k.floor_shadow(p, rx=36)
    p.poly([(30, 70), (98, 70), (92, 114), (36, 114)], "#ffffff", 2.4, opacity=0.3)
    p.path(p.smooth([(30, 84), (36, 56), (52, 48), (76, 48), (92, 56), (98, 84)], False, 1.2) + "Z", "#fff6ea", INK, 2.2)
    p.blob(64, 50, 28, 8, "#fff0f0", 1.6)
    for x, c in ((52, "#c0303a"), (62, "#5b3a6e"), (72, "#c0303a"), (58, "#f0a040"), (78, "#5b3a6e")):
        p.blob(x, 46 - (x % 3), 4, 4, c, 1.2, n=8)
    b.leaf(p, 68, 40, 4)
    k.film(p, [(28, 40), (100, 40), (100, 114), (28, 114)])


@food("quesadilla")
def _(p):
    def fill(x, y, w):
        for dx, rot in ((-18, -10), (10, 12)):
            p.begin("translate(%.1f %.1f) rotate(%d)" % (x + dx, y + 12, rot))
            p.poly([(-18, 10), (18, 10), (0, -18)], "#e8b860", 2, amp=0.4)
            p.line([(-12, 8), (12, 8)], "#ffbe11", 3)
            p.dot(-4, -2, 2, "#b8401e")
            p.dot(4, 2, 2, "#6e9a3c")
            p.end()
    k.tray(p, fill, base="#e6dcc6")


@food("spaghetti")
def _(p):
    def fill(x, y, w):
        for i in range(6):
            b.noodles(p, x, y + 8 + i * 2.5, w * 0.9, "#f0d28a", 1)
        p.blob(x, y + 14, 22, 8, "#b8301e", 1.8, jitter=1.2)
        for dx in (-8, 8):
            p.blob(x + dx, y + 12, 5, 5, "#6a2a1a", 1.4, n=8)
    k.tray(p, fill)


@food("sushi")
def _(p):
    def fill(x, y, w):
        for i, c in enumerate(("#f08a5a", "#f3ecdb", "#c0303a", "#f08a5a")):
            xx = x - 30 + i * 20
            p.blob(xx, y + 18, 9, 6, "#f3ecdb", 1.6)
            p.blob(xx, y + 12, 10, 5, c, 1.6)
            if c == "#f08a5a":
                p.line([(xx - 5, y + 11), (xx + 5, y + 13)], "#ffd2b0", 1.2)
        b.leaf(p, x + 36, y + 16, 6)
    k.tray(p, fill)


@food("curry")
def _(p):
    def fill(x, y, w):
        b.rice(p, x - 18, y + 16, 20, 10)
        p.blob(x + 18, y + 16, 22, 11, "#a0622e", 2, jitter=1.2)
        for i in range(4):
            p.blob(x + 10 + i * 6, y + 14 + (i % 2) * 4, 3, 3, "#f0a040" if i % 2 else "#e8d8b8", 1, n=8)
    k.tray(p, fill)


@food("biryani")
def _(p):
    def fill(x, y):
        b.rice(p, x, y, 36, 8, "#f0c060")
        for i in range(8):
            p.dot(x - 28 + i * 8, y + p.u(-4, 4), 1.6, "#c0303a" if i % 3 else "#6e9a3c")
        p.begin("translate(%.1f %.1f) rotate(30)" % (x + 8, y - 6))
        p.poly([(-2, 6), (2, 6), (2, 16), (-2, 16)], "#efe8dc", 1.2, amp=0.2)
        p.blob(0, 0, 8, 9, "#b0602a", 1.6, n=10)
        p.end()
    k.bowl(p, "#f0c060", fill, colour="#5b3a6e")


@food("caesarsalad")
def _(p):
    def fill(x, y):
        for i in range(9):
            b.leaf(p, x - 30 + i * 7.5, y + p.u(-4, 3), 8, mix("#6e9a3c", "#c8e08a", p.u(0, 0.6)), rot=p.u(-60, 60))
        for i in range(4):
            p.poly([(x - 20 + i * 12, y - 2), (x - 14 + i * 12, y - 2), (x - 14 + i * 12, y + 4), (x - 20 + i * 12, y + 4)],
                   "#d89a4a", 1.2, amp=0.3, step=6)
        p.line([(x - 24, y - 5), (x - 8, y - 1), (x + 10, y - 6)], "#f3ecdb", 2)
    k.bowl(p, "#9ab86a", fill, colour="#ffffff")


@food("chilliconcarne")
def _(p):
    def fill(x, y):
        for i in range(10):
            p.blob(x + p.u(-30, 30), y + p.u(-5, 5), 3.4, 2.2, "#5a1e1a", 1, n=8, rot=p.u(0, 180))
        p.blob(x + 16, y - 2, 6, 3, "#f3ecdb", 1.2)
    k.bowl(p, "#b8301e", fill, colour="#f0a040")


@food("sinigang")
def _(p):
    def fill(x, y):
        p.begin("translate(%.1f %.1f) rotate(-10)" % (x - 14, y))
        p.path(p.smooth([(-10, 0), (-4, -6), (6, -5), (10, 0), (4, 4)], True, 0.3), "#f08a5a", INK, 1.6)
        p.end()
        b.leaf(p, x + 10, y - 2, 9, "#3a7a2a", rot=20)
        p.blob(x + 24, y + 2, 5, 4, "#c0303a", 1.2)
        p.blob(x - 28, y + 2, 5, 3, "#e8e0a8", 1.2)
    k.bowl(p, "#c8c08a", fill, colour="#3d3843")


@food("tempura")
def _(p):
    def fill(x, y, w):
        for i in range(3):
            p.begin("translate(%.1f %.1f) rotate(%d)" % (x - 24 + i * 22, y + 14, -30 + i * 10))
            p.path(p.smooth([(-6, 14), (-7, -4), (0, -14), (7, -4), (6, 14)], True, 1.4), "#f0c870", INK, 1.8)
            p.poly([(-3, 14), (3, 14), (5, 22), (0, 19), (-5, 22)], "#f05a3a", 1.2, amp=0.3, step=6)
            p.end()
    k.tray(p, fill, base="#1d2a1e")


@food("lasagna")
def _(p):
    def fill(x, y, w):
        for i, c in enumerate(("#e8b860", "#b8301e", "#f3ecdb", "#e8b860", "#b8301e", "#e8c070")):
            p.poly([(x - 26, y + 28 - i * 4.5), (x + 26, y + 28 - i * 4.5), (x + 26, y + 23 - i * 4.5),
                    (x - 26, y + 23 - i * 4.5)], c, 1.2, amp=0.5)
        p.dot(x - 10, y + 2, 3, "#c08a2a", opacity=0.7)
    k.tray(p, fill)


@food("ramen")
def _(p):
    def fill(x, y):
        b.noodles(p, x, y, 56, "#f0d28a", 4)
        b.egg_half(p, x - 14, y, 7)
        p.blob(x + 14, y - 1, 7, 5, "#e8a0a0", 1.4)
        p.dot(x + 14, y - 1, 2.4, "#f3ecdb")
        b.leaf(p, x + 2, y + 3, 4, "#3a7a2a")
    k.cup(p, "#fc1131", fill)


@food("crumpledpaper")
def _(p):
    p.shadow(66, 112, 42, 5)
    pts = p.ring(62, 68, 46, 44, 16)
    pts = [(x + p.u(-5, 5), y + p.u(-5, 5)) for x, y in pts]
    p.poly(pts, "#e6dcc6", 2.6, amp=0.8, step=12)
    for _ in range(6):
        x, y = p.u(30, 90), p.u(36, 96)
        p.line([(x, y), (x + p.u(-16, 16), y + p.u(-16, 16)), (x + p.u(-20, 20), y + p.u(-20, 20))], "#a89a80", 1.2)
    p.line([(40, 56), (60, 50), (82, 58)], "#5b3a6e", 1.4, opacity=0.6)


@food("balut")
def _(p):
    k.floor_shadow(p, rx=30)
    p.poly([(38, 80), (90, 80), (84, 116), (44, 116)], "#c9bb9c", 2.4, amp=0.6)
    b.whole_egg(p, 64, 62, 24, "#e8dcc0")
    p.line([(50, 50), (58, 56), (54, 62), (62, 66)], INK, 1.4)
    p.path(p.smooth([(52, 48), (62, 40), (72, 46), (70, 56), (58, 56)], True, 0.3), "#d8d0a8", INK, 1.2)
    p.line([(60, 44), (64, 38)], "#8a7a6a", 1)
    p.line([(64, 44), (70, 40)], "#8a7a6a", 1)


@food("banana")
def _(p):
    k.floor_shadow(p)
    p.path(p.smooth([(20, 52), (40, 90), (80, 98), (108, 74), (112, 80), (86, 110), (40, 106), (16, 64)], True, 0.5),
           "#ffd23a", INK, 2.6)
    p.line([(22, 60), (42, 94), (84, 104)], "#c09a2a", 1.4)
    p.poly([(14, 50), (22, 46), (24, 54), (18, 56)], "#5a3a22", 1.4, amp=0.3, step=6)
    p.dot(60, 96, 2.4, "#7a5a22", opacity=0.8)
    p.dot(80, 100, 1.6, "#7a5a22", opacity=0.8)
    k.sticker(p, 52, 84, "#6fe6fc")
    k.film(p, [(10, 40), (118, 58), (116, 116), (8, 112)])


# ---- apple seeds ------------------------------------------------------------

SEED_COUNTS = [("singleappleseed", 1), ("twoappleseeds", 2), ("threeappleseeds", 3), ("fourappleseeds", 4),
               ("fiveappleseeds", 5), ("sixappleseeds", 6), ("sevenappleseeds", 7), ("eightappleseeds", 8),
               ("nineappleseeds", 9), ("tenappleseeds", 10)]
for _code, _n in SEED_COUNTS:
    D[_code] = (lambda n: lambda p: k.blister(p, n, lambda x, y, r: b.seed(p, x, y, r)))(_n)

SEED_SACKS = [("fiftyappleseeds", "50", 0.1, 0), ("onehundappleseeds", "100", 0.2, 0),
              ("twohundappleseeds", "200", 0.3, 0), ("threehundappleseeds", "300", 0.38, 2),
              ("fourhundappleseeds", "400", 0.46, 3), ("fivehundappleseeds", "500", 0.54, 4),
              ("fivethousandappleseeds", "5000", 0.8, 8), ("tenthousandappleseeds", "10000", 0.9, 12),
              ("fiftythousandappleseeds", "50000", 1.0, 18)]
for _code, _t, _s, _o in SEED_SACKS:
    D[_code] = (lambda t, s, o: lambda p: k.sack(p, t, s, overflow=o))(_t, _s, _o)


@food("thousandappleseeds")
def _(p):
    def inside(x, y, w, h):
        for _ in range(26):
            b.seed(p, x + p.u(-w * 0.38, w * 0.38), y + p.u(-h * 0.4, h * 0.4), 3)
    k.jar(p, "#d8e8a0", inside, lid="#6e9a3c", label="#f3ecdb",
          icon=lambda x, y: number(p, "1000", x - 14, y - 5, 10, "#3d2a1e"))


@food("hundredthousandappleseeds")
def _(p):
    k.floor_shadow(p, rx=56)
    p.poly([(8, 58), (120, 58), (116, 116), (12, 116)], "#8a5a2e", 2.8, step=16)
    for y in (72, 88, 104):
        p.line([(10, y), (118, y)], "#5a3a1e", 2)
    for _ in range(46):
        b.seed(p, p.u(14, 114), p.u(34, 60), 3.2)
    p.poly([(26, 76), (102, 76), (102, 100), (26, 100)], "#f3ecdb", 1.6, amp=0.5)
    number(p, "100000", 31, 81, 13, "#3d2a1e", width=2)
