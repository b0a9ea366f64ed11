"""The nodes that the place generators' scene files share: the file writer,
sprites and buttons, the day-and-night fades, the girl's transformation
animation, the backdrop, the play scene's panels and the arrows.

    from scene_nodes import write, sprite, button   # from a tools/gen_*_scenes.py

Each generator writes its own scenes with these; a node that only one place
has stays in that place's generator."""
import json
import os


def write(rel, data, compact=False):
    """A scene file assets/scenes/<rel>.json, indented unless `compact`."""
    path = os.path.join("assets/scenes", rel + ".json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        if compact:
            json.dump(data, f, separators=(",", ":"))
        else:
            json.dump(data, f, indent=1)
        f.write("\n")


def sprite(name, texture, **props):
    """A sprite; with no texture it is a holder for one the code sets."""
    p = {"texture": texture} if texture else {}
    p.update(props)
    return {"type": "Sprite", "name": name, "props": p}


def button(name, pos, normal, hover, **props):
    p = {"position": pos, "texture_normal": normal, "texture_hover": hover}
    p.update(props)
    return {"type": "TextureButton", "name": name, "props": p}


def area_button(name, rect):
    """An unseen button over a figure or a part of the backdrop."""
    x, y, w, h = rect
    return {"type": "TextureButton", "name": name, "props": {"position": [x, y], "size": [w, h]}}


def fade(node, a, b, length):
    return {"length": length, "tracks": [{"node": node, "prop": "modulate:a", "keys": [[0, a], [length, b]]}]}


def day_night(node, extra=None):
    """The four animations of a day-and-night player that fades `node` in at
    night; the nodes of `extra` grow dim at night with it."""
    anims = {"day": fade(node, 0, 0, 0.01), "night": fade(node, 1, 1, 0.01),
             "day_trans": fade(node, 1, 0, 3.0), "night_trans": fade(node, 0, 1, 3.0)}
    if extra:
        for k, (a, b) in {"day": ("#ffffff", "#ffffff"), "night": ("#b0a8c0", "#b0a8c0"),
                          "day_trans": ("#b0a8c0", "#ffffff"), "night_trans": ("#ffffff", "#b0a8c0")}.items():
            for lane in extra:
                anims[k]["tracks"].append({"node": lane, "prop": "modulate", "keys": [[0, a], [anims[k]["length"], b]]})
    return anims


def transform_anim(s):
    """A body's "transform" (it swells and goes green) and "transform_end"
    (it settles into the new form), for a body holder of scale `s`."""
    return {
        "transform": {"length": 1.8, "tracks": [
            {"node": "..", "prop": "scale:x", "keys": [[0, s], [0.3, s * 1.08], [0.6, s * 0.9], [0.9, s * 1.15],
                                                        [1.2, s * 0.82], [1.5, s * 1.3], [1.8, s * 1.5]], "trans": "sine"},
            {"node": "..", "prop": "scale:y", "keys": [[0, s], [0.3, s * 0.92], [0.6, s * 1.1], [0.9, s * 0.86],
                                                        [1.2, s * 1.2], [1.5, s * 0.7], [1.8, s * 0.5]], "trans": "sine"},
            {"node": "..", "prop": "modulate", "keys": [[0, "#ffffffff"], [0.9, "#c8ffb0ff"], [1.5, "#6EFF11ff"],
                                                         [1.8, "#6EFF1100"]]}]},
        "transform_end": {"length": 0.9, "tracks": [
            {"node": "..", "prop": "scale", "keys": [[0, [s * 0.6, s * 1.3]], [0.3, [s * 1.12, s * 0.9]],
                                                      [0.9, [s, s]]], "ease": "out"},
            {"node": "..", "prop": "modulate", "keys": [[0, "#6EFF11ff"], [0.9, "#ffffffff"]]}]}}


def backdrop(picture):
    """The node "BG": the picture's day and night versions and the player
    "AnimDeck" that fades between them."""
    return {"type": "Node2D", "name": "BG", "children": [
        sprite("day", picture + "_day", centered=False),
        sprite("night", picture + "_night", centered=False, modulate="#ffffff00"),
        {"type": "AnimationPlayer", "name": "AnimDeck", "animations": day_night("../night")}]}


def play_parts(carousel=True):
    """The panels of a play scene, the food carousel first when it has one."""
    parts = [{"instance": "game/widgets/inventoryv2", "name": "inventoryv2"}] if carousel else []
    return parts + [
        {"instance": "game/widgets/consumption_system", "name": "consumption_system"},
        # The talk box lies above the HUD: its bag and map never cover a talk.
        {"instance": "game/hud", "name": "HUD"},
        {"instance": "game/dialogue/dialogue_ui", "name": "dialogue_ui"},
        {"instance": "game/widgets/action_box", "name": "action_box"}]


def arrows():
    """The left and right arrows with their glows."""
    return [
        sprite("leftglow", "ui/arrow_left_hover", position=[48, 360], scale=[1.3, 1.3], visible=False),
        sprite("rightglow", "ui/arrow_right_hover", position=[1232, 360], scale=[1.3, 1.3], visible=False),
        button("left", [16, 328], "ui/arrow_left_normal", "ui/arrow_left_hover"),
        button("right", [1200, 328], "ui/arrow_right_normal", "ui/arrow_right_hover")]


def return_arrow():
    """The way back out of an encounter: the left arrow "return" and its glow."""
    return [
        sprite("glow", "ui/arrow_left_hover", position=[48, 360], scale=[1.3, 1.3], visible=False),
        button("return", [16, 328], "ui/arrow_left_normal", "ui/arrow_left_hover")]
