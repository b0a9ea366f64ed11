"""Routes of hunger, crawling things, blood and decay: anorexia, centipede,
leech, fetus, alien, rot and vampire (see routes.py for the layers)."""
import math

from ink import INK, mix
from routes import CHITIN, body_spots, drip, small_bug


# ---- anorexia: she wastes away --------------------------------------------------

def anorexia_look(l, s, n):
    t = s / n
    l.width = 1 - 0.055 * s
    l.sunken = 0.12 * s
    l.skin = mix(l.skin, "#cfc8c8", 0.6 * t)
    l.skin_shade = mix(l.skin_shade, "#8a8088", 0.5 * t)
    l.hair = mix(l.hair, "#4a4046", 0.5 * t)
    l.hair_strands = max(1, 8 - s)
    l.head = 1 - 0.015 * s
    l.eye_size = 1 + 0.02 * s
    l.mouth = "sad"
    l.hoodie = mix(l.hoodie, "#6a6270", 0.4 * t)


def anorexia_draw(c):
    p, f, s = c.p, c.fig, c.s
    hx, hy = f.head
    if c.layer == "body":
        # the hoodie hangs off her: folds and a slipping shoulder
        for k in range(min(s, 6)):
            x = 150 + (k - 2.5) * 22 * f.wf
            p.curve([(x, 300), (x + 4, 360), (x - 2, 430)], f.look.hoodie_dark, 1.6, opacity=0.8)
        if s >= 4 and c.front:
            p.curve([(124, 246), (138, 252), (150, 250)], INK, 1.6)
            p.curve([(176, 246), (162, 252), (150, 250)], INK, 1.6)
        if s >= 6:
            for k in range(s - 5):
                x = 150 + p.u(-50, 50) * f.wf
                p.poly([(x - 5, 300 + k * 30), (x + 5, 298 + k * 30), (x + 3, 312 + k * 30), (x - 4, 310 + k * 30)],
                       "#2e2a33", 1.2, amp=0.3, step=6)
    if c.layer == "face" and c.front:
        if s >= 3:
            for sx in (-1, 1):
                p.curve([(hx + sx * 44, hy + 22), (hx + sx * 36, hy + 44), (hx + sx * 24, hy + 56)], INK, 1.6,
                        opacity=0.3 + 0.06 * s)
        if s >= 5:
            p.curve([(hx - 16, hy + 70), (hx, hy + 74), (hx + 16, hy + 70)], INK, 1.2, opacity=0.5)
    if c.layer == "ground_front" and s >= 7:
        for k in range(s - 4):
            x = 150 + p.u(-80, 80)
            p.curve([(x, c.ground - 2), (x + 8, c.ground - 6), (x + 16, c.ground - 1)], f.look.hair, 1.4)


# ---- centipede: her limbs segment -------------------------------------------------

def centipede_look(l, s, n):
    t = s / n
    l.skin = mix(l.skin, "#c8a080", 0.3 * t)
    if s >= 2:
        l.arms = "segmented"
    if s >= 4:
        l.legs = "tail"
    l.iris = "#5a2a14"
    l.hoodie = mix(l.hoodie, "#5a3a2a", 0.3 * t)


def leg_pair(p, x, y, side, length, colour=CHITIN):
    p.line([(x, y), (x + side * length * 0.7, y - 10), (x + side * length, y + 16)], INK, 5)
    p.line([(x, y), (x + side * length * 0.7, y - 10), (x + side * length, y + 16)], colour, 3)


