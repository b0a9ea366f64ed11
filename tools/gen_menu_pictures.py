#!/usr/bin/env python3
"""Draws the menus' small pictures in the project's hand-inked style: the link
bar's eight badges (normal and hover) and the pause menu's frame. Run from the
repository root; it rewrites assets/menus/link_*.svg and assets/ui/pause_frame.svg."""
import math
import random

INK = "#1a1418"
PAPER = "#e6dcc6"
rnd = random.Random(7)


def wobble(points, closed=True, amp=1.0, step=14.0):
    """A path through the points whose edges bow a little, as drawn by hand."""
    pts = [(x + rnd.uniform(-0.4, 0.4), y + rnd.uniform(-0.4, 0.4)) for x, y in points]
    segs = list(zip(pts, pts[1:] + pts[:1])) if closed else list(zip(pts, pts[1:]))
    d = "M%.1f %.1f" % pts[0]
    for (x0, y0), (x1, y1) in segs:
        length = math.hypot(x1 - x0, y1 - y0)
        n = max(1, int(length // step))
        for i in range(n):
            ax, ay = x0 + (x1 - x0) * i / n, y0 + (y1 - y0) * i / n
            bx, by = x0 + (x1 - x0) * (i + 1) / n, y0 + (y1 - y0) * (i + 1) / n
            nx, ny = -(by - ay), bx - ax
            nl = math.hypot(nx, ny) or 1
            off = rnd.choice([-1, 1]) * amp * rnd.uniform(0.6, 1.0)
            cx, cy = (ax + bx) / 2 + nx / nl * off, (ay + by) / 2 + ny / nl * off
            d += " Q%.1f %.1f %.1f %.1f" % (cx, cy, bx, by)
    return d + (" Z" if closed else "")


def circle_pts(cx, cy, r, n=14):
    return [(cx + r * math.cos(2 * math.pi * i / n), cy + r * math.sin(2 * math.pi * i / n)) for i in range(n)]


def rounded_rect(x, y, w, h, r, n=3):
    pts = []
    for cx, cy, a0 in ((x + w - r, y + r, -90), (x + w - r, y + h - r, 0), (x + r, y + h - r, 90), (x + r, y + r, 180)):
        for i in range(n + 1):
            a = math.radians(a0 + 90 * i / n)
            pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def shape(d, fill, stroke=INK, width=1.5, extra=""):
    return '<path d="%s" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"%s/>' % (
        d, fill, stroke, width, extra)


def line(points, stroke=INK, width=1.5):
    return '<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"/>' % (
        wobble(points, closed=False, amp=0.5, step=8), stroke, width)


def glyph(key):
    p = PAPER
    if key == "discord":  # a speech bubble with three dots
        body = rounded_rect(13, 14, 26, 18, 6) 
        tail = [(18, 31), (16, 38), (24, 32)]
        return [shape(wobble(body, amp=0.6, step=8), p), shape(wobble(tail, amp=0.4, step=6), p),
                *[shape(wobble(circle_pts(x, 23, 1.8, 8), amp=0.2, step=4), INK, width=0.8) for x in (20, 26, 32)]]
    if key == "twitter":  # a megaphone
        horn = [(14, 22), (30, 15), (36, 13), (36, 37), (30, 35), (14, 29)]
        return [shape(wobble(horn, amp=0.6, step=8), p),
                shape(wobble([(17, 29), (23, 30), (24, 38), (19, 38)], amp=0.4, step=6), "#c9bb9c"),
                line([(39, 19), (42, 17)]), line([(40, 25), (44, 25)]), line([(39, 31), (42, 33)])]
    if key == "patreon":  # a heart stitched together
        pts = []
        for i in range(24):
            t = 2 * math.pi * i / 24
            x = 16 * math.sin(t) ** 3
            y = -(13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t))
            pts.append((26 + x * 0.8, 26 + y * 0.8))
        return [shape(wobble(pts, amp=0.4, step=6), "#fc1131"),
                line([(20, 20), (24, 26), (21, 30)], stroke=PAPER, width=1.2)]
    if key == "itch":  # a market stall with a striped awning
        awning = [(12, 16), (40, 16), (42, 24), (10, 24)]
        return [shape(wobble([(14, 24), (38, 24), (38, 38), (14, 38)], amp=0.5, step=8), "#7a7180"),
                shape(wobble(awning, amp=0.5, step=8), p),
                *[shape(wobble([(x, 16), (x + 4, 16), (x + 4.6, 24), (x + 0.6, 24)], amp=0.2, step=6), "#fc1131", width=0.8)
                  for x in (15, 23, 31)],
                shape(wobble([(22, 30), (30, 30), (30, 38), (22, 38)], amp=0.3, step=6), "#3d3843", width=1.2)]
    if key == "steam":  # a crate with a wisp of steam
        return [shape(wobble([(13, 24), (37, 24), (37, 40), (13, 40)], amp=0.5, step=8), "#b86a1e"),
                line([(13, 32), (37, 32)], width=1.2), line([(25, 24), (25, 40)], width=1.2),
                line([(20, 21), (18, 17), (21, 13), (19, 9)], stroke=PAPER, width=2),
                line([(30, 21), (32, 17), (29, 13), (31, 10)], stroke=PAPER, width=2)]
    if key == "instagram":  # a small camera
        return [shape(wobble(rounded_rect(11, 17, 30, 21, 4), amp=0.5, step=8), p),
                shape(wobble([(17, 17), (20, 13), (28, 13), (31, 17)], closed=False, amp=0.3, step=6) + " Z", p),
                shape(wobble(circle_pts(26, 27.5, 6.5), amp=0.3, step=4), "#3d3843"),
                shape(wobble(circle_pts(26, 27.5, 2.6, 10), amp=0.2, step=3), "#6fe6fc", width=0.8)]
    if key == "playstore":  # a cracked phone with an arrow down
        return [shape(wobble(rounded_rect(17, 10, 18, 32, 3), amp=0.5, step=8), "#3d3843"),
                shape(wobble([(19.5, 14), (32.5, 14), (32.5, 35), (19.5, 35)], amp=0.3, step=6), "#6fe6fc", width=1.0),
                line([(26, 18), (26, 29)], width=1.8), line([(22, 25), (26, 30), (30, 25)], width=1.8),
                line([(33, 15), (29, 20), (31, 23)], stroke=PAPER, width=0.8)]
    if key == "website":  # a globe
        return [shape(wobble(circle_pts(26, 26, 13), amp=0.5, step=6), "#6fe6fc"),
                line([(13, 26), (39, 26)], width=1.2),
                line([(26, 13), (21, 19), (20, 26), (21, 33), (26, 39)], width=1.2),
                line([(26, 13), (31, 19), (32, 26), (31, 33), (26, 39)], width=1.2),
                line([(15, 19), (37, 19)], width=1.0), line([(15, 33), (37, 33)], width=1.0)]
    raise ValueError(key)


def badge(key, hover):
    plate = rounded_rect(4, 4, 42, 42, 10)
    parts = []
    if hover:
        for i in range(5):
            r = 23 + i * 1.2
            parts.append('<ellipse cx="26" cy="26" rx="%.1f" ry="%.1f" fill="#6eff11" opacity="0.06"/>' % (r, r))
    shadow_d = wobble([(x + 3, y + 3) for x, y in plate], amp=0.6, step=10)
    parts.append('<path d="%s" fill="%s" opacity="0.55"/>' % (shadow_d, INK))
    parts.append(shape(wobble(plate, amp=0.7, step=10), "#2e2a33" if not hover else "#3d3843", width=3))
    inner = rounded_rect(8, 8, 34, 34, 7)
    parts.append(shape(wobble(inner, amp=0.4, step=10), "none", "#6eff11" if hover else "#b86a1e",
                       2 if hover else 1, ' opacity="%s"' % ("0.9" if hover else "0.45")))
    parts += glyph(key)
    state = "hover" if hover else "normal"
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="78" height="78" viewBox="0 0 52 52">\n'
            '<!-- link bar badge "%s" %s, 52x52 logical -->\n%s\n</svg>\n' % (key, state, "\n".join(parts)))


