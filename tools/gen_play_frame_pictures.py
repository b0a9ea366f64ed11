#!/usr/bin/env python3
"""Draws the play frame's pictures in the project's hand-inked style: the HUD
(money, the stomach button in ten fill states, clock, fast-forward, map), the
stat bars and the disruption widget (six tier badges and bar fills), the day
overlay (banner, cut-scene backdrop, eyelids), the stomach cut-scenes' parts,
the game-over backdrops and the developer scene's backdrop. Run from the
repository root; it rewrites the files it names under assets/ui/."""
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(__file__))
from gen_menu_pictures import INK, circle_pts, line, rounded_rect, shape, wobble  # noqa: E402

rnd = random.Random(11)
OUT = "assets/ui"
written = []


def save(path, w, h, comment, parts, defs=""):
    full = os.path.join(OUT, path + ".svg")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    body = "\n".join(parts)
    with open(full, "w") as f:
        f.write('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n<!-- %s, %dx%d logical -->\n%s%s\n</svg>\n'
                % (round(w * 1.5), round(h * 1.5), w, h, comment, w, h, ("<defs>%s</defs>\n" % defs) if defs else "", body))
    written.append(full)


def shadow(pts, off=3, amp=0.6, step=10):
    return '<path d="%s" fill="%s" opacity="0.55"/>' % (wobble([(x + off, y + off) for x, y in pts], amp=amp, step=step), INK)


def plate(pts, fill, width=2.5, off=3, amp=0.6, step=10):
    return [shadow(pts, off, amp, step), shape(wobble(pts, amp=amp, step=step), fill, width=width)]


def glow(cx, cy, r, color, n=6, op=0.07, ry=None):
    ry = ry or r
    return ['<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="%s" opacity="%s"/>' % (cx, cy, r * (1 - i / (n + 1)), ry * (1 - i / (n + 1)), color, op)
            for i in range(n)]


def grad(id_, stops, x1=0, y1=0, x2=0, y2=1):
    s = "".join('<stop offset="%s" stop-color="%s"/>' % (o, c) for o, c in stops)
    return '<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>' % (id_, x1, y1, x2, y2, s)


def clip_below(pts, level):
    """The part of a polygon below the horizontal line y = level (Sutherland-Hodgman)."""
    out = []
    for i, (x0, y0) in enumerate(pts):
        x1, y1 = pts[(i + 1) % len(pts)]
        in0, in1 = y0 >= level, y1 >= level
        if in0:
            out.append((x0, y0))
        if in0 != in1:
            t = (level - y0) / (y1 - y0)
            out.append((x0 + (x1 - x0) * t, level))
    return out


def transform(pts, s=1.0, dx=0.0, dy=0.0, cx=0.0, cy=0.0):
    return [(cx + (x - cx) * s + dx, cy + (y - cy) * s + dy) for x, y in pts]


def veil():
    """The dark edge veil of a full-screen picture: thin nested frames, faint each."""
    return ['<rect x="%d" y="%d" width="%d" height="%d" fill="none" stroke="#0b090d" stroke-width="4" opacity="0.09"/>'
            % (2 + i * 4, 2 + i * 4, 1276 - i * 8, 716 - i * 8) for i in range(14)]


# The stomach: a bean with a bulge at the top left and the outlet to the right.
STOMACH = [(40, 22), (56, 15), (72, 21), (80, 36), (86, 54), (98, 64), (110, 60), (118, 70), (110, 84), (94, 95),
           (72, 104), (50, 101), (32, 90), (22, 70), (23, 46), (30, 30)]
TUBE = [(42, 4), (52, 4), (54, 20), (44, 24)]


