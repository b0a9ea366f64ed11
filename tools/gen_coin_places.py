#!/usr/bin/env python3
"""Draws the coin places in the hand-inked house style (assets/README.md): the
coin merger's alley by day and by night with its machine, slot and claim
buttons; the raven's ledge beside the coffee machine, the raven perched and
flying (day and night skins) and its change panel; the tree that clones, with
its clone panel. Run from the repository root; it rewrites assets/coinmerge/,
assets/raven/ and assets/cloner/."""
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(__file__))
import gen_menu_pictures as ink  # noqa: E402  (the shared wobble and shape helpers)
import gen_machine_pictures as mp  # noqa: E402  (boxes, shadows, glows, veils)

INK = ink.INK
ink.rnd.seed(77)
wobble, shape, line, circle_pts, rounded_rect = ink.wobble, ink.shape, ink.line, ink.circle_pts, ink.rounded_rect
rect_pts, box, shadow, glow, veil, svg, write = mp.rect_pts, mp.box, mp.shadow, mp.glow, mp.veil, mp.svg, mp.write


def sky_defs(night, top=0, bottom=560):
    sky = ("#0c0a10", "#22172c", "#4a2c46") if night else ("#57505c", "#7a7180", "#a39a9c")
    return ('<defs><linearGradient id="sk" gradientUnits="userSpaceOnUse" x1="0" y1="%d" x2="0" y2="%d">'
            '<stop offset="0" stop-color="%s"/><stop offset="0.6" stop-color="%s"/><stop offset="1" stop-color="%s"/>'
            '</linearGradient></defs>\n' % ((top, bottom) + sky))


def bricks(p, x0, y0, x1, y1, colour, seed, chance=0.55):
    r = random.Random(seed)
    for row, y in enumerate(range(y0 + 16, y1, 22)):
        off = 0 if row % 2 else 28
        for bx in range(x0 + 8 + off, x1, 56):
            if r.random() < chance:
                p.append('<path d="M%d %dL%d %d" fill="none" stroke="%s" stroke-width="2" stroke-linecap="round" '
                         'opacity="0.8"/>' % (bx, y, min(bx + 48, x1), y, colour))


def rain(p, seed=9, n=120):
    rr = random.Random(seed)
    for _ in range(n):
        x, y = rr.randint(0, 1280), rr.randint(0, 700)
        p.append('<path d="M%d %dL%d %d" stroke="#7a7180" stroke-width="1" opacity="0.35" stroke-linecap="round"/>'
                 % (x, y, x - 4, y + 16))


def ground(p, night, y=600):
    p.append(box(-10, y, 1300, 36, "#141217" if night else "#3d3843", width=3))
    p.append(box(-10, y + 34, 1300, 100, "#0f0d12" if night else "#2e2a33", width=3))
    for cx, cy, rx in ((220, y + 56, 130), (1000, y + 70, 170)):
        p.append('<ellipse cx="%d" cy="%d" rx="%d" ry="12" fill="%s" opacity="0.45"/>' % (
            cx, cy, rx, "#3f2850" if night else "#7a7180"))


# ---------------------------------------------------------------- the coin merger

