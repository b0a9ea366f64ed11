"""The five NPCs with forms, in "healthy0" and their 21 route forms: the body of
the encounter ("default" and "talk"), the side-view figure, the gallery cell and
its silhouette, and the trade hands. They share the girl's routes: an NPC's three
stages of a route show the girl's features at the start, middle and end of it."""
import json

import compose as C
import girl as G
from ink import INK, Pen, mix, svg

NPCS = ["crippled", "oldwoman", "pregnant", "starving", "youngboy"]
NPC_FORMS = (["%s%d" % (r, i) for r in ("default", "anorexia") for i in (1, 2, 3)] + ["healthy0"]
             + ["%s%d" % (r, i) for r in ("healthy", "unhealthy", "parasite", "alien", "anomaly") for i in (1, 2, 3)])
TRADE_HANDS = {"youngboy": NPC_FORMS, "oldwoman": NPC_FORMS, "pregnant": ["healthy0", "parasite3", "unhealthy3"]}
BODY_W, BODY_H = 360, 640
HOVER_W, HOVER_H = 240, 420


def girl_stage(form):
    """The girl's form whose features an NPC's form shows: stage k of 3 spread over the route."""
    if form == "healthy0":
        return form
    route, k = C.split(form)
    n = C.ROUTES[route][2]
    return "%s%d" % (route, max(1, round(k * n / 3)))


class Person(C.GirlBody):
    coat = "#5a4a3a"
    coat_dark = "#3d3228"
    hair = "#8a8088"
    skin = "#c8a890"
    legs_colour = "#2e2a33"
    shoes = "#3d3228"
    head_size = 0.86
    eyes = 0.72
    place = (1.0, 180, 630)   # scale, x of the centre, y of the feet in the picture

    def base(self, look):
        look.hoodie, look.hoodie_dark = self.coat, self.coat_dark
        look.hair, look.skin = self.hair, self.skin
        look.skin_shade = mix(self.skin, INK, 0.2)
        look.leggings, look.sneaker = self.legs_colour, self.shoes
        look.head, look.eye_size = self.head_size, self.eyes
        look.hair_strands = 3

    def head(self, p, fig, look, view):
        G.hair_back(p, fig, look)
        G.face(p, fig, look, "talk" if view == "talk" else "front")
        self.face_details(p, fig, look)

    def face_details(self, p, fig, look):
        pass

    def extra(self, p, fig, look, view):
        pass


class Crippled(Person):
    """The blind man: sits on the pavement in a torn coat, eyes bandaged, crutch and cup beside him."""
    coat = "#5a4a3a"
    hair = "#9a9498"
    place = (1.05, 180, 636)
    seated = True

    def arms(self, view):
        return (-17, 17)

    def legs(self, p, fig, look, view):
        if look.legs in ("tail", "sac"):
            return
        p.path(p.smooth([(140, 530), (70, 540), (50, 566), (80, 590), (140, 586)], True, 1.0), look.leggings, INK, 2.8)
        p.path(p.smooth([(160, 530), (220, 536), (236, 560), (214, 582), (160, 586)], True, 1.0), look.leggings, INK, 2.8)
        p.line([(218, 548), (232, 574)], look.hoodie_dark, 3)
        p.path(p.smooth([(52, 572), (92, 572), (96, 590), (50, 592)], True, 0.5), look.sneaker, INK, 2.6)

    def face_details(self, p, fig, look):
        hx, hy = fig.head
        p.poly([(hx - 56, hy - 6), (hx + 56, hy - 4), (hx + 54, hy + 22), (hx - 54, hy + 20)], "#e6dcc6", 2.6, amp=0.8)
        p.line([(hx - 40, hy + 6), (hx + 40, hy + 8)], "#c9bb9c", 1.6)
        p.path(p.smooth([(hx - 40, hy + 40), (hx, hy + 96), (hx + 40, hy + 40), (hx, hy + 60)], True, 1), "#c8c4c8", INK, 2.4)

    def extra(self, p, fig, look, view):
        p.line([(40, 470), (262, 592)], INK, 9)
        p.line([(40, 470), (262, 592)], "#8a6a4a", 6)
        C.paper_cup(p, 150, 556)