def frame(w, h, comment, title_glow=True, rules=True):
    outer = [(8, 10), (w - 10, 6), (w - 6, h - 12), (10, h - 8)]
    parts = ['<defs><linearGradient id="pf" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="620">'
             '<stop offset="0" stop-color="#2b1b36"/><stop offset="1" stop-color="#141217"/></linearGradient></defs>']
    parts.append('<path d="%s" fill="%s" opacity="0.55"/>' % (wobble([(x + 7, y + 7) for x, y in outer], step=34, amp=1.2), INK))
    parts.append(shape(wobble(outer, step=34, amp=1.2), "url(#pf)", width=4))
    parts.append(shape(wobble([(26, 28), (w - 28, 25), (w - 25, h - 30), (28, h - 27)], step=34, amp=1.0), "none",
                       "#b86a1e", 1.5, ' opacity="0.5"'))
    # a strip of tape on each top corner, and a sodium glow behind the title
    for cx, rot in ((40, -24), (w - 44, 22)):  # tape on the top corners
        tape = [(-34, -9), (34, -9), (34, 9), (-34, 9)]
        a = math.radians(rot)
        pts = [(cx + x * math.cos(a) - y * math.sin(a), 22 + x * math.sin(a) + y * math.cos(a)) for x, y in tape]
        parts.append(shape(wobble(pts, step=12, amp=0.6), "#c9bb9c", width=1.5, extra=' opacity="0.85"'))
    if title_glow:
        for i in range(6):
            parts.append('<ellipse cx="%d" cy="72" rx="%d" ry="%d" fill="#f0a040" opacity="0.05"/>' % (w // 2, 200 - i * 26, 44 - i * 5))
    if rules:
        parts.append(line([(120, 112), (w - 120, 110)], stroke="#7a7180", width=1.5))
        parts.append(line([(120, h - 94), (w - 120, h - 92)], stroke="#7a7180", width=1.5))
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
            '<!-- %s -->\n%s\n</svg>\n' % (w * 3 // 2, h * 3 // 2, w, h, comment, "\n".join(parts)))


if __name__ == "__main__":
    for key in ("discord", "twitter", "patreon", "itch", "steam", "instagram", "playstore", "website"):
        for hover in (False, True):
            with open("assets/menus/link_%s_%s.svg" % (key, "hover" if hover else "normal"), "w") as f:
                f.write(badge(key, hover))
    with open("assets/ui/pause_frame.svg", "w") as f:
        f.write(frame(640, 620, "pause menu frame, 640x620 logical; title in y 40..100, buttons in x 190..420 from y 150, info in y 540..600"))
    with open("assets/ui/frame_wide.svg", "w") as f:
        f.write(frame(1000, 480, "wide menu frame, 1000x480 logical; plain inside x 30..970, y 30..450", False, False))
    with open("assets/ui/frame_small.svg", "w") as f:
        f.write(frame(460, 200, "small menu frame, 460x200 logical; plain inside x 30..430, y 30..170", False, False))