def merger_alley(night):
    """A narrow alley behind a laundrette; the machine (coinmerge/machine_*.svg) stands at x 600..980."""
    p = ['<rect x="0" y="0" width="1280" height="720" fill="url(#sk)"/>']
    wall = "#2b1b36" if night else "#57505c"
    # the two walls of the alley, the sky a slit between them
    p.append(shape(wobble([(-10, -10), (420, -10), (470, 600), (-10, 600)], amp=1.2, step=36),
                   "#211e25" if night else "#4a4450", width=3.5))
    p.append(shape(wobble([(1290, -10), (880, -10), (840, 600), (1290, 600)], amp=1.2, step=36),
                   "#211e25" if night else "#4a4450", width=3.5))
    p.append(box(420, 120, 460, 480, wall, width=3.5))
    bricks(p, 420, 120, 880, 600, "#1d1424" if night else "#3d3843", 3)
    # pipes down the left wall, a drip
    for px in (360, 392):
        p.append(box(px, -10, 14, 612, "#3d3843" if night else "#7a7180", width=2.4))
        for y in (90, 260, 430):
            p.append(box(px - 4, y, 22, 10, "#2e2a33", width=2))
    p.append(shape(wobble(circle_pts(399, 560, 4, 8), amp=0.3, step=3), "#6FE6FC", width=1, extra=' opacity="0.6"'))
    # a lit laundrette window on the right wall, clothes turning
    p.append(shape(wobble([(960, 200), (1180, 190), (1180, 400), (960, 396)], amp=1, step=30),
                   "#f0a040" if night else "#9a8f9a", width=3))
    for cx in (1020, 1120):
        p.append(shape(wobble(circle_pts(cx, 300, 38, 14), amp=0.8, step=10), "#e6dcc6", width=2.4))
        p.append(shape(wobble(circle_pts(cx, 300, 26, 12), amp=0.6, step=8), "#5b3a6e" if night else "#7d5690",
                       width=1.5))
    # a hand-written sign on the back wall, no letters: arrows pointing at the machine
    p.append(shape(wobble([(460, 170), (580, 164), (584, 230), (462, 236)], amp=1, step=20), "#c9bb9c", width=2.4))
    for k in range(3):
        p.append(line([(472, 186 + k * 16), (520, 182 + k * 16), (566, 188 + k * 16)], stroke="#57505c", width=1.6))
    p.append(line([(540, 250), (590, 280), (570, 282)], stroke="#FFBE11", width=3))
    # rubbish, a crate of empty bottles
    p.append(shape(wobble([(120, 520), (260, 516), (264, 600), (116, 602)], amp=1, step=18), "#6e5a3e", width=3))
    for bx in range(136, 250, 26):
        p.append(box(bx, 492, 14, 40, "#2f6a5a" if night else "#4f8a7a", width=2))
    p.append(shape(wobble(circle_pts(1180, 580, 36, 14), amp=1.2, step=12), "#1c1a1e", width=3))
    ground(p, night)
    if night:
        p.append(glow(790, 380, 360, 280, "#6FE6FC", 10, 0.03))
        p.append('<ellipse cx="790" cy="612" rx="260" ry="24" fill="#6FE6FC" opacity="0.10"/>')
        rain(p)
    else:
        p.append('<rect x="0" y="0" width="1280" height="720" fill="#ffd28a" opacity="0.05"/>')
    p.append(veil(1280, 720))
    return svg(1280, 720, "coin merger alley by %s, 1280x720; the machine stands at x 600..980, y 60..620"
               % ("night" if night else "day"), p, sky_defs(night))


