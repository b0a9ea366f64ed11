"""Drawers of the foods that push a girl down a route: anomalies, parasites,
alien insects, fetuses, leeches, centipedes, blood and rot, keyed by item code."""
import math

import food_bits as b
import food_kit as k
from ink import INK, mix, number

D = {}


def food(code):
    def reg(fn):
        D[code] = fn
        return fn
    return reg


# ---- anomaly ----------------------------------------------------------------

@food("chocofloppydisk")
def _(p):
    k.floor_shadow(p)
    p.begin("translate(64 68) rotate(-8) translate(-64 -68)")
    p.poly([(22, 26), (100, 26), (108, 34), (108, 110), (22, 110)], "#5a3a22", 2.6, amp=0.7)
    p.poly([(40, 26), (88, 26), (88, 54), (40, 54)], "#c8c4cc", 2, amp=0.4)
    p.poly([(72, 30), (82, 30), (82, 50), (72, 50)], "#5a3a22", 1.2, amp=0.2, step=6)
    p.poly([(34, 70), (96, 70), (96, 108), (34, 108)], "#f3ecdb", 2, amp=0.5)
    for y in (80, 90, 100):
        p.line([(40, y), (90, y)], "#7a4a2a", 1)
    p.line([(26, 34), (30, 100)], "#8a5a3a", 2, opacity=0.6)
    p.end()
    k.film(p, [(14, 18), (116, 18), (116, 118), (14, 118)])


@food("advertisingbottle")
def _(p):
    def icon(x, y):
        p.poly([(x - 16, y - 10), (x + 16, y - 10), (x + 16, y + 10), (x - 16, y + 10)], "#6fe6fc", 1.4, amp=0.3)
        p.glow(x, y, 22, 16, "#6fe6fc", 3, 0.08)
        b.eyeball(p, x - 6, y, 5, vein=False)
        p.line([(x + 2, y - 4), (x + 12, y - 4)], "#fc1131", 1.6)
        p.line([(x + 2, y + 2), (x + 10, y + 2)], "#1d1a20", 1.4)
    k.bottle(p, "#a611f5", 0.7, "#1d1a20", "#6eff11", "square", icon=icon, width=44)


@food("animalbox")
def _(p):
    k.box(p, "#c0101e", None, w=84, h=70, open_top=False, accent="#ffbe11")
    for i in range(5):
        x = 30 + i * 17
        p.line([(x, 50), (x, 92)], "#1d1a20", 2.4)
    p.poly([(26, 50), (102, 50), (102, 92), (26, 92)], "#1d1418", 0, opacity=0.85)
    for i in range(5):
        p.line([(30 + i * 17, 50), (30 + i * 17, 92)], "#ffbe11", 2.4)
    for ex, ey in ((44, 66), (52, 66), (80, 78), (87, 78)):
        p.dot(ex, ey, 2.4, "#ffd23a")
        p.dot(ex, ey, 1, INK)
    p.line([(22, 44), (64, 30), (106, 44)], "#1d1a20", 2.4)


@food("applexplosion")
def _(p):
    k.floor_shadow(p, rx=34)
    for a in range(0, 360, 30):
        t = math.radians(a)
        p.line([(64 + math.cos(t) * 34, 70 + math.sin(t) * 34), (64 + math.cos(t) * 52, 70 + math.sin(t) * 52)],
               "#ffbe11", 3, opacity=0.8)
    p.path(p.smooth([(64, 44), (86, 38), (96, 62), (84, 102), (64, 98), (44, 102), (32, 62), (42, 38)], True, 0.5),
           "#fc1131", INK, 2.6)
    p.line([(64, 44), (66, 30)], "#5a3a22", 2.4)
    p.line([(66, 30), (74, 22), (70, 16)], "#ffd28a", 1.4)
    p.glow(70, 16, 8, 8, "#ffbe11", 3, 0.2)
    p.line([(50, 60), (58, 72), (52, 84)], "#1d1418", 1.6)
    p.dot(48, 56, 4, "#ffffff", opacity=0.4)


