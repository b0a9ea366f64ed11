"""Drawers of the machine's junk, strange and route foods, keyed by item code."""
import math

import food_bits as b
import food_kit as k
from ink import INK

D, food = k.drawings()


# ---- unhealthy --------------------------------------------------------------

@food("springles")
def _(p):
    k.floor_shadow(p, rx=26)
    p.poly([(44, 26), (84, 26), (84, 114), (44, 114)], "#c0101e", 2.6, amp=0.6)
    p.blob(64, 26, 20, 5, "#e6dcc6", 2)
    for i in range(3):
        p.blob(64, 22 - i * 3, 17, 4, "#f0c060", 1.4, n=10)
    p.blob(64, 70, 12, 12, "#f3ecdb", 1.6)
    p.curve([(56, 74), (60, 70), (64, 73), (68, 70), (72, 74)], INK, 2)
    p.dot(60, 65, 1.5, INK)
    p.dot(68, 65, 1.5, INK)
    p.line([(48, 34), (48, 108)], "#ffffff", 3, opacity=0.3)


@food("burgerqueen")
def _(p):
    k.floor_shadow(p)
    p.poly([(18, 70), (110, 70), (104, 112), (24, 112)], "#f3ecdb", 2.6, step=16)
    p.path(p.smooth([(18, 70), (28, 40), (64, 32), (100, 40), (110, 70)], False, 0.5) + "Z", "#f3ecdb", INK, 2.6)
    p.poly([(44, 58), (52, 46), (58, 54), (64, 42), (70, 54), (76, 46), (84, 58)], "#ffbe11", 1.6, amp=0.3, step=8)
    p.line([(20, 72), (108, 72)], INK, 1.6)
    p.blob(64, 92, 26, 8, "#d89a4a", 1.6)
    p.blob(64, 86, 26, 4, "#5a2e1a", 1.2)
    p.line([(26, 102), (102, 102)], "#fc1131", 2)


@food("keetcat")
def _(p):
    k.floor_shadow(p)
    p.begin("translate(64 72) rotate(-12) translate(-64 -72)")
    p.poly([(14, 58), (114, 58), (114, 92), (14, 92)], "#c0101e", 2.6, amp=0.6)
    p.poly([(70, 56), (116, 56), (116, 94), (70, 94)], "#f3ecdb", 0, opacity=0)
    for i in range(4):
        p.poly([(70 + i * 11, 52), (79 + i * 11, 52), (79 + i * 11, 60), (70 + i * 11, 60)], "#5a3a22", 1.4, amp=0.3,
               step=6)
    p.poly([(44, 68), (84, 68), (84, 82), (44, 82)], "#f3ecdb", 1.4, amp=0.3)
    p.curve([(50, 76), (58, 72), (66, 76), (74, 72), (80, 76)], "#c0101e", 1.8)
    p.end()


@food("nn")
def _(p):
    def fill(x, y, w):
        cols = ("#fc1131", "#ffbe11", "#6eff11", "#6fe6fc", "#a611f5", "#ea8500", "#5a3a22")
        for i in range(11):
            cx, cy = x + p.u(-w * 0.42, w * 0.42), y + p.u(-14, 14)
            p.blob(cx, cy, 5.5, 4.5, cols[i % len(cols)], 1.2, n=9)
            p.curve([(cx - 2, cy + 1), (cx - 1.5, cy - 1.5), (cx, cy + 1), (cx + 1.5, cy - 1.5), (cx + 2, cy + 1)],
                    "#f3ecdb", 0.9)
    k.bag(p, "#5a3a22", fill, accent="#ffbe11")


@food("nootella")
def _(p):
    def icon(x, y):
        p.blob(x - 8, y, 7, 6, "#a0622e", 1.2)
        b.leaf(p, x + 6, y - 2, 6, rot=-20)
    k.jar(p, "#4a2a16", None, lid="#f3ecdb", level=0.92, label="#f3ecdb", icon=icon, w=56, h=74)