def stomach_button(index, hover):
    s = 0.84 + 0.18 * index / 9
    pts = transform(STOMACH, s, cx=66, cy=62)
    parts = []
    if hover:
        parts += glow(66, 64, 62, "#6eff11", 5, 0.06)
    parts += plate(transform(TUBE, s, cx=66, cy=62), "#7d5690", 2)
    parts += plate(pts, "#5b3a6e" if index else "#3f2850", 3)
    if index > 0:
        # the slurry fills the inside, leaving the wall around it
        inside = transform(pts, 0.8, cx=66, cy=64)
        top, bottom = min(y for _, y in inside), max(y for _, y in inside)
        level = bottom - (bottom - top) * (0.1 + 0.9 * index / 9)
        fill = clip_below(inside, level)
        if len(fill) > 2:
            parts.append(shape(wobble(fill, amp=0.5, step=9), "url(#slurry)", stroke="none", width=0))
            parts.append(line([(p[0], level + rnd.uniform(-1, 1)) for p in sorted(fill, key=lambda p: p[0])[::3]], stroke="#ffd28a", width=1.2))
    else:  # empty: shrivelled, with creases
        for k in range(4):
            y = 44 + k * 12
            parts.append(line([(36 + k * 3, y), (52, y + 4), (70 - k * 2, y - 1)], stroke="#1d1424", width=1.5))
    # the wall's highlight and outline again on top of the slurry
    parts.append(shape(wobble(pts, amp=0.6, step=10), "none", width=3))
    parts.append(line([(34, 44), (38, 34), (48, 27)], stroke="#e6dcc6" if hover else "#c9bb9c", width=2))
    if hover:
        parts.append(shape(wobble(pts, amp=0.4, step=10), "none", "#6eff11", 1.5, ' opacity="0.8"'))
    defs = grad("slurry", [(0, "#f0a040"), (1, "#b86a1e")])
    name = "stomach/stomach_%d%s" % (index, "_hover" if hover else "")
    save(name, 128, 128, "stomach button %s, fill state %d of 9" % ("hover" if hover else "normal", index), parts, defs)


def cutscene_parts():
    def fit(points):  # the 128 box's stomach, centred in 400x340
        return [((x - 70) * 3.0 + 200, (y - 56) * 3.0 + 172) for x, y in points]
    pts = fit(STOMACH)
    parts = plate(fit(TUBE), "#7d5690", 4, 7, 1.2, 26)
    parts += plate(pts, "#b59a86", 4, 8, 1.4, 30)
    for k in range(4):  # the lining's folds
        y = 150 + k * 34
        parts.append(line([(110 + k * 8, y), (160, y + 12), (210, y + 4), (236 - k * 6, y + 14)], stroke="#7d5690", width=2.5))
    parts.append(line([(84, 150), (96, 112), (124, 86)], stroke="#f3ecdb", width=4))
    save("stomach/cutscene_stomach", 400, 340, "a stomach for the cut-scenes, centred", parts)
    # a zigzag of pain
    save("stomach/fx_pain", 120, 80, "pain lines, drawn white to be tinted", [
        line([(8, 40), (30, 12), (46, 56), (66, 16), (84, 60), (112, 30)], stroke=INK, width=9),
        line([(8, 40), (30, 12), (46, 56), (66, 16), (84, 60), (112, 30)], stroke="#ffffff", width=5)])
    bolt = [(90, 4), (40, 110), (84, 112), (30, 236), (140, 92), (94, 92), (132, 4)]
    save("stomach/fx_bolt", 160, 240, "a lightning bolt", glow(84, 120, 90, "#6FE6FC", 6, 0.08, 120) +
         plate(bolt, "#e8fbff", 3, 4, 0.8, 18))
    drip = [(15, 2), (24, 26), (26, 36), (15, 48), (4, 36), (6, 26)]
    save("stomach/fx_drip", 30, 50, "a drip, drawn pale to be tinted", plate(drip, "#f3ecdb", 2, 2, 0.4, 6))
    puffs = []
    for cx, cy, r in ((60, 90, 40), (100, 64, 46), (146, 86, 38), (100, 104, 34)):
        puffs += [shape(wobble(circle_pts(cx, cy, r, 14), amp=1.0, step=10), "#e6dcc6", width=2.5, extra=' opacity="0.8"')]
    save("stomach/fx_steam", 200, 140, "a cloud of steam or smoke, drawn pale to be tinted", puffs)
    ice = []
    for a in (-40, -10, 20, 50):
        r = math.radians(a)
        tip = (60 + 54 * math.sin(r), 110 - 96 * math.cos(r) * 0.9)
        ice += plate([(52, 112), tip, (68, 112)], "#c8f4ff", 2, 3, 0.4, 8)
    save("stomach/fx_ice", 120, 120, "frost shards growing up", ice)
    flame = [(45, 4), (60, 40), (78, 70), (74, 110), (45, 136), (16, 110), (12, 72), (30, 44)]
    inner = [(45, 50), (58, 80), (56, 110), (45, 124), (34, 110), (32, 82)]
    save("stomach/fx_flame", 90, 140, "a flame", plate(flame, "#f0a040", 2.5, 3, 0.8, 10) + [shape(wobble(inner, amp=0.5, step=8), "#ffd28a", width=1.5)])
    burst = []
    for i in range(16):
        a = 2 * math.pi * i / 16
        r = 190 if i % 2 == 0 else 120
        burst.append((200 + r * math.cos(a), 200 + r * math.sin(a)))
    save("stomach/fx_burst", 400, 400, "a cartoon burst: a flash and a puff, no pieces", glow(200, 200, 200, "#ffd28a", 6, 0.08) +
         plate(burst, "#ffd28a", 4, 6, 1.2, 30) + [shape(wobble(circle_pts(200, 200, 80, 16), amp=2, step=20), "#f3ecdb", width=3)])