@food("candybot")
def _(p):
    k.floor_shadow(p, rx=34)
    p.poly([(44, 32), (84, 32), (84, 60), (44, 60)], "#f08aa8", 2.4, amp=0.5)
    p.dot(56, 44, 4, "#6fe6fc")
    p.dot(72, 44, 4, "#6fe6fc")
    p.line([(56, 54), (72, 54)], INK, 1.6)
    p.line([(64, 32), (64, 20)], INK, 1.6)
    p.blob(64, 18, 4, 4, "#fc1131", 1.4)
    p.poly([(40, 62), (88, 62), (88, 100), (40, 100)], "#6eff11", 2.4, amp=0.5)
    for i in range(3):
        p.blob(52 + i * 12, 80, 4, 4, ("#ffbe11", "#a611f5", "#fc1131")[i], 1.2, n=8)
    for x in (30, 98):
        p.poly([(x - 6, 64), (x + 6, 64), (x + 6, 92), (x - 6, 92)], "#f3ecdb", 1.8, amp=0.3)
        for j in range(3):
            p.line([(x - 6, 70 + j * 8), (x + 6, 74 + j * 8)], "#fc1131", 1.6)
    p.poly([(46, 100), (58, 100), (58, 116), (46, 116)], "#a611f5", 1.6, amp=0.3)
    p.poly([(70, 100), (82, 100), (82, 116), (70, 116)], "#a611f5", 1.6, amp=0.3)


@food("candybullets")
def _(p):
    k.floor_shadow(p, rx=42)
    p.poly([(20, 22), (108, 22), (108, 112), (20, 112)], "#3d3843", 2.6, step=16)
    cols = ("#fc1131", "#ffbe11", "#6eff11", "#6fe6fc", "#a611f5")
    for i in range(5):
        x = 32 + i * 16
        p.poly([(x - 5, 54), (x + 5, 54), (x + 5, 98), (x - 5, 98)], "#d8a040", 1.6, amp=0.3)
        p.path(p.smooth([(x - 5, 56), (x - 4, 40), (x, 32), (x + 4, 40), (x + 5, 56)], False, 0.2) + "Z", cols[i], INK,
               1.6)
        p.line([(x - 2, 40), (x - 2, 50)], "#ffffff", 1.4, opacity=0.6)
        p.line([(x - 5, 92), (x + 5, 92)], "#8a5a22", 1.2)
    p.line([(26, 104), (102, 104)], "#ffd28a", 1.4)


@food("dimensionaldonut")
def _(p):
    k.floor_shadow(p, rx=46)
    p.blob(64, 68, 48, 38, "#d89a4a", 2.6, n=16)
    p.blob(64, 64, 44, 32, "#f08aa8", 2, n=16, jitter=1.4)
    p.blob(64, 66, 18, 14, "#0b0810", 2.4, n=12)
    for i in range(4):
        p.blob(64, 66, 15 - i * 3.4, 11 - i * 2.5, ("#2b1b36", "#3f2850", "#5b3a6e", "#a611f5")[i], 0, n=12)
    for _ in range(7):
        p.dot(64 + p.u(-12, 12), 66 + p.u(-8, 8), 0.9, "#f3ecdb")
    cols = ("#6eff11", "#6fe6fc", "#ffbe11", "#fc1131")
    for i in range(12):
        a = p.u(0, 6.28)
        r = p.u(24, 40)
        x, y = 64 + math.cos(a) * r, 64 + math.sin(a) * r * 0.72
        p.line([(x, y), (x + 3, y + 1)], cols[i % 4], 2)
    p.curve([(20, 64), (40, 96), (88, 98), (108, 66)], "#a611f5", 1.4, opacity=0.6)


@food("ediblechess")
def _(p):
    k.floor_shadow(p, rx=50)
    p.poly([(14, 74), (64, 54), (114, 74), (64, 98)], "#5a3a22", 2.6, amp=0.5)
    for i in range(4):
        for j in range(4):
            if (i + j) % 2:
                continue
            cx, cy = 14 + (i + j + 1) * 12.5, 74 - (i - j) * 5.1 + 0
            p.poly([(cx - 6, cy), (cx, cy - 2.5), (cx + 6, cy), (cx, cy + 2.5)], "#f3ecdb", 0, amp=0.2, step=6)
    p.poly([(14, 74), (64, 98), (64, 106), (14, 82)], "#3a2414", 2, amp=0.4)
    p.poly([(64, 98), (114, 74), (114, 82), (64, 106)], "#2a1a0e", 2, amp=0.4)
    for x, y, c in ((44, 66, "#f3ecdb"), (78, 72, "#3a2414")):
        p.poly([(x - 6, y), (x + 6, y), (x + 4, y - 6), (x - 4, y - 6)], c, 1.4, amp=0.2, step=6)
        p.poly([(x - 3, y - 6), (x + 3, y - 6), (x + 2, y - 18), (x - 2, y - 18)], c, 1.4, amp=0.2, step=6)
        p.blob(x, y - 21, 4, 4, c, 1.4, n=8)
    p.blob(60, 54, 4, 6, "#f3ecdb", 1.2, n=8)
    p.line([(58, 54), (62, 50)], INK, 1)


