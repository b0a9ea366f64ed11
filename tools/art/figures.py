"""Every file of the girl's and the NPCs' sets: the bodies in each view, and the
pictures made from the same drawings (galleries, character selection, HUD
portraits, trade hands, silhouettes), plus the still body scenes."""
import json

import compose as C
from ink import INK, Pen, svg

SELECT_W, SELECT_H = 320, 560
GALLERY_W, GALLERY_H = 200, 260
AVATAR = 96


def body_pen(form, view, silhouette=False, name=None):
    p = Pen(name or "rudoz/%s/%s" % (view, form), silhouette)
    C.compose(p, form, view)
    return p


def framed(inner_body, w, h, scale, ox, oy, back=None, border=True):
    """A body drawing set into a frame of its own: a card with the drawing scaled and placed."""
    parts = []
    if back:
        parts.append('<path d="M6 8 Q%d 4 %d 6 Q%d %d %d %d Q%d %d 8 %d Q4 %d 6 8Z" fill="%s" stroke="%s" '
                     'stroke-width="3" stroke-linejoin="round"/>' % (w / 2, w - 8, w - 4, h / 2, w - 6, h - 8, w / 2,
                                                                     h - 4, h - 6, h / 2, back, INK))
    parts.append('<g transform="translate(%s %s) scale(%s)">\n%s\n</g>' % (ox, oy, scale, inner_body))
    return "\n".join(parts)


def girl_files():
    files = {}
    for form in C.GIRL_FORMS:
        bodies = {}
        for view in C.VIEWS:
            p = body_pen(form, view)
            bodies[view] = p.body()
            files["characters/rudoz/%s/%s.svg" % (view, form)] = svg(
                300, 600, "Rudoz as %s, %s view, 300x600 logical; feet on y 592, centre x 150" % (form, view), p.body())
        sil = body_pen(form, "front", True, "rudoz/front/" + form).body()
        # galleries: the front drawing on a dark card; the locked picture is its silhouette
        for suffix, content, back in (("", bodies["front"], "#2e2a33"), ("_black", sil, "#3d3843")):
            files["gallery/rudoz/%s%s.svg" % (form, suffix)] = svg(
                GALLERY_W, GALLERY_H, "route gallery cell of Rudoz as %s%s, %dx%d logical" % (
                    form, " (not yet found: silhouette)" if suffix else "", GALLERY_W, GALLERY_H),
                framed(content, GALLERY_W, GALLERY_H, 0.4, 40, 10, back))
            files["character_selection/%s%s.svg" % (form, suffix)] = svg(
                SELECT_W, SELECT_H, "character selection picture of Rudoz as %s%s, %dx%d logical" % (
                    form, " (not yet seen: silhouette)" if suffix else "", SELECT_W, SELECT_H),
                framed(content, SELECT_W, SELECT_H, 0.9, 25, 12))
        files["ui/new_ui/hud/stats/avatar_icon/%s.svg" % form] = svg(
            AVATAR, AVATAR, "HUD portrait of Rudoz as %s, %dx%d logical" % (form, AVATAR, AVATAR),
            framed(bodies["front"], AVATAR, AVATAR, 0.42, -15, -14, "#2e2a33"))
        files["npc/hands/sophia/%s.svg" % form] = svg(
            200, 300, "Rudoz's hand as %s reaching up for coins, 200x300 logical; wrist at the bottom edge" % form,
            hand_up(form))
    return files


def hand_up(form):
    """Her sleeve and hand reaching up from below, in the form's look: the arm of her front drawing, enlarged."""
    p = Pen("rudoz/hand/" + form)
    look_fn, draw_fn, stage, n = C.route_of(form)
    look = C.G.Look()
    if look_fn:
        look_fn(look, stage, n)
    fig = C.G.Figure(look)
    p.begin("translate(100 330) scale(1.6) rotate(180) translate(%s %s)" % (-fig.shoulder_r[0], -fig.shoulder_r[1]))
    C.G.sleeve(p, fig, 1, 0, look, segmented=5 if look.arms == "segmented" else 0)
    if draw_fn:
        draw_fn(C.R.Ctx(p, fig, "hand", "front", stage, n))
    p.end()
    return p.body()


def still_scene(form, folder, view):
    """A still body scene: the form's pictures as an animated sprite whose feet sit on the node's origin."""
    anims = {"default": {"frames": ["characters/rudoz/%s/%s" % (view, form)], "fps": 5, "loop": True}}
    if folder == "back":
        for stance in ("point", "bend"):
            anims[stance] = {"frames": ["characters/rudoz/%s/%s" % (stance, form)], "fps": 5, "loop": True}
    if folder == "front":
        anims["talk"] = {"frames": ["characters/rudoz/talk/%s" % form, "characters/rudoz/front/%s" % form], "fps": 6,
                         "loop": True}
    return {"root": {"type": "Node2D", "name": form, "children": [
        {"type": "AnimatedSprite", "name": "Body",
         "props": {"frames": anims, "animation": "default", "playing": True, "position": [0, -292]}}]}}


def scene_files():
    files = {}
    for form in C.GIRL_FORMS:
        for folder, view in (("front", "front"), ("back", "back"), ("level", "begging")):
            files["scenes/game/character/%s/%s.json" % (folder, form)] = json.dumps(
                still_scene(form, folder, view), separators=(",", ":")) + "\n"
    return files


def files():
    import npcs
    out = {}
    out.update(girl_files())
    out.update(scene_files())
    out.update(npcs.files())
    return out
