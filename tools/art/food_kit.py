"""Packaging of the vending machine's foods, on a 128x128 canvas: cans, bottles,
jars, trays under a clear lid, cup noodles, bowls, bags with a window, boxes,
skewers in a bag, blister cards and sacks. Each package takes a `fill`
function that draws what is inside, so the food shows through the plastic and
a food reads from its title without any letters."""
import math

from ink import INK, mix, number, number_width

GLASS = "#cfe6ee"
STICKER = "#f0a040"
FOIL = "#9a93a0"


def drawings():
    """A table of food drawings by item code and the decorator `@food(code)`
    that puts a drawing function into it."""
    table = {}

    def food(code):
        def reg(fn):
            table[code] = fn
            return fn
        return reg
    return table, food


def floor_shadow(p, cx=64, y=118, rx=44):
    p.shadow(cx, y, rx, 5)


def sticker(p, x, y, colour=STICKER):
    """The machine's price sticker: a small label with a scribbled price."""
    p.poly([(x, y), (x + 22, y - 1), (x + 23, y + 11), (x + 1, y + 12)], colour, 1.4, amp=0.4, step=8)
    p.line([(x + 4, y + 6), (x + 8, y + 4), (x + 12, y + 7), (x + 18, y + 5)], INK, 1.1)


def film(p, pts, amp=0.6):
    """Clear plastic over a food: a faint fill, an outline and a shine."""
    p.poly(pts, "#ffffff", 1.6, amp=amp, step=12, opacity=0.12)
    xs = [x for x, _ in pts]
    ys = [y for _, y in pts]
    x0, y0 = min(xs), min(ys)
    p.line([(x0 + 8, y0 + 8), (x0 + 16, y0 + 5)], "#ffffff", 2.2, opacity=0.55)
    p.line([(x0 + 6, y0 + 14), (x0 + 7, y0 + 22)], "#ffffff", 1.6, opacity=0.45)


# ---- packages -------------------------------------------------------------

def can(p, body, band, icon=None, slim=False, tall=False, top="#bdb6bf", label=None):
    w = 36 if slim else 44
    h = 84 if tall or slim else 76
    x, y = 64 - w / 2, 112 - h
    floor_shadow(p, rx=w * 0.7)
    p.poly([(x, y + 6), (x + w, y + 6), (x + w, y + h - 4), (x + w * 0.5, y + h), (x, y + h - 4)], body, 2.6, step=16)
    p.poly([(x + 1, y + h * 0.34), (x + w - 1, y + h * 0.3), (x + w - 1, y + h * 0.62), (x + 1, y + h * 0.66)],
           band, 1.4, amp=0.6)
    p.blob(64, y + 6, w / 2, 5, top, 2.2, n=12, jitter=0.3)
    p.blob(64, y + 6, w / 2 - 5, 2.6, mix(top, INK, 0.3), 1, n=10, jitter=0.2)
    p.poly([(60, y + 3), (68, y + 3), (68, y + 7), (60, y + 7)], mix(top, "#ffffff", 0.3), 1.1, amp=0.2, step=6)
    p.line([(x + 5, y + 14), (x + 5, y + h - 10)], "#ffffff", 3, opacity=0.3)
    if icon:
        icon(64, y + h * 0.48)
    if label:
        label(64, y + h * 0.82)


