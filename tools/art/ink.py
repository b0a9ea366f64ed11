"""The hand-inked drawing kit the play's pictures are made with.

A Pen collects SVG elements in the rasteriser's subset (paths of M/Q/L/Z,
ellipses, groups with translate/rotate/scale). Its random source is seeded from
the picture's name, so a picture comes out the same at every run and adding a
picture never changes another. A pen in silhouette mode draws every shape in
flat black and leaves out glows, shadows and highlights: the locked pictures of
the galleries come from the very same drawing calls."""
import math
import os
import random
import zlib

INK = "#1a1418"
BLACK = "#0b090d"


def seed_of(name):
    return zlib.crc32(name.encode("utf-8"))


def fmt(v):
    s = "%.1f" % v
    return s[:-2] if s.endswith(".0") else s


class Pen:
    def __init__(self, name, silhouette=False):
        self.rnd = random.Random(seed_of(name))
        self.silhouette = silhouette
        self.out = []

    # ---- geometry -------------------------------------------------------
    def u(self, a, b):
        return self.rnd.uniform(a, b)

    def wobble(self, points, closed=True, amp=1.0, step=14.0):
        """A path through the points whose edges bow a little, as drawn by hand."""
        r = self.rnd
        pts = [(x + r.uniform(-0.4, 0.4), y + r.uniform(-0.4, 0.4)) for x, y in points]
        segs = list(zip(pts, pts[1:] + pts[:1])) if closed else list(zip(pts, pts[1:]))
        d = "M%s %s" % (fmt(pts[0][0]), fmt(pts[0][1]))
        for (x0, y0), (x1, y1) in segs:
            length = math.hypot(x1 - x0, y1 - y0)
            n = max(1, int(length // step))
            for i in range(n):
                ax, ay = x0 + (x1 - x0) * i / n, y0 + (y1 - y0) * i / n
                bx, by = x0 + (x1 - x0) * (i + 1) / n, y0 + (y1 - y0) * (i + 1) / n
                nx, ny = -(by - ay), bx - ax
                nl = math.hypot(nx, ny) or 1
                off = r.choice([-1, 1]) * amp * r.uniform(0.6, 1.0)
                cx, cy = (ax + bx) / 2 + nx / nl * off, (ay + by) / 2 + ny / nl * off
                d += " Q%s %s %s %s" % (fmt(cx), fmt(cy), fmt(bx), fmt(by))
        return d + ("Z" if closed else "")

    def smooth(self, points, closed=True, jitter=0.8):
        """A round shape through points: Q curves through the edges' midpoints."""
        r = self.rnd
        pts = [(x + r.uniform(-jitter, jitter), y + r.uniform(-jitter, jitter)) for x, y in points]
        n = len(pts)
        if not closed:
            d = "M%s %s" % (fmt(pts[0][0]), fmt(pts[0][1]))
            for i in range(1, n - 1):
                mx, my = (pts[i][0] + pts[i + 1][0]) / 2, (pts[i][1] + pts[i + 1][1]) / 2
                d += " Q%s %s %s %s" % (fmt(pts[i][0]), fmt(pts[i][1]), fmt(mx), fmt(my))
            d += " L%s %s" % (fmt(pts[-1][0]), fmt(pts[-1][1]))
            return d
        mids = [((pts[i][0] + pts[(i + 1) % n][0]) / 2, (pts[i][1] + pts[(i + 1) % n][1]) / 2) for i in range(n)]
        d = "M%s %s" % (fmt(mids[-1][0]), fmt(mids[-1][1]))
        for i in range(n):
            d += " Q%s %s %s %s" % (fmt(pts[i][0]), fmt(pts[i][1]), fmt(mids[i][0]), fmt(mids[i][1]))
        return d + "Z"

    @staticmethod
    def ring(cx, cy, rx, ry, n=12, rot=0.0):
        a0 = math.radians(rot)
        out = []
        for i in range(n):
            t = 2 * math.pi * i / n
            x, y = rx * math.cos(t), ry * math.sin(t)
            out.append((cx + x * math.cos(a0) - y * math.sin(a0), cy + x * math.sin(a0) + y * math.cos(a0)))
        return out

    @staticmethod
    def rrect(x, y, w, h, r, n=3):
        r = min(r, w / 2, h / 2)
        pts = []
        for cx, cy, a0 in ((x + w - r, y + r, -90), (x + w - r, y + h - r, 0), (x + r, y + h - r, 90), (x + r, y + r, 180)):
            for i in range(n + 1):
                a = math.radians(a0 + 90 * i / n)
                pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
        return pts

    # ---- elements -------------------------------------------------------
    def _paint(self, fill, stroke, width, opacity):
        if self.silhouette:
            if opacity is not None and opacity < 0.5:
                return None
            return (BLACK if fill != "none" else "none", BLACK if stroke else None, width, None)
        return fill, stroke, width, opacity

    def path(self, d, fill, stroke=INK, width=2.0, opacity=None, cap=True):
        p = self._paint(fill, stroke, width, opacity)
        if p is None:
            return
        fill, stroke, width, opacity = p
        s = '<path d="%s" fill="%s"' % (d, fill)
        if stroke:
            s += ' stroke="%s" stroke-width="%s" stroke-linejoin="round"' % (stroke, fmt(width))
            if cap:
                s += ' stroke-linecap="round"'
        if opacity is not None:
            s += ' opacity="%s"' % fmt(opacity) if opacity >= 0.1 else ' opacity="%.2f"' % opacity
        self.out.append(s + "/>")

    def poly(self, points, fill, width=2.0, amp=1.0, step=14.0, opacity=None, stroke=INK):
        self.path(self.wobble(points, True, amp, step), fill, stroke if width else None, width, opacity)

    def blob(self, cx, cy, rx, ry, fill, width=2.0, n=12, rot=0.0, jitter=0.8, opacity=None, stroke=INK):
        self.path(self.smooth(self.ring(cx, cy, rx, ry, n, rot), True, jitter), fill, stroke if width else None,
                  width, opacity)

    def line(self, points, stroke=INK, width=1.5, opacity=None, amp=0.5, step=12.0):
        self.path(self.wobble(points, False, amp, step), "none", stroke, width, opacity)

    def curve(self, points, stroke=INK, width=1.5, opacity=None, jitter=0.5):
        self.path(self.smooth(points, False, jitter), "none", stroke, width, opacity)

    def dot(self, cx, cy, rx, fill, ry=None, opacity=None):
        """An exact ellipse without outline (pupils, highlights, glows)."""
        p = self._paint(fill, None, 0, opacity)
        if p is None:
            return
        fill, _, _, opacity = p
        s = '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s"' % (fmt(cx), fmt(cy), fmt(rx), fmt(ry or rx), fill)
        if opacity is not None:
            s += ' opacity="%s"' % ("%.2f" % opacity if opacity < 0.1 else fmt(opacity))
        self.out.append(s + "/>")

    def glow(self, cx, cy, rx, ry, colour, steps=4, opacity=0.07):
        for i in range(steps):
            k = 1 - i / steps
            self.dot(cx, cy, rx * k, colour, ry * k, opacity)

    def shadow(self, cx, cy, rx, ry=None):
        self.dot(cx, cy, rx, INK, ry or rx * 0.12, 0.35)

    def begin(self, transform):
        self.out.append('<g transform="%s">' % transform)

    def end(self):
        self.out.append("</g>")

    def raw(self, s):
        self.out.append(s)

    def body(self):
        return "\n".join(self.out)


def svg(w, h, comment, content, scale=1.5):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
            "<!-- %s -->\n%s\n</svg>\n" % (round(w * scale), round(h * scale), w, h, comment, content))


def write_pictures(out):
    """Writes every picture of `out` (its path under assets/ -> its SVG text),
    run from the repository root, and says how many."""
    for rel, text in out.items():
        path = os.path.join("assets", rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as f:
            f.write(text)
    print("wrote %d pictures" % len(out))


def mix(a, b, t):
    """Colour between two #rrggbb colours."""
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#%02x%02x%02x" % tuple(round(x + (y - x) * t) for x, y in zip(ca, cb))


# Digits painted as brush strokes on packaging (prices, counts, lot numbers):
# numbers read the same in every language, letters are never drawn.
DIGITS = {
    "0": [[(0, 0), (1, 0), (1, 2), (0, 2), (0, 0)]],
    "1": [[(0.3, 0.3), (0.6, 0), (0.6, 2)]],
    "2": [[(0, 0.2), (0.4, 0), (1, 0.3), (0, 2), (1, 2)]],
    "3": [[(0, 0), (1, 0.4), (0.3, 1), (1, 1.5), (0, 2)]],
    "4": [[(0.8, 2), (0.8, 0), (0, 1.4), (1.1, 1.4)]],
    "5": [[(1, 0), (0.1, 0), (0, 0.9), (1, 1.2), (0.9, 1.9), (0, 2)]],
    "6": [[(0.9, 0), (0.1, 0.8), (0, 1.8), (0.9, 2), (1, 1.2), (0.05, 1.2)]],
    "7": [[(0, 0), (1, 0), (0.4, 2)]],
    "8": [[(0.5, 1), (0, 0.5), (0.5, 0), (1, 0.5), (0.5, 1), (0, 1.5), (0.5, 2), (1, 1.5), (0.5, 1)]],
    "9": [[(1, 0.9), (0, 0.8), (0.1, 0), (1, 0.1), (1, 1.2), (0.2, 2)]],
    "+": [[(0, 1), (1, 1)], [(0.5, 0.5), (0.5, 1.5)]],
    "-": [[(0.1, 1), (0.9, 1)]],
    "k": [[(0, 0), (0, 2)], [(0.9, 0.8), (0, 1.4), (1, 2)]],
}


def number(pen, text, x, y, h, colour, width=None, back=None):
    """Paints a short number with its top-left corner at (x, y), h tall; returns its width."""
    w = h * 0.5
    gap = h * 0.22
    width = width or max(1.2, h * 0.16)
    cx = x
    for ch in text:
        strokes = DIGITS[ch]
        for s in strokes:
            pts = [(cx + px * w, y + py * h / 2) for px, py in s]
            if back:
                pen.line(pts, back, width + 2.2, amp=0.2, step=6)
            pen.line(pts, colour, width, amp=0.2, step=6)
        cx += w + gap
    return cx - x - gap


def number_width(text, h):
    return len(text) * h * 0.72 - h * 0.22