def merger_machine(night):
    """The coin merger, 380x560 logical, at (600, 60): a squat iron safe with a funnel on top."""
    p = []
    body = [(20, 96), (360, 96), (368, 552), (12, 552)]
    if night:
        p.append(glow(190, 320, 260, 300, "#6FE6FC", 6, 0.04))
    p.append(shadow(body, 8, 8))
    p.append(shape(wobble([(12, 110), (0, 120), (2, 544), (12, 552)], amp=0.6, step=30), "#1f2a30", width=3))
    p.append(shape(wobble(body, amp=1.2, step=34), "#2f3d45" if not night else "#22303a", width=3.5))
    # rivets
    for x in (34, 346):
        for y in range(120, 540, 46):
            p.append(shape(wobble(circle_pts(x, y, 4, 8), amp=0.2, step=3), "#57505c", width=1.2))
    # the funnel on top where coins go in (the slot button sits on its mouth)
    funnel = [(110, 10), (270, 10), (230, 96), (150, 96)]
    p.append(shadow(funnel, 5, 5))
    p.append(shape(wobble(funnel, amp=1, step=20), "#b86a1e", width=3))
    p.append(shape(wobble([(124, 18), (256, 18), (250, 30), (130, 30)], amp=0.5, step=16), "#0d0a0c", width=2))
    p.append(line([(140, 44), (180, 86)], stroke="#ffd28a", width=2))
    # the display where the last exchange shows
    p.append(shape(wobble(rounded_rect(90, 130, 200, 70, 8), amp=0.8, step=24), "#0d0a0c", width=3))
    p.append(shape(wobble(rounded_rect(100, 138, 180, 54, 6), amp=0.5, step=24), "#0b2a30" if night else "#102024",
                   width=1.5))
    if night:
        p.append(glow(190, 165, 110, 36, "#6FE6FC", 5, 0.06))
    # the mechanism behind a grille: two cogs that grind coins together
    p.append(shape(wobble(rect_pts(60, 222, 260, 170), amp=0.8, step=30), "#141a1e", width=3))
    for cx, cy, r, teeth in ((140, 306, 56, 12), (246, 296, 40, 10)):
        pts = []
        for i in range(teeth * 2):
            a = math.pi * i / teeth
            rr = r if i % 2 == 0 else r * 0.82
            pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
        p.append(shape(wobble(pts, amp=0.4, step=8), "#7a7180" if not night else "#57505c", width=2.4))
        p.append(shape(wobble(circle_pts(cx, cy, r * 0.3, 10), amp=0.3, step=5), "#b86a1e", width=2))
    for gx in range(72, 320, 22):
        p.append('<path d="M%d 224L%d 390" stroke="%s" stroke-width="3" stroke-linecap="round" opacity="0.85"/>'
                 % (gx, gx + 1, INK))
    # a dented plate and a scratched warning: a coin with a crack through it
    p.append(shape(wobble(circle_pts(320, 426, 18, 12), amp=0.5, step=6), "#c9a441", width=2))
    p.append(line([(308, 414), (322, 428), (316, 440)], width=2))
    p.append(line([(60, 424), (120, 418), (170, 428), (230, 420)], stroke="#A611F5", width=2.2))
    # the tray mouth at the bottom, coins collect behind its lip
    p.append(shape(wobble(rounded_rect(40, 456, 300, 82, 10), amp=0.8, step=30), "#3d3843", width=3))
    p.append(shape(wobble(rounded_rect(52, 464, 276, 60, 8), amp=0.6, step=30), "#0d0a0c", width=2))
    for fx in (26, 336):
        p.append(box(fx, 550, 22, 10, "#1c1524", width=2))
    return svg(380, 560, "the coin merger by %s, 380x560 logical (placed at 600,60); funnel x 110..270, y 10..96; "
               "display x 90..290, y 130..200; tray mouth x 52..328, y 464..524" % ("night" if night else "day"), p)


def merger_slot(hover):
    """The funnel's mouth as a button, 160x40 logical (at 710,66 in the scene)."""
    p = []
    if hover:
        p.append(glow(80, 20, 84, 24, "#6EFF11", 6, 0.08))
    p.append(shape(wobble([(4, 4), (156, 4), (150, 36), (10, 36)], amp=0.6, step=20), "#0d0a0c" if hover else "#1a1418",
                   "#6EFF11" if hover else INK, 2.5 if hover else 1.5, ' fill-opacity="0.25"'))
    return svg(160, 40, "coin merger slot over the funnel's mouth, 160x40 logical%s" % (", hover" if hover else ""), p)


def merger_claim(hover):
    """A brass lever plate beside the tray, 96x60 logical (at 880,520 in the scene)."""
    p = [shadow(rounded_rect(4, 4, 86, 50, 8), 3, 4)]
    p.append(shape(wobble(rounded_rect(4, 4, 86, 50, 8), amp=0.6, step=16), "#c9a441" if hover else "#b86a1e",
                   "#6EFF11" if hover else INK, 3 if hover else 2.5))
    p.append(shape(wobble([(20, 40), (46, 14), (76, 40)], closed=False, amp=0.4, step=8), "none", INK, 4))
    p.append(shape(wobble(circle_pts(46, 14, 6, 10), amp=0.3, step=4), "#FC1131", width=2))
    if hover:
        p.append(glow(47, 30, 50, 30, "#6EFF11", 5, 0.06))
    return svg(96, 60, "coin merger claim lever, 96x60 logical%s" % (", hover" if hover else ""), p)


# ---------------------------------------------------------------- the raven