def hud_stats():
    # (the portraits of the forms come with the girl's pictures)
    bar = rounded_rect(2, 3, 234, 24, 9)
    save("new_ui/hud/stats/bar_under", 240, 30, "stat bar under; the percent sits right in x 40..232",
         plate(bar, "#1d1424", 2.5, 2, 0.5, 14))
    for name, c0, c1 in (("hunger_fill", "#f0a040", "#b86a1e"), ("thirst_fill", "#6FE6FC", "#3a7d96")):
        inner = rounded_rect(5, 6, 228, 18, 7)
        save("new_ui/hud/stats/" + name, 240, 30, name.replace("_", " ") + " (the over picture of the stat bar)",
             [shape(wobble(inner, amp=0.4, step=14), "url(#g)", width=1.5),
              line([(12, 10), (226, 10)], stroke="#ffffff", width=1.2)], grad("g", [(0, c0), (1, c1)]))
    save("new_ui/hud/stats/hunger_icon", 24, 24, "hunger mark: a bowl",
         [shape(wobble([(3, 11), (21, 11), (18, 19), (6, 19)], amp=0.3, step=5), "#c9bb9c", width=1.5),
          line([(9, 8), (10, 4)], width=1.2), line([(14, 8), (15, 3)], width=1.2)])
    save("new_ui/hud/stats/thirst_icon", 24, 24, "thirst mark: a drop",
         [shape(wobble([(12, 3), (18, 13), (17, 18), (12, 21), (7, 18), (6, 13)], amp=0.3, step=5), "#c8f4ff", width=1.5)])
    for state in ("normal", "hover", "pressed"):
        off = 2 if state == "pressed" else 0
        parts = []
        if state == "hover":
            parts += glow(22, 22, 22, "#6eff11", 4, 0.07)
        pts = transform(circle_pts(21, 21, 18, 14), dy=off)
        parts += ([shape(wobble(pts, amp=0.5, step=8), "#2b1b36", width=2.5)] if state == "pressed" else plate(pts, "#3d3843", 2.5, 2, 0.5, 8))
        parts.append(shape(wobble(rounded_rect(14, 12 + off, 5, 18, 1.5), amp=0.2, step=5), "#e6dcc6", width=1.5))
        parts.append(shape(wobble(rounded_rect(24, 12 + off, 5, 18, 1.5), amp=0.2, step=5), "#e6dcc6", width=1.5))
        if state == "hover":
            parts.append(shape(wobble(pts, amp=0.3, step=8), "none", "#6eff11", 1.5))
        save("new_ui/hud/stats/menu_" + state, 44, 44, "pause button " + state, parts)