def bottle(p, liquid, level=0.75, label=None, cap="#3d3843", shape="round", glass=GLASS, inside=None,
           icon=None, width=40, height=92):
    """A plastic or glass bottle: liquid, what floats in it, the glass, a label."""
    cx, bottom = 64, 114
    w, h = width, height
    top = bottom - h
    floor_shadow(p, rx=w * 0.7)
    if shape == "square":
        outline = [(cx - w / 2, bottom), (cx - w / 2, top + 30), (cx - 8, top + 16), (cx - 7, top + 8),
                   (cx + 7, top + 8), (cx + 8, top + 16), (cx + w / 2, top + 30), (cx + w / 2, bottom)]
    elif shape == "flask":
        outline = [(cx - w / 2, bottom), (cx - w / 2 - 4, top + 52), (cx - 8, top + 24), (cx - 7, top + 8),
                   (cx + 7, top + 8), (cx + 8, top + 24), (cx + w / 2 + 4, top + 52), (cx + w / 2, bottom)]
    else:
        outline = [(cx - w / 2, bottom), (cx - w / 2, top + 36), (cx - w / 2 + 4, top + 26), (cx - 8, top + 18),
                   (cx - 7, top + 8), (cx + 7, top + 8), (cx + 8, top + 18), (cx + w / 2 - 4, top + 26),
                   (cx + w / 2, top + 36), (cx + w / 2, bottom)]
    p.poly(outline, glass, 0, opacity=0.45)
    ly = bottom - (h - 14) * level
    body_pts = [(x, max(y, ly)) for x, y in outline]
    p.poly(body_pts, liquid, 0, amp=0.5, opacity=0.9)
    if inside:
        inside(cx, (ly + bottom) / 2, w, bottom - ly)
    p.line([(cx - w / 2 + 2, ly), (cx + w / 2 - 2, ly + 1)], mix(liquid, "#ffffff", 0.35), 1.4)
    p.path(p.wobble(outline, True, 0.8, 16), "none", INK, 2.6)
    p.line([(cx - w / 2 + 6, top + 40), (cx - w / 2 + 6, bottom - 10)], "#ffffff", 3, opacity=0.45)
    p.poly([(cx - 9, top), (cx + 9, top), (cx + 9, top + 9), (cx - 9, top + 9)], cap, 2, amp=0.4, step=6)
    p.line([(cx - 6, top + 3), (cx - 6, top + 7)], INK, 1, opacity=0.6)
    p.line([(cx, top + 3), (cx, top + 7)], INK, 1, opacity=0.6)
    p.line([(cx + 6, top + 3), (cx + 6, top + 7)], INK, 1, opacity=0.6)
    if label:
        ly0 = bottom - h * 0.55
        p.poly([(cx - w / 2, ly0), (cx + w / 2, ly0 - 1), (cx + w / 2, ly0 + 24), (cx - w / 2, ly0 + 25)], label,
               1.6, amp=0.6)
        if icon:
            icon(cx, ly0 + 12)
    elif icon:
        icon(cx, bottom - h * 0.4)


def jar(p, liquid, inside=None, lid="#7a7180", glass=GLASS, level=0.85, label=None, icon=None, w=64, h=70):
    cx, bottom = 64, 114
    top = bottom - h
    floor_shadow(p, rx=w * 0.6)
    outline = [(cx - w / 2, top + 12), (cx + w / 2, top + 12), (cx + w / 2 + 2, bottom - 8), (cx + w / 2 - 6, bottom),
               (cx - w / 2 + 6, bottom), (cx - w / 2 - 2, bottom - 8)]
    p.poly(outline, glass, 0, opacity=0.45)
    ly = bottom - (h - 12) * level
    p.poly([(x, max(y, ly)) for x, y in outline], liquid, 0, opacity=0.85)
    if inside:
        inside(cx, (ly + bottom) / 2, w, bottom - ly)
    p.path(p.wobble(outline, True, 0.8, 14), "none", INK, 2.6)
    p.line([(cx - w / 2 + 5, top + 20), (cx - w / 2 + 5, bottom - 10)], "#ffffff", 3, opacity=0.45)
    p.poly([(cx - w / 2 - 3, top), (cx + w / 2 + 3, top), (cx + w / 2 + 3, top + 12), (cx - w / 2 - 3, top + 12)],
           lid, 2.2, amp=0.6)
    for i in range(1, 6):
        x = cx - w / 2 - 3 + (w + 6) * i / 6
        p.line([(x, top + 2), (x, top + 10)], INK, 1, opacity=0.5)
    if label:
        p.poly([(cx - w / 2 + 4, bottom - 30), (cx + w / 2 - 4, bottom - 31), (cx + w / 2 - 4, bottom - 12),
                (cx - w / 2 + 4, bottom - 11)], label, 1.4, amp=0.5)
        if icon:
            icon(cx, bottom - 21)


def tray(p, fill, base="#2e2a33", lid=True, w=96, h=44, sticker_at=None):
    """A black take-away tray under a clear dome lid."""
    x0, y0 = 64 - w / 2, 110 - h
    floor_shadow(p, rx=w * 0.55)
    p.poly([(x0, y0 + 6), (x0 + w, y0 + 6), (x0 + w - 6, y0 + h), (x0 + 6, y0 + h)], base, 2.6, step=16)
    p.line([(x0 + 4, y0 + 12), (x0 + w - 4, y0 + 12)], mix(base, "#ffffff", 0.2), 1.2)
    fill(64, y0 + 8, w - 12)
    if lid:
        dome = [(x0 - 2, y0 + 8), (x0 + 6, y0 - 12), (x0 + w * 0.3, y0 - 20), (x0 + w * 0.7, y0 - 20),
                (x0 + w - 6, y0 - 12), (x0 + w + 2, y0 + 8)]
        film(p, dome)
        p.line([(x0 - 3, y0 + 8), (x0 + w + 3, y0 + 8)], "#e6dcc6", 1.6, opacity=0.6)
    sx, sy = sticker_at or (x0 + w - 30, y0 + h - 16)
    sticker(p, sx, sy)


