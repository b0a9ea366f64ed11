#!/usr/bin/env python3
"""Draws the inventory screens' pictures in the project's hand-inked style: the
panel frames of the consumption panel, the storage panel and the two older
inventories, the pager's cells and page buttons, the digestion rows with their
bars and icons, and the carousel's slots. Run from the repository root; it
rewrites assets/inventory/*.svg."""
import math
import os
import random

from gen_menu_pictures import INK, circle_pts, rounded_rect, shape, wobble, line

rnd = random.Random(13)
OUT = "assets/inventory"


def svg(w, h, comment, parts, defs=""):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="0 0 %d %d">\n'
            '<!-- %s -->\n%s%s\n</svg>\n' % (fmt(w * 1.5), fmt(h * 1.5), w, h, comment, defs, "\n".join(parts)))


def fmt(v):
    return ("%.1f" % v).rstrip("0").rstrip(".")


def shadow(pts, dx=5, dy=5, step=30):
    return '<path d="%s" fill="%s" opacity="0.55"/>' % (wobble([(x + dx, y + dy) for x, y in pts], step=step, amp=1.0), INK)


def gradient(gid, top, bottom, h):
    return ('<defs><linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="%d">'
            '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient></defs>\n' % (gid, h, top, bottom))


def panel(w, h, comment, top="#2b1b36", bottom="#141217", rim="#b86a1e", tape=True, extra=()):
    outer = [(6, 8), (w - 10, 5), (w - 7, h - 11), (8, h - 8)]
    parts = [shadow(outer, 6, 6), shape(wobble(outer, step=30, amp=1.1), "url(#g)", width=3.5)]
    parts.append(shape(wobble([(20, 22), (w - 24, 20), (w - 22, h - 26), (22, h - 23)], step=30, amp=0.9), "none", rim, 1.5,
                       ' opacity="0.5"'))
    if tape:
        for cx, rot in ((36, -22), (w - 40, 20)):
            t = [(-28, -8), (28, -8), (28, 8), (-28, 8)]
            a = math.radians(rot)
            pts = [(cx + x * math.cos(a) - y * math.sin(a), 18 + x * math.sin(a) + y * math.cos(a)) for x, y in t]
            parts.append(shape(wobble(pts, step=12, amp=0.5), "#c9bb9c", width=1.5, extra=' opacity="0.85"'))
    parts += list(extra)
    return svg(w, h, comment, parts, gradient("g", top, bottom, h))


def stains(w, h, n, colour="#57505c"):
    out = []
    for _ in range(n):
        cx, cy, r = rnd.uniform(40, w - 40), rnd.uniform(40, h - 40), rnd.uniform(8, 22)
        out.append(shape(wobble(circle_pts(cx, cy, r, 12), amp=1.2, step=6), colour, "none", 0, ' opacity="0.12"'))
    return out