@food("kfgchickenbucket")
def _(p):
    k.floor_shadow(p, rx=46)
    for dx, rot in ((-22, -30), (-6, -8), (10, 8), (26, 30)):
        p.begin("translate(%d 40) rotate(%d)" % (64 + dx, rot))
        p.poly([(-2, -10), (2, -10), (2, -24), (-2, -24)], "#efe8dc", 1.2, amp=0.2)
        p.blob(0, 0, 11, 14, "#c07a2a", 2, n=11, jitter=1.4)
        p.end()
    p.poly([(20, 40), (108, 40), (96, 116), (32, 116)], "#f3ecdb", 2.8, step=16)
    for i in range(4):
        x = 28 + i * 22
        p.poly([(x, 42), (x + 11, 42), (x + 8 + (i - 1.5) * -1, 114), (x + 2 + (i - 1.5) * -1, 114)], "#c0101e", 0)
    p.path(p.wobble([(20, 40), (108, 40), (96, 116), (32, 116)], True, 1, 16), "none", INK, 2.8)
    p.blob(64, 78, 14, 14, "#f3ecdb", 1.6)
    p.dot(60, 76, 1.6, INK)
    p.dot(68, 76, 1.6, INK)
    p.line([(58, 84), (70, 84)], INK, 1.4)


def spawn(p, n=16, egg="#cfe8c0", core="#1d1a20"):
    def inside(x, y, w, h):
        for _ in range(n):
            ex, ey = x + p.u(-w * 0.38, w * 0.38), y + p.u(-h * 0.38, h * 0.38)
            p.dot(ex, ey, 4.4, egg, opacity=0.8)
            p.dot(ex + 0.5, ey + 0.5, 1.6, core)
    return inside


@food("bottledfrogspawn")
def _(p):
    k.jar(p, "#a8c890", spawn(p), lid="#3a6a3a")


@food("dogfeetbbq")
def _(p):
    def fill(x, y, w):
        for dx in (-22, 0, 22):
            p.blob(x + dx, y + 18, 8, 7, "#8a4a22", 1.8)
            for t in (-5, -1.5, 2, 5.5):
                p.blob(x + dx + t, y + 8 - abs(t) * 0.3, 2.6, 2.4, "#7a3a1a", 1.1, n=8)
            p.line([(x + dx - 6, y + 16), (x + dx + 6, y + 20)], "#3a1a0e", 1.4)
        p.line([(x - 34, y + 28), (x + 34, y + 26)], "#b8401e", 2, opacity=0.7)
    k.tray(p, fill)


@food("friedroaches")
def _(p):
    def fill(x, y, w):
        for i in range(5):
            b.bug(p, x + p.u(-w * 0.34, w * 0.34), y + p.u(-10, 10), 5.5, "#7a3a16")
    k.bag(p, "#d8a040", fill, accent="#c0101e")


@food("snailskewers")
def _(p):
    def snail(x, y):
        p.blob(x + 2, y + 4, 9, 3, "#a08a5a", 1.2)
        p.blob(x, y, 7, 7, "#8a5a2a", 1.6, n=10)
        p.curve([(x, y), (x + 3, y - 2), (x + 2, y + 3), (x - 3, y + 1), (x - 1, y - 4)], "#f0c070", 1.2)
    k.sleeve_bag(p, lambda: [b.skewer(p, 34 + i * 20, 106, 50 + i * 22, 28, 3, snail) for i in range(2)])


@food("tadpolesoup")
def _(p):
    def fill(x, y):
        for _ in range(7):
            tx, ty = x + p.u(-30, 30), y + p.u(-6, 6)
            p.dot(tx, ty, 3.2, "#1d1a20", ry=2.4)
            p.curve([(tx + 3, ty), (tx + 7, ty - 2), (tx + 11, ty + 1)], "#1d1a20", 1.2)
    k.bowl(p, "#7a9a5a", fill, colour="#f3ecdb")


@food("tripleabattery")
def _(p):
    k.floor_shadow(p, rx=42)
    p.poly([(22, 18), (106, 18), (108, 114), (20, 114)], "#e6dcc6", 2.6, step=16)
    p.poly([(22, 18), (106, 18), (106, 34), (22, 34)], "#1d1a20", 1.6, amp=0.5)
    p.line([(30, 26), (46, 24), (60, 27)], "#ffbe11", 2)
    for i in range(3):
        x = 34 + i * 22
        p.poly([(x, 44), (x + 14, 44), (x + 14, 104), (x, 104)], "#1d1a20", 1.8, amp=0.4)
        p.poly([(x, 44), (x + 14, 44), (x + 14, 60), (x, 60)], "#ffbe11", 1.2, amp=0.3)
        p.poly([(x + 4, 40), (x + 10, 40), (x + 10, 44), (x + 4, 44)], "#9a93a0", 1, amp=0.1, step=6)
        p.blob(x + 7, 72, 6, 18, "#ffffff", 1.2, opacity=0.25)


