#!/usr/bin/env python3
"""Writes the scene files of the side views beside the streets
(game/locations/npc_hovers/<place>), the furthest street (game/locations/furthest)
and the encounters with the NPCs, Eve and the animals
(game/locations/npc_scenes/<key>). The pictures they name are drawn by
tools/gen_npc_pictures.py.

    python3 tools/gen_npc_scenes.py   # run from the repository root

The output is committed; edit this file and run it again to change a place."""
from scene_nodes import area_button, arrows, backdrop, play_parts, return_arrow, sprite, transform_anim, write

NPC_FORMS = (["%s%d" % (r, i) for r in ("default", "anorexia") for i in (1, 2, 3)] + ["healthy0"]
             + ["%s%d" % (r, i) for r in ("healthy", "unhealthy", "parasite", "alien", "anomaly") for i in (1, 2, 3)])

GIRL_BACK = (300, 712, 0.78)   # feet and scale of the girl seen from behind
FIGURE_FEET = 610              # where the figures of a side view stand
NPC_BODY = (860, 690, 0.92)    # the NPC's body in an encounter
GIRL_FRONT = (330, 700, 0.85)  # the girl's body in an encounter

# Each side view: its root (place key), backdrop, figures in "Character/Npc/Hover"
# (name, picture, x, feet y, scale, flip) and hover buttons (name, rect) besides
# the figures' own. A figure's button covers the figure.
S = 1.0
SIDE_VIEWS = {
    "oldwoman": {"root": "oldwoman", "figures": [("oldwoman", None, 790, FIGURE_FEET, S), ("rat", "npc/animals/rat_hover",
                                                                                          1040, 648, 0.8)]},
    "youngboy": {"root": "youngboy", "figures": [("youngboy", None, 800, FIGURE_FEET, S)]},
    "pregnant": {"root": "pregnant", "figures": [("pregnant", None, 760, FIGURE_FEET, S), ("dog", "npc/animals/dog_hover",
                                                                                          1030, 660, 0.9)]},
    "starving": {"root": "starving", "figures": [("starving", "animated", 800, FIGURE_FEET, S)]},
    "crippled": {"root": "crippled", "figures": []},
    "abandoned": {"root": "abandoned", "figures": [("crippled", None, 820, FIGURE_FEET + 20, S)],
                  "buttons": [("box", "streets/box", [1040, 560], "streets/box")]},
    "mysteriousdoor": {"root": "mysteriousdoor", "girl": False,
                       "figures": [("cat", "npc/animals/cat_hover", 520, 640, 0.9),
                                   ("pigeon", "npc/animals/pigeon_hover", 900, 560, 0.8)]},
    "everythingtree": {"root": "everythingtree", "girl": False, "figures": []},
    "coffeemachine": {"root": "coffeemachine_hover", "girl": False,
                      "figures": [("eve", "characters/eve", 420, 660, 0.66),
                                  ("raven", "npc/animals/hover_raven", 1010, 330, 0.9)],
                      "buttons": [("coffeemachine", None, [600, 170, 280, 470], None)]},
    "entrancegate": {"root": "entrancegate", "figures": [("stefano", None, 800, FIGURE_FEET, S)],
                     "button_names": {"stefano": "entrance"}},
}
FURTHEST = {"root": "furthest", "figures": [("manly", None, 820, FIGURE_FEET, S)]}

# Encounters: key -> the side view whose backdrop it shares, close up.
ENCOUNTERS = {"youngboy": "youngboy", "oldwoman": "oldwoman", "pregnant": "pregnant", "starving": "starving",
              "crippled": "abandoned", "eve": "coffeemachine", "dog": "pregnant", "cat": "mysteriousdoor",
              "rat": "oldwoman", "pigeon": "mysteriousdoor"}
# Pictures of the encounters that draw no NPC body: (picture, x, feet y, scale).
# The animals sit high enough for their heads to clear the dialogue box.
STILLS = {"eve": ("characters/eve", 860, 690, 0.92), "dog": ("npc/animals/dog", 760, 640, 1.3),
          "cat": ("npc/animals/cat", 760, 640, 1.3), "rat": ("npc/animals/rat", 760, 540, 1.4),
          "pigeon": ("npc/animals/pigeon", 760, 600, 1.3)}
STILL_SIZE = {"characters/eve": (360, 640), "npc/animals/dog": (420, 320), "npc/animals/cat": (360, 320),
              "npc/animals/rat": (320, 200), "npc/animals/pigeon": (260, 260),
              "npc/animals/dog_hover": (240, 180), "npc/animals/cat_hover": (200, 180),
              "npc/animals/rat_hover": (180, 110), "npc/animals/pigeon_hover": (150, 150),
              "npc/animals/hover_raven": (220, 260)}
HOVER_W, HOVER_H = 240, 420