class OldWoman(Person):
    """The old woman: small, bent, a headscarf and a shawl, a cane."""
    coat = "#5b3a6e"
    coat_dark = "#3f2850"
    hair = "#cfc8cc"
    skin = "#d0b4a0"
    place = (0.92, 180, 630)

    def arms(self, view):
        return (12, -30)

    def face_details(self, p, fig, look):
        hx, hy = fig.head
        rx, ry = fig.head_r
        p.path(p.smooth([(hx - rx - 14, hy + 40), (hx - rx - 6, hy - 40), (hx, hy - ry - 20), (hx + rx + 6, hy - 40),
                         (hx + rx + 14, hy + 40), (hx + rx - 4, hy - 10), (hx, hy - ry + 6), (hx - rx + 4, hy - 10)],
                        True, 0.6), "#7a2a3a", INK, 2.8)
        for s in (-1, 1):
            p.curve([(hx + s * 32, hy - 2), (hx + s * 24, hy + 4), (hx + s * 16, hy - 2)], INK, 1.4, opacity=0.6)

    def extra(self, p, fig, look, view):
        p.line([(246, 400), (256, 592)], INK, 8)
        p.line([(246, 400), (256, 592)], "#6a4a2e", 5)
        p.curve([(70, 270), (150, 310), (230, 270)], "#7a2a3a", 10)


class Husband(Person):
    """The husband, who speaks for the couple; his wife stands beside him, a hand on her belly."""
    coat = "#3d4a5a"
    coat_dark = "#2a3442"
    hair = "#2a2226"
    skin = "#c09a80"
    place = (0.95, 120, 630)

    def face_details(self, p, fig, look):
        hx, hy = fig.head
        p.curve([(hx - 30, hy + 56), (hx, hy + 66), (hx + 30, hy + 56)], "#2a2226", 3, opacity=0.7)

    def behind(self, p, fig, look, view):
        # his wife stands a step behind him on the right, a hand on her belly, worried
        p.begin("translate(150 60) scale(0.86)")
        C.compose(p, "healthy0", "front", WIFE)
        p.end()


class Wife(Person):
    """The husband's wife: a long coat over her belly, long hair, one hand resting on the belly."""
    coat = "#7a5a4a"
    coat_dark = "#5a4034"
    hair = "#3a2a22"
    skin = "#d0b098"
    head_size = 0.9
    eyes = 0.78

    def base(self, look):
        Person.base(self, look)
        look.belly = 1.4
        look.mouth = "sad"

    def arms(self, view):
        return (-34, -8)

    def head(self, p, fig, look, view):
        hx, hy = fig.head
        p.path(p.smooth([(hx - 60, hy), (hx - 66, hy + 110), (hx - 30, hy + 140), (hx + 30, hy + 140), (hx + 66, hy + 110),
                         (hx + 60, hy)], True, 1.0), look.hair, INK, 3)
        Person.head(self, p, fig, look, view)
        G.fringe(p, fig, look)


WIFE = Wife()


class Starving(Person):
    """The starving man: tall, gaunt, in rags, an arm around his empty stomach."""
    coat = "#4a4a42"
    coat_dark = "#32322c"
    hair = "#3a3236"
    skin = "#c0aa98"
    place = (1.04, 180, 630)

    def base(self, look):
        Person.base(self, look)
        look.width = 0.82
        look.sunken = 0.5

    def arms(self, view):
        return (10, 40)

    def face_details(self, p, fig, look):
        hx, hy = fig.head
        p.path(p.smooth([(hx - 44, hy + 30), (hx - 30, hy + 84), (hx, hy + 100), (hx + 30, hy + 84), (hx + 44, hy + 30),
                         (hx, hy + 66)], True, 1.2), "#3a3236", INK, 2.4)
        for s in (-1, 1):
            p.curve([(hx + s * 42, hy + 10), (hx + s * 34, hy + 34)], INK, 1.4, opacity=0.6)

    def extra(self, p, fig, look, view):
        for k in range(4):
            x = 150 + (k - 1.5) * 34 * fig.wf
            p.poly([(x - 8, 440), (x + 8, 440), (x, 462)], look.hoodie, 2, amp=0.3, step=8)


class YoungBoy(Person):
    """The young boy: a cap on backwards, a jacket too big for him, a plaster on his knee."""
    coat = "#2a5a6a"
    coat_dark = "#1d3a44"
    hair = "#4a3024"
    skin = "#d8b8a0"
    head_size = 0.98
    eyes = 0.9
    place = (0.84, 180, 630)

    def face_details(self, p, fig, look):
        hx, hy = fig.head
        rx, ry = fig.head_r
        p.path(p.smooth([(hx - rx - 4, hy - 20), (hx - rx + 10, hy - ry - 6), (hx + rx - 10, hy - ry - 6), (hx + rx + 4, hy - 20)],
                        True, 0.5), "#c0303a", INK, 2.8)
        p.poly([(hx - rx - 6, hy - 22), (hx - rx - 40, hy - 14), (hx - rx - 36, hy - 6), (hx - rx, hy - 12)], "#a0202a",
               2.2, amp=0.4)
        p.poly([(hx + 26, hy + 38), (hx + 40, hy + 36), (hx + 41, hy + 44), (hx + 27, hy + 46)], "#e6c8a0", 1.4, amp=0.2,
               step=6)