def raven_ledge(night):
    """The corner beside the coffee machine: a shop awning with a rail where the raven perches at x 660..880, y 230..470."""
    p = ['<rect x="0" y="0" width="1280" height="720" fill="url(#sk)"/>']
    wall = "#2b1b36" if night else "#57505c"
    p.append(box(-10, 80, 1300, 530, wall, width=3.5))
    bricks(p, -10, 80, 1290, 600, "#1d1424" if night else "#3d3843", 11, 0.45)
    # the coffee machine's edge at the left, its light spilling
    p.append(shadow(rect_pts(-20, 150, 260, 460), 8, 8))
    p.append(box(-20, 150, 260, 460, "#3a2230" if night else "#5a3a48", width=3.5))
    p.append(shape(wobble(rect_pts(20, 200, 180, 150), amp=0.8, step=30), "#0d0a0c", width=3))
    p.append(glow(110, 275, 100, 80, "#ea8500", 6, 0.06 if night else 0.03))
    for i in range(4):
        p.append(shape(wobble(rounded_rect(30 + i * 44, 380, 32, 18, 3), amp=0.3, step=10), "#c9bb9c", width=2))
    # a closed shutter and an awning with a rail
    p.append(box(330, 260, 620, 340, "#3d3843" if night else "#7a7180", width=3))
    for y in range(280, 600, 18):
        p.append('<path d="M334 %dL946 %d" stroke="%s" stroke-width="2" opacity="0.7" stroke-linecap="round"/>'
                 % (y, y + 1, INK))
    awning = [(300, 180), (980, 180), (1010, 250), (270, 250)]
    p.append(shadow(awning, 6, 8))
    p.append(shape(wobble(awning, amp=1.2, step=30), "#2f6a5a" if not night else "#1f4a40", width=3.5))
    for k, x in enumerate(range(300, 980, 68)):
        if k % 2 == 0:
            p.append(shape(wobble([(x, 182), (x + 68, 182), (x + 74, 248), (x + 4, 248)], amp=0.6, step=20), "#e6dcc6",
                           width=1.5, extra=' opacity="0.8"'))
    p.append(box(260, 446, 760, 10, "#57505c", width=2.4))  # the rail the raven stands on
    for x in (300, 640, 980):
        p.append(box(x, 456, 8, 150, "#57505c", width=2))
    # feathers and a few coins wedged in the gutter: the raven's
    for fx, fy, a in ((700, 590, 20), (820, 606, -30), (560, 598, 60)):
        p.append('<g transform="translate(%d %d) rotate(%d)">%s</g>' % (
            fx, fy, a, shape(wobble([(0, 0), (20, -4), (34, 0), (20, 4)], amp=0.3, step=8), "#141217", width=1.5)))
    for cx, cy in ((760, 612), (778, 616)):
        p.append(shape(wobble(circle_pts(cx, cy, 7, 10), amp=0.3, step=4), "#c9a441", width=1.5))
    ground(p, night, 606)
    if night:
        p.append(glow(780, 200, 300, 160, "#f0a040", 8, 0.03))
        rain(p, 13)
    else:
        p.append('<rect x="0" y="0" width="1280" height="720" fill="#ffd28a" opacity="0.05"/>')
    p.append(veil(1280, 720))
    return svg(1280, 720, "the raven's corner beside the coffee machine by %s, 1280x720; the rail at y 446, x 260..1020"
               % ("night" if night else "day"), p, sky_defs(night))