def starving_frames():
    frames = {"starving_" + f: {"frames": ["locations_bg/npc_hovers/starving/starving_" + f], "fps": 5, "loop": True}
              for f in NPC_FORMS}
    # Drawn although no rule of the game lets him die.
    frames["dead"] = {"frames": ["locations_bg/npc_hovers/starving/starving_dead"], "fps": 5, "loop": False}
    return frames


def figure(name, picture, x, feet, scale):
    """A figure of the hover holder; its position is its feet."""
    if picture == "animated":
        return {"type": "AnimatedSprite", "name": name, "props": {
            "frames": starving_frames(), "animation": "starving_healthy0", "playing": True, "centered": False,
            "offset": [-HOVER_W / 2, -HOVER_H], "position": [x, feet], "scale": [scale, scale]}}
    w, h = STILL_SIZE.get(picture, (HOVER_W, HOVER_H)) if picture else (HOVER_W, HOVER_H)
    return sprite(name, picture, centered=False, offset=[-w / 2, -h], position=[x, feet], scale=[scale, scale])


def figure_rect(picture, x, feet, scale):
    if picture and picture != "animated":
        w, h = STILL_SIZE.get(picture, (HOVER_W, HOVER_H))
    else:
        w, h = HOVER_W * 0.8, HOVER_H * 0.95
    return [round(x - w * scale / 2), round(feet - h * scale), round(w * scale), round(h * scale)]


def side_view(key, spec, picture):
    girl_x, girl_y, gs = GIRL_BACK
    hovers = []
    for name, pic, x, feet, scale in spec["figures"]:
        button = spec.get("button_names", {}).get(name, name)
        hovers.append(area_button(button, figure_rect(pic, x, feet, scale)))
    for name, pic, pos, _ in spec.get("buttons", []):
        if pic:
            hovers.append({"type": "TextureButton", "name": name, "props": {
                "position": pos, "texture_normal": pic, "click_mask": True}})
        else:
            hovers.append(area_button(name, pos))
    children = [
        backdrop(picture),
        {"type": "Node2D", "name": "Character", "children": [
            {"type": "Node2D", "name": "Npc", "children": [
                {"type": "Node2D", "name": "Hover", "children": [figure(*f) for f in spec["figures"]]}]},
            {"type": "Node2D", "name": "Player", "props": {"visible": spec.get("girl", True)}, "children": [
                {"type": "Node2D", "name": "pos", "props": {"position": [girl_x, girl_y], "scale": [gs, gs]},
                 "children": [{"type": "AnimationPlayer", "name": "Anim", "animations": transform_anim(gs)}]}]}]},
        {"type": "Node2D", "name": "hover", "children": hovers},
        {"type": "Node2D", "name": "arrow", "children": arrows()},
    ] + play_parts()
    connections = [
        ["HUD", "inventory", "_on_hud_inventory"], ["HUD", "anorexia", "_on_hud_anorexia"],
        ["HUD", "gameover", "_on_hud_gameover"], ["HUD", "time_update", "_on_time_update"],
        ["Character/Player/pos/Anim", "animation_finished", "_on_anim_animation_finished"],
        ["inventoryv2", "item_release", "_on_inventoryv_2_item_release"],
        ["dialogue_ui", "finished", "_on_dialogue_ui_finished"]]
    return {"root": {"type": "Node2D", "name": spec["root"], "script": "NpcAreas", "children": children},
            "connections": connections}


TRADERS = ("youngboy", "oldwoman", "pregnant")
CUP_BUTTON = [815, 615, 90, 80]  # over the paper cup at the blind man's knee


def coins_side(key):
    """The trade panel of the traders and the blind man's cup with its button."""
    if key in TRADERS:
        return [{"instance": "game/npcs/trade_panel", "name": "Panel"}]
    if key == "crippled":
        return [area_button("cup", CUP_BUTTON), {"instance": "game/npcs/cup_panel", "name": "Wallet"}]
    return []