def cup(p, colour, fill, band="#f3ecdb", lid_open=True):
    """A cup of instant noodles with its lid peeled back."""
    floor_shadow(p, rx=36)
    top, bottom = 40, 114
    p.poly([(28, top), (100, top), (92, bottom), (36, bottom)], colour, 2.6, step=16)
    p.poly([(30.5, top + 22), (97.5, top + 22), (95.5, top + 40), (32.5, top + 40)], band, 1.4, amp=0.5)
    p.blob(64, top, 36, 8, "#3d2a1e", 2.4, n=14, jitter=0.3)
    fill(64, top)
    if lid_open:
        p.poly([(70, top - 4), (104, top - 22), (112, top - 12), (92, top + 2)], "#e6dcc6", 2, amp=0.6)
        p.line([(80, top - 8), (100, top - 16)], STICKER, 2)


def bowl(p, soup, fill, colour="#e6dcc6", lid=True):
    floor_shadow(p, rx=46)
    p.path(p.smooth([(18, 66), (30, 104), (64, 114), (98, 104), (110, 66), (64, 70)], True, 0.6), colour, INK, 2.6)
    p.blob(64, 66, 46, 12, soup, 2.2, n=16, jitter=0.4)
    fill(64, 66)
    p.line([(24, 80), (34, 100)], "#ffffff", 2.4, opacity=0.35)
    if lid:
        p.blob(64, 60, 48, 16, "#ffffff", 1.6, n=16, jitter=0.4, opacity=0.18)
        p.line([(30, 54), (46, 48)], "#ffffff", 2.2, opacity=0.55)
    sticker(p, 74, 92)


def bag(p, colour, fill=None, window=True, w=76, h=92, accent=None, icon=None):
    """A crinkled snack bag with a sealed, serrated top and a clear window."""
    x0, y0 = 64 - w / 2, 116 - h
    floor_shadow(p, rx=w * 0.55)
    pts = [(x0 + 2, y0 + 8), (x0 + w - 2, y0 + 8), (x0 + w + 3, y0 + h * 0.5), (x0 + w - 2, y0 + h),
           (x0 + 2, y0 + h), (x0 - 3, y0 + h * 0.5)]
    p.poly(pts, colour, 2.6, step=14)
    teeth = [(x0 + 2 + (w - 4) * i / 10, y0 + (0 if i % 2 == 0 else 4)) for i in range(11)]
    p.poly(teeth + [(x0 + w - 2, y0 + 10), (x0 + 2, y0 + 10)], mix(colour, "#000000", 0.2), 2, amp=0.3, step=8)
    if accent:
        p.poly([(x0 + 1, y0 + h - 22), (x0 + w - 1, y0 + h - 26), (x0 + w - 2, y0 + h), (x0 + 2, y0 + h)], accent,
               1.4, amp=0.5)
    if window:
        win = p.ring(64, y0 + h * 0.52, w * 0.32, h * 0.24, 12)
        p.path(p.smooth(win, True, 0.5), "#f3ecdb", INK, 1.8)
        if fill:
            fill(64, y0 + h * 0.52, w * 0.5)
        p.path(p.smooth(win, True, 0.3), "#ffffff", INK, 1.6, opacity=0.18)
    elif fill:
        fill(64, y0 + h * 0.52, w * 0.6)
    if icon:
        icon(64, y0 + h * 0.2 + 6)
    p.line([(x0 + 8, y0 + 20), (x0 + 6, y0 + h - 12)], "#ffffff", 2.5, opacity=0.3)


