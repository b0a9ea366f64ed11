"""The thirteen routes' features, each growing with the stage. A route gives a
`look` step (colours and proportions) and a `draw` step called once per layer:
"ground_behind", "behind" (behind the body), "body" (on the hoodie and skin),
"face" (on the face or the back of the head), "top" and "ground_front".

The features only use the figure's anchors, so the same routes transform the
girl and the NPCs alike."""
import math
import random

from ink import INK, mix

CHITIN = "#8a3a1e"


class Ctx:
    def __init__(self, p, fig, layer, view, stage, stages):
        self.p, self.fig, self.layer, self.view = p, fig, layer, view
        self.s, self.n, self.t = stage, stages, stage / stages
        self.front = view in ("front", "talk", "begging")
        self.ground = 592 if view != "begging" else 596


def body_spots(c, count, seed_tag, inset=0.8):
    """Points spread over the hoodie, the arms and the face, the same at every view."""
    f = c.fig
    r = random.Random(seed_tag)
    out = []
    for i in range(count):
        zone = i % 4
        if zone == 0:
            out.append((f.head[0] + r.uniform(-0.7, 0.7) * f.head_r[0], f.head[1] + r.uniform(-0.1, 0.9) * f.head_r[1] * 0.8))
        elif zone in (1, 2):
            out.append((150 + r.uniform(-62, 62) * f.wf * inset, r.uniform(290, 420) - f.look.float))
        else:
            side = r.choice((-1, 1))
            sx = f.shoulder_l[0] if side < 0 else f.shoulder_r[0]
            out.append((sx + side * r.uniform(0, 18), f.shoulder_l[1] + r.uniform(30, 150)))
    return out


# ---- default: the machine's mark ---------------------------------------------

def default_look(l, s, n):
    t = s / n
    l.skin = mix(l.skin, "#a8a8a0", 0.45 * t)
    l.skin_shade = mix(l.skin_shade, "#7a7a78", 0.45 * t)
    if s >= 3:
        l.iris = "#3a6a2a"
        l.sunken = 0.25 + 0.04 * s
    if s >= 7:
        l.eye_glow = "#6eff11"
    l.hoodie = mix(l.hoodie, "#3d3843", 0.4 * t)
    l.mouth = "sad" if s >= 5 else "flat"


def default_draw(c):
    p, f, s = c.p, c.fig, c.s
    hx, hy = f.head
    G = "#6eff11"
    if c.layer == "behind" and s >= 9:
        p.curve([(150, 330), (196, 420), (250, 500), (262, 580)], INK, 7)
        p.curve([(150, 330), (196, 420), (250, 500), (262, 580)], "#3d3843", 4.5)
        p.poly([(256, 576), (270, 576), (270, 592), (256, 592)], "#9a93a0", 2, amp=0.3, step=8)
    if c.layer == "body":
        for i in range(min(s, 6)):
            y = 300 + i * 22 - f.look.float
            p.curve([(150 - 50 * f.wf, y), (150 - 20 * f.wf, y + 6), (150 + 10 * f.wf, y - 4), (150 + 46 * f.wf, y + 4)],
                    G, 1.4, opacity=0.4 + 0.06 * s)
        if s >= 5:
            p.line([(150, 270 - f.look.float), (150, 440 - f.look.float)], G, 2.4, opacity=0.8)
            p.glow(150, 360 - f.look.float, 20, 80, G, 3, 0.06 + 0.01 * s)
        if s >= 7:
            for k in range(4):
                x = 150 - 60 * f.wf + k * 40 * f.wf
                p.poly([(x, 444 - f.look.float), (x + 10, 460 - f.look.float), (x + 20, 444 - f.look.float)], "#141217",
                       2, amp=0.3, step=8)
        if s >= 8:
            for i in range(3):
                for j in range(3):
                    p.poly([(130 + i * 14, 300 + j * 14), (140 + i * 14, 300 + j * 14), (140 + i * 14, 310 + j * 14),
                            (130 + i * 14, 310 + j * 14)], "#9a93a0" if (i + j) % 2 else "#c8c4cc", 1.2, amp=0.2, step=6)
        if s >= 10:
            for k in range(6):
                x, y = 150 + p.u(-80, 80), p.u(260, 460)
                p.line([(x, y), (x + 5, y - 6), (x + 2, y - 10)], "#ffbe11", 1.6)
    if c.layer == "face":
        if c.front:
            for sx in (-1, 1):
                p.curve([(hx + sx * 40, hy + 30), (hx + sx * 30, hy + 40), (hx + sx * 36, hy + 50)], G, 1.6,
                        opacity=0.45 + 0.05 * s)
            if s >= 4:
                p.poly([(hx - 14, hy - 40), (hx + 14, hy - 40), (hx + 14, hy - 34), (hx - 14, hy - 34)], "#141217", 2,
                       amp=0.3, step=8)
                p.glow(hx, hy - 37, 20, 8, G, 2, 0.1)
            if s >= 9:
                p.blob(hx + 25 * f.look.head, hy + 10, 16, 16, "#c8c4cc", 2.4, n=12)
                p.dot(hx + 25 * f.look.head, hy + 10, 10, G)
                p.dot(hx + 22 * f.look.head, hy + 6, 3, "#ffffff")
        else:
            if s >= 4:
                p.line([(hx - 20, hy + 40), (hx + 20, hy + 42)], "#141217", 3)
                p.glow(hx, hy + 41, 24, 6, G, 2, 0.1)
        if s >= 6:
            for k in range(min(s - 5, 4)):
                a = math.radians(-150 + k * 40)
                x0, y0 = hx + math.cos(a) * 60, hy + math.sin(a) * 64
                x1, y1 = x0 + math.cos(a) * 40, y0 + math.sin(a) * 34 + 30
                p.curve([(x0, y0), (x1, y0 - 10), (x1, y1)], INK, 5)
                p.curve([(x0, y0), (x1, y0 - 10), (x1, y1)], "#3d3843", 3)
                p.poly([(x1 - 4, y1), (x1 + 4, y1), (x1 + 4, y1 + 8), (x1 - 4, y1 + 8)], "#ffbe11", 1.4, amp=0.2, step=6)


