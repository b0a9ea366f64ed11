#!/usr/bin/env python3
"""Writes the scene files of the six begging streets (one layout, each street
with its own backdrop, lanes and extras), the passers-by templates with their
walk loops, and the base form's two further begging poses.

    python3 tools/gen_street_scenes.py   # run from the repository root

The output is committed; edit this file and run it again to change a street."""
from scene_nodes import arrows, button, day_night, sprite, transform_anim, write

STREETS = ["main", "mall", "empty", "busy", "nightclub", "dark"]
WALKERS = {  # name: (hip height, body height) as drawn by tools/gen_street_pictures.py
    "salaryman": (120, 250), "oldwoman": (90, 200), "hoodie": (115, 240), "lady": (118, 245), "rich": (125, 265)}
WIND = {"main", "empty", "dark"}
FRONT_Y, BACK_Y = 712, 596  # feet of the two lanes
GIRL = (880, 648)
GIRL_SCALE = 0.5


def text_button(name, pos, caption):
    return {"type": "TextureButton", "name": name, "props": {
        "position": pos, "texture_normal": "ui/button_normal", "texture_hover": "ui/button_hover",
        "texture_pressed": "ui/button_pressed", "click_mask": True},
        "children": [{"type": "Label", "name": "Label", "props": {
            "position": [10, 4], "size": [240, 54], "font_size": 26, "font_color": "#f3ecdb", "align": "center",
            "valign": "center", "mouse_filter": "ignore", "text": caption}}]}


def timer(name, wait, one_shot=False, autostart=False):
    return {"type": "Timer", "name": name, "props": {"wait_time": wait, "one_shot": one_shot, "autostart": autostart}}


def walker(name):
    hip, h = WALKERS[name]
    leg = "streets/walkers/%s_leg" % name
    swing = lambda a: [[0, a], [0.4, -a], [0.8, a]]  # noqa: E731
    return {"root": {"type": "Node2D", "name": name, "script": "Walkers", "groups": ["walkers"],
                     "props": {"walk_anim": "walk", "scale": [-1, 1]},
                     "children": [
                         {"type": "SkeletonSprite", "name": "Skeleton", "props": {"skeleton": {"animations": {
                             "walk": {"length": 0.8, "loop": True, "tracks": [
                                 {"node": "LegFront", "prop": "rotation_degrees", "keys": swing(24), "trans": "sine"},
                                 {"node": "LegBack", "prop": "rotation_degrees", "keys": swing(-24), "trans": "sine"},
                                 {"node": "Body", "prop": "position:y", "keys": [[0, 0], [0.2, -5], [0.4, 0],
                                                                                  [0.6, -5], [0.8, 0]]}]}}}},
                          "children": [
                              sprite("LegBack", leg, centered=False, offset=[-14, 0], position=[4, -hip],
                                     modulate="#b0a8b8"),
                              sprite("Body", "streets/walkers/%s_body" % name, centered=False,
                                     offset=[-60, -(h + 60)]),
                              sprite("LegFront", leg, centered=False, offset=[-14, 0], position=[-4, -hip])]},
                         {"type": "Area2D", "name": "Area", "props": {"offset": [-20, -h], "size": [40, h],
                                                                      "monitoring": False}}]}}