def centipede_draw(c):
    p, f, s = c.p, c.fig, c.s
    hx, hy = f.head
    if c.layer == "behind":
        pairs = [0, 1, 2, 4, 6][s]
        for k in range(pairs):
            y = 300 + k * 24
            for side in (-1, 1):
                leg_pair(p, 150 + side * 70 * f.wf, y, side, 44 + (k % 2) * 8)
    if c.layer == "body" and not c.front and s >= 3:
        for k in range(6):
            y = 280 + k * 26
            p.path(p.smooth([(150 - 50 * f.wf, y), (150, y - 8), (150 + 50 * f.wf, y), (150 + 44 * f.wf, y + 18),
                             (150, y + 12), (150 - 44 * f.wf, y + 18)], True, 0.4), CHITIN, INK, 2.2)
    if c.layer == "ground_behind" and s >= 4:
        # from the hips down she is a long segmented body curling along the ground
        pts = [(150, 430), (176, 480), (170, 530), (130, 560), (90, 570), (60, 560), (38, 540)]
        if c.view == "begging":
            pts = [(150, 540), (190, 560), (230, 580), (260, 574), (280, 556)]
        for i, (x, y) in enumerate(pts):
            for side in (-1, 1):
                leg_pair(p, x, y, side, 26)
        for i, (x, y) in enumerate(pts):
            r = 30 - i * 3
            p.blob(x, y, r, r * 0.8, CHITIN if i % 2 else mix(CHITIN, INK, 0.2), 2.4, n=10)
            p.curve([(x - r * 0.7, y), (x, y - r * 0.3), (x + r * 0.7, y)], mix(CHITIN, "#ffffff", 0.2), 1.4)
    if c.layer == "face" and s >= 2:
        for sx in (-1, 1):
            p.curve([(hx + sx * 12, hy - 58), (hx + sx * 34, hy - 110), (hx + sx * 70, hy - 130)], INK, 4.4)
            p.curve([(hx + sx * 12, hy - 58), (hx + sx * 34, hy - 110), (hx + sx * 70, hy - 130)], CHITIN, 2.4)
        if c.front and s >= 3:
            for sx in (-1, 1):
                p.curve([(hx + sx * 12, hy + 56), (hx + sx * 22, hy + 68), (hx + sx * 10, hy + 76)], CHITIN, 3.4)


# ---- leech: they drink from her --------------------------------------------------

def leech_look(l, s, n):
    t = s / n
    l.skin = mix(l.skin, "#8a9a88", 0.5 * t)
    l.skin_shade = mix(l.skin_shade, "#5a6a5a", 0.5 * t)
    l.sunken = 0.15 * s
    if s >= 3:
        l.mouth = "round"
    l.hoodie = mix(l.hoodie, "#6a6a70", 0.3 * t)


def fat_leech(p, x, y, length, rot):
    """A swollen leech: glossy olive-black, a pale stripe along its back, a sucker at each end."""
    p.begin("translate(%.1f %.1f) rotate(%.1f)" % (x, y, rot))
    pts = [(-length / 2, 0), (-length / 4, -2), (0, 1), (length / 4, -1), (length / 2, 0)]
    p.curve(pts, INK, 12)
    p.curve(pts, "#4a3a22", 9.4)
    p.curve([(-length / 2 + 3, -1), (0, -0.5), (length / 2 - 3, -1)], "#b09a5a", 1.6)
    for i in range(1, 5):
        xx = -length / 2 + length * i / 5
        p.line([(xx, -4), (xx + 0.5, 4)], "#2a1e12", 0.9)
    p.dot(length / 2 + 1, 0, 3.2, "#8a3a3a")
    p.dot(-length / 5, -3, 2, "#ffffff", opacity=0.5)
    p.end()


def leech_draw(c):
    p, f, s = c.p, c.fig, c.s
    hx, hy = f.head
    if c.layer == "behind" and s >= 4:
        p.curve([(150, 330), (210, 420), (200, 520), (240, 580)], INK, 26)
        p.curve([(150, 330), (210, 420), (200, 520), (240, 580)], "#2a1e22", 22)
        for k in range(6):
            p.line([(170 + k * 8, 380 + k * 34), (196 + k * 6, 372 + k * 34)], "#5a4a50", 1.2)
    if c.layer == "body":
        for i, (x, y) in enumerate(body_spots(c, [0, 2, 4, 7, 10][s], "leeches")):
            fat_leech(p, x, y, 22 + (i % 3) * 6, (i * 53) % 180)
        for k in range(s):
            x, y = body_spots(c, 12, "wet")[k]
            p.curve([(x, y), (x + 6, y - 4)], "#ffffff", 1.6, opacity=0.5)
        if s >= 4:
            for k in range(4):
                drip(p, 150 + p.u(-70, 70), 440, 10 + p.u(0, 14), "#5a2a30")
    if c.layer == "face" and c.front and s >= 2:
        fat_leech(p, hx - 34, hy + 40, 20, 70)
        if s >= 3:
            fat_leech(p, hx + 36, hy - 24, 22, 110)