@food("ratonstick")
def _(p):
    def fill():
        k.stick(p, 40, 110, 84, 24)
        p.begin("translate(64 62) rotate(-62)")
        p.blob(0, 0, 22, 10, "#7a4a2e", 2, n=12)
        p.blob(24, 0, 9, 7, "#7a4a2e", 1.8, n=10)
        p.blob(26, -7, 3, 3, "#e0a0a0", 1, n=8)
        p.dot(28, -2, 1.4, INK)
        p.curve([(-22, 2), (-32, 8), (-40, 2), (-46, 8)], "#c08a7a", 1.8)
        for i in range(3):
            p.line([(-10 + i * 8, -8), (-6 + i * 8, 8)], "#3a1a0e", 1.6)
        p.end()
    k.sleeve_bag(p, fill)


@food("centuryeggs")
def _(p):
    def fill(x, y, w):
        for dx in (-24, 0, 24):
            p.blob(x + dx, y + 16, 10, 8, "#3a3a1e", 2)
            p.blob(x + dx, y + 16, 5, 4, "#2a3a2a", 1.2)
            p.dot(x + dx + 2, y + 15, 2, "#5a6a3a", opacity=0.8)
            p.line([(x + dx - 6, y + 12), (x + dx - 2, y + 10)], "#8a7a4a", 1, opacity=0.8)
    k.tray(p, fill, base="#e6dcc6")


@food("deviledeggs")
def _(p):
    def fill(x, y, w):
        for dx in (-26, -2, 22):
            p.blob(x + dx, y + 16, 11, 7, "#f3ecdb", 1.8)
            p.blob(x + dx, y + 13, 6, 4, "#ffcc3a", 1.4, n=10, jitter=1)
            p.dot(x + dx, y + 12, 1.2, "#c0301e")
    k.tray(p, fill)


@food("fishheads")
def _(p):
    def fill(x, y, w):
        for dx, flip in ((-20, 1), (6, -1), (26, 1)):
            xx = x + dx
            p.path(p.smooth([(xx - 12 * flip, y + 18), (xx, y + 6), (xx + 12 * flip, y + 14), (xx + 12 * flip, y + 24),
                             (xx, y + 28)], True, 0.3), "#9aa0a8", INK, 1.8)
            b.eyeball(p, xx, y + 14, 3.6, vein=False)
            p.line([(xx + 8 * flip, y + 22), (xx + 12 * flip, y + 20)], INK, 1.2)
    k.tray(p, fill, base="#3d3843")


