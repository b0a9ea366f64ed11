"""The foods themselves, small enough to sit in a package: meat, rice, noodles,
eggs, bread, fruit, and the city's stranger fare (bugs, worms, leeches, eyes,
slugs, mould). Every drawer takes the pen first and a centre."""
import math

from ink import INK, mix

MEAT = "#8a4a2a"
GRILL = "#5a2e1a"
RICE = "#f3ecdb"
EGG = "#f3ecdb"
YOLK = "#ffbe11"
BREAD = "#d89a4a"
GREEN = "#6e9a3c"
WORM = "#d88a8a"
MAGGOT = "#efe4c8"
SEED = "#5a3a22"


def meat_chunk(p, x, y, r=7, colour=MEAT):
    p.blob(x, y, r, r * 0.8, colour, 1.8, n=9, jitter=1.2, rot=p.u(0, 180))
    p.line([(x - r * 0.5, y - r * 0.2), (x + r * 0.4, y + r * 0.2)], GRILL, 1.4, opacity=0.8)


def skewer(p, x0, y0, x1, y1, bits, draw):
    from food_kit import stick
    stick(p, x0, y0, x1, y1)
    for i in range(bits):
        t = (i + 1) / (bits + 1.2)
        draw(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t)


def rice(p, x, y, rx, ry, colour=RICE):
    p.blob(x, y, rx, ry, colour, 1.8, n=14, jitter=1.0)
    for _ in range(int(rx * ry / 18)):
        gx, gy = x + p.u(-rx * 0.7, rx * 0.7), y + p.u(-ry * 0.6, ry * 0.6)
        p.dot(gx, gy, 1.4, mix(colour, INK, 0.15), ry=0.8)


def noodles(p, x, y, w, colour="#f0d28a", n=5):
    for i in range(n):
        yy = y - 4 + i * 2.2
        pts = [(x - w / 2 + 3 + j * w / 8, yy + (2 if j % 2 else -2) + p.u(-1, 1)) for j in range(9)]
        p.curve(pts, colour, 2.2)


def egg_half(p, x, y, r=8, yolk=YOLK, white=EGG):
    p.blob(x, y, r, r * 0.75, white, 1.8, n=10)
    p.blob(x, y, r * 0.48, r * 0.4, yolk, 1.2, n=8)


def whole_egg(p, x, y, r=9, shell="#e6dcc6"):
    p.blob(x, y, r * 0.8, r, shell, 2, n=12)
    p.dot(x - r * 0.3, y - r * 0.4, r * 0.2, "#ffffff", opacity=0.6)


def fry_stick(p, x, y, h=30, rot=0.0):
    p.begin("translate(%.1f %.1f) rotate(%.1f)" % (x, y, rot))
    p.poly([(-2.6, 0), (2.6, 0), (2.6, -h), (-2.6, -h)], "#ffd28a", 1.5, amp=0.3, step=10)
    p.end()


def bun(p, x, y, w, h, colour=BREAD):
    p.blob(x, y, w / 2, h / 2, colour, 2, n=12)
    p.line([(x - w * 0.3, y - h * 0.15), (x - w * 0.1, y - h * 0.25)], "#ffffff", 1.4, opacity=0.5)


def leaf(p, x, y, r=7, colour=GREEN, rot=0.0):
    p.blob(x, y, r, r * 0.5, colour, 1.5, n=10, jitter=1.2, rot=rot)
    a = math.radians(rot)
    p.line([(x - r * 0.8 * math.cos(a), y - r * 0.8 * math.sin(a)), (x + r * 0.8 * math.cos(a), y + r * 0.8 * math.sin(a))],
           mix(colour, INK, 0.4), 1)


def seed(p, x, y, r=4, colour=SEED, rot=None):
    rot = p.u(0, 360) if rot is None else rot
    p.begin("translate(%.1f %.1f) rotate(%.1f)" % (x, y, rot))
    p.path(p.smooth([(0, -r * 1.4), (r * 0.8, -r * 0.2), (r * 0.6, r * 0.9), (0, r * 1.1), (-r * 0.6, r * 0.9),
                     (-r * 0.8, -r * 0.2)], True, 0.1), colour, INK, max(0.8, r * 0.25))
    p.dot(-r * 0.25, -r * 0.3, r * 0.2, "#ffffff", opacity=0.4)
    p.end()


def worm(p, x, y, length=22, colour=WORM, width=4.0, curl=1.0):
    pts = []
    a = p.u(0, 6.28)
    for i in range(7):
        t = i / 6
        pts.append((x + (t - 0.5) * length, y + math.sin(a + t * 5 * curl) * 3.5))
    p.curve(pts, INK, width + 2.2)
    p.curve(pts, colour, width)
    for px, py in pts[1:-1:2]:
        p.line([(px, py - width / 2 + 0.5), (px + 0.6, py + width / 2 - 0.5)], mix(colour, INK, 0.4), 0.8)