# ---- healthy: the apple tree --------------------------------------------------

BARK = "#6a4a2e"


def healthy_look(l, s, n):
    t = s / n
    l.skin = mix(l.skin, "#b8c090", 0.35 * t)
    if s >= 4:
        l.hoodie = mix(l.hoodie, "#4a5a3a", 0.4 * t)


def branch(p, x0, y0, ang, length, width, depth, apples, leaf_col="#6e9a3c"):
    a = math.radians(ang)
    x1, y1 = x0 + math.cos(a) * length, y0 + math.sin(a) * length
    p.line([(x0, y0), ((x0 + x1) / 2 + 3, (y0 + y1) / 2), (x1, y1)], INK, width + 2.4)
    p.line([(x0, y0), ((x0 + x1) / 2 + 3, (y0 + y1) / 2), (x1, y1)], BARK, width)
    if depth > 0:
        branch(p, x1, y1, ang - 28, length * 0.66, width * 0.65, depth - 1, apples, leaf_col)
        branch(p, x1, y1, ang + 30, length * 0.6, width * 0.65, depth - 1, apples, leaf_col)
    else:
        p.blob(x1, y1, 9, 5, leaf_col, 1.6, n=8, rot=ang)
        if apples:
            p.blob(x1 + 4, y1 + 8, 6, 6, "#c0202a", 1.6, n=9)


def healthy_draw(c):
    p, f, s = c.p, c.fig, c.s
    hx, hy = f.head
    top = hy - f.head_r[1] - 16
    if c.layer == "behind" and s >= 3:
        depth = 0 if s < 5 else 1
        for side in (-1, 1):
            sx = (f.shoulder_l if side < 0 else f.shoulder_r)[0]
            branch(p, sx, f.shoulder_l[1] + 6, -90 + side * 48, 22 + 7 * s, 3 + s * 0.6, depth, s >= 5)
        if s >= 6:
            for side in (-1, 1):
                for ang in (-150, -120):
                    a = ang if side < 0 else -180 - ang
                    branch(p, hx + side * 40, hy - 40, a, 34, 6, 1, True)
    if c.layer == "ground_behind" and s >= 6:
        for side in (-1, 1):
            p.curve([(150 + side * 20, 586), (150 + side * 50, 594), (150 + side * 80, 590)], INK, 6)
            p.curve([(150 + side * 20, 586), (150 + side * 50, 594), (150 + side * 80, 590)], BARK, 3.6)
    if c.layer == "body" and s >= 4:
        for (x, y) in body_spots(c, 2 + s, "bark"):
            p.blob(x, y, 9, 13, BARK, 1.6, n=9, opacity=0.9)
            p.line([(x - 2, y - 9), (x, y + 9)], mix(BARK, INK, 0.4), 1.2)
    if c.layer == "top":
        # the sprout grows out of the crown of her head
        h = 14 + s * 6
        p.curve([(hx + 6, top + 12), (hx + 2, top - h * 0.5), (hx + 10, top - h)], INK, 5.5)
        p.curve([(hx + 6, top + 12), (hx + 2, top - h * 0.5), (hx + 10, top - h)], "#5a7a2a", 3.2)
        for k in range(min(s + 1, 5)):
            yy = top - h * (0.3 + 0.15 * k)
            side = 1 if k % 2 else -1
            p.blob(hx + 5 + side * 12, yy, 11, 5.5, "#6e9a3c", 1.6, n=9, rot=side * -30)
        if s >= 5:
            p.blob(hx + 14, top - h - 4, 8, 8, "#c0202a", 2, n=10)


