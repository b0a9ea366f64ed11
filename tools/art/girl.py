"""The girl's body in each view, drawn in layers so that a route's features can
sit behind her, on her skin, on her face and on top, and grow with the stage.

Views: "front" (facing the viewer), "talk" (front, mouth open), "back" (from
behind), "point" (from behind, arm raised to the coin slot), "bend" (from behind,
bent down to the tray) and "begging" (sitting with her cup). All share one
frame: 300x600 logical, feet on y 592, centre x 150."""
import math

from ink import INK, mix

W, H = 300, 600
HOODIE = "#5d4f63"
HOODIE_DARK = "#43384a"
HAIR = "#241b22"
SKIN = "#d8c2ad"
SKIN_SHADE = "#b59a86"
LEGGINGS = "#2a2430"
SNEAKER = "#9b9296"


class Look:
    """Colours and proportions one form gives the body; routes change them."""

    def __init__(self):
        self.skin = SKIN
        self.skin_shade = SKIN_SHADE
        self.skin_opacity = None     # translucent skin (liquid)
        self.hoodie = HOODIE
        self.hoodie_dark = HOODIE_DARK
        self.hair = HAIR
        self.leggings = LEGGINGS
        self.sneaker = SNEAKER
        self.width = 1.0             # body width (thin or swollen)
        self.belly = 0.0             # swelling of the belly under the hoodie
        self.head = 1.0              # head size
        self.eye_white = "#efe8dc"
        self.iris = "#4a3a48"
        self.pupil = "#0d0a0c"
        self.eye_glow = None         # a glow colour around the eyes
        self.eye_size = 1.0
        self.sunken = 0.0            # dark rings under the eyes
        self.mouth = "flat"          # flat, sad, fangs, round, open
        self.hair_strands = 8        # loose strands sticking out
        self.ears = None             # pointed ears
        self.legs = "legs"           # legs, tail (centipede), melt (liquid), sac (fetus)
        self.arms = "sleeves"        # sleeves, segmented, branches
        self.float = 0.0             # lift off the ground (fetus in its sac)


class Figure:
    """Anchors of the standing body, in the frame's units, for a look."""

    def __init__(self, look):
        self.look = look
        wf = look.width
        self.cx = 150
        self.head = (150, 130 - look.float)
        self.head_r = (56 * look.head, 62 * look.head)
        self.neck = (150, 205 - look.float)
        self.shoulder_l = (150 - 58 * wf, 252 - look.float)
        self.shoulder_r = (150 + 58 * wf, 252 - look.float)
        self.hip = (150, 430 - look.float)
        self.hip_y = 430 - look.float
        self.foot_y = 592
        self.wf = wf
        self.arm_len = 172


def sleeve(p, fig, side, angle, look, segmented=0, hand=True):
    """One arm from the shoulder: a sleeve over the hand; angle in degrees from hanging straight down."""
    sx, sy = fig.shoulder_l if side < 0 else fig.shoulder_r
    L = fig.arm_len
    w0, w1 = 21 * min(1.2, fig.wf + 0.1), 17 * min(1.2, fig.wf + 0.1)
    p.begin("translate(%.1f %.1f) rotate(%.1f)" % (sx, sy, angle))
    if segmented:
        n = segmented
        for i in range(n):
            y0 = 6 + (L - 10) * i / n
            y1 = 6 + (L - 10) * (i + 1) / n
            p.poly([(-w0 * 0.8, y0), (w0 * 0.8, y0), (w1 * 0.7, y1), (-w1 * 0.7, y1)], mix("#8a3a1e", look.hoodie, 0.3),
                   2.4, amp=0.6)
            p.line([(-w1 * 0.9, y1 - 2), (-w1 * 1.7, y1 + 6)], INK, 1.6)
            p.line([(w1 * 0.9, y1 - 2), (w1 * 1.7, y1 + 6)], INK, 1.6)
        p.blob(0, L + 2, 8, 7, look.skin, 1.8, n=10)
    else:
        p.path(p.smooth([(-w0, -4), (-w0 - 4, L * 0.45), (-w1, L), (0, L + 8), (w1, L), (w0 + 3, L * 0.45), (w0, -4),
                         (0, -14)], True, 0.8), look.hoodie, INK, 3)
        p.line([(-w1 + 2, L - 14), (w1 - 2, L - 14)], look.hoodie_dark, 4.5)
        p.line([(side * 5, 40), (side * 8, 110)], INK, 1.4, opacity=0.5)
        if hand:
            for i in range(3):
                p.blob(-6 + i * 6, L + 6, 3.6, 4.6, look.skin, 1.5, n=8, jitter=0.3, opacity=look.skin_opacity)
    p.end()


def hand_point(fig, side, angle):
    sx, sy = fig.shoulder_l if side < 0 else fig.shoulder_r
    a = math.radians(angle)
    L = fig.arm_len + 6
    return sx - math.sin(a) * L, sy + math.cos(a) * L


