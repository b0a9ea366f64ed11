#!/usr/bin/env python3
"""Draws the galleries' pictures in the project's hand-inked style: the frame of
the gallery screens, the route and tab buttons, the hover rim of a picture
cell, the padlock of a food not yet found, the evolution panel's frame and its
two stars. The pictures the galleries show (forms, silhouettes, foods) come
from gen_play_art.py. Run from the repository root; it rewrites
assets/ui/gallery/*.svg and assets/ui/new_ui/evo_gallery/*.svg."""
import math
import os

from gen_menu_pictures import INK, circle_pts, rounded_rect, shape, wobble, line
from gen_inventory_pictures import button, fmt, panel, stains, svg

OUT = "assets/ui/gallery"
EVO = "assets/ui/new_ui/evo_gallery"


def rim(w, h, comment):
    """A green, hand-drawn rim laid over a picture cell while the pointer rests on it."""
    parts = ['<rect x="3" y="3" width="%d" height="%d" rx="10" fill="#6eff11" opacity="0.06"/>' % (w - 6, h - 6),
             shape(wobble(rounded_rect(4, 4, w - 8, h - 8, 10), step=16, amp=0.8), "none", "#6eff11", 2.5, ' opacity="0.85"')]
    return svg(w, h, comment, parts)


def pressed_rim(w, h, comment):
    parts = [shape(wobble(rounded_rect(4, 4, w - 8, h - 8, 10), step=16, amp=0.8), "none", "#ffd28a", 3, ' opacity="0.9"')]
    return svg(w, h, comment, parts)


def padlock():
    """A rusted padlock with a chewed shackle."""
    shackle = line([(15, 24), (15, 14), (18, 8), (24, 5), (30, 8), (33, 14), (33, 24)], stroke="#7a7180", width=4)
    body = shape(wobble(rounded_rect(9, 22, 30, 22, 4), amp=0.6, step=6), "#8b6c43", width=2.5)
    rust = [shape(wobble(circle_pts(x, y, r, 8), amp=0.3, step=3), "#5e4529", "none", 0, ' opacity="0.7"')
            for x, y, r in ((14, 38, 3), (31, 27, 2.5), (27, 40, 2))]
    hole = [shape(wobble(circle_pts(24, 31, 3, 8), amp=0.2, step=3), INK, "none", 0),
            shape(wobble([(23, 32), (25, 32), (26, 38), (22, 38)], amp=0.2, step=3), INK, "none", 0)]
    return svg(48, 48, "padlock over a food not yet found, 48x48 logical", [shackle, body] + rust + hole)


def star(active):
    """A five-pointed star cut from a tin lid: lit green when the form is reached."""
    pts = []
    for i in range(10):
        r = 21 if i % 2 == 0 else 9
        a = math.radians(-90 + 36 * i)
        pts.append((24 + r * math.cos(a), 25 + r * math.sin(a)))
    parts = ['<path d="%s" fill="%s" opacity="0.5"/>' % (wobble([(x + 2, y + 2) for x, y in pts], amp=0.4, step=6), INK)]
    if active:
        parts += ['<circle cx="24" cy="25" r="%d" fill="#6eff11" opacity="0.07"/>' % r for r in (22, 18, 14)]
        parts.append(shape(wobble(pts, amp=0.4, step=6), "#6eff11", width=2))
        parts.append(line([(20, 17), (24, 9)], stroke="#e6ffd0", width=1.2))
    else:
        parts.append(shape(wobble(pts, amp=0.4, step=6), "#2e2a33", "#57505c", 2))
        parts.append(line([(16, 30), (30, 20)], stroke="#3d3843", width=1.2))
    return svg(48, 48, "evolution star %s, 48x48 logical; its number is drawn below" % ("reached" if active else "not reached"), parts)


def plinth(w, h, comment):
    """The low crate a picture stands on in the character gallery."""
    top = [(10, 8), (w - 10, 6), (w - 4, 22), (4, 24)]
    front = [(4, 24), (w - 4, 22), (w - 8, h - 6), (8, h - 4)]
    parts = [shape(wobble(front, step=24, amp=0.8), "#3d2a18", width=2.5), shape(wobble(top, step=24, amp=0.6), "#5e4529", width=2.5)]
    parts += [line([(20, 24 + y), (w - 20, 23 + y)], stroke="#1a1418", width=1.2) for y in (14, 28)]
    return svg(w, h, comment, parts)


def current(w, h, comment):
    """The open tab: pressed in, with a green rim and a lit thread along the bottom."""
    plate = rounded_rect(3, 5, w - 9, h - 9, min(w, h) * 0.18)
    parts = ['<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#6eff11" opacity="0.07"/>' % (fmt(w / 2), fmt(h / 2), fmt(w / 2), fmt(h / 2)),
             shape(wobble(plate, step=10, amp=0.5), "#2b3a22", width=2.5),
             shape(wobble(rounded_rect(7, 9, w - 17, h - 17, min(w, h) * 0.12), step=10, amp=0.4), "none", "#6eff11", 1.5,
                   ' opacity="0.85"'),
             line([(w * 0.2, h - 9), (w * 0.8, h - 10)], stroke="#6eff11", width=1.5)]
    return svg(w, h, comment, parts)


def write(folder, name, text):
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name + ".svg"), "w") as f:
        f.write(text)


if __name__ == "__main__":
    write(OUT, "frame", panel(1180, 560, "gallery frame, 1180x560 logical; tabs x 30..250, grid x 270..1150, y 30..530", "#211e25", "#141217",
                              extra=stains(1180, 560, 9)))
    write(OUT, "viewer_frame", panel(760, 600, "pose viewer frame, 760x600 logical; poses x 30..200, stage x 220..730", "#2b1b36", "#141217"))
    for s in ("normal", "hover", "pressed", "disabled"):
        write(OUT, "tab_" + s, button(220, 60, s, "gallery tab and route button %s, 220x60 logical; caption centred" % s))
    write(OUT, "tab_current", current(220, 60, "gallery tab that is open, 220x60 logical; caption centred"))
    write(OUT, "list_current", current(180, 44, "gallery list button that is open, 180x44 logical; caption centred"))
    for s in ("normal", "hover", "pressed", "disabled"):
        write(OUT, "list_" + s, button(180, 44, s, "gallery list button %s, 180x44 logical; caption centred" % s))
    write(OUT, "food_frame", panel(780, 640, "food gallery frame, 780x640 logical; tabs x 24..174, grid x 190..750, y 76..500, page bar y 556..604"))
    write(OUT, "note", panel(280, 190, "description note of the item catalogue, 280x190 logical; text x 20..260, y 22..170", "#3b2f22", "#1d1611",
                             "#c9bb9c", tape=True))
    write(OUT, "cell_hover", rim(120, 156, "hover rim of a gallery picture cell, 120x156 logical"))
    write(OUT, "cell_pressed", pressed_rim(120, 156, "pressed rim of a gallery picture cell, 120x156 logical"))
    write(OUT, "food_hover", rim(120, 120, "hover rim of a gallery food cell, 120x120 logical"))
    write(OUT, "food_pressed", pressed_rim(120, 120, "pressed rim of a gallery food cell, 120x120 logical"))
    write(OUT, "lock", padlock())
    write(OUT, "plinth", plinth(300, 70, "crate under the character gallery's centre picture, 300x70 logical"))
    write(EVO, "panel", panel(940, 560, "evolution panel frame, 940x560 logical; pictures y 40..330, stars y 350..420, bars y 440..530"))
    write(EVO, "active_star", star(True))
    write(EVO, "disabled_star", star(False))
