#!/usr/bin/env python3
"""Writes the scene files of the coffee machine and of the apartment's seven
rooms (the outdoor view with the landlord, the living room, bedroom, bathroom,
kitchen, veranda and the landlord's room), and the development scenes that
stage them for screenshots.

    python3 tools/gen_place_scenes.py   # run from the repository root

The output is committed; edit this file and run it again to change a place.
Pictures come from tools/gen_place_pictures.py."""
from scene_nodes import arrows, button, day_night, sprite, write


def label(name, pos, size, font_size, colour, text="", align="center"):
    return {"type": "Label", "name": name, "props": {
        "position": pos, "size": size, "font_size": font_size, "font_color": colour, "align": align,
        "valign": "center", "mouse_filter": "ignore", "text": text}}


def backdrop(day, night):
    return {"type": "Node2D", "name": "BG", "children": [
        sprite("Day", day, centered=False),
        sprite("Night", night, centered=False, modulate="#ffffff00"),
        {"type": "AnimationPlayer", "name": "bganim", "animations": day_night("../Night")}]}


def transform_anim(s):
    return {"transform": {"length": 1.6, "tracks": [
        {"node": "..", "prop": "scale:x", "keys": [[0, s], [0.4, s * 1.1], [0.8, s * 0.9], [1.2, s * 1.15], [1.6, s]],
         "trans": "sine"},
        {"node": "..", "prop": "modulate", "keys": [[0, "#ffffffff"], [0.8, "#c8ffb0ff"], [1.4, "#6EFF11ff"],
                                                     [1.6, "#ffffffff"]]}]}}


def girl(pos, scale):
    return {"type": "Node2D", "name": "Body", "props": {"position": pos}, "children": [
        {"type": "Node2D", "name": "Character", "props": {"scale": [scale, scale]}, "children": [
            {"type": "AnimationPlayer", "name": "Anim", "animations": transform_anim(scale)}]}]}


# ---------------------------------------------------------------- coffee machine

MACHINE = [430, 40]  # the machine's picture (coffeemachine/machine, 420x600) stands here


def coffee_machine():
    body = {"type": "Node2D", "name": "body", "children": [
        label("input", [52, 92], [220, 40], 24, "#6EFF11"),
        label("credit", [300, 92], [72, 40], 24, "#6EFF11", "0"),
        button("coinslot", [300, 172], "coffeemachine/coinslot_normal", "coffeemachine/coinslot_hover"),
        button("keyboard", [300, 246], "coffeemachine/keys_normal", "coffeemachine/keys_hover"),
        button("copy", [300, 320], "coffeemachine/copy_normal", "coffeemachine/copy_hover"),
        button("claim", [300, 436], "coffeemachine/claim_normal", "coffeemachine/claim_hover")]}
    machine = {"type": "Node2D", "name": "Machine", "props": {"position": MACHINE}, "children": [
        sprite("Back", "coffeemachine/machine", centered=False),
        {"type": "Node2D", "name": "ItemZone", "children": [
            {"type": "Node2D", "name": "Start", "props": {"position": [90, 400]}},
            {"type": "Node2D", "name": "End", "props": {"position": [220, 400]}},
            {"type": "Node2D", "name": "Bottom", "props": {"position": [155, 470]}}]},
        {"type": "Node2D", "name": "Cover", "props": {"position": [40, 396]}, "children": [
            sprite("PicBox", "coffeemachine/cover", centered=False)]},
        sprite("Front", "coffeemachine/machine_front", centered=False),
        body]}
    children = [
        backdrop("coffeemachine/street_day", "coffeemachine/street_night"),
        machine,
        {"type": "Node2D", "name": "Character", "children": [girl([250, 715], 0.72)]},
        {"type": "Node2D", "name": "UI", "children": arrows()},
        # The HUD lies under the panels, so no coin on the slot's table hides beneath it.
        {"instance": "game/hud", "name": "HUD"},
        {"instance": "game/widgets/inventoryv2", "name": "inventoryv2"},
        {"instance": "game/widgets/consumption_system", "name": "consumption_system"},
        {"instance": "game/widgets/coin_slot", "name": "CoinSlot2"},
        {"instance": "game/widgets/item_viewer", "name": "ItemViewer"},
        {"instance": "game/keyboard", "name": "Keyboard"},
        {"instance": "game/widgets/action_box", "name": "action_box"},
    ]
    connections = [
        ["HUD", "inventory", "_on_hud_inventory"], ["HUD", "anorexia", "_on_hud_anorexia"],
        ["HUD", "gameover", "_on_hud_gameover"], ["HUD", "time_update", "_on_hud_time_update"],
        ["Character/Body/Character/Anim", "animation_finished", "_on_anim_animation_finished"],
        ["Machine/body/coinslot", "pressed", "_on_coinslot_pressed"],
        ["Machine/body/keyboard", "pressed", "_on_keyboard_pressed"],
        ["Machine/body/copy", "pressed", "_on_copy_pressed"],
        ["Machine/body/claim", "pressed", "_on_claim_pressed"],
        ["CoinSlot2", "confirmed", "_on_coin_slot_confirmed"],
        ["Keyboard", "enter", "_on_keyboard_enter"],
        ["ItemViewer", "confirmed", "_on_item_viewer_confirmed"],
        ["inventoryv2", "item_release", "_on_inventoryv_2_item_release"],
    ]
    return {"root": {"type": "Node2D", "name": "coffeemachine", "script": "CoffeeMachine", "children": children},
            "connections": connections}