BODIES = {"crippled": Crippled(), "oldwoman": OldWoman(), "pregnant": Husband(), "starving": Starving(),
          "youngboy": YoungBoy()}


def placed_pen(name, body, form, view, silhouette=False):
    """A pen (named `name`, which seeds it) with a person's `body` drawn in
    the girl's `form` and `view`, standing at the body's place."""
    p = Pen(name, silhouette)
    scale, cx, feet = body.place
    p.begin("translate(%s %s) scale(%s) translate(-150 -592)" % (cx, feet, scale))
    C.compose(p, form, view, body)
    p.end()
    return p


def npc_pen(npc, form, view, silhouette=False):
    return placed_pen("npc/%s/%s/%s" % (npc, view, form), BODIES[npc], girl_stage(form), view, silhouette)


def npc_scene(npc, form):
    frames = {"default": {"frames": ["characters/npc/%s/%s" % (npc, form)], "fps": 5, "loop": True},
              "talk": {"frames": ["characters/npc/%s/%s_talk" % (npc, form), "characters/npc/%s/%s" % (npc, form)],
                       "fps": 6, "loop": True}}
    return {"root": {"type": "Node2D", "name": npc, "children": [
        {"type": "AnimatedSprite", "name": "Body",
         "props": {"frames": frames, "animation": "default", "playing": True, "position": [0, -310]}}]}}


def hand_down(npc, form):
    """The NPC's sleeve and hand coming down from above with the pay, in the form's look."""
    body = BODIES[npc]
    look_fn, _, stage, n = C.route_of(girl_stage(form))
    look = G.Look()
    body.base(look)
    if look_fn:
        look_fn(look, stage, n)
    fig = G.Figure(look)
    p = Pen("npc/hand/%s/%s" % (npc, form))
    p.begin("translate(100 -30) scale(1.6) translate(%s %s)" % (-fig.shoulder_r[0], -fig.shoulder_r[1]))
    G.sleeve(p, fig, 1, 0, look, segmented=5 if look.arms == "segmented" else 0)
    p.end()
    return p.body()


def files():
    from figures import framed
    out = {}
    for npc in NPCS:
        for form in NPC_FORMS:
            front = npc_pen(npc, form, "front").body()
            out["characters/npc/%s/%s.svg" % (npc, form)] = svg(
                BODY_W, BODY_H, "%s as %s in the encounter, 360x640 logical; feet on y 630" % (npc, form), front)
            out["characters/npc/%s/%s_talk.svg" % (npc, form)] = svg(
                BODY_W, BODY_H, "%s as %s talking, 360x640 logical; feet on y 630" % (npc, form),
                npc_pen(npc, form, "talk").body())
            out["locations_bg/npc_hovers/%s/%s_%s.svg" % (npc, npc, form)] = svg(
                HOVER_W, HOVER_H, "%s as %s in the side view, %dx%d logical; feet on the bottom edge" % (
                    npc, form, HOVER_W, HOVER_H), framed(front, HOVER_W, HOVER_H, 0.66, 1, -2))
            sil = npc_pen(npc, form, "front", True).body()
            for suffix, content, back in (("", front, "#2e2a33"), ("_black", sil, "#3d3843")):
                out["gallery/%s/%s%s.svg" % (npc, form, suffix)] = svg(
                    200, 260, "route gallery cell of %s as %s%s, 200x260 logical" % (
                        npc, form, " (not yet found: silhouette)" if suffix else ""),
                    framed(content, 200, 260, 0.38, 32, 12, back))
            out["scenes/game/npc/%s/%s_%s.json" % (npc, npc, form)] = json.dumps(
                npc_scene(npc, form), separators=(",", ":")) + "\n"
        for form in TRADE_HANDS.get(npc, []):
            out["npc/hands/%s/%s.svg" % (npc, form)] = svg(
                200, 300, "%s's hand as %s coming down with coins, 200x300 logical; wrist at the top edge" % (npc, form),
                hand_down(npc, form))
    return out