def raven_body(cx, cy, feather, beak="#3d3843", eye="#FFBE11"):
    """A hunched raven, its bill open a crack; about 170 wide, centred on (cx, cy)."""
    p = []
    body = [(cx - 70, cy + 10), (cx - 40, cy - 40), (cx + 10, cy - 52), (cx + 50, cy - 30), (cx + 62, cy + 10),
            (cx + 40, cy + 50), (cx - 10, cy + 62), (cx - 60, cy + 48), (cx - 100, cy + 70), (cx - 88, cy + 40)]
    p.append(shadow(body, 4, 5))
    p.append(shape(wobble(body, amp=1, step=14), feather, width=3))
    head = circle_pts(cx + 44, cy - 58, 30, 14)
    p.append(shape(wobble(head, amp=0.8, step=10), feather, width=3))
    p.append(shape(wobble([(cx + 66, cy - 70), (cx + 112, cy - 56), (cx + 68, cy - 52)], amp=0.5, step=10), beak, width=2.5))
    p.append(shape(wobble([(cx + 68, cy - 50), (cx + 104, cy - 50), (cx + 66, cy - 42)], amp=0.4, step=10), beak, width=2))
    p.append(shape(wobble(circle_pts(cx + 52, cy - 64, 6, 10), amp=0.2, step=3), eye, width=1.5))
    p.append(shape(wobble(circle_pts(cx + 53, cy - 64, 2.4, 8), amp=0.1, step=2), INK, width=0.8))
    # ragged feathers along the wing and a bald patch
    for k in range(5):
        x = cx - 50 + k * 18
        p.append(line([(x, cy - 10 + k * 2), (x + 14, cy + 22 + k * 3)], stroke="#57505c", width=1.5))
    p.append(shape(wobble(circle_pts(cx + 10, cy + 30, 9, 10), amp=0.4, step=4), "#b59a86", width=1.5))
    return p


def raven_perched():
    p = raven_body(96, 118, "#211e25")
    for fx in (80, 112):  # feet gripping the rail
        p.append(line([(fx, 176), (fx - 2, 206)], width=3))
        p.append(line([(fx - 10, 212), (fx - 2, 206), (fx + 8, 212)], width=2.4))
    return svg(220, 220, "the raven perched, 220x220 logical; a button over its body, feet at the bottom edge", p)


def raven_flying(night):
    feather = "#1a171e" if night else "#2e2a33"
    p = []
    for side in (-1, 1):  # two ragged wings spread wide
        pts = [(110, 80), (110 + side * 40, 30), (110 + side * 90, 10), (110 + side * 104, 30), (110 + side * 86, 50),
               (110 + side * 96, 60), (110 + side * 70, 76), (110 + side * 76, 90), (110 + side * 36, 96)]
        p.append(shape(wobble(pts, amp=1, step=12), feather, width=3))
    p.extend(raven_body(104, 100, feather, eye="#FC1131" if night else "#FFBE11"))
    if night:
        p.append(glow(150, 40, 14, 14, "#FC1131", 4, 0.08))
    return svg(220, 170, "the raven flying by %s, 220x170 logical (the fly-away skin \"%s\")" % (
        "night" if night else "day", "night" if night else "day"), p)


def change_panel():
    """The raven's change laid out on a scrap of newspaper, 600x460 logical; coins in the middle, the button at the bottom."""
    p = [shadow(rect_pts(10, 10, 580, 440), 8, 8)]
    p.append(shape(wobble(rect_pts(10, 10, 580, 440), amp=1.5, step=30), "#c9bb9c", width=3.5))
    for y in range(60, 340, 26):  # newsprint columns, no letters
        for x0 in (40, 220, 400):
            p.append(line([(x0, y), (x0 + 60, y - 1), (x0 + 150, y + 1)], stroke="#8a8070", width=1.5))
    p.append(shape(wobble(rect_pts(60, 90, 480, 260), amp=1, step=30), "#e6dcc6", width=2.4, extra=' opacity="0.85"'))
    p.append(line([(560, 30), (574, 60), (548, 70)], width=2))  # a beak's peck marks
    p.append(line([(30, 410), (44, 396)], width=2))
    return svg(600, 460, "the raven's change panel, 600x460 logical; coins around (300, 220); the claim button at y 372..434", p)


# ---------------------------------------------------------------- the tree

