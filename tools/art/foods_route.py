"""Drawers of the anomalous and parasite foods, keyed by item code."""
import math

import food_bits as b
import food_kit as k
from ink import INK, mix, number

D, food = k.drawings()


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