def maggot(p, x, y, r=3.0):
    rot = p.u(0, 180)
    p.blob(x, y, r * 1.6, r, MAGGOT, 1.1, n=8, rot=rot, jitter=0.3)
    a = math.radians(rot)
    p.line([(x - r * 0.4 * math.cos(a) - 0.6, y - r * 0.4 * math.sin(a) + 0.5),
            (x - r * 0.4 * math.cos(a) + 0.6, y - r * 0.4 * math.sin(a) - 0.5)], INK, 0.6, opacity=0.6)


def bug(p, x, y, r=7, shell="#3a2a1e", legs=6, rot=None, wings=None, stripes=None, eye=None):
    """A beetle-like insect seen from above: legs, body, head, optional wings and stripes."""
    rot = p.u(0, 360) if rot is None else rot
    p.begin("translate(%.1f %.1f) rotate(%.1f)" % (x, y, rot))
    for i in range(legs // 2):
        ly = -r * 0.5 + r * i * 1.0 / max(1, legs // 2 - 1) if legs > 2 else 0
        p.line([(-r * 0.5, ly), (-r * 1.3, ly - 1.5), (-r * 1.6, ly + 2)], INK, 1.1)
        p.line([(r * 0.5, ly), (r * 1.3, ly - 1.5), (r * 1.6, ly + 2)], INK, 1.1)
    if wings:
        p.blob(-r * 0.6, r * 0.2, r * 0.55, r * 1.3, wings, 1, n=10, rot=15, opacity=0.6)
        p.blob(r * 0.6, r * 0.2, r * 0.55, r * 1.3, wings, 1, n=10, rot=-15, opacity=0.6)
    p.blob(0, r * 0.2, r * 0.62, r, shell, 1.5, n=10, jitter=0.3)
    if stripes:
        for k in range(3):
            yy = r * (-0.1 + k * 0.4)
            p.line([(-r * 0.5, yy), (r * 0.5, yy)], stripes, 1.8)
    p.blob(0, -r * 0.95, r * 0.4, r * 0.35, mix(shell, INK, 0.3), 1.2, n=8, jitter=0.2)
    p.line([(-r * 0.15, -r * 1.2), (-r * 0.5, -r * 1.8)], INK, 0.9)
    p.line([(r * 0.15, -r * 1.2), (r * 0.5, -r * 1.8)], INK, 0.9)
    if eye:
        p.dot(-r * 0.2, -r * 1.0, r * 0.12, eye)
        p.dot(r * 0.2, -r * 1.0, r * 0.12, eye)
    p.dot(-r * 0.2, 0, r * 0.14, "#ffffff", ry=r * 0.3, opacity=0.35)
    p.end()


def slug(p, x, y, r=8, colour="#8a7a4a"):
    rot = p.u(-30, 30)
    p.blob(x, y, r * 1.7, r * 0.75, colour, 1.6, n=12, rot=rot, jitter=0.6)
    a = math.radians(rot)
    hx, hy = x + r * 1.5 * math.cos(a), y + r * 1.5 * math.sin(a)
    p.line([(hx, hy), (hx + 3, hy - 5)], INK, 1)
    p.line([(hx - 2, hy), (hx - 1, hy - 6)], INK, 1)
    p.dot(x - r * 0.4, y - r * 0.2, r * 0.3, "#ffffff", opacity=0.4)


def leech(p, x, y, length=24, rot=0.0, colour="#2a1e22"):
    p.begin("translate(%.1f %.1f) rotate(%.1f)" % (x, y, rot))
    pts = [(-length / 2, 0), (-length / 4, -3), (0, 1), (length / 4, -2), (length / 2, 1)]
    p.curve(pts, INK, 9)
    p.curve(pts, colour, 7)
    for i in range(1, 5):
        xx = -length / 2 + length * i / 5
        p.line([(xx, -2.5), (xx + 0.5, 2.5)], mix(colour, "#7a6a70", 0.5), 0.8)
    p.blob(length / 2 + 1, 1, 3, 3, "#5a2a30", 1, n=8)
    p.dot(-length / 4, -2, 2, "#ffffff", opacity=0.3)
    p.end()


def centipede(p, x0, y0, x1, y1, segs=9, colour="#8a3a1e", legs="#d89a4a", width=6.0):
    pts = []
    for i in range(segs):
        t = i / (segs - 1)
        px = x0 + (x1 - x0) * t
        py = y0 + (y1 - y0) * t + math.sin(t * 6.0) * 4
        pts.append((px, py))
    for i, (px, py) in enumerate(pts):
        if i + 1 < len(pts):
            dx, dy = pts[i + 1][0] - px, pts[i + 1][1] - py
        else:
            dx, dy = px - pts[i - 1][0], py - pts[i - 1][1]
        d = math.hypot(dx, dy) or 1
        nx, ny = -dy / d, dx / d
        p.line([(px + nx * width * 0.5, py + ny * width * 0.5), (px + nx * width * 1.5, py + ny * width * 1.2 + 2)],
               legs, 1.1)
        p.line([(px - nx * width * 0.5, py - ny * width * 0.5), (px - nx * width * 1.5, py - ny * width * 1.2 + 2)],
               legs, 1.1)
    for i, (px, py) in enumerate(pts):
        p.blob(px, py, width * 0.75, width * 0.65, colour if i else mix(colour, INK, 0.4), 1.3, n=8, jitter=0.2)
    hx, hy = pts[0]
    p.line([(hx, hy), (hx - 6, hy - 7)], INK, 1)
    p.line([(hx, hy), (hx - 8, hy - 2)], INK, 1)


def eyeball(p, x, y, r=10, iris="#4a3a48", vein=True):
    p.blob(x, y, r, r, "#efe8dc", 2, n=14)
    if vein:
        for a in (20, 140, 250):
            t = math.radians(a)
            p.line([(x + r * 0.95 * math.cos(t), y + r * 0.95 * math.sin(t)),
                    (x + r * 0.55 * math.cos(t + 0.3), y + r * 0.55 * math.sin(t + 0.3))], "#c0606a", 0.8)
    p.dot(x + r * 0.1, y, r * 0.45, iris)
    p.dot(x + r * 0.1, y, r * 0.22, "#0d0a0c")
    p.dot(x - r * 0.05, y - r * 0.18, r * 0.1, "#ffffff")


def mould(p, x, y, r, n=5, colours=("#9ab86a", "#dfe8c8", "#6a8a5a")):
    for i in range(n):
        a = p.u(0, 6.28)
        d = p.u(0, r)
        rr = p.u(r * 0.2, r * 0.45)
        p.blob(x + math.cos(a) * d, y + math.sin(a) * d, rr, rr * 0.8, colours[i % len(colours)], 0.8, n=9,
               jitter=rr * 0.25, opacity=0.9)
        for k in range(3):
            b = p.u(0, 6.28)
            p.dot(x + math.cos(a) * d + math.cos(b) * rr, y + math.sin(a) * d + math.sin(b) * rr, 0.9, "#f3ecdb")


def bolt(p, x, y, s=1.0, colour="#ffbe11"):
    pts = [(x - 4 * s, y - 16 * s), (x + 6 * s, y - 16 * s), (x + 1 * s, y - 3 * s), (x + 8 * s, y - 3 * s),
           (x - 6 * s, y + 18 * s), (x - 1 * s, y + 2 * s), (x - 8 * s, y + 2 * s)]
    p.poly(pts, colour, 1.6, amp=0.3, step=8)


def spider(p, x, y, r=4):
    for k in range(4):
        yy = y - r * 0.6 + k * r * 0.4
        p.line([(x, yy), (x - r * 2, yy - r * 0.8), (x - r * 2.6, yy + r * 0.6)], INK, 0.9)
        p.line([(x, yy), (x + r * 2, yy - r * 0.8), (x + r * 2.6, yy + r * 0.6)], INK, 0.9)
    p.blob(x, y + r * 0.4, r, r * 1.1, "#241b22", 1, n=8)
    p.blob(x, y - r * 0.8, r * 0.6, r * 0.55, "#241b22", 1, n=8)


def finger(p, x, y, length=22, rot=0.0, skin="#d8c2ad"):
    """A finger-shaped sausage with a nail painted on: the machine's joke, pale and bloodless."""
    p.begin("translate(%.1f %.1f) rotate(%.1f)" % (x, y, rot))
    p.poly([(-length / 2, -4), (length / 2 - 3, -4.5), (length / 2, -1), (length / 2, 1.5), (length / 2 - 3, 4.5),
            (-length / 2, 4)], skin, 1.6, amp=0.3, step=8)
    p.poly([(length / 2 - 6, -3), (length / 2 - 1, -2.5), (length / 2 - 1, 2.5), (length / 2 - 6, 3)], "#efe8dc", 1,
           amp=0.2, step=6)
    p.line([(-1, -3), (0, 3)], mix(skin, INK, 0.3), 0.9)
    p.line([(3, -3), (4, 3)], mix(skin, INK, 0.3), 0.9)
    p.end()


def curled_figure(p, x, y, s, skin="#e0b0a8", eyes_open=False, hands=False):
    """A small curled unborn shape: a big head, a bean body, closed eyes. Sad, never graphic."""
    p.blob(x, y + 4 * s, 9 * s, 11 * s, skin, 1.4, n=12, rot=-20, jitter=0.3 * s)
    p.blob(x + 1 * s, y - 8 * s, 9 * s, 8.5 * s, skin, 1.4, n=12, jitter=0.3 * s)
    if eyes_open:
        p.dot(x + 4 * s, y - 9 * s, 1.6 * s, "#0d0a0c")
        p.dot(x + 3.6 * s, y - 9.5 * s, 0.5 * s, "#ffffff")
    else:
        p.line([(x + 2 * s, y - 9 * s), (x + 6 * s, y - 9 * s)], INK, max(0.8, 0.9 * s))
    if hands:
        p.blob(x + 5 * s, y + 1 * s, 2.4 * s, 2 * s, skin, 1, n=8)
        p.line([(x + 3 * s, y + 1 * s), (x + 6 * s, y - 3 * s)], mix(skin, INK, 0.3), max(0.6, 0.6 * s))
    p.curve([(x - 6 * s, y + 10 * s), (x - 2 * s, y + 14 * s), (x + 4 * s, y + 12 * s)], mix(skin, INK, 0.35),
            max(0.8, 0.8 * s))