def tree_lot(night):
    """The fenced lot behind the gate where the tree stands, always under its own dusk; the tree (cloner/tree.svg)
    covers x 40..680, y 40..680."""
    p = ['<rect x="0" y="0" width="1280" height="720" fill="url(#sk)"/>']
    r = random.Random(21)
    x = -20
    while x < 1300:  # far towers, dark against the sky
        w = r.randint(80, 170)
        top = r.randint(170, 320)
        p.append(shape(wobble(rect_pts(x, top, w, 600 - top), amp=1.0, step=36), "#1c1524" if night else "#4a4450",
                       width=2.4))
        x += w - 2
    # a chain-link fence across the lot
    p.append(box(-10, 330, 1300, 8, "#57505c", width=2))
    for fx in range(0, 1300, 26):
        p.append('<path d="M%d 338L%d 600M%d 338L%d 600" stroke="#7a7180" stroke-width="1.2" opacity="0.45"/>'
                 % (fx, fx + 26, fx + 26, fx))
    for fx in range(0, 1300, 200):
        p.append(box(fx, 320, 10, 290, "#3d3843", width=2))
    ground(p, night, 600)
    # roots breaking the ground, and what the tree gave back lying in the dirt
    for cx, cy, a in ((720, 640, -8), (880, 660, 6), (1040, 646, -4)):
        p.append('<g transform="translate(%d %d) rotate(%d)">%s</g>' % (
            cx, cy, a, shape(wobble([(-60, 0), (0, -10), (70, -2), (0, 8)], amp=0.8, step=14), "#3a2a24", width=2.4)))
    for cx, cy in ((820, 630), (836, 634), (980, 628)):
        p.append(shape(wobble(circle_pts(cx, cy, 10, 10), amp=0.5, step=5), "#e6dcc6", width=1.5))
        p.append(shape(wobble(circle_pts(cx + 1, cy, 4, 8), amp=0.2, step=3), "#2b1b36", width=1))
    if night:
        p.append(glow(360, 360, 420, 340, "#A611F5", 10, 0.03))
        rain(p, 17, 80)
    else:
        p.append('<rect x="0" y="0" width="1280" height="720" fill="#ffd28a" opacity="0.05"/>')
    p.append(veil(1280, 720))
    return svg(1280, 720, "the tree's lot by %s, 1280x720" % ("night" if night else "day"), p, sky_defs(night))


def the_tree():
    """The tree, 640x640 logical (at 40,40): a swollen trunk with a hollow like a mouth, branches like fingers."""
    p = []
    trunk = [(250, 640), (270, 480), (240, 360), (200, 300), (250, 290), (300, 330), (320, 250), (360, 250),
             (370, 330), (430, 280), (470, 300), (420, 370), (400, 480), (430, 640)]
    p.append(shadow(trunk, 8, 8))
    p.append(shape(wobble(trunk, amp=2, step=20), "#3a2a24", width=4))
    # bark lines
    for k in range(6):
        x = 280 + k * 22
        p.append(line([(x, 620), (x - 6, 520), (x + 4, 420)], stroke="#241b18", width=2))
    # fingers of branches, each ending in a knuckle
    for bx, by, ex, ey in ((220, 300, 60, 140), (250, 290, 170, 60), (340, 250, 330, 20), (440, 290, 560, 110),
                           (470, 300, 620, 250), (210, 310, 40, 300)):
        mx, my = (bx + ex) / 2 + 20, (by + ey) / 2 - 10
        p.append('<path d="M%d %d Q%d %d %d %d" fill="none" stroke="%s" stroke-width="26" stroke-linecap="round"/>'
                 % (bx, by, mx, my, ex, ey, INK))
        p.append('<path d="M%d %d Q%d %d %d %d" fill="none" stroke="#3a2a24" stroke-width="20" stroke-linecap="round"/>'
                 % (bx, by, mx, my, ex, ey))
        p.append(shape(wobble(circle_pts(ex, ey, 14, 10), amp=0.8, step=6), "#4a3630", width=2.4))
    # sparse sick leaves
    r = random.Random(33)
    for _ in range(40):
        lx, ly = r.randint(60, 600), r.randint(20, 260)
        p.append(shape(wobble(circle_pts(lx, ly, r.randint(7, 12), 8), amp=0.8, step=5),
                       r.choice(["#5b3a6e", "#7d5690", "#3f2850", "#6e9a6e"]), width=1.5))
    # the hollow: a mouth with a glow inside, where items go
    hollow = [(300, 440), (330, 410), (370, 412), (392, 446), (380, 500), (340, 520), (306, 500)]
    p.append(shape(wobble(hollow, amp=1.2, step=12), "#0d0a0c", width=3.5))
    p.append(glow(346, 466, 40, 44, "#A611F5", 6, 0.12))
    p.append(glow(346, 466, 20, 22, "#6EFF11", 4, 0.10))
    for tx in (318, 340, 362):  # splinters like teeth
        p.append(shape(wobble([(tx, 418), (tx + 10, 418), (tx + 5, 436)], amp=0.3, step=6), "#c9bb9c", width=1.5))
    return svg(640, 640, "the tree that clones, 640x640 logical (placed at 40,40); its hollow at (346, 466)", p)


