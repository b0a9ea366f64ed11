"""The two special NPCs, who have no forms: Stefano, the gatekeeper who keeps the
line before the tree that clones items, and Manly, who watches the far end of the
furthest street. Each has his encounter body ("default" and "talk", the picture
his animated scene shows), his still body scene and his side-view figure."""
import json

import girl as G
from figures import framed
from ink import INK, mix, svg
from npcs import Person, placed_pen

BODY_W, BODY_H = 360, 640
HOVER_W, HOVER_H = 240, 420


class Stefano(Person):
    """A doorman gone to seed: a maroon usher's coat with brass buttons, a peaked cap, a
    moustache like a brush, a ticket punch on a string and the rope of the line in one hand."""
    coat = "#6a2430"
    coat_dark = "#4a1820"
    hair = "#3a3034"
    skin = "#c49c84"
    legs_colour = "#241e22"
    shoes = "#141217"
    head_size = 0.92
    eyes = 0.62
    place = (1.02, 170, 616)

    def base(self, look):
        Person.base(self, look)
        look.width = 1.22
        look.belly = 0.5
        look.sunken = 0.25
        look.hair_strands = 0

    def arms(self, view):
        return (6, -34)

    def face_details(self, p, fig, look):
        hx, hy = fig.head
        rx, ry = fig.head_r
        # the cap: crown, band and a cracked peak
        p.path(p.smooth([(hx - rx - 6, hy - 28), (hx - rx + 4, hy - ry - 24), (hx, hy - ry - 34),
                         (hx + rx - 4, hy - ry - 24), (hx + rx + 6, hy - 28)], True, 0.6), "#4a1820", INK, 3)
        p.poly([(hx - rx - 4, hy - 36), (hx + rx + 4, hy - 36), (hx + rx + 2, hy - 22), (hx - rx - 2, hy - 22)],
               "#241e22", 2.4, amp=0.4)
        p.path(p.smooth([(hx - rx + 2, hy - 22), (hx + rx - 2, hy - 22), (hx + rx - 14, hy - 6), (hx - rx + 14, hy - 6)],
                        True, 0.5), "#141217", INK, 2.4)
        p.line([(hx + 10, hy - 20), (hx + 22, hy - 10)], "#57505c", 1.4)
        p.blob(hx, hy - 30, 7, 6, "#b86a1e", 1.6, n=8)
        # the moustache and heavy brows
        p.path(p.smooth([(hx - 36, hy + 40), (hx - 10, hy + 30), (hx, hy + 36), (hx + 10, hy + 30), (hx + 36, hy + 40),
                         (hx + 20, hy + 48), (hx, hy + 42), (hx - 20, hy + 48)], True, 0.6), "#2a2226", INK, 2)
        for s in (-1, 1):
            p.line([(hx + s * 34, hy - 2), (hx + s * 12, hy + 2)], "#2a2226", 4.5)

    def extra(self, p, fig, look, view):
        # brass buttons down the coat
        for k in range(4):
            p.blob(150, 290 + k * 36, 5, 5, "#f0a040", 1.4, n=8)
        # the ticket punch on its string
        p.curve([(120, 250), (104, 330), (112, 380)], "#c9bb9c", 1.4)
        p.poly([(100, 380), (124, 380), (122, 404), (102, 404)], "#7a7180", 2, amp=0.3, step=8)
        # the line's rope, hanging from his hand to a brass post beside him
        hx, hy = G.hand_point(fig, 1, -34)
        p.line([(286, 420), (290, 596)], INK, 9)
        p.line([(286, 420), (290, 596)], "#b86a1e", 5)
        p.blob(286, 414, 12, 10, "#f0a040", 2.2, n=10)
        p.blob(290, 598, 26, 7, "#b86a1e", 2.2, n=10)
        p.curve([(hx, hy), (hx + 30, hy + 70), (286, 424)], INK, 9)
        p.curve([(hx, hy), (hx + 30, hy + 70), (286, 424)], "#7a1c34", 6)