def cardboard(w, h, comment):
    """A soggy carton on the pavement: the begging box."""
    flaps = [shape(wobble([(14, 14), (w // 2 - 6, 10), (w // 2 - 16, 40), (22, 44)], step=24, amp=1.0), "#9a7a4e", width=2.5),
             shape(wobble([(w // 2 + 6, 10), (w - 16, 16), (w - 24, 44), (w // 2 + 16, 40)], step=24, amp=1.0), "#8b6c43", width=2.5)]
    tape = [shape(wobble([(w // 2 - 30, h - 60), (w // 2 + 30, h - 62), (w // 2 + 28, h - 40), (w // 2 - 32, h - 38)], step=12,
                         amp=0.5), "#c9bb9c", width=1.5, extra=' opacity="0.8"')]
    scrawl = [line([(40, h - 50), (60, h - 58), (84, h - 48), (102, h - 57), (120, h - 49)], stroke="#1a1418", width=2),
              line([(w - 140, h - 52), (w - 118, h - 46), (w - 96, h - 56), (w - 72, h - 47)], stroke="#1a1418", width=2)]
    wet = [shape(wobble([(20, h - 30), (w - 20, h - 34), (w - 26, h - 14), (26, h - 12)], step=30, amp=1.2), "#3d3843", "none", 0,
                 ' opacity="0.45"')]
    return panel(w, h, comment, "#a58456", "#5e4529", "#f0a040", False, flaps + stains(w, h, 6, "#3d2a18") + wet + tape + scrawl)


def cupboard(w, h, comment):
    """The apartment's cupboard: the home storage."""
    planks = [line([(24, y), (w - 24, y + rnd.uniform(-1.5, 1.5))], stroke="#1a1418", width=1.5) for y in range(70, h - 30, 58)]
    knobs = [shape(wobble(circle_pts(w // 2 + dx, 44, 5, 10), amp=0.4, step=4), "#f0a040", width=1.5) for dx in (-14, 14)]
    return panel(w, h, comment, "#5b3a6e", "#2b1b36", "#ffd28a", True, planks + knobs + stains(w, h, 5))


def button(w, h, state, comment, face="#3d3843", rim_normal="#b86a1e"):
    plate = rounded_rect(3, 3, w - 9, h - 9, min(w, h) * 0.18)
    dy = 2 if state == "pressed" else 0
    parts = []
    if state == "hover":
        for i in range(4):
            parts.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#6eff11" opacity="0.06"/>' % (
                fmt(w / 2), fmt(h / 2), fmt(w / 2 - 2 + i), fmt(h / 2 - 2 + i)))
    if state != "pressed":
        parts.append('<path d="%s" fill="%s" opacity="0.55"/>' % (wobble([(x + 3, y + 3) for x, y in plate], step=10, amp=0.5), INK))
    fill = {"normal": face, "hover": "#57505c", "pressed": "#211e25", "disabled": "#2e2a33"}[state]
    parts.append(shape(wobble([(x, y + dy) for x, y in plate], step=10, amp=0.5), fill, width=2.5))
    inner = rounded_rect(7, 7 + dy, w - 17, h - 17, min(w, h) * 0.12)
    rim = {"normal": rim_normal, "hover": "#6eff11", "pressed": "#7a7180", "disabled": "#57505c"}[state]
    parts.append(shape(wobble(inner, step=10, amp=0.4), "none", rim, 1.5, ' opacity="%s"' % ("0.9" if state == "hover" else "0.45")))
    if state == "disabled":
        parts.append(line([(w * 0.2, h * 0.75), (w * 0.8, h * 0.3)], stroke="#7a7180", width=1.5))
    return svg(w, h, comment, parts)


def cell(state):
    w = h = 96
    plate = rounded_rect(4, 4, 86, 86, 12)
    dy = 2 if state == "pressed" else 0
    parts = []
    if state != "pressed":
        parts.append('<path d="%s" fill="%s" opacity="0.5"/>' % (wobble([(x + 3, y + 3) for x, y in plate], step=14, amp=0.7), INK))
    if state == "hover":
        for i in range(5):
            parts.append('<ellipse cx="47" cy="47" rx="%d" ry="%d" fill="#6eff11" opacity="0.06"/>' % (38 + i * 2, 38 + i * 2))
    fill = {"normal": "#2e2a33", "hover": "#3d3843", "pressed": "#211e25"}[state]
    parts.append(shape(wobble([(x, y + dy) for x, y in plate], step=14, amp=0.7), fill, width=2.5))
    # a paper doily the food sits on, creased
    parts.append(shape(wobble(circle_pts(47, 50 + dy, 30, 14), amp=1.0, step=8), "#c9bb9c", "none", 0, ' opacity="0.12"'))
    rim = "#6eff11" if state == "hover" else "#b86a1e"
    parts.append(shape(wobble(rounded_rect(9, 9 + dy, 76, 76, 9), step=14, amp=0.5), "none", rim, 1.5,
                       ' opacity="%s"' % ("0.9" if state == "hover" else "0.4")))
    return svg(w, h, "pager cell %s, 96x96 logical; the food's picture sits in x 10..86, y 8..84, the count bottom right" % state, parts)


def bar(fill, comment):
    w, h = 150, 16
    if fill is None:
        parts = [shape(wobble([(1.5, 2), (w - 2, 1.5), (w - 1.5, h - 2), (2, h - 1.5)], step=20, amp=0.4), "#141217", width=2)]
    else:
        parts = [shape(wobble([(1.5, 2), (w - 2, 1.5), (w - 1.5, h - 2), (2, h - 1.5)], step=20, amp=0.4), fill, width=2),
                 line([(6, 5), (w - 8, 4.5)], stroke="#f3ecdb", width=1)]
    return svg(w, h, comment, parts)


def icon_food():
    # a gnawed bone
    bone = [(5, 14), (8, 11), (16, 7), (19, 4), (22, 6), (20, 9), (21, 12), (17, 13), (9, 17), (7, 21), (4, 19), (5, 16)]
    return svg(24, 24, "digestion row icon: a food (a gnawed bone), 24x24 logical",
               [shape(wobble(bone, amp=0.3, step=4), "#e6dcc6", width=1.5)])


def icon_drink():
    cup = [(6, 6), (18, 6), (16, 21), (8, 21)]
    return svg(24, 24, "digestion row icon: a drink (a dented cup with a straw), 24x24 logical",
               [shape(wobble(cup, amp=0.3, step=4), "#6fe6fc", width=1.5), line([(13, 6), (15, 1.5), (19, 1.5)], width=1.5)])


def row():
    w, h = 262, 64
    plate = rounded_rect(2, 2, w - 6, h - 6, 10)
    return svg(w, h, "digestion row backing, 262x64 logical; picture x 8..60, text and bar from x 66",
               [shape(wobble(plate, step=24, amp=0.6), "#211e25", width=2),
                shape(wobble(rounded_rect(6, 6, 52, 52, 8), step=14, amp=0.4), "#2e2a33", "#57505c", 1.2)])


def slot(state, comment):
    w = h = 120
    pts = circle_pts(60, 60, 52, 16)
    parts = ['<path d="%s" fill="%s" opacity="0.5"/>' % (wobble([(x + 4, y + 4) for x, y in pts], amp=1.0, step=12), INK)]
    if state == "centre":
        for i in range(6):
            parts.append('<circle cx="60" cy="60" r="%d" fill="#6eff11" opacity="0.05"/>' % (54 + i * 1))
    parts.append(shape(wobble(pts, amp=1.0, step=12), "#2e2a33" if state != "centre" else "#3d3843", width=3))
    parts.append(shape(wobble(circle_pts(60, 60, 44, 14), amp=0.6, step=10), "none", "#6eff11" if state == "centre" else "#b86a1e", 1.5,
                       ' opacity="0.5"'))
    return svg(w, h, comment, parts)


def select_toggle(on):
    w, h = 72, 36
    plate = rounded_rect(2, 2, w - 6, h - 6, 14)
    knob_x = 50 if on else 20
    return svg(w, h, "carousel select toggle %s, 72x36 logical" % ("on" if on else "off"),
               ['<path d="%s" fill="%s" opacity="0.5"/>' % (wobble([(x + 2, y + 2) for x, y in plate], step=10, amp=0.4), INK),
                shape(wobble(plate, step=10, amp=0.4), "#3f2850" if on else "#211e25", width=2.5),
                shape(wobble(circle_pts(knob_x, 16, 10, 12), amp=0.4, step=5), "#6eff11" if on else "#7a7180", width=2)])


def arrow_off():
    pts = [(18, 32), (42, 14), (42, 50)]
    return svg(64, 64, "page arrow disabled, 64x64 logical (either direction: it is a dull notch)",
               [shape(wobble(circle_pts(32, 32, 26, 14), amp=0.8, step=8), "#2e2a33", width=2.5),
                shape(wobble(pts, amp=0.5, step=8), "#57505c", "#3d3843", 1.5),
                line([(16, 46), (48, 20)], stroke="#7a7180", width=1.5)])


def glow():
    parts = ['<circle cx="32" cy="32" r="%d" fill="#6eff11" opacity="0.07"/>' % r for r in range(30, 12, -3)]
    return svg(64, 64, "arrow glow, 64x64 logical; a green halo laid under a held arrow", parts)


def write(name, text):
    with open(os.path.join(OUT, name + ".svg"), "w") as f:
        f.write(text)


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    write("pager_frame", panel(440, 340, "inventory pager frame, 440x340 logical; grid x 20..420, y 28..236, page bar y 262..310"))
    write("storage_frame", cupboard(440, 340, "home storage pane (the apartment's cupboard), 440x340 logical; same layout as the pager frame"))
    write("box_frame", cardboard(440, 340, "begging box pane (a soggy carton), 440x340 logical; same layout as the pager frame"))
    write("viewer_frame", panel(440, 660, "food viewer frame, 440x660 logical; title y 34..78, picture 135..305 x 86..256, ratings y 266..332, text y 342..492, buttons from y 504"))
    write("digestion_frame", panel(300, 380, "digestion list frame, 300x380 logical; title y 18..52, rows x 19..285, y 60..360", "#1d1424", "#141217"))
    write("rates_frame", panel(300, 180, "rate panel frame, 300x180 logical; four lines in x 20..280, y 24..160", "#1d1424", "#141217", tape=False))
    write("old_frame", panel(720, 460, "first-generation inventory frame, 720x460 logical; grid x 40..480, y 60..400, picture and name x 500..690", "#211e25", "#141217"))
    write("carousel_strip", panel(1160, 220, "carousel strip, 1160x220 logical; nine slots along y 110", "#1d1424", "#141217", tape=False))
    for s in ("normal", "hover", "pressed"):
        write("cell_" + s, cell(s))
    for s in ("normal", "hover", "pressed", "disabled"):
        write("page_" + s, button(40, 40, s, "page button %s, 40x40 logical; its number is drawn on top" % s))
    write("arrow_off", arrow_off())
    write("row", row())
    write("icon_food", icon_food())
    write("icon_drink", icon_drink())
    write("bar_under", bar(None, "digestion bar under, 150x16 logical"))
    write("bar_hunger", bar("#ea8500", "digestion bar of a food (hunger), 150x16 logical"))
    write("bar_thirst", bar("#6fe6fc", "digestion bar of a drink (thirst), 150x16 logical"))
    write("slot", slot("side", "carousel slot, 120x120 logical; the food sits in the middle"))
    write("slot_centre", slot("centre", "carousel centre slot, 120x120 logical; lit green"))
    write("select_on", select_toggle(True))
    write("select_off", select_toggle(False))
    write("glow", glow())