TIERS = [("dark", "#00EDE4"), ("vlam", "#00EBFF"), ("keneq", "#FBB90D"), ("ehki", "#FD4E11"), ("amida", "#FD1111"), ("obs", "#FD11FA")]


def tier_glyph(key, c):
    if key == "dark":
        return [shape(wobble(circle_pts(38, 38, 6, 10), amp=0.3, step=5), c, width=1.5)]
    if key == "vlam":
        out = []
        for x in (26, 38, 50):
            out.append(shape(wobble(circle_pts(x, 30, 4, 8), amp=0.2, step=4), c, width=1.2))
            out.append(shape(wobble([(x - 5, 48), (x - 4, 38), (x + 4, 38), (x + 5, 48)], amp=0.2, step=4), c, width=1.2))
        return out
    if key == "keneq":
        out = []
        for x, h in ((20, 22), (30, 32), (41, 18), (50, 28)):
            out.append(shape(wobble([(x, 52), (x, 52 - h), (x + 8, 52 - h), (x + 8, 52)], amp=0.3, step=5), c, width=1.2))
        return out
    if key in ("ehki", "amida"):
        out = [shape(wobble(circle_pts(38, 38, 17, 14), amp=0.4, step=6), "#1d1424", c, 2)]
        out += [line([(22, 32), (54, 32)], c, 1.2), line([(21, 42), (55, 42)], c, 1.2), line([(38, 21), (32, 38), (38, 55)], c, 1.2)]
        if key == "amida":
            out.append(line([(30, 22), (38, 32), (34, 40), (44, 48), (42, 56)], "#f3ecdb", 2))
        return out
    pts = []  # obscurum: a spiral
    for i in range(40):
        a = i * 0.42
        r = 2 + i * 0.48
        pts.append((38 + r * math.cos(a), 38 + r * math.sin(a)))
    return [line(pts, c, 2.2)]