class Manly(Person):
    """The watcher at the end of the street: very tall and thin in a long coat buttoned to the
    chin, a wide hat that keeps his face in the dark but for two pale eyes that never blink,
    and a sack at his feet from which expensive things stick out."""
    coat = "#2b2430"
    coat_dark = "#1d1424"
    hair = "#141217"
    skin = "#a89a94"
    legs_colour = "#1d1424"
    shoes = "#0b090d"
    head_size = 0.84
    eyes = 0.5
    place = (1.06, 160, 616)

    def base(self, look):
        Person.base(self, look)
        look.width = 0.86
        look.sunken = 0.8
        look.eye_glow = "#e6dcc6"
        look.hair_strands = 0
        look.mouth = "flat"

    def arms(self, view):
        return (4, -4)

    def face_details(self, p, fig, look):
        hx, hy = fig.head
        rx, ry = fig.head_r
        # the hat's shadow over the face, then the hat
        p.path(p.smooth([(hx - rx - 2, hy - 20), (hx + rx + 2, hy - 20), (hx + rx - 6, hy + 22), (hx - rx + 6, hy + 22)],
                        True, 0.6), "#0b090d", None, 0, opacity=0.55)
        p.blob(hx, hy - 24, rx + 52, 13, "#1d1424", 3, n=14)
        p.path(p.smooth([(hx - rx + 6, hy - 28), (hx - rx + 12, hy - ry - 40), (hx, hy - ry - 48),
                         (hx + rx - 12, hy - ry - 40), (hx + rx - 6, hy - 28)], True, 0.6), "#2b2430", INK, 3)
        p.line([(hx - rx + 8, hy - 36), (hx + rx - 8, hy - 36)], "#7d5690", 3)
        # two pale eyes in the dark
        for s in (-1, 1):
            p.glow(hx + s * 20, hy + 6, 14, 9, "#e6dcc6", steps=3, opacity=0.08)
            p.dot(hx + s * 20, hy + 6, 4.5, "#f3ecdb", ry=3)

    def extra(self, p, fig, look, view):
        # the coat's long hem and its buttons up to the chin
        p.poly([(150 - 70 * fig.wf, 430), (150 + 70 * fig.wf, 430), (150 + 84 * fig.wf, 540), (150 - 84 * fig.wf, 540)],
               self.coat, 3, amp=0.8)
        p.line([(150, 214), (150, 540)], self.coat_dark, 2)
        for k in range(7):
            p.dot(156, 232 + k * 44, 3.4, "#57505c")
        # the sack with the things nobody here could buy
        p.path(p.smooth([(236, 596), (222, 540), (246, 500), (300, 496), (330, 536), (318, 596)], True, 1.0),
               "#57505c", INK, 3)
        p.poly([(262, 504), (270, 462), (282, 466), (276, 506)], "#f0a040", 2, amp=0.3, step=8)
        p.blob(300, 492, 14, 12, "#6FE6FC", 2, n=10)
        p.poly([(240, 506), (226, 470), (238, 464), (252, 500)], "#a611f5", 2, amp=0.3, step=8)
        p.curve([(236, 520), (276, 530), (326, 518)], INK, 1.6, opacity=0.6)


BODIES = {"stefano": Stefano(), "manly": Manly()}


def pen(key, view):
    return placed_pen("special/%s/%s" % (key, view), BODIES[key], "healthy0", view).body()


def still_scene(key):
    """His still body scene, for when his animated scene is missing: feet on the node's origin."""
    frames = {"default": {"frames": ["characters/%s" % key], "fps": 5, "loop": True},
              "talk": {"frames": ["characters/%s_talk" % key, "characters/%s" % key], "fps": 6, "loop": True}}
    return {"root": {"type": "Node2D", "name": key, "children": [
        {"type": "AnimatedSprite", "name": "Body",
         "props": {"frames": frames, "animation": "default", "playing": True, "position": [0, -296]}}]}}


def files():
    out = {}
    for key in BODIES:
        front = pen(key, "front")
        out["characters/%s.svg" % key] = svg(
            BODY_W, BODY_H, "%s in his scene, %dx%d logical; feet on y 616" % (key, BODY_W, BODY_H), front)
        out["characters/%s_talk.svg" % key] = svg(
            BODY_W, BODY_H, "%s talking, %dx%d logical; feet on y 616" % (key, BODY_W, BODY_H), pen(key, "talk"))
        out["npc/special_npc/%s_hover.svg" % key] = svg(
            HOVER_W, HOVER_H, "%s in the side view, %dx%d logical; feet on the bottom edge" % (key, HOVER_W, HOVER_H),
            framed(front, HOVER_W, HOVER_H, 0.66, 1, -2))
        out["scenes/game/npc/special_npc/%s.json" % key] = json.dumps(still_scene(key), separators=(",", ":")) + "\n"
    return out