def encounter(key, place):
    nx, ny, ns = NPC_BODY
    gx, gy, gs = GIRL_FRONT
    holder = [{"type": "AnimationPlayer", "name": "Anim", "animations": transform_anim(ns)}]
    if key in STILLS:
        pic, x, feet, scale = STILLS[key]
        w, h = STILL_SIZE[pic]
        holder.append(sprite(key, pic, centered=False, offset=[-w / 2, -h]))
        nx, ny, ns = x, feet, scale
        trade = [round(x - w * scale / 2), round(feet - h * scale), round(w * scale), round(h * scale)]
    else:
        trade = [round(nx - 150 * ns), round(ny - 600 * ns), round(300 * ns), round(600 * ns)]
    children = [
        backdrop("locations_bg/encounters/" + place),
        {"type": "Node2D", "name": "Character", "children": [
            {"type": "Node2D", "name": "Body2", "children": [{"type": "Node2D", "name": "Character", "children": [
                {"type": "Node2D", "name": "hover", "props": {"position": [nx, ny], "scale": [ns, ns]},
                 "children": holder}]}]},
            {"type": "Node2D", "name": "Body", "children": [{"type": "Node2D", "name": "Character", "props": {
                "position": [gx, gy], "scale": [gs, gs]}, "children": [
                {"type": "AnimationPlayer", "name": "Anim", "animations": transform_anim(gs)}]}]}]},
        area_button("trade", trade),
    ] + return_arrow() + [
        {"type": "Label", "name": "Name", "props": {
            "position": [20, 164], "size": [420, 48], "font_size": 32, "font_color": "#ffd28a", "text": key}},
    ] + coins_side(key) + play_parts()
    connections = [
        ["trade", "pressed", "_on_trade_pressed"], ["trade", "mouse_entered", "_on_trade_mouse_entered"],
        ["trade", "mouse_exited", "_on_trade_mouse_exited"],
        ["return", "pressed", "_on_return_pressed"], ["return", "mouse_entered", "_on_return_mouse_entered"],
        ["return", "mouse_exited", "_on_return_mouse_exited"],
        ["dialogue_ui", "finished", "_on_dialogue_ui_finished"],
        ["Character/Body2/Character/hover/Anim", "animation_finished", "_on_transform_animation_finished"],
        ["Character/Body/Character/Anim", "animation_finished", "_on_transform_animation_finished"],
        ["HUD", "inventory", "_on_hud_inventory"], ["HUD", "anorexia", "_on_hud_anorexia"],
        ["HUD", "npc_anorexia", "_on_hud_npc_anorexia"], ["HUD", "gameover", "_on_hud_gameover"],
        ["HUD", "time_update", "_on_hud_time_update"],
        ["inventoryv2", "item_release", "_on_inventoryv_2_item_release"]]
    if key == "crippled":
        connections.append(["cup", "pressed", "_on_cup_pressed"])
    return {"root": {"type": "Node2D", "name": key, "script": "NpcScene", "children": children},
            "connections": connections}


def contact_sheet(name, pictures, cols, cell, scale):
    """A development scene that lays pictures out in a grid with their names under them."""
    cw, ch = cell
    children = [{"type": "Panel", "name": "ground", "props": {"size": [1280, 720], "color": "#141217"}}]
    for i, (label, pic, size) in enumerate(pictures):
        x, y = (i % cols) * cw + 8, (i // cols) * ch + 6
        k = min(scale, (cw - 16) / size[0], (ch - 34) / size[1])
        children.append(sprite("p%d" % i, pic, centered=False, position=[x, y], scale=[k, k]))
        children.append({"type": "Label", "name": "l%d" % i, "props": {
            "position": [x, y + size[1] * k + 2], "size": [cw - 16, 24], "font_size": 16, "font_color": "#e6dcc6",
            "text": label}})
    return {"root": {"type": "Node2D", "name": name, "children": children}}


def sheets():
    places = [("%s %s" % (k, c), "locations_bg/places/%s_%s" % (k, c), (1280, 720))
              for k in list(SIDE_VIEWS) + ["furthest"] for c in ("day", "night")]
    closer = [("%s %s" % (k, c), "locations_bg/encounters/%s_%s" % (k, c), (1280, 720))
              for k in sorted(set(ENCOUNTERS.values())) for c in ("day", "night")]
    figures = [(k, "npc/animals/" + k, STILL_SIZE["npc/animals/" + k]) for k in ("dog", "cat", "rat", "pigeon")]
    figures += [(k + " side view", "npc/animals/%s_hover" % k, STILL_SIZE["npc/animals/%s_hover" % k])
                for k in ("dog", "cat", "rat", "pigeon")]
    figures += [("raven day", "npc/animals/hover_raven", (220, 260)),
                ("raven night", "npc/animals/hover_raven_night", (220, 260)),
                ("eve", "characters/eve", (360, 640)),
                ("starving dead", "locations_bg/npc_hovers/starving/starving_dead", (240, 420))]
    return {"dev/npc_sheet_places": contact_sheet("npc_sheet_places", places, 6, (213, 180), 0.2),
            "dev/npc_sheet_encounters": contact_sheet("npc_sheet_encounters", closer, 5, (256, 180), 0.2),
            "dev/npc_sheet_figures": contact_sheet("npc_sheet_figures", figures, 6, (213, 360), 0.6)}


def main():
    for key, spec in SIDE_VIEWS.items():
        write("game/locations/npc_hovers/" + key, side_view(key, spec, "locations_bg/places/" + key))
    write("game/locations/furthest", side_view("furthest", FURTHEST, "locations_bg/places/furthest"))
    for key, place in ENCOUNTERS.items():
        write("game/locations/npc_scenes/" + key, encounter(key, place))
    for path, data in sheets().items():
        write(path, data)
    print("wrote %d scenes" % (len(SIDE_VIEWS) + 1 + len(ENCOUNTERS) + 2))


if __name__ == "__main__":
    main()