# ---- fetus: she curls back to before she was born ---------------------------------

def fetus_look(l, s, n):
    l.skin = mix(l.skin, "#f0b8b0", 0.3 + 0.2 * s)
    l.skin_opacity = 1 - 0.1 * s
    l.head = 1 + 0.05 * s
    l.eye_size = 1 + 0.07 * s
    l.iris = "#3a2a3a"
    l.mouth = "sad"
    l.hair_strands = max(0, 8 - 3 * s)
    l.hoodie = mix(l.hoodie, "#8a5a6a", 0.2 * s)
    if s >= 3:
        l.float = 24
        l.legs = "sac"


def fetus_draw(c):
    p, f, s = c.p, c.fig, c.s
    hx, hy = f.head
    if c.layer == "ground_behind" and s >= 3:
        p.shadow(150, c.ground, 90, 8)
    if c.layer == "behind" and s >= 3:
        p.blob(150, 318, 140, 262, "#f0c8c0", 3, n=20, jitter=2, opacity=0.35)
    if c.layer == "body":
        for k in range(2 + 2 * s):
            x, y = body_spots(c, 12, "veins")[k]
            p.curve([(x, y), (x + 8, y + 6), (x + 4, y + 16)], "#c06a7a", 1.4, opacity=0.7)
        if s >= 2:
            ground = c.ground - (0 if s < 3 else 6)
            cord = [(150, 390 - f.look.float), (118, 450), (150, 500), (104, 560), (70, ground)]
            p.curve(cord, INK, 9)
            p.curve(cord, "#d88a9a", 6)
            p.curve(cord, "#f0b8c0", 2)
    if c.layer == "face" and c.front:
        # thin veins show through the pink, see-through skin of her face
        for k in range(2 + 2 * s):
            sx = -1 if k % 2 else 1
            x, y = hx + sx * p.u(14, 40), hy + p.u(-30, 40)
            p.curve([(x, y), (x + sx * 6, y + 5), (x + sx * 4, y + 12)], "#c06a7a", 1.2, opacity=0.75)
    if c.layer == "top" and s >= 3:
        p.path(p.smooth(p.ring(150, 318, 140, 262, 20), True, 1.0), "none", "#f3ecdb", 3, opacity=0.8)
        p.curve([(60, 200), (80, 120), (130, 70)], "#ffffff", 4, opacity=0.5)
        if c.view != "begging":
            # the sac holds her curled: knees drawn up under the hoodie
            for side in (-1, 1):
                p.blob(150 + side * 24, 500, 22, 34, f.look.leggings, 2.6, n=12, rot=side * 20)
                p.blob(150 + side * 40, 532, 18, 9, f.look.sneaker, 2, n=10, rot=side * 30)


# ---- alien: eyes and a shell ---------------------------------------------------------

def alien_look(l, s, n):
    l.skin = mix(l.skin, "#a8c8a8", 0.25 + 0.2 * s)
    l.skin_shade = mix(l.skin_shade, "#6a8a6a", 0.3 * s)
    l.iris = "#2a8a5a"
    l.head = 1 + 0.05 * s
    if s >= 3:
        l.eye_glow = "#6eff11"
        l.pupil = "#1d3a2a"
    l.hoodie = mix(l.hoodie, "#2a3a3a", 0.2 * s)


def alien_eyes(c):
    hx, hy = c.fig.head
    k = c.fig.look.head
    spots = [(hx, hy - 28 * k, 10), (hx - 34 * k, hy - 30 * k, 7), (hx + 34 * k, hy - 30 * k, 7),
             (hx - 46 * k, hy + 30 * k, 6), (hx + 46 * k, hy + 30 * k, 6), (hx, hy - 48 * k, 6)]
    return spots[:[0, 1, 3, 6][c.s]]


CARAPACE = "#2a4a3a"


