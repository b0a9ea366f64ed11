#!/usr/bin/env python3
"""Writes the scene files of the NPCs' dealings: the trade panel and the blind
man's cup (hosted by the encounter scenes as "Panel" and "Wallet"), the
gatekeeper's and the gift-giver's scenes, and the
development scenes that open each of them alone.

    python3 tools/gen_dealings_scenes.py   # run from the repository root

The output is committed; edit this file and run it again to change a scene."""
from scene_nodes import area_button, backdrop, button, play_parts, return_arrow, sprite, transform_anim, write

GIRL = (340, 705)
NPC = (900, 705)
SCALE = 0.82
PANEL_AWAY = -760   # the trade panel waits above the screen
CUP_AWAY = 760      # the cup waits below it
# The street each dev stage borrows for its backdrop.
STREET_OF = {"youngboy": "mall", "oldwoman": "main", "pregnant": "busy", "crippled": "empty"}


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


PLAY_CONNECTIONS = [
    ["HUD", "inventory", "_on_hud_inventory"], ["HUD", "anorexia", "_on_hud_anorexia"],
    ["HUD", "gameover", "_on_hud_gameover"], ["HUD", "time_update", "_on_hud_time_update"],
    ["dialogue_ui", "finished", "_on_dialogue_ui_finished"],
    ["inventoryv2", "item_release", "_on_inventoryv_2_item_release"],
    ["Character/Body/Character/Anim", "animation_finished", "_on_anim_animation_finished"],
]


def special_scene(key, script, picture):
    """The gatekeeper's or the gift-giver's scene."""
    children = [
        backdrop(picture),
        bodies(),
        area_button("talk", [NPC[0] - 120, NPC[1] - 520, 240, 520]),
    ] + return_arrow() + play_parts()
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
    ] + play_parts()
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