# ---- unhealthy: junk swells her ------------------------------------------------

def unhealthy_look(l, s, n):
    t = s / n
    l.width = 1 + 0.06 * s
    l.belly = 0.16 * s
    l.skin = mix(l.skin, "#e0c890", 0.45 * t)
    l.head = 1 + 0.03 * s
    l.mouth = "sad"
    l.hoodie = mix(l.hoodie, "#6a5a4a", 0.2 * t)


def unhealthy_draw(c):
    p, f, s = c.p, c.fig, c.s
    hx, hy = f.head
    if c.layer == "body":
        for i, (x, y) in enumerate(body_spots(c, 3 * s, "grease", 1.0)):
            if i % 4:
                p.blob(x, y, 5 + i % 3 * 2, 4 + i % 2 * 2, "#b88a3a", 0, n=8, opacity=0.7)
        if s >= 4 and c.front:
            # the hoodie rides up over a stained undershirt stretched round
            p.path(p.smooth([(150 - 70 * f.wf, 440), (150, 462 + s * 3), (150 + 70 * f.wf, 440), (150, 446)], True, 0.6),
                   "#b9aeb3", INK, 2.4)
            p.blob(150 + 20, 452, 8, 4, "#b88a3a", 0, n=8, opacity=0.7)
    if c.layer == "face" and c.front:
        for k in range(2 * s):
            a = p.u(0, 6.28)
            p.dot(hx + math.cos(a) * 36, hy + 24 + math.sin(a) * 22, 2.4, "#c0505a")
        for k in range(s // 2 + 1):
            x = hx + p.u(-40, 40)
            p.path(p.smooth([(x, hy - 30), (x + 4, hy - 20), (x, hy - 16), (x - 4, hy - 20)], True, 0.1), "#cfeef8", INK,
                   1.2)
        if s >= 3:
            p.curve([(hx - 30, hy + 70), (hx, hy + 80), (hx + 30, hy + 70)], INK, 1.8, opacity=0.7)
    if c.layer == "ground_front" and s >= 2:
        for k in range(s * 2):
            x = 150 + p.u(-90, 90)
            p.poly([(x, c.ground - 2), (x + 6, c.ground - 4), (x + 5, c.ground + 2)], "#d89a4a", 1, amp=0.2, step=6)


# ---- liquid: she runs -----------------------------------------------------------

def liquid_look(l, s, n):
    l.skin = mix(l.skin, "#8ac8e0", 0.35 + 0.2 * s)
    l.skin_opacity = 1 - 0.16 * s
    l.hoodie = mix(l.hoodie, "#3a4a6a", 0.25 * s)
    l.hair = mix(l.hair, "#1a2a4a", 0.3 * s)
    l.iris = "#2a5a9a"
    l.mouth = "sad"
    if s >= 3:
        l.legs = "melt"


def drip(p, x, y, length, colour="#8ac8e0"):
    p.path(p.smooth([(x - 3, y), (x + 3, y), (x + 3.5, y + length), (x, y + length + 6), (x - 3.5, y + length)], True,
                    0.2), colour, INK, 1.6, opacity=0.85)
    p.dot(x - 1, y + length * 0.5, 1, "#ffffff", opacity=0.6)


def liquid_draw(c):
    p, f, s = c.p, c.fig, c.s
    hx, hy = f.head
    water = "#8ac8e0"
    if c.layer == "ground_behind":
        rx = 50 + 40 * s
        p.blob(150, c.ground, rx, 10 + 3 * s, water, 2.4, n=16, jitter=2, opacity=0.8)
        p.dot(150 - rx * 0.4, c.ground - 2, rx * 0.2, "#ffffff", ry=2, opacity=0.5)
        if s >= 3 and c.view != "begging":
            p.path(p.smooth([(112, 420), (188, 420), (200, 520), (226, 588), (74, 588), (100, 520)], True, 1.6), water,
                   INK, 2.6, opacity=0.85)
            for k in range(4):
                p.curve([(118 + k * 20, 440), (114 + k * 22, 520), (100 + k * 30, 580)], "#cfeef8", 1.6, opacity=0.7)
    if c.layer == "body":
        for k in range(2 * s + 1):
            x = 150 + p.u(-80, 80) * f.wf
            drip(p, x, 440 - f.look.float, 8 + s * 6 + p.u(0, 12), mix(f.look.hoodie, water, 0.6))
        if c.front:
            for side in (-1, 1):
                hxp = (f.shoulder_l if side < 0 else f.shoulder_r)[0] + side * 6
                drip(p, hxp, 430, 10 + 10 * s, water)
    if c.layer == "face":
        if c.front:
            # the see-through face holds a few rising bubbles, more as she turns to water
            for k in range(2 * s + 1):
                bx, by = hx + p.u(-40, 40), hy + p.u(-20, 50)
                p.blob(bx, by, 3 + k % 3, 3 + k % 3, "#cfeef8", 1, n=8, opacity=0.7)
                p.dot(bx - 1, by - 1, 1, "#ffffff")
            for k in range(s + 1):
                drip(p, hx + p.u(-30, 30), hy + 60 * f.look.head, 6 + 6 * s)
            for sx in (-1, 1):
                drip(p, hx + sx * 26, hy + 24, 8 + 6 * s, "#cfeef8")
        for k in range(s * 2):
            drip(p, hx + p.u(-70, 70), hy + 50 + p.u(0, 20), 8 + 5 * s, mix(f.look.hair, water, 0.4))


# ---- parasite: bugs move in ----------------------------------------------------

def small_bug(p, x, y, r, rot, shell="#9a5a26"):
    p.begin("translate(%.1f %.1f) rotate(%.1f)" % (x, y, rot))
    for k in (-1, 0, 1):
        p.line([(-r * 0.5, k * r * 0.5), (-r * 1.4, k * r * 0.6 - 1)], INK, 1)
        p.line([(r * 0.5, k * r * 0.5), (r * 1.4, k * r * 0.6 - 1)], INK, 1)
    p.blob(0, 0, r * 0.6, r, shell, 1.3, n=9, jitter=0.2)
    p.line([(0, -r * 0.6), (0, r * 0.8)], INK, 0.8, opacity=0.6)
    p.dot(-r * 0.2, -r * 0.2, r * 0.16, "#ffd28a", opacity=0.7)
    p.dot(0, -r * 0.9, r * 0.4, INK)
    p.end()


def parasite_look(l, s, n):
    t = s / n
    l.skin = mix(l.skin, "#c8b890", 0.3 * t)
    if s >= 4:
        l.iris = "#5a4a1e"
    l.mouth = "sad"


def parasite_draw(c):
    p, f, s = c.p, c.fig, c.s
    hx, hy = f.head
    if c.layer == "behind" and s >= 5:
        for side in (-1, 1):
            p.path(p.smooth([(150, 270), (150 + side * 90, 250), (150 + side * 130, 330), (150 + side * 100, 450),
                             (150 + side * 30, 420)], True, 0.8), "#3a5a2a", INK, 3)
            p.line([(150 + side * 20, 280), (150 + side * 100, 420)], "#5a8a3a", 2)
    if c.layer == "body":
        for i, (x, y) in enumerate(body_spots(c, 2 + s * 2, "bites")):
            p.dot(x, y, 4, "#e06a6a", opacity=0.6)
            p.dot(x, y, 2.2, "#c0303a")
        if s >= 2:
            for i, (x, y) in enumerate(body_spots(c, (s - 1) * 3, "bugs")):
                small_bug(p, x, y, 6, (i * 67) % 360)
        if s >= 5:
            for side in (-1, 1):
                for k in range(3):
                    x0 = 150 + side * 80 * f.wf
                    y0 = 320 + k * 36
                    p.line([(x0, y0), (x0 + side * 34, y0 - 12), (x0 + side * 44, y0 + 18)], INK, 5)
                    p.line([(x0, y0), (x0 + side * 34, y0 - 12), (x0 + side * 44, y0 + 18)], "#5a4a1e", 3)
    if c.layer == "face":
        if c.front:
            for k in range(2 * s):
                a = p.u(0, 6.28)
                p.dot(hx + math.cos(a) * 38, hy + 20 + math.sin(a) * 30, 2.2, "#c0505a")
            if s >= 4:
                for sx in (-1, 1):
                    p.blob(hx + sx * 44, hy - 10, 10, 12, "#3a3a1e", 1.8, n=10)
                    for k in range(4):
                        p.dot(hx + sx * 44 + (k % 2) * 5 - 2.5, hy - 14 + (k // 2) * 7, 2.2, "#8a8a4a")
                    p.curve([(hx + sx * 10, hy + 56), (hx + sx * 18, hy + 66), (hx + sx * 8, hy + 72)], INK, 3.2)
        if s >= 3:
            for sx in (-1, 1):
                p.curve([(hx + sx * 16, hy - 60), (hx + sx * 30, hy - 100), (hx + sx * 60, hy - 116)], INK, 2.6)
                p.dot(hx + sx * 60, hy - 116, 3, INK)
        if s >= 2:
            for k in range(s):
                small_bug(p, hx + p.u(-50, 50), hy - 40 + p.u(-20, 20), 4.5, p.u(0, 360))


# ---- anomaly: she stops making sense --------------------------------------------

def anomaly_look(l, s, n):
    l.iris = "#a611f5"
    if s >= 2:
        l.eye_glow = "#6fe6fc"
    l.hoodie = mix(l.hoodie, "#3f2850", 0.25 * s)


def anomaly_draw(c):
    p, f, s = c.p, c.fig, c.s
    hx, hy = f.head
    if c.layer == "behind":
        for k in range(3 * s):
            a = p.u(0, 6.28)
            r = p.u(120, 170)
            x, y = 150 + math.cos(a) * r * 0.8, 300 + math.sin(a) * r * 1.3
            size = p.u(6, 14)
            p.poly([(x, y - size), (x + size, y), (x, y + size), (x - size, y)], ("#6fe6fc", "#a611f5", "#fc1131")[k % 3],
                   2, amp=0.3, step=8, opacity=0.85)
    if c.layer == "body" and s >= 3:
        p.blob(150, 370, 38 * f.wf, 44, "#0b0810", 3, n=14)
        for i in range(4):
            p.blob(150, 370, (30 - i * 7) * f.wf, 36 - i * 8, ("#2b1b36", "#3f2850", "#5b3a6e", "#a611f5")[i], 0, n=12)
        for k in range(8):
            p.dot(150 + p.u(-24, 24), 370 + p.u(-28, 28), 1.2, "#f3ecdb")
    if c.layer == "top":
        # bars of the picture slip sideways, more of them each stage
        for k in range(2 * s):
            y = p.u(60, 560)
            w = p.u(40, 110)
            x = p.u(40, 260 - w)
            col = ("#6fe6fc", "#fc1131", "#6eff11")[k % 3]
            p.poly([(x, y), (x + w, y), (x + w, y + 4 + s), (x, y + 4 + s)], col, 0, opacity=0.55)
        if s >= 2:
            ex, ey = hx + 70, hy - 70
            p.glow(ex, ey, 22, 20, "#6fe6fc", 3, 0.12)
            p.blob(ex, ey, 12, 13, "#efe8dc", 2, n=10)
            p.dot(ex, ey + 1, 7, "#a611f5")
            p.dot(ex, ey + 1, 3.4, "#0d0a0c")
        if s >= 3:
            p.blob(hx - 76, hy + 10, 10, 11, "#efe8dc", 2, n=10)
            p.dot(hx - 76, hy + 11, 6, "#a611f5")
            p.dot(hx - 76, hy + 11, 3, "#0d0a0c")
            p.curve([(hx - 90, hy - 80), (hx, hy - 120), (hx + 90, hy - 80)], "#6fe6fc", 2, opacity=0.7)