@food("heidieskisses")
def _(p):
    def fill(x, y, w):
        for i in range(6):
            cx, cy = x - 18 + (i % 3) * 18, y - 6 + (i // 3) * 14
            p.path(p.smooth([(cx, cy - 9), (cx + 7, cy + 4), (cx, cy + 6), (cx - 7, cy + 4)], True, 0.2), "#c8c4cc", INK,
                   1.4)
            p.line([(cx, cy - 9), (cx + 4, cy - 14)], "#f3ecdb", 1)
            p.line([(cx - 3, cy), (cx - 2, cy + 3)], "#ffffff", 1.2, opacity=0.7)
    k.bag(p, "#5a3a6e", fill, accent="#c8c4cc")


@food("subwaitfootlog")
def _(p):
    k.floor_shadow(p, rx=54)
    p.begin("translate(64 70) rotate(-24) translate(-64 -70)")
    b.bun(p, 64, 76, 128, 24)
    for i in range(7):
        b.leaf(p, 12 + i * 17, 66, 7)
    p.line([(8, 70), (120, 70)], "#c0303a", 3)
    p.path(p.smooth([(4, 66), (20, 54), (64, 50), (108, 54), (124, 66)], False, 0.5) + "Z", "#d89a4a", INK, 2.2)
    p.poly([(30, 68), (98, 68), (98, 86), (30, 86)], "#e6dcc6", 1.6, amp=0.5)
    p.line([(40, 78), (88, 76)], "#3a8a3a", 2)
    p.end()


@food("dominionpizzaslice")
def _(p):
    k.floor_shadow(p)
    p.poly([(16, 26), (112, 26), (64, 116)], "#c9a06a", 2.6, amp=0.8)
    p.poly([(28, 34), (100, 34), (64, 100)], "#ffcc5a", 2, amp=0.6)
    p.line([(28, 34), (100, 34)], "#c08a3a", 5)
    for x, y in ((52, 48), (74, 46), (64, 66), (58, 82)):
        p.blob(x, y, 5, 5, "#b8301e", 1.2, n=8)
    k.film(p, [(26, 32), (102, 32), (64, 104)])
    p.blob(100, 96, 10, 10, "#2a4ab8", 1.6)
    p.poly([(94, 94), (106, 94), (100, 100)], "#fc1131", 0)


@food("bottledworms")
def _(p):
    k.bottle(p, "#a08a6a", 0.8, None, "#5a3a22", "round", inside=lambda x, y, w, h: [
        b.worm(p, x + p.u(-8, 8), y + p.u(-h * 0.35, h * 0.35), 24, "#d88a8a", 3.4) for _ in range(5)], width=44)


# ---- default ----------------------------------------------------------------

@food("lemonclams")
def _(p):
    def fill(x, y, w):
        for dx in (-24, 0, 24):
            p.path(p.smooth([(x + dx - 12, y + 20), (x + dx - 8, y + 6), (x + dx, y + 2), (x + dx + 8, y + 6),
                             (x + dx + 12, y + 20)], False, 0.3) + "Z", "#b8b0a0", INK, 1.8)
            for t in (-5, 0, 5):
                p.line([(x + dx + t * 0.6, y + 6), (x + dx + t, y + 19)], "#7a7180", 0.9)
            p.blob(x + dx, y + 20, 8, 3, "#f0c8b0", 1.2)
        p.path(p.smooth([(x + 26, y + 30), (x + 40, y + 16), (x + 44, y + 30)], True, 0.2), "#ffe23a", INK, 1.6)
    k.tray(p, fill)


@food("bottledeye")
def _(p):
    k.jar(p, "#d8e0b8", lambda x, y, w, h: b.eyeball(p, x, y, 18), lid="#3d3843", w=58)


@food("bottledoil")
def _(p):
    def inside(x, y, w, h):
        for i in range(3):
            p.curve([(x - 14, y - 10 + i * 8), (x - 4, y - 14 + i * 8), (x + 6, y - 8 + i * 8), (x + 14, y - 12 + i * 8)],
                    ("#6fe6fc", "#a611f5", "#6eff11")[i], 1.4, opacity=0.6)
    k.bottle(p, "#1d1418", 0.8, "#ffbe11", "#1d1a20", "square", inside=inside,
             icon=lambda x, y: p.path(p.smooth([(x, y - 9), (x + 6, y + 2), (x, y + 8), (x - 6, y + 2)], True, 0.2),
                                      INK, INK, 1))


@food("bottledsewer")
def _(p):
    def inside(x, y, w, h):
        for _ in range(6):
            p.blob(x + p.u(-12, 12), y + p.u(-h * 0.4, h * 0.4), p.u(2, 4), p.u(1.5, 3), "#3a2a16", 1, n=8)
        p.curve([(x - 8, y + 10), (x - 2, y + 4), (x + 6, y + 12), (x + 12, y + 8)], "#c08a7a", 1.6)
    k.bottle(p, "#5a6a3a", 0.85, None, "#7a7180", "round", inside=inside, glass="#a8b890", width=42)


@food("brainsoup")
def _(p):
    def fill(x, y):
        p.blob(x, y - 4, 22, 10, "#e8a8a8", 2, n=14)
        for i in range(4):
            p.curve([(x - 16 + i * 8, y - 10), (x - 12 + i * 8, y - 4), (x - 16 + i * 8, y + 2)], "#b86a7a", 1.3)
        p.line([(x, y - 13), (x, y + 4)], "#b86a7a", 1.3)
    k.bowl(p, "#c0a070", fill)


@food("pizzaface")
def _(p):
    k.floor_shadow(p)
    p.poly([(16, 40), (112, 40), (116, 70), (12, 70)], "#b8905a", 2.4, amp=0.6)
    p.poly([(12, 70), (116, 70), (112, 114), (16, 114)], "#c9a06a", 2.6, step=16)
    p.blob(64, 70, 46, 20, "#d89a4a", 2.4, n=16)
    p.blob(64, 70, 40, 16, "#ffcc5a", 1.6, n=16)
    p.blob(50, 66, 6, 5, "#b8301e", 1.2, n=8)
    p.blob(78, 66, 6, 5, "#b8301e", 1.2, n=8)
    p.dot(50, 66, 2, INK)
    p.dot(78, 66, 2, INK)
    p.curve([(48, 78), (58, 82), (70, 82), (80, 77)], "#6a2a1a", 2.6)
    p.poly([(60, 70), (68, 70), (64, 76)], "#6e9a3c", 1, amp=0.2, step=6)


@food("severedfingers")
def _(p):
    def fill(x, y, w):
        for i in range(4):
            b.finger(p, x - 16 + i * 10, y + 14 + (i % 2) * 3, 30, 80 + p.u(-12, 12))
        b.leaf(p, x + 34, y + 20, 6)
    k.tray(p, fill, base="#e6dcc6")


@food("hairball")
def _(p):
    def fill(x, y, w):
        p.blob(x, y, 20, 16, "#241b22", 2, n=14, jitter=2)
        for _ in range(14):
            a = p.u(0, 6.28)
            r = p.u(6, 20)
            p.curve([(x + math.cos(a) * 4, y + math.sin(a) * 4), (x + math.cos(a + 0.5) * r, y + math.sin(a + 0.5) * r),
                     (x + math.cos(a) * (r + 6), y + math.sin(a) * (r + 6))], "#4a3a44", 1)
    k.bag(p, "#e6dcc6", fill, accent="#7a7180")


@food("milkspiders")
def _(p):
    k.floor_shadow(p, rx=30)
    p.poly([(40, 40), (88, 40), (88, 114), (40, 114)], "#f3ecdb", 2.6, amp=0.8)
    p.poly([(40, 40), (64, 22), (88, 40)], "#6fe6fc", 2.2, amp=0.5)
    p.poly([(42, 62), (86, 62), (86, 92), (42, 92)], "#2a4ab8", 1.6, amp=0.5)
    b.spider(p, 64, 76, 5)
    b.spider(p, 70, 30, 3)
    b.spider(p, 46, 104, 3)
    p.line([(70, 26), (72, 8)], "#f3ecdb", 0.8)


@food("unclenick")
def _(p):
    def icon(x, y):
        p.blob(x, y - 2, 11, 12, "#b59a86", 1.6)
        p.curve([(x - 10, y - 6), (x - 4, y - 14), (x + 6, y - 14), (x + 10, y - 6)], "#f3ecdb", 3)
        p.dot(x - 4, y - 3, 1.4, INK)
        p.dot(x + 4, y - 3, 1.4, INK)
        p.curve([(x - 5, y + 4), (x, y + 6), (x + 5, y + 4)], INK, 1.4)
        p.poly([(x - 12, y + 10), (x + 12, y + 10), (x + 14, y + 16), (x - 14, y + 16)], "#c0101e", 1.2, amp=0.3)
    k.box(p, "#ea8500", None, w=62, h=86, open_top=False, accent="#f3ecdb")
    icon(64, 60)
    for i in range(4):
        b.rice(p, 50 + i * 9, 100, 3, 2)


@food("shirako")
def _(p):
    def fill(x, y, w):
        b.leaf(p, x, y + 20, 22, "#3a7a2a")
        for i in range(5):
            p.curve([(x - 20 + i * 9, y + 20), (x - 16 + i * 9, y + 10), (x - 12 + i * 9, y + 18), (x - 9 + i * 9, y + 10)],
                    INK, 6.2)
            p.curve([(x - 20 + i * 9, y + 20), (x - 16 + i * 9, y + 10), (x - 12 + i * 9, y + 18), (x - 9 + i * 9, y + 10)],
                    "#f3ecdb", 4.2)
    k.tray(p, fill, base="#1d2a1e")


@food("bullspenis")
def _(p):
    # Stewed offal: brown tubes and rings in a dark stew, served as the label says.
    def fill(x, y):
        for i in range(5):
            cx, cy = x - 24 + i * 12, y + p.u(-4, 3)
            p.blob(cx, cy, 6, 4, "#8a5a3a", 1.4, n=9, rot=p.u(0, 180))
            p.dot(cx, cy, 2, "#5a2e1a")
        b.leaf(p, x + 24, y - 4, 5)
    k.bowl(p, "#5a2e1a", fill, colour="#3d3843")


@food("grubsushi")
def _(p):
    def fill(x, y, w):
        for i in range(3):
            xx = x - 24 + i * 24
            p.blob(xx, y + 18, 10, 6, "#f3ecdb", 1.6)
            p.poly([(xx - 11, y + 14), (xx + 11, y + 14), (xx + 11, y + 20), (xx - 11, y + 20)], "#1d2a1e", 1, amp=0.3)
            for j in range(2):
                b.maggot(p, xx - 4 + j * 8, y + 10, 3.4)
    k.tray(p, fill)


@food("bambooworms")
def _(p):
    def fill(x, y, w):
        for _ in range(7):
            b.worm(p, x + p.u(-w * 0.2, w * 0.2), y + p.u(-12, 12), 16, "#e8c060", 3.2)
    k.bag(p, "#3a7a2a", fill, accent="#ffbe11")


@food("seacucumbers")
def _(p):
    def fill(x, y, w):
        for dy in (6, 20):
            p.begin("translate(%.1f %.1f) rotate(%d)" % (x, y + dy, -6 if dy == 6 else 8))
            p.blob(0, 0, 34, 7, "#3a4a2a", 2, n=14)
            for i in range(9):
                p.poly([(-28 + i * 7, -5), (-26 + i * 7, -10), (-24 + i * 7, -5)], "#5a6a3a", 1, amp=0.1, step=6)
            p.end()
    k.tray(p, fill, base="#e6dcc6")


@food("unisushi")
def _(p):
    def fill(x, y, w):
        for i in range(3):
            xx = x - 24 + i * 24
            p.poly([(xx - 10, y + 4), (xx + 10, y + 4), (xx + 10, y + 26), (xx - 10, y + 26)], "#1d2a1e", 1.8, amp=0.4)
            p.blob(xx, y + 4, 10, 4, "#f3ecdb", 1.2)
            for j in range(3):
                p.blob(xx - 5 + j * 5, y + 1, 3.4, 2.4, "#ff9a2a", 1, n=8)
    k.tray(p, fill)


@food("truffle")
def _(p):
    k.floor_shadow(p, rx=40)
    p.poly([(22, 56), (106, 56), (102, 114), (26, 114)], "#1d1a20", 2.6, step=16)
    p.blob(64, 62, 38, 10, "#7a1e2e", 2, n=14)
    p.blob(64, 56, 18, 15, "#2e2418", 2.2, n=14, jitter=2)
    for _ in range(8):
        p.dot(64 + p.u(-12, 12), 56 + p.u(-10, 10), 1.4, "#5a4a30")
    p.line([(40, 100), (88, 100)], "#ffd28a", 1.6)


@food("blackpudding")
def _(p):
    def fill(x, y, w):
        for i in range(4):
            p.blob(x - 27 + i * 18, y + 16, 9, 9, "#2a1418", 2, n=12)
            for _ in range(4):
                p.dot(x - 27 + i * 18 + p.u(-5, 5), y + 16 + p.u(-5, 5), 1.2, "#f3ecdb")
    k.tray(p, fill, base="#e6dcc6")


@food("bluecheese")
def _(p):
    k.floor_shadow(p)
    p.poly([(18, 96), (96, 54), (110, 96)], "#f0e8c8", 2.6, amp=0.6)
    p.poly([(18, 96), (110, 96), (110, 112), (18, 112)], "#e0d4a8", 2.4, amp=0.6)
    for _ in range(8):
        x = p.u(40, 100)
        y = p.u(84, 108)
        p.curve([(x, y), (x + 4, y - 3), (x + 8, y + 1)], "#3a5a9a", 1.8)
    k.film(p, [(12, 50), (116, 48), (116, 116), (12, 116)])
    k.sticker(p, 24, 100)