def disruption():
    for key, c in TIERS:
        hexa = [(38 + 33 * math.cos(math.radians(60 * i + 30)), 38 + 33 * math.sin(math.radians(60 * i + 30))) for i in range(6)]
        parts = glow(38, 38, 38, c, 4, 0.05) + plate(hexa, "#211e25", 3, 3, 0.6, 10)
        parts.append(shape(wobble(transform(hexa, 0.82, cx=38, cy=38), amp=0.4, step=10), "none", c, 1.5, ' opacity="0.8"'))
        parts += tier_glyph(key, c)
        save("new_ui/disruption/%s_icon" % key, 76, 76, "disruption tier badge " + key, parts)
        inner = rounded_rect(4, 5, 222, 16, 6)
        save("new_ui/disruption/%s_full" % key, 230, 26, "disruption bar fill, tier " + key,
             [shape(wobble(inner, amp=0.4, step=14), "url(#g)", width=1.5), line([(10, 9), (220, 9)], stroke="#ffffff", width=1)],
             grad("g", [(0, "#1d1424"), (1, c)], 0, 0, 1, 0))
    save("new_ui/disruption/bar_under", 230, 26, "disruption bar under", plate(rounded_rect(2, 3, 224, 20, 7), "#1d1424", 2.5, 2, 0.5, 14))
    save("new_ui/disruption/marker_track", 230, 38, "threshold marker track: nothing drawn, the bar shows through",
         ['<rect x="0" y="0" width="230" height="38" fill="#000000" opacity="0"/>'])
    save("new_ui/disruption/threshold", 12, 38, "threshold marker: where the police start to care",
         [shape(wobble([(4, 6), (8, 6), (8, 36), (4, 36)], amp=0.2, step=6), "#FC1131", width=1.5),
          shape(wobble([(0, 0), (12, 0), (6, 8)], amp=0.2, step=5), "#FC1131", width=1.5)])
    save("new_ui/disruption/daybar_under", 230, 14, "day progress under", plate(rounded_rect(1, 2, 226, 10, 4), "#1d1424", 2, 1, 0.4, 14))
    save("new_ui/disruption/daybar_fill", 230, 14, "day progress fill",
         [shape(wobble(rounded_rect(3, 4, 222, 6, 3), amp=0.3, step=14), "#ffd28a", width=1)])
    for name, glyph in (("test_add", [(9, 16), (23, 16), (16, 16), (16, 9), (16, 23)]), ("test_sub", [(9, 16), (23, 16)])):
        parts = plate(rounded_rect(3, 3, 26, 26, 6), "#3d3843", 2, 2, 0.4, 8)
        if name == "test_add":
            parts += [line([(9, 16), (23, 16)], "#e6dcc6", 2.5), line([(16, 9), (16, 23)], "#e6dcc6", 2.5)]
        else:
            parts += [line(glyph, "#e6dcc6", 2.5)]
        save("new_ui/disruption/" + name, 32, 32, "developer button " + name.replace("test_", ""), parts)
    frame = [(6, 8), (424, 5), (426, 244), (5, 246)]
    save("new_ui/disruption/info_panel", 430, 250, "disruption info panel; badge at 24,22, texts from x 24 to 406",
         plate(frame, "#1d1424", 3, 5, 1.0, 30) + [shape(wobble([(16, 18), (414, 16), (415, 234), (15, 236)], amp=0.8, step=30), "none", "#b86a1e", 1.2, ' opacity="0.5"')])


def hud_parts():
    # money: a coin with a hole on a plate
    parts = plate(rounded_rect(3, 4, 202, 42, 14), "#211e25", 2.5, 3, 0.6, 16)
    parts += plate(circle_pts(26, 25, 16, 14), "#f0a040", 2.5, 2, 0.5, 8)
    parts.append(shape(wobble(circle_pts(26, 25, 5, 8), amp=0.3, step=4), "#211e25", width=1.5))
    parts.append(shape(wobble(circle_pts(26, 25, 11, 12), amp=0.3, step=6), "none", "#ffd28a", 1.2))
    save("hud/money_frame", 210, 50, "money counter; the sum sits right in x 58..198", parts)
    for cycle in ("day", "night"):
        sky = ("#7a7180", "#3d3843") if cycle == "day" else ("#1d1424", "#0b090d")
        parts = plate(rounded_rect(3, 4, 96, 46, 12), "url(#sky)", 2.5, 3, 0.6, 14)
        if cycle == "day":
            parts += glow(50, 28, 20, "#ffd28a", 4, 0.1)
            parts.append(shape(wobble(circle_pts(50, 28, 11, 12), amp=0.4, step=6), "#ffd28a", width=2))
            parts.append(line([(12, 40), (30, 36), (48, 41), (70, 35), (92, 40)], "#57505c", 2))
        else:
            moon = [(56, 14), (62, 22), (62, 32), (54, 40), (44, 40), (52, 34), (55, 26), (52, 18)]
            parts.append(shape(wobble(moon, amp=0.3, step=5), "#e6dcc6", width=2))
            for x, y in ((20, 14), (30, 30), (80, 18), (74, 36)):
                parts.append('<circle cx="%d" cy="%d" r="1.3" fill="#e6dcc6"/>' % (x, y))
        save("hud/clock_" + cycle, 104, 56, "clock display, " + cycle, parts, grad("sky", [(0, sky[0]), (1, sky[1])]))
    for state in ("normal", "hover", "pressed"):
        dy = 2 if state == "pressed" else 0
        parts = glow(28, 24, 28, "#6eff11", 4, 0.07) if state == "hover" else []
        body = transform(rounded_rect(3, 4, 48, 38, 10), dy=dy)
        parts += [shape(wobble(body, amp=0.5, step=10), "#2b1b36", width=2.5)] if state == "pressed" else plate(body, "#3d3843", 2.5, 3, 0.5, 10)
        col = "#6eff11" if state != "normal" else "#e6dcc6"
        for x in (12, 26):
            parts.append(shape(wobble([(x, 13 + dy), (x + 13, 23 + dy), (x, 33 + dy)], amp=0.3, step=5), col, width=1.8))
        save("hud/fastforward_" + state, 56, 48, "fast-forward toggle " + state + ("; pressed is the lit, on state" if state == "pressed" else ""), parts)
    for state in ("normal", "hover"):
        parts = glow(56, 56, 56, "#6eff11", 5, 0.06) if state == "hover" else []
        sheet = [(12, 24), (40, 16), (70, 24), (100, 16), (100, 88), (70, 96), (40, 88), (12, 96)]
        parts += plate(sheet, "#c9bb9c", 3, 4, 0.7, 12)
        parts += [line([(40, 16), (40, 88)], width=1.5), line([(70, 24), (70, 96)], width=1.5)]
        parts.append(line([(20, 70), (36, 52), (56, 62), (78, 40), (92, 48)], "#FC1131", 2.5))
        pin = [(78, 22), (88, 30), (82, 44), (78, 54), (74, 44), (68, 30)]
        parts += plate(pin, "#FC1131", 2, 2, 0.3, 6)
        parts.append('<circle cx="78" cy="31" r="3" fill="#f3ecdb"/>')
        save("hud/map_" + state, 112, 112, "street map button " + state, parts)
    save("hud/death_shadow", 240, 40, "a soft shadow under the dying girl", glow(120, 20, 120, INK, 6, 0.12, 20))


