"""Drawers of the machine's drinks: waters, sodas, energy cans and the rest, keyed by item code."""
import math

import food_kit as k
from ink import INK, number

D, food = k.drawings()


# ---- drinks -----------------------------------------------------------------

def water(p, code, label, icon, shape="round", cap="#6fe6fc", width=40):
    k.bottle(p, "#cfeef8", 0.85, label, cap, shape, icon=icon, width=width)


@food("antarticwater")
def _(p):
    water(p, "antarticwater", "#f3ecdb", lambda x, y: (
        p.poly([(x - 14, y + 8), (x - 4, y - 10), (x + 2, y - 2), (x + 8, y - 8), (x + 16, y + 8)], "#cfeef8", 1.4,
               amp=0.3, step=8),
        p.line([(x - 16, y + 9), (x + 16, y + 9)], "#3f6fa0", 1.6)))


@food("essentialwater")
def _(p):
    water(p, "essentialwater", "#3f6fa0", lambda x, y: p.path(
        p.smooth([(x, y - 10), (x + 7, y + 2), (x, y + 9), (x - 7, y + 2)], True, 0.2), "#6fe6fc", INK, 1.4),
        shape="square", cap="#f3ecdb", width=36)


@food("watermountain")
def _(p):
    water(p, "watermountain", "#cfe6ee", lambda x, y: (
        p.poly([(x - 18, y + 9), (x - 6, y - 9), (x + 2, y), (x + 8, y - 6), (x + 18, y + 9)], "#3f6fa0", 1.4,
               amp=0.3, step=8),
        p.poly([(x - 9, y - 4), (x - 6, y - 9), (x - 3, y - 4)], "#ffffff", 0.8, amp=0.1, step=6)),
        cap="#3f6fa0", width=44)


@food("figiwater")
def _(p):
    def icon(x, y):
        for a in range(5):
            t = math.radians(a * 72)
            p.blob(x + 6 * math.cos(t), y + 6 * math.sin(t), 4, 4, "#f08aa8", 1)
        p.dot(x, y, 3, "#ffbe11")
    water(p, "figiwater", "#6fe6fc", icon, shape="square", cap="#5b3a6e", width=38)


def up_soda(p, n, body, band):
    def icon(x, y):
        w = number(p, n, x - 12 if len(n) == 1 else x - 16, y - 10, 14, "#f3ecdb", back=INK)
        ax = x + (8 if len(n) == 1 else 12)
        p.line([(ax, y + 4), (ax, y - 10)], "#fc1131", 2.2)
        p.line([(ax - 4, y - 6), (ax, y - 11), (ax + 4, y - 6)], "#fc1131", 2.2)
    k.can(p, body, band, icon, tall=(n == "10"))


@food("8-up")
def _(p):
    up_soda(p, "8", "#3a9a3a", "#6eff11")


@food("9-up")
def _(p):
    up_soda(p, "9", "#8ab83a", "#ffd23a")


@food("10-up")
def _(p):
    up_soda(p, "10", "#2a6a4a", "#6fe6fc")


def kola_wave(p, colour):
    return lambda x, y: p.curve([(x - 22, y + 4), (x - 10, y - 6), (x + 2, y + 4), (x + 14, y - 6), (x + 22, y)],
                                colour, 3)


@food("kolaclassic")
def _(p):
    k.can(p, "#c0101e", "#c0101e", kola_wave(p, "#f3ecdb"))


@food("kolachost")
def _(p):
    def icon(x, y):
        p.path(p.smooth([(x - 9, y + 10), (x - 10, y - 6), (x, y - 12), (x + 10, y - 6), (x + 9, y + 10), (x + 4, y + 6),
                         (x, y + 11), (x - 4, y + 6)], True, 0.2), "#f3ecdb", INK, 1.4)
        p.dot(x - 4, y - 3, 1.8, INK)
        p.dot(x + 4, y - 3, 1.8, INK)
        p.dot(x, y + 3, 1.6, INK, ry=2.4)
    k.can(p, "#e8e4ea", "#8a8290", icon)