def street(key):
    bg = "streets/%s" % key
    bg_children = [
        sprite("day", bg + "_day", centered=False),
        sprite("night", bg + "_night", centered=False, modulate="#ffffff00"),
        {"type": "Node2D", "name": "Walkers2", "props": {"modulate": "#ffffff"}},
        {"type": "Node2D", "name": "Character", "children": [
            sprite("Box2", "streets/box_back", position=[1000, 602]),
            {"type": "Node2D", "name": "FoodLayer", "props": {"position": [1000, 478]}},
            {"type": "Node2D", "name": "Girl", "props": {"position": GIRL, "scale": [GIRL_SCALE, GIRL_SCALE]},
             "children": [
                 {"type": "AnimationPlayer", "name": "Anim", "animations": transform_anim(GIRL_SCALE)},
                 button("change", [120, -560], "streets/cup_button_normal", "streets/cup_button_hover",
                        visible=False)]},
            sprite("Box", "streets/box", position=[1000, 622]),
            sprite("Cup", "streets/cup", position=[770, 612]),
            {"type": "Node2D", "name": "CoinLayer", "props": {"position": [770, -80]}},
            {"type": "Area2D", "name": "ReceiveZone", "props": {"position": [730, 380], "size": [320, 340]}}]},
        {"type": "Node2D", "name": "Walkers", "props": {"modulate": "#ffffff"}},
        {"type": "AnimationPlayer", "name": "bganim", "animations": day_night(
            "../night", None if key == "busy" else ["../Walkers", "../Walkers2"])}]
    if key == "busy":
        bg_children.append({"type": "AnimationPlayer", "name": "bg_anim",
                            "animations": day_night("../night", ["../Walkers", "../Walkers2"])})
    children = [
        {"type": "Node2D", "name": "BG", "children": bg_children},
        {"type": "Node2D", "name": "walkers", "props": {"visible": False, "position": [-2000, 0]},
         "children": [{"instance": "game/streets/walkers/" + w, "name": w} for w in WALKERS]},
        {"type": "Node2D", "name": "WalkerLeft", "props": {"position": [-160, FRONT_Y]}},
        {"type": "Node2D", "name": "WalkerRight", "props": {"position": [1440, FRONT_Y]}},
        {"type": "Node2D", "name": "WalkerLeft2", "props": {"position": [-160, BACK_Y]}},
        {"type": "Node2D", "name": "WalkerRight2", "props": {"position": [1440, BACK_Y]}},
    ]
    if key in WIND:
        children.append({"instance": "game/effects/wind_trails", "name": "wind_trails",
                         "props": {"position": [160, 120]}})
    children += [
        {"type": "Node2D", "name": "Hovers", "groups": ["Hovers"]},
        {"type": "Node2D", "name": "UI", "children": [
            button("ShowCup", [1184, 440], "streets/cup_button_normal", "streets/cup_button_hover"),
            button("ShowBox", [1184, 520], "streets/box_button_normal", "streets/box_button_hover", visible=False),
        ] + arrows()},
        {"instance": "game/narrative/bg_dialogues", "name": "BG_Dialogues", "props": {"position": [0, 70]}},
        sprite("Warning", "streets/police_warning", centered=False, visible=False),
        {"type": "Node2D", "name": "Wallet", "props": {"visible": False, "position": [0, 720]}, "children": [
            {"type": "Node2D", "name": "bg", "children": [
                {"type": "Sprite", "name": "day", "props": {"centered": False}},
                {"type": "Sprite", "name": "night", "props": {"centered": False,
                                                              "modulate": "#ffffff00" if key != "main" else "#ffffff"}}]},
            sprite("cup", "streets/cup_big", position=[667, 430]),
            {"type": "Node2D", "name": "Coins", "props": {"position": [640, 0]}},
            {"type": "Node2D", "name": "End", "props": {"position": [640, 820]}},
            # The cup's total stands below the HUD's corners, clear of its portrait and its day.
            {"type": "Label", "name": "Amount", "props": {"position": [40, 166], "size": [460, 50], "font_size": 34,
                                                         "font_color": "#ffd28a", "text": "Amount: 0"}},
            {"type": "Node2D", "name": "money", "props": {"position": [1010, 112]}, "children": [
                sprite("Coin", "ui/coin_merger/coins/100_yen", position=[0, 26], scale=[0.6, 0.6]),
                {"type": "Label", "name": "Label", "props": {"position": [30, 4], "size": [200, 44], "font_size": 30,
                                                            "font_color": "#f3ecdb", "text": "0"}}]},
            text_button("WrapUp", [884, 626], "Wrap up"),
            text_button("HideCup", [160, 626], "Back to the street"),
            {"type": "Control", "name": "mouse_area", "props": {"size": [1280, 720], "mouse_filter": "ignore"}},
            {"type": "AnimationPlayer", "name": "Anim", "animations": {"intro": {"length": 0.5, "tracks": [
                {"node": "..", "prop": "position:y", "keys": [[0, 720], [0.5, 0]], "ease": "out"}]}}}]},
        {"type": "SoundPlayer", "name": "SfxCoin", "props": {"stream": "audio/sfx/coin"}},
        timer("Timer", 1.0, False, key == "dark"),
        timer("LevelTimer", 1.0, False, True),
        timer("FreeCoinTimer", 65.0, True, False),
        timer("DisruptTimer", 1.0, False, True),
        {"instance": "game/widgets/inventoryv2", "name": "inventoryv2"},
        {"instance": "game/widgets/foodstorage", "name": "foodstorage"},
        {"instance": "game/widgets/consumption_system", "name": "consumption_system"},
        # The talk box lies above the HUD: its bag and map never cover a talk.
        {"instance": "game/hud", "name": "HUD"},
        {"instance": "game/dialogue/dialogue_ui", "name": "dialogue_ui"},
        {"instance": "game/widgets/action_box", "name": "action_box"},
    ]
    connections = [
        ["HUD", "anorexia", "_on_hud_anorexiaupdate"], ["HUD", "gameover", "_on_hud_gameover"],
        ["HUD", "time_update", "_on_time_update"],
        ["BG/Character/Girl/Anim", "animation_finished", "_on_anim_animation_finished"],
        ["BG/Character/Girl/change", "pressed", "_on_change_pressed"],
        ["BG/Character/ReceiveZone", "area_entered", "_on_receive_area_entered"],
        ["Timer", "timeout", "_on_timer_timeout"], ["LevelTimer", "timeout", "_on_level_timer_timeout"],
        ["FreeCoinTimer", "timeout", "_on_free_coin_timer_timeout"],
        ["DisruptTimer", "timeout", "_on_disrupt_timer_timeout"],
        ["UI/ShowCup", "pressed", "_on_show_cup_pressed"], ["UI/ShowBox", "pressed", "_on_show_box_pressed"],
        ["UI/ShowCup", "mouse_entered", "_on_show_cup_mouse_entered"],
        ["UI/ShowCup", "mouse_exited", "_on_show_cup_mouse_exited"],
        ["UI/ShowBox", "mouse_entered", "_on_show_box_mouse_entered"],
        ["UI/ShowBox", "mouse_exited", "_on_show_box_mouse_exited"],
        ["Wallet/HideCup", "pressed", "_on_hide_cup_pressed"], ["Wallet/WrapUp", "pressed", "_on_wrap_up_pressed"],
        ["Wallet/Anim", "animation_finished", "_on_animation_player_animation_finished"],
        ["dialogue_ui", "finished", "_on_dialogue_ui_finished"],
        ["inventoryv2", "item_release", "_on_inventoryv_2_item_release"],
    ]
    return {"root": {"type": "Node2D", "name": key, "script": "LevelScene", "children": children},
            "connections": connections}


def pose(name, body):
    """A further begging pose of the base form: the same skeleton, the body held otherwise."""
    return {"root": {"type": "SkeletonSprite", "name": name, "props": {"skeleton_file": "animations/skeletons/begging"},
                     "children": [{"type": "Sprite", "name": "Body", "props": body}]}}


def main():
    for w in WALKERS:
        write("game/streets/walkers/" + w, walker(w))
    for key in STREETS:
        write("game/locations/" + key, street(key))
    base = "animations/scenes/rudoz/base/begging/"
    write(base + "begging_scene_curl", pose("begging_scene_curl", {
        "texture": "characters/rudoz_base", "position": [0, -250], "scale": [1.08, 0.84], "rotation_degrees": 6}))
    write(base + "begging_scene_hands_around_feet", pose("begging_scene_hands_around_feet", {
        "texture": "characters/rudoz_base", "position": [0, -262], "scale": [0.96, 0.88], "modulate": "#e8e0ea"}))
    print("wrote %d scenes" % (len(WALKERS) + len(STREETS) + 2))


if __name__ == "__main__":
    main()