def overlay_parts():
    strip = [(10, 40), (320, 28), (630, 42), (622, 230), (330, 218), (16, 232)]
    parts = plate(strip, "#e6dcc6", 4, 8, 1.3, 34)
    for x in (140, 320, 500):  # calendar rings
        parts.append(shape(wobble(circle_pts(x, 32, 10, 10), amp=0.4, step=6), "none", INK, 4))
    parts.append(line([(60, 200), (200, 196), (340, 202), (480, 196), (590, 200)], "#b86a1e", 1.5))
    save("daytransition/banner", 640, 260, "day banner: a torn calendar page; the day word and numbers sit in its middle", parts)
    parts = ['<rect x="0" y="0" width="1280" height="720" fill="url(#bg)"/>']
    for i in range(7):  # the stomach's wet folds around the edge
        r = 520 + i * 60
        parts.append('<ellipse cx="640" cy="380" rx="%d" ry="%d" fill="none" stroke="#3f2850" stroke-width="14" opacity="%.2f"/>' % (r, r * 0.62, 0.5 - i * 0.05))
    parts += glow(640, 380, 420, "#5b3a6e", 6, 0.06, 300)
    parts += veil()
    save("daytransition/cutscene_bg", 1280, 720, "cut-scene backdrop: the dark inside of a body", parts, grad("bg", [(0, "#1d1424"), (1, "#0b090d")]))
    lid = [(0, 0), (1280, 0), (1280, 420), (1000, 452), (640, 470), (280, 452), (0, 420)]
    parts = [shape(wobble(lid, amp=2, step=40), "#141217", width=4)]
    for i in range(26):
        x = 60 + i * 46
        y = 420 + 50 * math.sin(math.pi * x / 1280)
        parts.append(line([(x, y), (x + 6, y + 22)], width=3))
    save("daytransition/eyelid", 1280, 480, "an eyelid with lashes for the blink; the bottom lid is this picture flipped", parts)
    for name, body in (("test_day", "banner test"), ("test_shot", "screenshot")):
        parts = plate(rounded_rect(3, 3, 30, 30, 6), "#3d3843", 2, 2, 0.4, 8)
        if name == "test_day":
            parts += [shape(wobble(rounded_rect(10, 11, 16, 15, 2), amp=0.2, step=5), "#e6dcc6", width=1.5), line([(10, 15), (26, 15)], width=1.2)]
        else:
            parts += [shape(wobble(rounded_rect(9, 12, 18, 13, 2), amp=0.2, step=5), "#e6dcc6", width=1.5),
                      shape(wobble(circle_pts(18, 18.5, 3.5, 8), amp=0.2, step=3), "#3d3843", width=1.2)]
        save("daytransition/" + name, 36, 36, "developer button: " + body, parts)