@food("kolazero")
def _(p):
    k.can(p, "#1d1a20", "#1d1a20", kola_wave(p, "#fc1131"))


@food("darksidecola")
def _(p):
    def icon(x, y):
        p.dot(x, y, 8, "#ffd28a")
        p.dot(x + 4, y - 2, 7, "#2b1b36")
    k.bottle(p, "#2b1b36", 0.9, "#5b3a6e", "#a611f5", "flask", icon=icon)


def bull(p, colour):
    def icon(x, y):
        p.blob(x, y + 2, 7, 8, "#f3ecdb", 1.4, n=10)
        p.curve([(x - 6, y - 3), (x - 13, y - 6), (x - 14, y - 12)], "#f3ecdb", 2.4)
        p.curve([(x + 6, y - 3), (x + 13, y - 6), (x + 14, y - 12)], "#f3ecdb", 2.4)
        p.dot(x - 3, y, 1.8, INK)
        p.dot(x + 3, y, 1.8, INK)
        p.line([(x - 2, y + 6), (x + 2, y + 6)], INK, 1)
    return icon


@food("deadbullblue")
def _(p):
    k.can(p, "#2a4a9a", "#9a93a0", bull(p, "#2a4a9a"), slim=True)


@food("deadbullred")
def _(p):
    k.can(p, "#a01a1e", "#9a93a0", bull(p, "#a01a1e"), slim=True)


@food("gatorraid")
def _(p):
    def icon(x, y):
        p.poly([(x - 14, y - 4), (x + 14, y - 4), (x + 12, y + 4), (x - 12, y + 4)], "#3a8a3a", 1.2, amp=0.3, step=8)
        for i in range(5):
            p.poly([(x - 12 + i * 6, y - 4), (x - 9 + i * 6, y + 2), (x - 6 + i * 6, y - 4)], "#f3ecdb", 0.8,
                   amp=0.1, step=6)
    k.bottle(p, "#ff8a1e", 0.8, "#1d1a20", "#6eff11", "square", icon=icon)


@food("ponarisweat")
def _(p):
    def icon(x, y):
        p.path(p.smooth([(x, y - 11), (x + 8, y + 2), (x, y + 10), (x - 8, y + 2)], True, 0.2), "#6fe6fc", INK, 1.4)
    k.can(p, "#f3ecdb", "#2a5ab8", icon)


@food("redhorse")
def _(p):
    def icon(x, y):
        p.path(p.smooth([(x - 8, y + 10), (x - 6, y - 4), (x + 2, y - 10), (x + 10, y - 4), (x + 6, y - 2), (x + 2, y + 2),
                         (x + 2, y + 10)], True, 0.3), "#fc1131", INK, 1.2)
        p.dot(x + 2, y - 5, 1.2, INK)
    k.bottle(p, "#7a4a1e", 0.85, "#f3ecdb", "#ffbe11", "round", glass="#8a5a22", icon=icon, width=36)


@food("mantafizz")
def _(p):
    def icon(x, y):
        p.path(p.smooth([(x - 16, y), (x - 6, y - 6), (x, y - 9), (x + 6, y - 6), (x + 16, y), (x + 4, y + 3),
                         (x + 1, y + 12), (x - 1, y + 12), (x - 4, y + 3)], True, 0.2), "#1d2a4a", INK, 1.2)
    k.can(p, "#ff8a1e", "#ffd28a", icon)


@food("mountainview")
def _(p):
    def icon(x, y):
        p.poly([(x - 18, y + 9), (x - 8, y - 8), (x, y + 2), (x + 8, y - 10), (x + 18, y + 9)], "#f3ecdb", 1.2,
               amp=0.3, step=8)
    k.bottle(p, "#9aff3a", 0.85, "#2a5a2a", "#2a5a2a", "round", glass="#bfe8a0", icon=icon)