@food("pyramids")
def _(p):
    k.floor_shadow(p, rx=50)
    for x, s, c in ((38, 0.8, "#c8a070"), (88, 0.7, "#b89060"), (62, 1.0, "#d8b080")):
        p.poly([(x - 28 * s, 110), (x, 110 - 60 * s), (x + 28 * s, 110)], c, 2.4, amp=0.5)
        p.poly([(x, 110 - 60 * s), (x + 28 * s, 110), (x + 6 * s, 110)], mix(c, INK, 0.25), 1.2, amp=0.3)
        for j in range(1, 4):
            y = 110 - 15 * s * j
            p.line([(x - 28 * s + 7 * s * j, y), (x + 28 * s - 7 * s * j, y)], mix(c, INK, 0.35), 0.9)
    p.blob(62, 66, 6, 4, "#f3ecdb", 1.2)
    p.dot(62, 66, 2, "#0d0a0c")
    p.glow(62, 56, 16, 10, "#ffbe11", 3, 0.1)


@food("spicybombs")
def _(p):
    def fill(x, y, w):
        for dx, dy in ((-16, 6), (12, 4), (-2, -8)):
            p.blob(x + dx, y + dy, 11, 11, "#1d1a20", 2, n=12)
            p.dot(x + dx - 4, y + dy - 4, 3, "#ffffff", opacity=0.4)
            p.line([(x + dx + 5, y + dy - 9), (x + dx + 9, y + dy - 15), (x + dx + 6, y + dy - 19)], "#c9a06a", 1.6)
            p.dot(x + dx + 6, y + dy - 19, 2.2, "#ff6a1e")
        p.path(p.smooth([(x + 22, y + 16), (x + 30, y - 8), (x + 34, y - 10), (x + 30, y + 18)], True, 0.2), "#fc1131",
               INK, 1.4)
    k.bag(p, "#ea8500", fill, accent="#fc1131")


@food("unknowndrink")
def _(p):
    def inside(x, y, w, h):
        for i in range(3):
            p.curve([(x - 14, y - 12 + i * 10), (x - 2, y - 18 + i * 10), (x + 4, y - 6 + i * 10), (x + 14, y - 10 + i * 10)],
                    ("#6eff11", "#a611f5", "#6fe6fc")[i], 2.2, opacity=0.7)
    k.bottle(p, "#3a2a4a", 0.85, "#f3ecdb", "#1d1a20", "round", inside=inside,
             icon=lambda x, y: p.poly([(x - 15, y - 4), (x + 15, y - 4), (x + 15, y + 4), (x - 15, y + 4)], INK, 0))


@food("xocaloatl")
def _(p):
    k.floor_shadow(p, rx=38)
    p.path(p.smooth([(26, 50), (32, 104), (64, 114), (96, 104), (102, 50)], False, 0.6) + "Z", "#a0522e", INK, 2.6)
    p.blob(64, 50, 38, 9, "#5a2a16", 2.2, n=14)
    p.blob(64, 46, 30, 7, "#e8c8a0", 1.6, n=14, jitter=1.6)
    for i in range(5):
        x = 36 + i * 14
        p.poly([(x - 4, 70), (x, 64), (x + 4, 70), (x, 76)], "#ffbe11", 1.2, amp=0.2, step=6)
    p.line([(34, 86), (94, 86)], "#1d1418", 2)
    p.blob(64, 96, 7, 7, "#ffbe11", 1.4, n=10)
    for a in range(0, 360, 45):
        t = math.radians(a)
        p.line([(64 + math.cos(t) * 8, 96 + math.sin(t) * 8), (64 + math.cos(t) * 11, 96 + math.sin(t) * 11)], "#ffbe11",
               1.4)
    p.curve([(56, 38), (52, 28), (58, 20), (54, 10)], "#f3ecdb", 1.4, opacity=0.6)


@food("bottledlightning")
def _(p):
    def inside(x, y, w, h):
        p.glow(x, y, w * 0.45, h * 0.45, "#ffbe11", 4, 0.12)
        b.bolt(p, x, y, 1.6)
        p.line([(x - 12, y - 16), (x - 6, y - 8), (x - 14, y)], "#6fe6fc", 1.4)
        p.line([(x + 12, y + 4), (x + 8, y + 12), (x + 14, y + 18)], "#6fe6fc", 1.4)
    k.bottle(p, "#1d1424", 0.95, None, "#7a7180", "flask", inside=inside, glass="#8a90a8", width=46)