def clone_panel():
    p = [shadow(rounded_rect(4, 4, 408, 108, 10), 4, 5)]
    p.append(shape(wobble(rounded_rect(4, 4, 408, 108, 10), amp=1, step=24), "#2b1b36", width=3))
    p.append(shape(wobble(rounded_rect(12, 12, 392, 92, 8), amp=0.6, step=24), "none", "#5b3a6e", 1.5))
    for k in range(3):  # roots growing over the frame
        x = 30 + k * 150
        p.append(line([(x, 110), (x + 14, 96), (x + 40, 104)], stroke="#3a2a24", width=2.4))
    return svg(416, 116, "a clone panel's frame, 416x116 logical; picture at x 20..100, bar at x 110..400, y 20..64", p)


def clone_bar(full):
    p = [shape(wobble(rounded_rect(2, 2, 286, 40, 8), amp=0.6, step=20), "#f3ecdb" if full else "#141217",
               INK, 2.4 if not full else 0.01, '' if not full else ' opacity="0.92"')]
    if full:
        for x in range(14, 280, 22):
            p.append(line([(x, 8), (x + 8, 36)], stroke="#c9bb9c", width=2))
    return svg(290, 44, "the clone panel's bar, %s, 290x44 logical" % ("the filled part (tinted by the scene)" if full else "under"), p)


def clone_done(hover):
    p = [shadow(rounded_rect(2, 2, 110, 40, 8), 3, 4)] if not hover else []
    p.append(shape(wobble(rounded_rect(2, 2, 110, 40, 8), amp=0.6, step=20), "#2f6a5a",
                   "#6EFF11" if hover else INK, 3 if hover else 2.4))
    p.append(shape(wobble([(40, 22), (52, 32), (74, 12)], closed=False, amp=0.3, step=6), "none", "#f3ecdb", 4))
    return svg(114, 44, "the clone panel's collect button (a tick), 114x44 logical%s" % (", hover" if hover else ""), p)


def main():
    write("assets/coinmerge/alley_day.svg", merger_alley(False))
    write("assets/coinmerge/alley_night.svg", merger_alley(True))
    write("assets/coinmerge/machine_day.svg", merger_machine(False))
    write("assets/coinmerge/machine_night.svg", merger_machine(True))
    write("assets/coinmerge/slot_normal.svg", merger_slot(False))
    write("assets/coinmerge/slot_hover.svg", merger_slot(True))
    write("assets/coinmerge/claim_normal.svg", merger_claim(False))
    write("assets/coinmerge/claim_hover.svg", merger_claim(True))
    write("assets/raven/ledge_day.svg", raven_ledge(False))
    write("assets/raven/ledge_night.svg", raven_ledge(True))
    write("assets/raven/raven_perched.svg", raven_perched())
    write("assets/raven/fly_day.svg", raven_flying(False))
    write("assets/raven/fly_night.svg", raven_flying(True))
    write("assets/raven/change_panel.svg", change_panel())
    write("assets/cloner/lot.svg", tree_lot(True))
    write("assets/cloner/tree.svg", the_tree())
    write("assets/cloner/clone_panel.svg", clone_panel())
    write("assets/cloner/bar_under.svg", clone_bar(False))
    write("assets/cloner/bar_progress.svg", clone_bar(True))
    write("assets/cloner/done_normal.svg", clone_done(False))
    write("assets/cloner/done_hover.svg", clone_done(True))


if __name__ == "__main__":
    main()