def legs(p, fig, look, view):
    if look.legs != "legs":
        return
    y0, y1 = fig.hip_y - 10, 566
    for lx in (128, 172):
        x = 150 + (lx - 150) * min(1.15, fig.wf)
        w = 9.5 * (0.55 + 0.45 * min(1.4, fig.wf))
        p.poly([(x - w, y0), (x + w, y0), (x + w * 0.95, y0 + 80), (x + w * 0.8, y1), (x - w * 0.8, y1),
                (x - w * 0.95, y0 + 80)], look.leggings, 2.6, amp=0.8, step=30)
        if view == "front":
            p.dot(x, y0 + 78, w * 0.7, mix(look.leggings, "#7a7180", 0.3), ry=w * 0.45)
    for side in (-1, 1):
        x = 150 + side * 22 * min(1.15, fig.wf)
        toe = x + side * (30 if view in ("front", "talk") else 14)
        p.path(p.smooth([(x - 14 * (side > 0) - 2, 560), (x + 14 * (side < 0) + 2, 560),
                         (toe + side * 4, 578), (toe, 592), (x - side * 16, 592)], True, 0.6), look.sneaker, INK, 2.6)
        p.line([(x - 14, 588), (toe + side * 2, 589)], mix(look.sneaker, INK, 0.3), 3)


def torso(p, fig, look, view):
    wf = fig.wf
    top = fig.neck[1] + 28
    bot = fig.hip_y + 16
    bw = 92 * wf + look.belly * 24
    sw = 66 * wf
    pts = [(150 - sw, top + 18), (150 - 40 * wf, top), (150 + 40 * wf, top), (150 + sw, top + 18),
           (150 + bw * 0.92, top + 110), (150 + bw, bot - 20), (150 + bw * 0.86, bot), (150 - bw * 0.86, bot),
           (150 - bw, bot - 20), (150 - bw * 0.92, top + 110)]
    p.path(p.smooth(pts, True, 1.0), look.hoodie, INK, 3.2)
    p.curve([(150 - bw * 0.98, bot - 10), (150, bot - 2), (150 + bw * 0.98, bot - 10)], look.hoodie_dark, 5)
    if view in ("front", "talk", "begging"):
        # the hood bunched round her neck, and the neck rising out of it
        p.path(p.smooth([(150 - 64 * wf, top + 12), (150 - 46 * wf, top - 20), (150, top - 30), (150 + 46 * wf, top - 20),
                         (150 + 64 * wf, top + 12), (150, top + 30)], True, 0.8), mix(look.hoodie, "#ffffff", 0.12), INK, 3)
        p.blob(150, top - 8, 30, 13, look.hoodie_dark, 2.4, n=12)
        p.poly([(134, fig.neck[1] - 24), (166, fig.neck[1] - 24), (164, top - 2), (136, top - 2)], look.skin_shade, 2.2,
               amp=0.6, opacity=look.skin_opacity)
        # the pocket and the drawstrings
        pw = 58 * wf + look.belly * 20
        p.poly([(150 - pw, 352 - look.float + look.belly * 6), (150 + pw, 352 - look.float + look.belly * 6),
                (150 + pw + 16, 402 - look.float), (150 - pw - 16, 402 - look.float)], look.hoodie_dark, 2.4, amp=1.0,
               step=30)
        p.curve([(136, top + 22), (133, top + 60), (136, top + 86)], "#cfc5bd", 2.4)
        p.curve([(164, top + 22), (168, top + 52), (165, top + 70)], "#cfc5bd", 2.4)
        if look.belly > 0.2:
            p.curve([(150 - bw * 0.5, top + 120), (150, top + 100 - look.belly * 10), (150 + bw * 0.5, top + 120)],
                    INK, 1.4, opacity=0.5)
    else:
        # the hood lying on her back, and a seam down the middle
        p.path(p.smooth([(150 - 48 * wf, top - 8), (150 + 48 * wf, top - 8), (150 + 44 * wf, top + 46), (150, top + 64),
                         (150 - 44 * wf, top + 46)], True, 0.8), mix(look.hoodie, "#ffffff", 0.1), INK, 3)
        p.curve([(150 - 30 * wf, top + 10), (150, top + 40), (150 + 30 * wf, top + 10)], look.hoodie_dark, 2.4)
        p.line([(150, top + 66), (150, bot - 8)], look.hoodie_dark, 2)


def hair_back(p, fig, look):
    hx, hy = fig.head
    rx, ry = fig.head_r
    pts = []
    n = 22
    for i in range(n):
        t = 2 * math.pi * i / n
        r = 1.0 + (0.14 if i % 2 else 0.0)
        # below the ears the hair falls behind the face, never under the chin
        down = (ry + 18) * r if math.sin(t) < 0.3 else (ry - 4) * r
        pts.append((hx + math.cos(t) * (rx + 22) * r, hy + 6 + math.sin(t) * down))
    p.poly(pts, look.hair, 3, amp=1.4, step=18)