@food("nootelladrink")
def _(p):
    k.floor_shadow(p, rx=30)
    p.poly([(40, 40), (88, 40), (88, 114), (40, 114)], "#5a3a22", 2.6, amp=0.8)
    p.poly([(40, 40), (64, 22), (88, 40)], "#f3ecdb", 2.2, amp=0.5)
    p.poly([(58, 26), (70, 26), (70, 20), (58, 20)], "#5a3a22", 1.6, amp=0.3, step=6)
    p.blob(64, 76, 14, 12, "#a0622e", 1.8)
    p.line([(58, 70), (64, 66), (70, 70)], "#5a3a22", 1.4)
    p.line([(82, 22), (78, 4)], "#fc1131", 2.4)
    p.line([(44, 92), (84, 92)], "#f3ecdb", 2)


def pepc_logo(p, plus):
    def icon(x, y):
        p.blob(x, y, 12, 12, "#f3ecdb", 1.6)
        p.path(p.smooth([(x - 12, y - 1), (x - 4, y - 6), (x + 6, y - 3), (x + 12, y - 3), (x + 12, y - 12), (x - 12, y - 12)],
                        True, 0.2), "#fc1131", None, 0)
        p.curve([(x - 12, y + 2), (x, y - 2), (x + 12, y + 3)], "#2a4ab8", 3)
        if plus:
            number(p, "+", x + 14, y - 16, 10, "#ffbe11", back=INK)
    return icon


@food("pepc")
def _(p):
    k.can(p, "#2a4ab8", "#2a4ab8", pepc_logo(p, False))


@food("pepc+")
def _(p):
    k.can(p, "#1d1a20", "#2a4ab8", pepc_logo(p, True))


@food("starsucskfrappe")
def _(p):
    k.floor_shadow(p, rx=30)
    p.poly([(38, 48), (90, 48), (82, 116), (46, 116)], "#c8a070", 2.4, amp=0.6)
    p.poly([(40, 60), (88, 60), (86, 72), (42, 72)], "#7a4a2a", 0, opacity=0.5)
    p.path(p.smooth([(34, 48), (42, 30), (64, 24), (86, 30), (94, 48)], False, 0.8) + "Z", "#fff6ea", INK, 2)
    p.line([(48, 38), (60, 34), (72, 38), (80, 34)], "#7a4a2a", 1.6)
    p.line([(70, 26), (80, 2)], "#3a8a3a", 3)
    p.blob(64, 90, 11, 11, "#2a6a4a", 1.6)
    p.blob(64, 90, 6, 6, "#f3ecdb", 1)
    p.poly([(38, 48), (90, 48), (82, 116), (46, 116)], "#ffffff", 1.4, opacity=0.2)


@food("volcanoview")
def _(p):
    def icon(x, y):
        p.poly([(x - 18, y + 9), (x - 5, y - 6), (x + 5, y - 6), (x + 18, y + 9)], "#3d2a1e", 1.2, amp=0.3, step=8)
        p.poly([(x - 4, y - 6), (x, y - 13), (x + 4, y - 6)], "#ffbe11", 1, amp=0.2, step=6)
    k.bottle(p, "#ff4a1e", 0.85, "#f0a040", "#1d1a20", "round", glass="#ffb090", icon=icon)


@food("wonsterbattery")
def _(p):
    def icon(x, y):
        for i in range(3):
            p.line([(x - 8 + i * 7, y - 14), (x - 10 + i * 7, y + 2), (x - 6 + i * 7, y + 14)], "#6eff11", 3)
        p.poly([(x - 7, y + 16), (x + 7, y + 16), (x + 7, y + 24), (x - 7, y + 24)], "#f3ecdb", 1, amp=0.2, step=6)
        p.poly([(x - 6, y + 17), (x - 1, y + 17), (x - 1, y + 23), (x - 6, y + 23)], "#6eff11", 0)
    k.can(p, "#141217", "#141217", icon, tall=True)
