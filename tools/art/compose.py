"""Puts a form together: the route's look and features over a body, in a view.

`compose(pen, form, view, body)` draws into the pen in the 300x600 body frame;
`body` is the character's own drawer (the girl's, or an NPC's), so every
character shares the routes' features."""
import girl as G
import routes as R
import routes_more as M
from ink import INK

ROUTES = {
    "default": (R.default_look, R.default_draw, 10),
    "healthy": (R.healthy_look, R.healthy_draw, 6),
    "unhealthy": (R.unhealthy_look, R.unhealthy_draw, 5),
    "liquid": (R.liquid_look, R.liquid_draw, 3),
    "parasite": (R.parasite_look, R.parasite_draw, 5),
    "anomaly": (R.anomaly_look, R.anomaly_draw, 3),
    "anorexia": (M.anorexia_look, M.anorexia_draw, 8),
    "centipede": (M.centipede_look, M.centipede_draw, 4),
    "leech": (M.leech_look, M.leech_draw, 4),
    "fetus": (M.fetus_look, M.fetus_draw, 3),
    "alien": (M.alien_look, M.alien_draw, 3),
    "rot": (M.rot_look, M.rot_draw, 5),
    "vampire": (M.vampire_look, M.vampire_draw, 3),
}

GIRL_FORMS = ["healthy0"] + ["%s%d" % (r, i) for r, (_, _, n) in ROUTES.items() for i in range(1, n + 1)]
VIEWS = ["front", "talk", "back", "point", "bend", "begging"]


def split(form):
    route = form.rstrip("0123456789")
    return route, int(form[len(route):])


def route_of(form, stages=None):
    """(look step, draw step, stage, number of stages) of a form; healthy0 has no route."""
    route, stage = split(form)
    if form == "healthy0":
        return None, None, 0, 1
    look, draw, n = ROUTES[route]
    return look, draw, stage, stages or n


class GirlBody:
    """The girl's own drawer, view by view."""

    def arms(self, view):
        return {"front": (10, -10), "talk": (10, -10), "back": (8, -8), "point": (8, -160), "bend": (-12, -20),
                "begging": (-17, 17)}[view]

    def legs(self, p, fig, look, view):
        if view == "begging":
            seated_legs(p, fig, look)
        else:
            G.legs(p, fig, look, view)

    def torso(self, p, fig, look, view):
        G.torso(p, fig, look, view)

    def arm(self, p, fig, side, angle, look, view):
        G.sleeve(p, fig, side, angle, look, segmented=5 if look.arms == "segmented" else 0)

    def head(self, p, fig, look, view):
        if view in ("front", "talk", "begging"):
            G.hair_back(p, fig, look)
            G.face(p, fig, look, "talk" if view == "talk" else "front")
            G.fringe(p, fig, look)
        else:
            G.head_back(p, fig, look)
        G.strands(p, fig, look, look.hair_strands)

    def extra(self, p, fig, look, view):
        if view == "begging":
            paper_cup(p, 150, 552)


def seated_legs(p, fig, look):
    """Cross-legged on the pavement: knees out, sneakers crossed in front."""
    if look.legs in ("tail", "sac"):
        return
    c = look.leggings
    for side in (-1, 1):
        p.path(p.smooth([(150 + side * 10, 530), (150 + side * 70, 540), (150 + side * 92, 566), (150 + side * 60, 590),
                         (150 + side * 10, 586)], True, 1.0), c, INK, 2.8)
    for side in (-1, 1):
        x = 150 - side * 30
        p.path(p.smooth([(x - 22, 574), (x + 22, 572), (x + 26, 588), (x - 24, 592)], True, 0.5), look.sneaker, INK, 2.6)


def paper_cup(p, x, y):
    p.poly([(x - 18, y - 26), (x + 18, y - 26), (x + 13, y + 18), (x - 13, y + 18)], "#e6dcc6", 2.6, amp=0.6, step=14)
    p.blob(x, y - 26, 18, 4, "#c9bb9c", 2, n=10)
    p.line([(x - 14, y - 10), (x + 14, y - 10)], "#b86a1e", 2)
    p.dot(x - 6, y - 27, 3.4, "#b86a1e", ry=1.4)


def compose(p, form, view, body=None, stages=None):
    body = body or GirlBody()
    look_fn, draw_fn, stage, n = route_of(form, stages)
    look = G.Look()
    if hasattr(body, "base"):
        body.base(look)
    if look_fn:
        look_fn(look, stage, n)
    fig = G.Figure(look)
    seated = view == "begging" or getattr(body, "seated", False)

    feature_view = "begging" if seated else view

    def layer(name):
        if draw_fn:
            draw_fn(R.Ctx(p, fig, name, feature_view, stage, n))

    p.shadow(150, 592 if not seated else 596, 100, 8)
    layer("ground_behind")
    if hasattr(body, "behind"):
        body.behind(p, fig, look, view)
    upper = None
    if seated:
        upper = "translate(0 110)"
    elif view == "bend":
        upper = "translate(-22 8) translate(150 430) rotate(16) translate(-150 -430)"
    if not seated:
        body.legs(p, fig, look, view)
    if upper:
        p.begin(upper)
    layer("behind")
    la, ra = body.arms(view)
    from_behind = view in ("back", "point", "bend")
    if from_behind:
        # seen from behind, the hoodie's back covers the tops of her sleeves
        body.arm(p, fig, -1, la, look, view)
        body.arm(p, fig, 1, ra, look, view)
    body.torso(p, fig, look, view)
    layer("body")
    if seated:
        p.end()
        body.legs(p, fig, look, view)
        p.begin(upper)
    if not from_behind:
        body.arm(p, fig, -1, la, look, view)
        body.arm(p, fig, 1, ra, look, view)
    body.head(p, fig, look, view)
    layer("face")
    layer("top")
    if upper:
        p.end()
    body.extra(p, fig, look, view)
    layer("ground_front")
    return look