def alien_draw(c):
    p, f, s = c.p, c.fig, c.s
    hx, hy = f.head
    if c.layer == "behind" and s >= 3:
        p.path(p.smooth([(150, 230), (250, 260), (262, 380), (220, 470), (150, 490), (80, 470), (38, 380), (50, 260)], True,
                        1.0), CARAPACE, INK, 3.4)
        for k in range(3):
            p.curve([(60 + k * 10, 300 + k * 50), (150, 280 + k * 50), (240 - k * 10, 300 + k * 50)],
                    mix(CARAPACE, "#6eff11", 0.3), 2)
    if c.layer == "body":
        if s >= 2:
            for side in (-1, 1):
                sx, sy = f.shoulder_l if side < 0 else f.shoulder_r
                p.path(p.smooth([(sx - 26, sy + 4), (sx, sy - 20), (sx + 26, sy + 4), (sx + side * 14, sy + 30)], True,
                                0.4), CARAPACE, INK, 2.6)
                p.curve([(sx - 16, sy), (sx, sy - 12), (sx + 16, sy)], "#6eff11", 1.4, opacity=0.7)
        if not c.front and s >= 2:
            for k in range(s + 1):
                y = 280 + k * 40
                p.path(p.smooth([(150 - 56 * f.wf, y), (150, y - 12), (150 + 56 * f.wf, y), (150, y + 22)], True, 0.4),
                       CARAPACE, INK, 2.4)
        if s >= 3:
            for (x, y) in body_spots(c, 10, "glow"):
                p.glow(x, y, 7, 7, "#6eff11", 2, 0.25)
                p.dot(x, y, 2.2, "#bfffd0")
    if c.layer == "face":
        if c.front:
            for (x, y, r) in alien_eyes(c):
                if f.look.eye_glow:
                    p.glow(x, y, r * 1.8, r * 1.7, f.look.eye_glow, 3, 0.12)
                p.blob(x, y, r, r * 1.1, f.look.eye_white, 2, n=10, jitter=0.3)
                p.dot(x, y + 1, r * 0.66, f.look.iris, ry=r * 0.8)
                p.dot(x, y + 1, r * 0.34, f.look.pupil, ry=r * 0.44)
                p.dot(x - r * 0.25, y - r * 0.3, r * 0.16, "#ffffff")
        else:
            for k in range(s):
                x, y = hx + (k - (s - 1) / 2) * 30, hy + 10
                p.blob(x, y, 7, 8, f.look.eye_white, 2, n=10)
                p.dot(x, y, 4.4, f.look.iris)
        if s >= 2:
            for sx in (-1, 1):
                p.curve([(hx + sx * 20, hy - 60), (hx + sx * 26, hy - 100), (hx + sx * 44, hy - 126)], INK, 3)
                p.glow(hx + sx * 44, hy - 126, 8, 8, "#6eff11", 3, 0.2)
                p.dot(hx + sx * 44, hy - 126, 4, "#6eff11")


# ---- rot: mould takes her ------------------------------------------------------------

def rot_look(l, s, n):
    t = s / n
    l.skin = mix(l.skin, "#a8ac88", 0.6 * t)
    l.skin_shade = mix(l.skin_shade, "#6a6a4a", 0.6 * t)
    l.hoodie = mix(l.hoodie, "#4a4a3a", 0.5 * t)
    l.hair = mix(l.hair, "#2a2a1e", 0.4 * t)
    l.iris = mix(l.iris, "#7a7a4a", t)
    l.sunken = 0.08 * s
    l.mouth = "sad"


def mould_patch(p, x, y, r):
    for k in range(4):
        a = p.u(0, 6.28)
        d = p.u(0, r * 0.6)
        rr = p.u(r * 0.35, r * 0.6)
        p.blob(x + math.cos(a) * d, y + math.sin(a) * d, rr, rr * 0.8, ("#8aa86a", "#dfe8c8", "#6a8a5a", "#b8c890")[k], 1,
               n=9, jitter=rr * 0.2, opacity=0.9)
    for k in range(4):
        b = p.u(0, 6.28)
        p.dot(x + math.cos(b) * r, y + math.sin(b) * r, 1.2, "#f3ecdb")


