#!/usr/bin/env python3
"""Writes the scene files of the NPCs' dealings: the trade panel and the blind
man's cup (hosted by the encounter scenes as "Panel" and "Wallet"), the
gatekeeper's and the gift-giver's scenes, and the
development scenes that open each of them alone.

    python3 tools/gen_dealings_scenes.py   # run from the repository root

The output is committed; edit this file and run it again to change a scene."""
import json
import os

GIRL = (340, 705)
NPC = (900, 705)
SCALE = 0.82
PANEL_AWAY = -760   # the trade panel waits above the screen
CUP_AWAY = 760      # the cup waits below it
# The street each dev stage borrows for its backdrop.
STREET_OF = {"youngboy": "mall", "oldwoman": "main", "pregnant": "busy", "crippled": "empty"}


def write(rel, data, compact=False):
    path = os.path.join("assets/scenes", rel + ".json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        if compact:
            json.dump(data, f, separators=(",", ":"))
        else:
            json.dump(data, f, indent=1)
        f.write("\n")


def sprite(name, texture, **props):
    p = {"texture": texture}
    p.update(props)
    return {"type": "Sprite", "name": name, "props": p}


def button(name, pos, normal, hover, **props):
    p = {"position": pos, "texture_normal": normal, "texture_hover": hover}
    p.update(props)
    return {"type": "TextureButton", "name": name, "props": p}


def fade(node, a, b, length):
    return {"length": length, "tracks": [{"node": node, "prop": "modulate:a", "keys": [[0, a], [length, b]]}]}


def day_night(node):
    return {"day": fade(node, 0, 0, 0.01), "night": fade(node, 1, 1, 0.01),
            "day_trans": fade(node, 1, 0, 3.0), "night_trans": fade(node, 0, 1, 3.0)}


def transform_anim(s):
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


def bodies(npc_holder_children=None):
    """The girl on the left and the NPC's holder on the right."""
    return {"type": "Node2D", "name": "Character", "children": [
        {"type": "Node2D", "name": "Body", "props": {"position": GIRL}, "children": [
            {"type": "Node2D", "name": "Character", "props": {"scale": [SCALE, SCALE]}, "children": [
                {"type": "AnimationPlayer", "name": "Anim", "animations": transform_anim(SCALE)}]}]},
        {"type": "Node2D", "name": "Body2", "props": {"position": NPC}, "children": [
            {"type": "Node2D", "name": "Character", "props": {"scale": [SCALE, SCALE]}, "children": [
                {"type": "Node2D", "name": "hover", "children": npc_holder_children or []},
                {"type": "AnimationPlayer", "name": "Anim", "animations": transform_anim(SCALE)}]}]}]}


PLAY_PARTS = [
    {"instance": "game/widgets/inventoryv2", "name": "inventoryv2"},
    {"instance": "game/widgets/consumption_system", "name": "consumption_system"},
    {"instance": "game/dialogue/dialogue_ui", "name": "dialogue_ui"},
    {"instance": "game/hud", "name": "HUD"},
    {"instance": "game/widgets/action_box", "name": "action_box"},
]
PLAY_CONNECTIONS = [
    ["HUD", "inventory", "_on_hud_inventory"], ["HUD", "anorexia", "_on_hud_anorexia"],
    ["HUD", "gameover", "_on_hud_gameover"], ["HUD", "time_update", "_on_hud_time_update"],
    ["dialogue_ui", "finished", "_on_dialogue_ui_finished"],
    ["inventoryv2", "item_release", "_on_inventoryv_2_item_release"],
    ["Character/Body/Character/Anim", "animation_finished", "_on_anim_animation_finished"],
]


def backdrop(picture):
    return {"type": "Node2D", "name": "BG", "children": [
        sprite("day", picture + "_day", centered=False),
        sprite("night", picture + "_night", centered=False, modulate="#ffffff00"),
        {"type": "AnimationPlayer", "name": "AnimDeck", "animations": day_night("../night")}]}


def special_scene(key, script, picture):
    """The gatekeeper's or the gift-giver's scene."""
    children = [
        backdrop(picture),
        bodies(),
        {"type": "TextureButton", "name": "talk", "props": {"position": [NPC[0] - 120, NPC[1] - 520],
                                                            "size": [240, 520]}},
        sprite("glow", "ui/arrow_left_hover", position=[48, 360], scale=[1.3, 1.3], visible=False),
        button("return", [16, 328], "ui/arrow_left_normal", "ui/arrow_left_hover"),
    ] + PLAY_PARTS
    connections = PLAY_CONNECTIONS + [
        ["talk", "pressed", "_on_talk_pressed"], ["talk", "mouse_entered", "_on_talk_mouse_entered"],
        ["talk", "mouse_exited", "_on_talk_mouse_exited"], ["return", "pressed", "_on_return_pressed"],
        ["return", "mouse_entered", "_on_return_mouse_entered"], ["return", "mouse_exited", "_on_return_mouse_exited"]]
    return {"root": {"type": "Node2D", "name": key, "script": script, "children": children},
            "connections": connections}


def trade_panel():
    show = {"length": 0.5, "tracks": [{"node": "..", "prop": "position:y", "keys": [[0, PANEL_AWAY], [0.5, 0]],
                                       "ease": "out"}]}
    return {"root": {"type": "Node2D", "name": "Panel", "script": "TradePanel", "props": {"position": [0, PANEL_AWAY]},
                     "children": [
                         sprite("board", "npcs/trade_board", position=[640, 380]),
                         {"type": "Node2D", "name": "wallet", "props": {"position": [640, 200]}},
                         {"type": "Node2D", "name": "hands", "props": {"position": [640, 0]},
                          "children": [{"type": "Sprite", "name": "hand", "props": {"centered": False}}]},
                         {"type": "Node2D", "name": "asterhand", "props": {"position": [600, 720]},
                          "children": [{"type": "Sprite", "name": "hand", "props": {"centered": False}}]},
                         button("recieve", [800, 540], "npcs/receive_normal", "npcs/receive_hover", visible=False),
                         {"type": "AnimationPlayer", "name": "AnimDeck", "animations": {"show": show}}]},
            "connections": [["AnimDeck", "animation_finished", "_on_animation_player_animation_finished"],
                            ["recieve", "pressed", "_on_recieve_pressed"]]}


def cup_panel():
    show = {"length": 0.4, "tracks": [{"node": "..", "prop": "position:y", "keys": [[0, CUP_AWAY], [0.4, 0]],
                                       "ease": "out"}]}
    return {"root": {"type": "Node2D", "name": "Wallet", "script": "CupPanel", "props": {"position": [0, CUP_AWAY]},
                     "children": [
                         sprite("cup", "npcs/cup_inside", position=[640, 340]),
                         {"type": "Node2D", "name": "Coins", "props": {"position": [640, 0]}},
                         {"type": "Node2D", "name": "End", "props": {"position": [340, 820]}},
                         button("steal", [1000, 520], "npcs/steal_normal", "npcs/steal_hover", visible=False),
                         button("hide", [160, 520], "npcs/hide_normal", "npcs/hide_hover"),
                         {"type": "AnimationPlayer", "name": "Anim", "animations": {"show": show}}]},
            "connections": [["Anim", "animation_finished", "_on_anim_animation_finished"],
                            ["steal", "pressed", "_on_steal_pressed"], ["hide", "pressed", "_on_hide_cup_pressed"]]}


def tool_button(name, y, text):
    return {"type": "Button", "name": name, "props": {"position": [0, y], "text": text, "scale": [0.75, 0.75]}}


def trade_stage(npc):
    """A small encounter for trying the trade panel or the cup alone."""
    first = "cup" if npc == "crippled" else "trade"
    children = [
        backdrop("streets/" + STREET_OF[npc]),
        bodies(),
        {"type": "Control", "name": "Tools", "props": {"position": [16, 176], "size": [220, 200],
                                                       "mouse_filter": "ignore"}, "children": [
            {"type": "Label", "name": "Caption", "props": {"size": [260, 30], "font_size": 18, "font_color": "#c9bb9c",
                                                           "text": "Dealings (dev)"}},
            tool_button("Give", 34, "Give a food"), tool_button("Cup", 92, "Look into the cup")]},
        {"instance": "game/npcs/trade_panel", "name": "Panel"},
        {"instance": "game/npcs/cup_panel", "name": "Wallet"},
    ] + PLAY_PARTS
    connections = PLAY_CONNECTIONS + [["Tools/Give", "pressed", "_on_Give_pressed"],
                                      ["Tools/Cup", "pressed", "_on_Cup_pressed"]]
    return {"root": {"type": "Node2D", "name": "%s_%s" % (first, npc), "script": "TradeStage",
                     "children": children}, "connections": connections}


def main():
    write("game/npcs/trade_panel", trade_panel())
    write("game/npcs/cup_panel", cup_panel())
    write("game/locations/entrance", special_scene("entrance", "Entrance", "locations/entrance"))
    write("game/locations/manly", special_scene("manly", "Manly", "locations/manly"))
    for shot in ("gatekeeper", "gatekeeper_talk", "gift_giver", "gift_giver_talk", "trade_pay", "cup_open",
                 "encounter_trade"):
        write("dev/" + shot, {"root": {"type": "Node2D", "name": shot, "script": "DealingsShowcase"}}, compact=True)
    for npc in ("youngboy", "oldwoman", "pregnant"):
        write("dev/trade_" + npc, trade_stage(npc))
    write("dev/cup_crippled", trade_stage("crippled"))
    print("wrote 15 scenes")


if __name__ == "__main__":
    main()