def strands(p, fig, look, n):
    hx, hy = fig.head
    rx, ry = fig.head_r
    for i in range(n):
        a = math.radians(-160 + i * 140 / max(1, n - 1) + p.u(-8, 8))
        x0, y0 = hx + math.cos(a) * (rx + 14), hy + math.sin(a) * (ry + 10)
        x1, y1 = hx + math.cos(a) * (rx + 34), hy + math.sin(a) * (ry + 30)
        p.curve([(x0, y0), ((x0 + x1) / 2 + p.u(-5, 5), (y0 + y1) / 2), (x1, y1)], INK, 2)


def face(p, fig, look, view):
    """The face, front views: skin, eyes, nose and mouth (the fringe comes after)."""
    hx, hy = fig.head
    rx, ry = fig.head_r
    p.path(p.smooth(p.ring(hx, hy + 6, rx, ry, 14), True, 0.8), look.skin, INK, 3, opacity=look.skin_opacity)
    if look.ears:
        for s in (-1, 1):
            p.poly([(hx + s * rx * 0.92, hy - 4), (hx + s * (rx + 20), hy - 34), (hx + s * rx * 0.98, hy + 16)], look.skin,
                   2.4, amp=0.4, step=10)
    es = look.eye_size * look.head
    for s in (-1, 1):
        ex, ey = hx + s * 25 * look.head, hy + 10
        if look.sunken:
            p.dot(ex, ey + 4, 20 * es, mix(look.skin, "#3a2a3a", 0.6), ry=19 * es, opacity=min(0.9, look.sunken))
        if look.eye_glow:
            p.glow(ex, ey, 26 * es, 24 * es, look.eye_glow, 3, 0.12)
        p.blob(ex, ey, 16 * es, 18 * es, look.eye_white, 2.4, n=12, jitter=0.4)
        p.dot(ex, ey + 2, 11 * es, look.iris, ry=13.5 * es)
        p.dot(ex, ey + 2, 6 * es, look.pupil, ry=7.5 * es)
        p.dot(ex - 4 * es, ey - 4 * es, 2.9 * es, "#ffffff")
        # heavy lids that droop at the outer corners: tired and sad, never cross
        p.curve([(ex + s * 18 * es, ey - 1), (ex + s * 2, ey - 19 * es), (ex - s * 15 * es, ey - 15 * es)], INK, 3)
    p.curve([(hx - 1, hy + 34), (hx + 3, hy + 40), (hx - 2, hy + 42)], INK, 1.8)
    my = hy + 54 * look.head
    if view == "talk" or look.mouth == "open":
        p.blob(hx, my + 2, 9, 7, "#3a1e26", 2, n=10)
        p.dot(hx, my + 6, 4, "#b0606a", ry=2)
    elif look.mouth == "round":
        p.blob(hx, my + 2, 9, 9, "#3a1e26", 2, n=10)
        for i in range(8):
            a = 2 * math.pi * i / 8
            p.line([(hx + math.cos(a) * 8, my + 2 + math.sin(a) * 8), (hx + math.cos(a) * 4, my + 2 + math.sin(a) * 4)],
                   "#efe8dc", 1.4)
    elif look.mouth == "sad":
        p.curve([(hx - 10, my + 4), (hx, my - 1), (hx + 10, my + 4)], INK, 2.2)
    else:
        p.curve([(hx - 9, my), (hx, my - 1), (hx + 9, my + 1)], INK, 2.2)
    if look.mouth == "fangs":
        for s in (-1, 1):
            p.poly([(hx + s * 7, my), (hx + s * 3, my), (hx + s * 5, my + 9)], "#f3ecdb", 1.2, amp=0.1, step=6)


def fringe(p, fig, look):
    hx, hy = fig.head
    rx, ry = fig.head_r
    k = look.head
    pts = [(hx - rx - 12 * k, hy), (hx - rx + 2, hy - 44 * k), (hx - 20 * k, hy - ry - 4), (hx + 30 * k, hy - ry - 2),
           (hx + rx + 2, hy - 44 * k), (hx + rx + 14 * k, hy + 4)]
    zig = []
    for i in range(9):
        x = hx + rx + 4 - (2 * rx + 8) * i / 8
        zig.append((x, hy - 34 * k + (16 * k if i % 2 else 0)))
    p.poly(pts + zig, look.hair, 3, amp=1.0, step=20)
    for s in (-1, 1):
        p.poly([(hx + s * (rx - 4), hy - 30 * k), (hx + s * (rx + 10), hy + 30 * k), (hx + s * (rx - 2), hy + 80 * k),
                (hx + s * (rx - 14), hy + 20 * k)], look.hair, 2.6, amp=0.8, step=20)


def head_back(p, fig, look):
    hx, hy = fig.head
    rx, ry = fig.head_r
    if look.ears:
        for s in (-1, 1):
            p.poly([(hx + s * rx * 0.9, hy - 4), (hx + s * (rx + 22), hy - 36), (hx + s * rx, hy + 16)], look.skin, 2.4,
                   amp=0.4, step=10)
    hair_back(p, fig, look)
    for i in range(5):
        x = hx - rx + 10 + i * (2 * rx - 20) / 4
        p.curve([(x, hy - ry + 10), (x + p.u(-6, 6), hy), (x + p.u(-4, 4), hy + ry + 10)], mix(look.hair, "#5a4754", 0.6),
                1.6)