ENDINGS = {
    "tier1": ("#FC1131", "#6FE6FC", "a police lamp"),
    "tier2": ("#A611F5", "#ffd28a", "a crate with air holes"),
    "tier3": ("#6FE6FC", "#e6dcc6", "a searchlight"),
    "tier4": ("#FD4E11", "#FFBE11", "a ring of warding marks"),
    "tier5": ("#FFBE11", "#1a1418", "hazard-striped cell bars"),
    "tier6": ("#FD11FA", "#6FE6FC", "a tear between worlds"),
    "starve": ("#7a7180", "#6EFF11", "the machine's glow far away over an empty pavement"),
}


def gameover():
    for key, (c0, c1, what) in ENDINGS.items():
        parts = ['<rect x="0" y="0" width="1280" height="720" fill="url(#sky)"/>']
        parts += glow(640, 720, 900, c0, 8, 0.05, 300)
        roofs = [(0, 620)]
        x = 0
        while x < 1280:
            h = rnd.randint(560, 640)
            w = rnd.randint(60, 140)
            roofs += [(x, h), (x + w, h)]
            x += w
        roofs += [(1280, 620), (1280, 720), (0, 720)]
        parts.append(shape(wobble(roofs, amp=1.5, step=40), "#0b090d", width=3))
        if key == "tier1":
            parts += glow(1080, 610, 120, c0, 6, 0.08) + plate(rounded_rect(1040, 600, 80, 40, 12), "#3d3843", 3, 5, 1, 20)
            parts.append(shape(wobble(rounded_rect(1052, 580, 56, 30, 10), amp=0.8, step=14), c0, width=3))
        elif key == "tier2":
            crate = [(1000, 560), (1160, 556), (1164, 690), (996, 692)]
            parts += plate(crate, "#57505c", 3, 6, 1.2, 30) + [line([(1000, 600), (1162, 598)], width=3), line([(1000, 650), (1162, 648)], width=3)]
            for hx in (1040, 1080, 1120):
                parts.append('<circle cx="%d" cy="625" r="5" fill="#0b090d"/>' % hx)
        elif key == "tier3":
            parts.append('<path d="M640 720 L420 0 L860 0 Z" fill="%s" opacity="0.08"/>' % c0)
            parts.append('<path d="M640 720 L520 0 L760 0 Z" fill="%s" opacity="0.08"/>' % c0)
        elif key == "tier4":
            for i in range(12):
                a = 2 * math.pi * i / 12
                cx, cy = 640 + 560 * math.cos(a), 360 + 300 * math.sin(a)
                parts.append(line([(cx - 14, cy + 14), (cx, cy - 16), (cx + 14, cy + 14), (cx - 16, cy - 4), (cx + 16, cy - 4)], c0, 3))
        elif key == "tier5":
            for i in range(9):
                xb = 70 + i * 142
                parts += plate([(xb, 0), (xb + 26, 0), (xb + 26, 720), (xb, 720)], "#3d3843", 3, 6, 1, 40)
                for j in range(0, 720, 60):
                    parts.append('<path d="M%d %d L%d %d L%d %d L%d %d Z" fill="%s" opacity="0.8"/>' % (xb, j, xb + 26, j + 20, xb + 26, j + 40, xb, j + 20, c0))
        elif key == "tier6":
            tear = [(600, 0), (660, 120), (620, 260), (690, 420), (640, 560), (680, 720), (620, 720), (590, 560), (630, 420), (560, 260), (610, 120)]
            parts += glow(640, 360, 160, c0, 8, 0.07, 380) + [shape(wobble(tear, amp=2, step=30), "#f3ecdb", c0, 3)]
        else:
            parts += glow(1120, 600, 140, c1, 7, 0.06)
            parts += plate([(1090, 520), (1150, 518), (1152, 640), (1088, 642)], "#2e2a33", 3, 6, 1, 30)
            parts.append(shape(wobble([(1098, 530), (1142, 529), (1142, 590), (1098, 590)], amp=0.6, step=14), c1, width=2, extra=' opacity="0.6"'))
        parts += veil()
        save("gameover/" + key, 1280, 720, "game-over backdrop for the ending %s: %s; the middle stays calm for the texts" % (key, what),
             parts, grad("sky", [(0, "#0b090d"), (0.7, "#1d1424"), (1, "#2b1b36")]))
    save("gameover/siren_glow", 300, 300, "a white glow, tinted by the scene into siren lights", glow(150, 150, 150, "#ffffff", 8, 0.09))


