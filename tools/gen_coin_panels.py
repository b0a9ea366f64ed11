#!/usr/bin/env python3
"""Draws the coin panels' pictures in the menus' hand-inked style: the coin
slot panel and its slot plate, the exchange popup, the wallet view's purse and
the girl's hands of the item viewer. Run from the repository root; it rewrites
assets/ui/coin_slot/*.svg, assets/ui/coin_trade/panel.svg,
assets/ui/wallet_view/panel.svg and assets/ui/item_viewer/*.svg."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_menu_pictures import INK, circle_pts, line, rounded_rect, shape, wobble  # noqa: E402


def svg(w, h, comment, parts, defs=""):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
            '<!-- %s -->\n%s%s\n</svg>\n' % (w * 3 // 2, h * 3 // 2, w, h, comment, defs, "\n".join(parts)))


def grad(name, top, bottom, y2):
    return ('<defs><linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="%d">'
            '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient></defs>\n'
            % (name, y2, top, bottom))


def shadowed(points, fill, width=4, step=34, amp=1.2, offset=7):
    return ['<path d="%s" fill="%s" opacity="0.55"/>' % (
        wobble([(x + offset, y + offset) for x, y in points], step=step, amp=amp), INK),
        shape(wobble(points, step=step, amp=amp), fill, width=width)]


def bolt(cx, cy, r=6):
    return [shape(wobble(circle_pts(cx, cy, r, 10), amp=0.4, step=4), "#7a7180", width=2),
            line([(cx - r * 0.6, cy - r * 0.2), (cx + r * 0.6, cy + r * 0.2)], width=1.5)]


def glow(cx, cy, rx, ry, colour, steps=6, opacity=0.06):
    return ['<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="%s" opacity="%.2f"/>'
            % (cx, cy, rx * (1 - i / (steps + 1)), ry * (1 - i / (steps + 1)), colour, opacity) for i in range(steps)]


def tray_panel(w, h, accent, tray_w, comment):
    """A machine's back plate: a felt tray on the left where coins are laid out,
    the metal side on the right; a neon strip along the top."""
    parts = shadowed([(8, 10), (w - 10, 6), (w - 6, h - 12), (10, h - 8)], "url(#plate)")
    tray = [(28, 30), (tray_w, 28), (tray_w + 2, h - 30), (30, h - 28)]
    parts += [shape(wobble(tray, step=34, amp=1.0), "#1d1424", width=3)]
    # worn felt: a few darker blotches and a fold
    for cx, cy, rx, ry in ((tray_w * 0.3, h * 0.55, 150, 90), (tray_w * 0.75, h * 0.3, 110, 70)):
        parts.append('<ellipse cx="%.1f" cy="%.1f" rx="%d" ry="%d" fill="#2b1b36" opacity="0.6"/>' % (cx, cy, rx, ry))
    parts.append(line([(60, h - 120), (tray_w * 0.5, h - 140), (tray_w - 40, h - 110)], stroke="#3f2850", width=2))
    parts.append(line([(40, 40), (tray_w - 14, 38)], stroke="#5b3a6e", width=1.5))
    # the neon strip and its glow
    parts += glow(tray_w + (w - tray_w) / 2, 30, (w - tray_w) / 2, 26, accent)
    parts.append(line([(tray_w + 30, 30), (w - 36, 28)], stroke=accent, width=4))
    for x, y in ((22, 22), (w - 24, 20), (22, h - 24), (w - 22, h - 24), (tray_w + 18, 60), (tray_w + 18, h - 60)):
        parts += bolt(x, y)
    # scratches on the metal side
    for i in range(5):
        x = tray_w + 60 + i * 70
        parts.append(line([(x, h - 60 - i * 7), (x + 40, h - 76 - i * 5)], stroke="#57505c", width=1))
    defs = grad("plate", "#3d3843", "#211e25", h)
    return svg(w, h, comment, parts, defs)


def slot_plate():
    w, h = 220, 280
    parts = shadowed([(8, 8), (w - 12, 6), (w - 8, h - 12), (10, h - 8)], "url(#slotplate)", step=30, amp=1.0, offset=6)
    parts += glow(110, 128, 80, 100, "#6EFF11", 7, 0.07)
    mouth = rounded_rect(86, 40, 48, 176, 20)
    parts.append(shape(wobble(mouth, amp=0.8, step=14), "#0b090d", width=3))
    # teeth along both lips of the slot
    for i in range(6):
        y = 58 + i * 26
        parts.append(shape(wobble([(88, y), (101, y + 8), (88, y + 16)], amp=0.4, step=6), "#e6dcc6", width=1.5))
        parts.append(shape(wobble([(132, y + 10), (119, y + 18), (132, y + 26)], amp=0.4, step=6), "#e6dcc6", width=1.5))
    parts.append(line([(104, 50), (110, 200)], stroke="#6EFF11", width=2))
    for x, y in ((26, 24), (w - 28, 24), (26, h - 28), (w - 28, h - 28)):
        parts += bolt(x, y, 7)
    parts.append(line([(40, 240), (90, 236)], stroke="#7a7180", width=1.5))
    defs = grad("slotplate", "#57505c", "#2e2a33", h)
    return svg(w, h, "coin slot plate, 220x280 logical; the mouth runs x 86..134, y 40..216, coins fly to (110,128)",
               parts, defs)


def purse():
    w, h = 820, 660
    outer = [(14, 40), (w // 2, 18), (w - 16, 42), (w - 10, h - 50), (w // 2, h - 14), (12, h - 52)]
    parts = shadowed(outer, "#c9bb9c", step=36, amp=1.6)
    inner = [(56, 96), (w // 2, 82), (w - 58, 98), (w - 52, h - 86), (w // 2, h - 62), (54, h - 88)]
    parts.append(shape(wobble(inner, step=36, amp=1.2), "#3f2850", width=3))
    parts.append('<ellipse cx="%d" cy="%d" rx="320" ry="240" fill="#2b1b36" opacity="0.7"/>' % (w // 2, h // 2 + 20))
    # stitches along the opening's rim, below the title's band (y 30..70), and two patches
    rim = inner[:3]
    for i in range(26):
        a = i / 26
        x = 64 + a * (w - 142)
        (xa, ya), (xb, yb) = (rim[0], rim[1]) if x < rim[1][0] else (rim[1], rim[2])
        slope = (yb - ya) / (xb - xa)
        y = ya + slope * (x - xa) - 7
        parts.append(line([(x, y), (x + 14, y + slope * 14)], stroke="#57505c", width=1.5))
    parts.append(shape(wobble([(600, 560), (700, 552), (706, 606), (604, 612)], amp=0.8, step=14), "#b59a86", width=2))
    parts.append(shape(wobble([(90, 520), (160, 512), (168, 570), (96, 578)], amp=0.8, step=14), "#7d5690", width=2))
    for x, y in ((616, 570), (680, 566), (108, 530), (150, 560)):
        parts.append(line([(x, y), (x + 8, y + 8)], stroke=INK, width=1.2))
    parts.append(line([(w // 2 - 60, h - 40), (w // 2, h - 30), (w // 2 + 70, h - 44)], stroke="#7a7180", width=2))
    return svg(w, h, ("wallet view purse, 820x660 logical; title in x 40..540, y 30..70 (dark ink); the felt holds "
                "x 60..758, y 102..568 clear of rim and stitches, coins round (426,335)"),
               parts)


SLEEVE, SLEEVE_DARK, SKIN, SKIN_DARK = "#5d4f63", "#3d3843", "#d8c2ad", "#b59a86"


def hands(front):
    """The girl's hands cupped round what she holds, seen from her eyes; the
    back layer is her sleeves and palms, the front her thumbs and fingertips."""
    w, h = 480, 320
    cx = w / 2
    parts = []
    if not front:
        for side in (-1, 1):
            sleeve = [(cx + side * 236, h), (cx + side * 210, 190), (cx + side * 150, 150), (cx + side * 96, 170),
                      (cx + side * 120, h)]
            parts += shadowed(sleeve, SLEEVE, width=3, step=20, amp=1.4, offset=5)
            parts.append(line([(cx + side * 196, 212), (cx + side * 132, 196)], stroke=SLEEVE_DARK, width=2))
            parts.append(line([(cx + side * 208, 260), (cx + side * 150, 250)], stroke=SLEEVE_DARK, width=2))
        palm = [(cx - 150, 160), (cx - 70, 198), (cx, 206), (cx + 70, 198), (cx + 150, 160), (cx + 132, 222),
                (cx + 62, 272), (cx, 282), (cx - 62, 272), (cx - 132, 222)]
        parts.append(shape(wobble(palm, amp=1.0, step=14), SKIN, width=3))
        parts.append(line([(cx - 80, 236), (cx, 252), (cx + 80, 236)], stroke=SKIN_DARK, width=1.5))
        parts.append(line([(cx, 214), (cx, 270)], stroke=SKIN_DARK, width=1.2))
        comment = "item viewer hands, back layer, 480x320 logical, drawn centred; the item sits over (240,120)"
    else:
        for side in (-1, 1):
            thumb = [(cx + side * 150, 176), (cx + side * 124, 146), (cx + side * 98, 130), (cx + side * 84, 138),
                     (cx + side * 98, 164), (cx + side * 122, 192)]
            parts.append(shape(wobble(thumb, amp=0.8, step=10), SKIN, width=3))
            parts.append(line([(cx + side * 92, 136), (cx + side * 100, 144)], stroke=SKIN_DARK, width=1.5))
            cuff = [(cx + side * 160, 150), (cx + side * 118, 186), (cx + side * 140, 212), (cx + side * 190, 176)]
            parts.append(shape(wobble(cuff, amp=0.8, step=10), SLEEVE, width=3))
            for i in range(3):  # fingertips peeking round the sides of the item
                y = 182 + i * 20
                tip = rounded_rect(cx + side * (120 - i * 12) - 14, y, 28, 16, 7, 2)
                parts.append(shape(wobble(tip, amp=0.5, step=6), SKIN, width=2))
        comment = "item viewer hands, front layer (thumbs and fingertips), 480x320 logical, drawn centred over the item"
    return svg(w, h, comment, parts)


def main():
    for folder in ("coin_slot", "coin_trade", "wallet_view", "item_viewer"):
        os.makedirs("assets/ui/" + folder, exist_ok=True)
    pictures = {
        "assets/ui/coin_slot/panel.svg": tray_panel(
            1200, 648, "#6EFF11", 680,
            "coin slot panel, 1200x648 logical; felt tray x 28..680 (coins lie there), machine side x 700..1180"),
        "assets/ui/coin_slot/slot.svg": slot_plate(),
        "assets/ui/coin_trade/panel.svg": tray_panel(
            1200, 648, "#f0a040", 640,
            "exchange popup panel, 1200x648 logical; felt tray x 28..640 with the coin buttons along its top, "
            "counters on the metal x 660..1180"),
        "assets/ui/wallet_view/panel.svg": purse(),
        "assets/ui/item_viewer/hands_back.svg": hands(False),
        "assets/ui/item_viewer/hands_front.svg": hands(True),
    }
    for path, text in pictures.items():
        with open(path, "w") as f:
            f.write(text)


if __name__ == "__main__":
    main()