@food("scp682")
def _(p):
    k.floor_shadow(p, rx=52)
    p.poly([(12, 30), (116, 30), (116, 114), (12, 114)], "#57505c", 2.8, step=16)
    for x in (12, 108):
        p.poly([(x, 30), (x + 8, 30), (x + 8, 114), (x, 114)], "#3d3843", 1.6, amp=0.4)
    for y in (38, 106):
        for x in (20, 104):
            p.dot(x, y, 2.2, "#9a93a0")
    p.poly([(28, 46), (100, 46), (100, 58), (28, 58)], "#0b090d", 2, amp=0.4)
    p.dot(62, 52, 5, "#6eff11", ry=3.2)
    p.dot(62, 52, 1.4, "#0b090d", ry=3)
    p.glow(62, 52, 12, 6, "#6eff11", 3, 0.1)
    number(p, "682", 38, 70, 24, "#ffbe11", width=3.2, back=INK)
    for i in range(3):
        p.line([(82 + i * 6, 96), (92 + i * 6, 76)], "#1a1418", 2.2)
    p.line([(20, 108), (108, 108)], "#ffbe11", 3)
    p.line([(20, 108), (30, 102)], "#1a1418", 1.4)


@food("1_1cookie")
def _(p):
    k.floor_shadow(p, rx=44)
    p.blob(60, 66, 36, 34, "#d8a050", 2.6, n=16)
    for _ in range(7):
        p.blob(60 + p.u(-22, 22), 66 + p.u(-22, 22), 3.4, 3, "#3a2414", 1, n=8)
    p.poly([(18, 104), (112, 100), (113, 110), (19, 114)], "#ffd23a", 1.8, amp=0.3)
    for i in range(10):
        x = 24 + i * 9.2
        p.line([(x, 104 - i * 0.4), (x, 108 - i * 0.4 - (2 if i % 5 else 0))], INK, 1)
    number(p, "1", 92, 22, 14, "#f3ecdb", back=INK)
    p.line([(102, 30), (104, 30)], "#f3ecdb", 3)
    p.line([(102, 36), (104, 36)], "#f3ecdb", 3)
    number(p, "1", 108, 22, 14, "#f3ecdb", back=INK)


# ---- parasite ---------------------------------------------------------------