def rot_draw(c):
    p, f, s = c.p, c.fig, c.s
    hx, hy = f.head
    if c.layer == "body":
        if s >= 3:
            for (x, y) in body_spots(c, s - 1, "holes"):
                p.blob(x, y + 20, 8, 6, "#1d1a20", 1.6, n=9, jitter=1.4)
        for (x, y) in body_spots(c, 2 * s, "mould"):
            mould_patch(p, x, y, 8 + s * 1.6)
        if s >= 4:
            for side in (-1, 1):
                sx, sy = f.shoulder_l if side < 0 else f.shoulder_r
                for k in range(s - 2):
                    cx, cy = sx + side * (k * 8 - 8), sy - 4 - k * 6
                    p.line([(cx, cy + 10), (cx, cy)], "#e6dcc6", 3)
                    p.path(p.smooth([(cx - 10, cy + 1), (cx, cy - 9), (cx + 10, cy + 1)], True, 0.3), "#a0704a", INK, 1.8)
    if c.layer == "face":
        if c.front:
            for k in range(s):
                a = p.u(0, 6.28)
                mould_patch(p, hx + math.cos(a) * 30, hy + 20 + math.sin(a) * 26, 6 + s)
        if s >= 5:
            for k in range(3):
                cx, cy = hx - 30 + k * 28, hy - 70 - (k % 2) * 8
                p.line([(cx, cy + 14), (cx, cy)], "#e6dcc6", 3)
                p.path(p.smooth([(cx - 12, cy + 1), (cx, cy - 10), (cx + 12, cy + 1)], True, 0.3), "#8a5a3a", INK, 1.8)
    if c.layer == "top":
        for k in range(s):
            x, y = 150 + p.u(-120, 120), p.u(80, 420)
            p.dot(x, y, 2.4, INK)
            p.dot(x - 2, y - 2, 1.8, "#cfe6ee", opacity=0.7)
            p.dot(x + 2, y - 2, 1.8, "#cfe6ee", opacity=0.7)


# ---- vampire: pallor, fangs, wings ------------------------------------------------------

def vampire_look(l, s, n):
    l.skin = mix(l.skin, "#e8e4ee", 0.4 + 0.2 * s)
    l.skin_shade = mix(l.skin_shade, "#b0a8b8", 0.5)
    l.iris = "#a01a2a"
    l.mouth = "fangs"
    if s >= 2:
        l.sunken = 0.35
        l.ears = True
        l.eye_glow = "#fc1131"
    l.hoodie = mix(l.hoodie, "#2a1424", 0.3 * s)


def bat_wing(p, side, span, top=250):
    x0 = 150 + side * 40
    pts = [(x0, top), (x0 + side * span * 0.5, top - 60), (x0 + side * span, top - 30), (x0 + side * span * 0.9, top + 60),
           (x0 + side * span * 0.7, top + 40), (x0 + side * span * 0.6, top + 100), (x0 + side * span * 0.4, top + 80),
           (x0 + side * span * 0.25, top + 130), (x0, top + 120)]
    p.poly(pts, "#2a1424", 3, amp=1.0, step=24)
    for k in (0.5, 0.7, 0.9):
        p.line([(x0, top + 6), (x0 + side * span * k, top - 40 + k * 40)], "#5a2a44", 2)


def vampire_draw(c):
    p, f, s = c.p, c.fig, c.s
    hx, hy = f.head
    if c.layer == "behind" and s >= 3:
        for side in (-1, 1):
            bat_wing(p, side, 120)
    if c.layer == "body":
        # a stiff dark collar rises round her neck, higher with each stage
        for side in (-1, 1):
            sx, sy = f.shoulder_l if side < 0 else f.shoulder_r
            p.poly([(150 + side * 30, sy - 20 - 8 * s), (sx + side * 10, sy - 30 - 16 * s), (sx + side * 8, sy + 6)],
                   "#3a1424", 2.6, amp=0.6)
    if c.layer == "face" and c.front:
        hk = f.look.head
        p.curve([(hx - 6, hy + 60 * hk), (hx - 5, hy + 70 * hk)], "#8a0a1a", 1.6, opacity=0.8)
    if c.layer == "top" and s >= 2:
        for k in range(2 * s - 2):
            x, y = 150 + p.u(-130, 130), p.u(30, 200)
            p.poly([(x - 10, y), (x - 4, y - 4), (x, y), (x + 4, y - 4), (x + 10, y), (x + 4, y + 2), (x, y + 4),
                    (x - 4, y + 2)], "#1d1a20", 1, amp=0.2, step=6)