def box(p, colour, fill=None, w=80, h=62, open_top=True, window=False, accent=None, icon=None):
    x0, y0 = 64 - w / 2, 114 - h
    floor_shadow(p, rx=w * 0.6)
    if open_top and fill:
        fill(64, y0 - 10, w - 10)
    p.poly([(x0, y0), (x0 + w, y0), (x0 + w - 3, y0 + h), (x0 + 3, y0 + h)], colour, 2.6, step=16)
    if accent:
        p.poly([(x0 + 2, y0 + h * 0.62), (x0 + w - 2, y0 + h * 0.6), (x0 + w - 3, y0 + h * 0.82),
                (x0 + 3, y0 + h * 0.84)], accent, 1.4, amp=0.5)
    if window and fill:
        p.poly([(x0 + 10, y0 + 10), (x0 + w - 10, y0 + 10), (x0 + w - 10, y0 + h * 0.55), (x0 + 10, y0 + h * 0.55)],
               "#f3ecdb", 1.6, amp=0.5)
        fill(64, y0 + h * 0.32, w - 24)
        film(p, [(x0 + 10, y0 + 10), (x0 + w - 10, y0 + 10), (x0 + w - 10, y0 + h * 0.55), (x0 + 10, y0 + h * 0.55)])
    if icon:
        icon(64, y0 + h * 0.72)
    p.line([(x0 + 6, y0 + 6), (x0 + 7, y0 + h - 8)], "#ffffff", 2.4, opacity=0.3)


def sleeve_bag(p, fill, tie="#fc1131"):
    """A long clear bag with a twist tie, for skewers and sticks."""
    floor_shadow(p, rx=40)
    outline = [(30, 24), (98, 24), (104, 112), (24, 112)]
    fill()
    film(p, outline)
    p.line([(52, 22), (58, 16), (70, 16), (76, 22)], tie, 2.4)
    sticker(p, 72, 94)


def stick(p, x0, y0, x1, y1, colour="#c9a46a"):
    p.line([(x0, y0), (x1, y1)], INK, 4.5, amp=0.3)
    p.line([(x0, y0), (x1, y1)], colour, 2.6, amp=0.3)


def blister(p, n, seed_fill):
    """A blister card of apple seeds: one bubble per seed, the count painted in the corner."""
    floor_shadow(p, rx=42)
    p.poly([(20, 20), (108, 18), (110, 114), (18, 112)], "#e6dcc6", 2.6, step=16)
    p.poly([(20, 20), (108, 18), (108, 36), (20, 38)], "#6e9a3c", 1.6, amp=0.5)
    p.blob(96, 27, 6, 6, "#fc1131", 1.4, n=10)
    p.line([(96, 21), (98, 17)], "#4a3a2a", 1.4)
    number(p, str(n), 26, 23, 11, "#f3ecdb", back=INK)
    cols = 1 if n == 1 else (2 if n <= 4 else (3 if n <= 9 else 4))
    rows = math.ceil(n / cols)
    cw, rh = 80 / cols, 66 / rows
    k = 0
    for r in range(rows):
        for c in range(cols):
            if k >= n:
                break
            cx, cy = 24 + cw * (c + 0.5), 44 + rh * (r + 0.5)
            rr = min(cw, rh) * 0.36
            p.blob(cx, cy, rr, rr, "#ffffff", 1.4, n=10, opacity=0.35)
            seed_fill(cx, cy, rr * 0.55)
            k += 1


def sack(p, text, size, colour="#c9a46a", overflow=0):
    """A seed sack with its count painted on; larger counts make a larger sack."""
    w = 40 + 60 * size
    h = 44 + 62 * size
    x0, y0 = 64 - w / 2, 116 - h
    floor_shadow(p, rx=w * 0.6)
    p.poly([(x0 + 4, y0 + 10), (x0 + w - 4, y0 + 10), (x0 + w + 2, y0 + h * 0.6), (x0 + w - 4, y0 + h),
            (x0 + 4, y0 + h), (x0 - 2, y0 + h * 0.6)], colour, 2.6, step=14)
    p.poly([(x0 + 8, y0), (x0 + w - 8, y0), (x0 + w - 4, y0 + 12), (x0 + 4, y0 + 12)], mix(colour, INK, 0.2), 2,
           amp=0.6)
    p.line([(x0 + 6, y0 + 12), (x0 + w - 6, y0 + 12)], "#fc1131", 2)
    nh = min(16, w / max(3, len(text)) * 1.1)
    number(p, text, 64 - number_width(text, nh) / 2, y0 + h * 0.45 - nh / 2, nh, "#3d2a1e", width=max(1.6, nh * 0.18))
    p.blob(64, y0 + h * 0.78, 6, 4, "#fc1131", 1.2, n=8)
    for i in range(overflow):
        sx = x0 + 10 + (w - 20) * p.u(0, 1)
        sy = y0 + 2 - p.u(0, 8)
        p.blob(sx, sy, 2.2, 3.2, "#5a3a22", 0.8, n=8, rot=p.u(0, 180))