@food("pileoslugs")
def _(p):
    def fill(x, y, w):
        for i in range(6):
            b.slug(p, x - 26 + (i % 3) * 24, y + 20 - (i // 3) * 10, 7)
    k.tray(p, fill, base="#e6dcc6")


@food("friedcicadas")
def _(p):
    def fill(x, y, w):
        for _ in range(4):
            b.bug(p, x + p.u(-w * 0.3, w * 0.3), y + p.u(-8, 8), 6.5, "#6a4a1e", wings="#dfe8e8")
    k.bag(p, "#3a7a2a", fill, accent="#ffbe11")


@food("sundriedtermites")
def _(p):
    def fill(x, y, w):
        for _ in range(12):
            b.bug(p, x + p.u(-w * 0.4, w * 0.4), y + p.u(-4, 14), 3, "#e8d0a0", legs=4)
    k.box(p, "#ffbe11", fill, w=78, h=54, accent="#c06a1e")


@food("crispyscorpion")
def _(p):
    def fill():
        k.stick(p, 64, 112, 64, 30)
        p.blob(64, 64, 8, 14, "#8a3a1e", 1.8, n=10)
        for i in range(4):
            p.blob(64, 80 + i * 6, 4, 3.4, "#8a3a1e", 1.2, n=8)
        p.curve([(64, 102), (70, 110), (76, 104)], "#8a3a1e", 3)
        for s in (-1, 1):
            p.line([(64 + s * 6, 54), (64 + s * 18, 44), (64 + s * 16, 36)], "#8a3a1e", 3)
            p.blob(64 + s * 16, 34, 5, 3.6, "#8a3a1e", 1.4, n=8)
            for j in range(3):
                p.line([(64 + s * 7, 62 + j * 5), (64 + s * 18, 60 + j * 7), (64 + s * 22, 66 + j * 7)], INK, 1.1)
    k.sleeve_bag(p, fill)


@food("tempuracrickets")
def _(p):
    def fill(x, y, w):
        for i in range(4):
            xx = x - 30 + i * 20
            p.blob(xx, y + 16, 9, 6, "#f0c870", 1.8, n=10, jitter=1.4)
            p.line([(xx + 4, y + 12), (xx + 12, y + 4), (xx + 14, y + 14)], "#6a4a1e", 1.4)
            p.line([(xx - 8, y + 14), (xx - 14, y + 6)], "#6a4a1e", 1)
            p.dot(xx - 6, y + 14, 1.2, INK)
    k.tray(p, fill)


@food("waspcrackers")
def _(p):
    def fill(x, y, w):
        for i in range(3):
            cx = x - 26 + i * 26
            p.poly([(cx - 11, y), (cx + 11, y), (cx + 11, y + 22), (cx - 11, y + 22)], "#e8c080", 1.8, amp=0.4)
            b.bug(p, cx, y + 11, 4.2, "#ffbe11", stripes="#1d1a20", wings="#f3ecdb", rot=p.u(-30, 30))
            for j in range(4):
                p.dot(cx - 8 + j * 5, y + 19, 0.8, "#a0622e")
    k.box(p, "#ffbe11", fill, w=88, h=60, open_top=False, window=True, accent="#1d1a20")


@food("earthwormramen")
def _(p):
    def fill(x, y):
        b.noodles(p, x, y, 56, "#f0d28a", 3)
        for i in range(3):
            b.worm(p, x - 14 + i * 14, y - 1 + (i % 2) * 2, 18, "#d86a7a", 3)
    k.cup(p, "#6a3a2a", fill)


@food("maggotmeatloaf")
def _(p):
    def fill(x, y, w):
        p.poly([(x - 30, y + 2), (x + 30, y + 2), (x + 30, y + 28), (x - 30, y + 28)], "#8a4a2a", 2, amp=0.7)
        p.poly([(x - 30, y + 2), (x + 30, y + 2), (x + 28, y - 2), (x - 28, y - 2)], "#b8301e", 1.4, amp=0.4)
        for _ in range(9):
            b.maggot(p, x + p.u(-26, 26), y + p.u(4, 26), 2.8)
    k.tray(p, fill)


@food("giantwaterbugsoup")
def _(p):
    def fill(x, y):
        b.bug(p, x, y - 4, 12, "#5a4a2e", rot=80)
        b.leaf(p, x - 28, y, 5)
        b.leaf(p, x + 28, y - 2, 5)
    k.bowl(p, "#a8a070", fill, colour="#7d5690")


@food("deepfriedbees")
def _(p):
    k.floor_shadow(p, rx=30)
    for _ in range(7):
        b.bug(p, 64 + p.u(-20, 20), 40 + p.u(-12, 8), 5, "#e0a030", stripes="#1d1a20")
    p.poly([(30, 44), (98, 44), (70, 118), (58, 118)], "#f3ecdb", 2.6, amp=0.8)
    p.line([(38, 56), (90, 56)], "#ffbe11", 3)
    p.line([(46, 74), (82, 74)], "#ffbe11", 3)


@food("maggotcheese")
def _(p):
    k.floor_shadow(p)
    p.poly([(16, 96), (96, 50), (112, 96)], "#f0d890", 2.6, amp=0.6)
    p.poly([(16, 96), (112, 96), (112, 112), (16, 112)], "#e0c070", 2.4, amp=0.6)
    for x, y, r in ((60, 84, 5), (84, 76, 4), (94, 90, 3), (44, 92, 3)):
        p.blob(x, y, r, r * 0.8, "#c8a040", 1.2, n=8)
    for _ in range(8):
        b.maggot(p, p.u(36, 104), p.u(72, 108), 2.6)


@food("nachobeetles")
def _(p):
    def fill(x, y, w):
        for i in range(6):
            cx, cy = x - 28 + i * 11, y + 14 + (i % 2) * 6
            p.poly([(cx - 8, cy + 6), (cx + 8, cy + 6), (cx, cy - 9)], "#f0c040", 1.6, amp=0.3, step=8)
        p.line([(x - 30, y + 10), (x - 10, y + 16), (x + 10, y + 8), (x + 30, y + 14)], "#ffbe11", 4, opacity=0.85)
        for _ in range(3):
            b.bug(p, x + p.u(-26, 26), y + p.u(6, 18), 5, "#2a3a5a", eye="#6fe6fc")
    k.tray(p, fill)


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