def play_frame():
    for cycle in ("day", "night"):
        top, bottom = ("#57505c", "#2e2a33") if cycle == "day" else ("#141217", "#0b090d")
        parts = ['<rect x="0" y="0" width="1280" height="720" fill="url(#sky)"/>']
        wall = [(0, 120), (1280, 110), (1280, 600), (0, 606)]
        parts.append(shape(wobble(wall, amp=1.5, step=40), "#3d3843" if cycle == "day" else "#1d1424", width=4))
        for i in range(9):  # bricks in a few rows
            y = 160 + i * 48
            parts.append(line([(0, y), (1280, y + rnd.uniform(-4, 4))], "#211e25", 2))
        parts.append(shape(wobble([(0, 600), (1280, 594), (1280, 720), (0, 720)], amp=1.5, step=40), "#2e2a33" if cycle == "day" else "#141217", width=4))
        if cycle == "night":
            parts += glow(1000, 330, 260, "#f0a040", 8, 0.05)
            parts += plate([(990, 130), (1010, 130), (1010, 600), (990, 600)], "#211e25", 3, 5, 1, 40)
            parts += plate(rounded_rect(960, 110, 80, 30, 8), "#ffd28a", 3, 4, 1, 20)
        else:
            parts += glow(300, 60, 400, "#c9bb9c", 6, 0.05, 120)
        parts += veil()
        save("play_frame/backdrop_" + cycle, 1280, 720, "developer scene backdrop by " + cycle + ": a plain wall and pavement", parts,
             grad("sky", [(0, top), (1, bottom)]))
    rays = []
    for i in range(12):
        a = 2 * math.pi * i / 12
        rays.append('<path d="M200 200 L%.1f %.1f L%.1f %.1f Z" fill="#6EFF11" opacity="0.12"/>' % (
            200 + 200 * math.cos(a - 0.08), 200 + 200 * math.sin(a - 0.08), 200 + 200 * math.cos(a + 0.08), 200 + 200 * math.sin(a + 0.08)))
    save("play_frame/transform_flash", 400, 400, "the morph's flash of sickly light", rays + glow(200, 200, 200, "#d8ffc8", 8, 0.1))


def day_plate():
    save("new_ui/disruption/day_plate", 112, 28, "backing of the HUD's day text, so it reads over any backdrop; text from x 8",
         plate(rounded_rect(2, 1, 104, 23, 7), "#1d1424", 2, 2, 0.5, 14))


if __name__ == "__main__":
    for i in range(10):
        for hover in (False, True):
            stomach_button(i, hover)
    cutscene_parts()
    hud_stats()
    disruption()
    hud_parts()
    overlay_parts()
    gameover()
    play_frame()
    day_plate()  # last, so the pictures before it keep their strokes
    print("\n".join(written))