# ---------------------------------------------------------------- the apartment

GIRL_SCALE = 0.62
LANDLORD_SCALE = 0.66
# room -> the girl's feet, and its location groups: (name, position, picture)
ROOMS = {
    "outdoor": ([300, 705], [("livingroom", [560, 268], "apartment/front_door")]),
    "livingroom": ([640, 705], [("outdoor", [150, 214], "apartment/door"),
                                ("veranda", [930, 190], "apartment/balcony_door")]),
    "bedroom": ([330, 705], [("bed", [560, 388], "apartment/bed"), ("livingroom", [1010, 214], "apartment/door")]),
    "bathroom": ([420, 705], []),
    "kitchen": ([420, 705], [("bathroom", [150, 214], "apartment/door"), ("storage", [840, 166], "apartment/fridge")]),
    "veranda": ([520, 705], []),
    "landlord": ([330, 705], []),
}


def location(name, pos, picture):
    return {"type": "Node2D", "name": name, "props": {"position": pos}, "children": [
        button("button", [0, 0], picture + "_normal", picture + "_hover")]}


def outdoor_landlord():
    s = LANDLORD_SCALE
    return {"type": "Node2D", "name": "landlord", "props": {"position": [930, 700]}, "children": [
        button("button", [-92, -412], "apartment/landlord_hit", "apartment/landlord_hit"),
        sprite("StillSprite", "characters/landlord", position=[0, -296 * s], scale=[s, s]),
        {"type": "Node2D", "name": "hover", "props": {"scale": [s, s]}}]}


def eye_blink():
    return {"type": "Control", "name": "eye_blink", "props": {"size": [1280, 720], "mouse_filter": "stop",
                                                              "visible": False}, "children": [
        {"type": "Node2D", "name": "TintPane", "children": [
            sprite("Top", "ui/daytransition/eyelid", centered=False, position=[0, -420]),
            sprite("Bottom", "ui/daytransition/eyelid", centered=False, position=[0, 1140], scale=[1, -1]),
            {"type": "AnimationPlayer", "name": "AnimDeck", "animations": {"sleep": {"length": 1.4, "tracks": [
                {"node": "../Top", "prop": "position:y", "keys": [[0, -420], [0.4, -200], [0.6, -260], [1.4, -60]],
                 "ease": "in_out"},
                {"node": "../Bottom", "prop": "position:y", "keys": [[0, 1140], [0.4, 920], [0.6, 980], [1.4, 780]],
                 "ease": "in_out"}]}}}]}]}


def room(key):
    feet, groups = ROOMS[key]
    children = [backdrop("apartment/%s_day" % key, "apartment/%s_night" % key)]
    locations = [location(*g) for g in groups]
    if key == "outdoor":
        locations.append(outdoor_landlord())
    children.append({"type": "Node2D", "name": "locations", "children": locations})
    character = [girl(feet, GIRL_SCALE)]
    if key == "landlord":
        s = LANDLORD_SCALE
        character.append({"type": "Node2D", "name": "Body2", "props": {"position": [900, 700]}, "children": [
            button("button", [-92, -412], "apartment/landlord_hit", "apartment/landlord_hit"),
            {"type": "Node2D", "name": "Character", "props": {"scale": [s, s]}, "children": [
                {"type": "Node2D", "name": "hover"}]}]})
    children.append({"type": "Node2D", "name": "Character", "children": character})
    children += [
        {"type": "Node2D", "name": "UI", "children": arrows()},
        {"instance": "game/widgets/foodstorage", "name": "foodstorage"},
        {"instance": "game/widgets/consumption_system", "name": "consumption_system"},
        # The talk box lies above the HUD: its bag and map never cover a talk.
        {"instance": "game/hud", "name": "HUD"},
        {"instance": "game/dialogue/dialogue_ui", "name": "dialogue_ui"},
    ]
    if key == "bedroom":
        children.append(eye_blink())
    children.append({"instance": "game/widgets/action_box", "name": "action_box"})
    connections = [
        ["HUD", "inventory", "_on_inventory_button_pressed"], ["HUD", "anorexia", "_on_hud_anorexiaupdate"],
        ["HUD", "gameover", "_on_hud_gameover"], ["HUD", "time_update", "_on_hud_time_update"],
        ["Character/Body/Character/Anim", "animation_finished", "_on_anim_animation_finished"],
        ["dialogue_ui", "finished", "_on_dialogue_ui_finished"],
    ]
    hit = {"landlord": "Character/Body2/button", "outdoor": "locations/landlord/button"}.get(key)
    if hit:
        connections += [[hit, "mouse_entered", "_on_landlord_mouse_entered"],
                        [hit, "mouse_exited", "_on_landlord_mouse_exited"]]
    if key == "landlord":
        connections.append([hit, "pressed", "_on_landlord_pressed"])
    return {"root": {"type": "Node2D", "name": key, "script": "Apartment", "children": children},
            "connections": connections}


def showcase(name, script):
    return {"root": {"type": "Node2D", "name": name, "script": script}}


def main():
    write("game/locations/coffeemachine", coffee_machine())
    for key in ROOMS:
        write("game/locations/" + key, room(key))
    for shot in ("coffeemachine_day", "coffeemachine_keyboard", "coffeemachine_night", "apartment_outdoor",
                 "apartment_bedroom", "apartment_kitchen", "apartment_landlord"):
        write("dev/" + shot, showcase(shot, "PlaceShowcase"))
    print("wrote the places' scenes")


if __name__ == "__main__":
    main()
