#!/usr/bin/env python3
"""Writes the scenes of the developers' tools under assets/scenes/: the developer
panel that lives in the day overlay (game/game_editor.json), the network test
screens (core/web_sender.json, misc/web_get.json) and the achievement mock-up
(core/achievement.json), the form checker (core/form_checker.json), and the
form and route tools, asset checks, captures and dumps under game/demo/, the
prototypes and the three older location scenes. Run from the repository root."""
from scene_nodes import write

INK = "#e6dcc6"
DIM = "#c9bb9c"
GOLD = "#ffd28a"

PANEL_X, PANEL_Y, PANEL_W, PANEL_H = 708, 8, 564, 704
BUTTON_W, BUTTON_H, GAP = 132, 34, 6

# (node name, caption); the handler is "_on_<name>_pressed". Rows of four.
BUTTONS = [
    [("add_food", "Add food"), ("nextform", "Next form"), ("reset_form", "Reset form"), ("refresh_forms", "Refresh forms")],
    [("add_disrupt", "Disrupt +10"), ("minus_disrupt", "Disrupt -10"), ("reset_disrupt", "Disrupt reset"), ("hard_refresh", "Hard refresh")],
    [("add_day", "Day +30"), ("add_day_2", "Next day"), ("minus_day", "Day -1"), ("reset_day", "Reset day time")],
    [("add_hunger", "Hunger +10"), ("minus_hunger", "Hunger -10"), ("max_hunger", "Hunger max"), ("zero_hunger", "Hunger zero")],
    [("add_thirst", "Thirst +10"), ("minus_thirst", "Thirst -10"), ("max_thirst", "Thirst max"), ("zero_thirst", "Thirst zero")],
    [("add_coin", "Coin +"), ("del_coin", "Coin -"), ("add_inventory", "Add to inventory"), ("unlock_map", "Unlock map")],
    [("Pause", "Pause Game"), ("save", "Save"), ("upgrade", "Upgrade"), ("hide", "Hide")],
]


def label(name, x, y, w, h, text, size=17, color=INK):
    return {"type": "Label", "name": name,
            "props": {"position": [x, y], "size": [w, h], "font_size": size, "font_color": color,
                      "autowrap": True, "mouse_filter": "ignore", "text": text}}


def option(name, x, y, w):
    return {"type": "OptionButton", "name": name,
            "props": {"position": [x, y], "size": [w, 36], "font_size": 17, "max_visible_items": 12}}


def bar(name, x, y, w):
    return {"type": "ProgressBar", "name": name,
            "props": {"position": [x, y], "size": [w, 20], "max_value": 1, "value": 0, "show_percentage": False}}


def button(name, caption, x, y):
    return {"type": "Button", "name": name,
            "props": {"position": [x, y], "size": [BUTTON_W, BUTTON_H], "font_size": 16, "text": caption}}


def game_editor():
    pad = 14
    col = (PANEL_W - 2 * pad - GAP) // 2
    children = [
        label("Title", pad, 8, PANEL_W - 2 * pad, 26, "Developer panel", size=20, color=GOLD),
        label("RouteCaption", pad, 36, col, 20, "Route", size=15, color=DIM),
        label("CharacterCaption", pad + col + GAP, 36, col, 20, "Character", size=15, color=DIM),
        option("FORMS", pad, 56, col),
        option("NPC", pad + col + GAP, 56, col),
        label("FoodCaption", pad, 96, col, 20, "Food", size=15, color=DIM),
        label("CoinCaption", pad + col + GAP, 96, col, 20, "Coin", size=15, color=DIM),
        option("FOODS", pad, 116, col),
        option("COINS", pad + col + GAP, 116, col),
        label("form", pad, 160, col, 44, "Current form:\nhealthy0"),
        label("form2", pad + col + GAP, 160, col, 44, "Selected form:\nnone"),
        label("npc", pad, 206, PANEL_W - 2 * pad, 22, "Selected Character: [ player ]"),
        label("day", pad, 232, col, 44, "Current Day: 1\n0/240"),
        label("disruption", pad + col + GAP, 232, col, 44, "Disruption:\n0/0 (0%)"),
        label("money", pad, 280, col, 44, "Wallet:\n0"),
        label("FormCaption", pad + col + GAP, 280, col, 20, "Route progress", size=15, color=DIM),
        bar("FormLevel", pad + col + GAP, 302, col),
        label("FoodCaption2", pad + col + GAP, 326, col, 20, "Towards the next form", size=15, color=DIM),
        bar("FoodLevel", pad + col + GAP, 348, col),
    ]
    connections = [["Panel/FORMS", "item_selected", "_on_forms_item_selected"],
                   ["Panel/NPC", "item_selected", "_on_npc_item_selected"]]
    y = 384
    for row in BUTTONS:
        x = pad
        for name, caption in row:
            children.append(button(name, caption, x, y))
            connections.append(["Panel/" + name, "pressed", "_on_" + name.lower() + "_pressed"])
            x += BUTTON_W + GAP
        y += BUTTON_H + GAP
    return {"root": {"type": "Control", "name": "game_editor", "script": "GameEditor",
                     "props": {"size": [1280, 720], "mouse_filter": "ignore"},
                     "children": [
                         {"type": "Panel", "name": "Panel",
                          "props": {"position": [PANEL_X, PANEL_Y], "size": [PANEL_W, PANEL_H], "color": "#17131bf0"},
                          "children": children}]},
            "connections": connections}


def backdrop(name="BG"):
    return {"type": "Panel", "name": name, "props": {"size": [1280, 720], "color": "#0f0c12", "mouse_filter": "ignore"}}


def text_box(name, x, y, w, h, editable=True):
    return {"type": "TextEdit", "name": name,
            "props": {"position": [x, y], "size": [w, h], "font_size": 18, "editable": editable}}


def web_sender():
    return {"root": {"type": "Control", "name": "web_sender", "script": "WebSender",
                     "props": {"size": [1280, 720]},
                     "children": [
                         backdrop(),
                         label("Title", 40, 24, 1200, 34, "Sheet endpoint test", size=26, color=GOLD),
                         label("InputCaption", 40, 76, 560, 24, "Object to post (JSON)", size=17, color=DIM),
                         text_box("Input", 40, 104, 580, 480),
                         label("OutputCaption", 660, 76, 560, 24, "Rows of Sheet1", size=17, color=DIM),
                         text_box("Output", 660, 104, 580, 480, editable=False),
                         button("Upload", "Upload", 40, 610),
                         button("Download", "Download", 660, 610)]},
            "connections": [["Upload", "pressed", "_on_upload_pressed"], ["Download", "pressed", "_on_download_pressed"]]}


def web_get():
    return {"root": {"type": "Control", "name": "web_get", "script": "WebGet", "props": {"size": [1280, 720]},
                     "children": [backdrop(),
                                  label("Title", 40, 24, 1200, 34, "Patron list fetch: the names go to the console",
                                        size=26, color=GOLD)]}}


def achievement():
    cell_w, cell_h = 190, 118
    template = {"type": "Panel", "name": "Template",
                "props": {"size": [cell_w, cell_h], "color": "#241d29", "visible": False},
                "children": [
                    label("Title", 10, 6, cell_w - 20, 24, "Achievement", size=18, color=GOLD),
                    label("Desc", 10, 32, cell_w - 20, 40, "", size=14, color=DIM),
                    label("Progress", 10, 66, cell_w - 20, 22, "0 / 1", size=16),
                    bar("ProgressBar", 10, 90, cell_w - 20),
                    {"type": "Button", "name": "Button",
                     "props": {"position": [0, 0], "size": [cell_w, cell_h], "texture_normal": "",
                               "texture_hover": "", "texture_pressed": "", "texture_disabled": ""}}]}
    return {"root": {"type": "Control", "name": "achievement", "script": "AchievementGrid",
                     "props": {"size": [1280, 720]},
                     "children": [
                         backdrop(),
                         label("Heading", 40, 16, 1200, 34, "Achievements (mock-up): click a cell", size=26, color=GOLD),
                         template,
                         {"type": "Control", "name": "Panel", "props": {"position": [40, 60], "size": [1200, 650],
                                                                        "mouse_filter": "ignore"},
                          "children": [
                              {"type": "ScrollContainer", "name": "ScrollBox", "props": {"size": [1200, 650]},
                               "children": [{"type": "GridContainer", "name": "GridBox",
                                             "props": {"columns": 6, "h_separation": 10, "v_separation": 10}}]}]}]}}


def caption(text):
    return label("Heading", 40, 16, 1200, 34, text, size=26, color=GOLD)


def scene_checker():
    return {"root": {"type": "Control", "name": "scene_checker", "script": "SceneChecker", "props": {"size": [1280, 720]},
                     "children": [backdrop(), caption("Animated form scenes: presence check"),
                                  {"type": "RichTextLabel", "name": "Log",
                                   "props": {"position": [40, 70], "size": [1200, 560], "font_size": 17, "text": ""}},
                                  button("Check", "Check", 40, 650)]},
            "connections": [["Check", "pressed", "_on_check_scenes_pressed"]]}


def holders(names, y=600):
    return [{"type": "Node2D", "name": n, "props": {"position": [160 + 320 * i, y]}} for i, n in enumerate(names)]


def autotest():
    return {"root": {"type": "Node2D", "name": "autotest", "script": "AssetAutotest",
                     "children": [backdrop(), caption("Asset autotest: the findings go to the console")] +
                                 holders(["back", "front", "level", "food"])}}


def food_test():
    return {"root": {"type": "Node2D", "name": "food_test", "script": "FoodTest",
                     "children": [backdrop(), caption("Item scenes, one after another"),
                                  {"type": "Node2D", "name": "spawner", "props": {"position": [640, 380], "scale": [2, 2]}}]}}


def capture_timer():
    return {"type": "Timer", "name": "Timer", "props": {"wait_time": 0.2, "autostart": True}}


def form_capturer():
    return {"root": {"type": "Node2D", "name": "form_capturer", "script": "FormCapturer",
                     "children": [backdrop(), {"type": "Node2D", "name": "Char", "props": {"position": [640, 680]}},
                                  capture_timer()]},
            "connections": [["Timer", "timeout", "_on_Timer_timeout"]]}


def item_capturer():
    return {"root": {"type": "Node2D", "name": "item_capturer", "script": "ItemCapturer",
                     "children": [backdrop(),
                                  {"type": "Node2D", "name": "Hands", "props": {"position": [640, 400]},
                                   "children": [
                                       {"type": "Sprite", "name": "Back", "props": {"texture": "ui/item_viewer/hands_back"}},
                                       {"type": "TextureRect", "name": "Item",
                                        "props": {"position": [-96, -150], "size": [192, 192], "mouse_filter": "ignore"}},
                                       {"type": "Sprite", "name": "Front", "props": {"texture": "ui/item_viewer/hands_front"}}]},
                                  capture_timer()]},
            "connections": [["Timer", "timeout", "_on_Timer_timeout"]]}


def demo_dialogues():
    return {"root": {"type": "Control", "name": "demo_dialogues", "script": "DialogueDump", "props": {"size": [1280, 720]},
                     "children": [backdrop(),
                                  label("title", 40, 16, 1200, 34, "", size=26, color=GOLD),
                                  {"type": "GridContainer", "name": "tab",
                                   "props": {"position": [40, 60], "columns": 5, "h_separation": 8, "v_separation": 6}},
                                  {"type": "Button", "name": "tabbutton",
                                   "props": {"size": [230, 34], "font_size": 15, "text": "", "visible": False}},
                                  {"type": "Control", "name": "Panel", "props": {"position": [40, 150], "size": [1200, 550]},
                                   "children": [text_box("TextPad", 0, 0, 1200, 550, editable=False)]}]}}


def item_helper():
    return {"root": {"type": "Control", "name": "item_helper", "script": "CurveTable", "props": {"size": [1280, 720]},
                     "children": [backdrop(), caption("Day curve at speed 0.3, days 0 to 99"),
                                  text_box("TextPad", 40, 70, 1200, 630, editable=False)]}}


def demo_hud():
    return {"root": {"type": "Control", "name": "demo_hud", "script": "HudPreview", "props": {"size": [1280, 720]},
                     "children": [{"instance": "game/hud", "name": "HUD"}]}}


def main_menu_scene():
    return {"root": {"type": "Node2D", "name": "main_menu_scene", "script": "MenuPreview",
                     "children": [backdrop(),
                                  {"type": "SkeletonSprite", "name": "mainmenu",
                                   "props": {"position": [640, 700], "skeleton_file": "animations/skeletons/front"},
                                   "children": [{"type": "Sprite", "name": "Body",
                                                 "props": {"texture": "characters/rudoz/front/healthy0", "position": [0, -292]}}]}]}}


def notes_demo():
    return {"root": {"type": "Control", "name": "notes_demo", "script": "NotesDemo", "props": {"size": [1280, 720]},
                     "children": [backdrop(),
                                  {"type": "Node2D", "name": "Vending", "props": {"position": [340, 60]},
                                   "children": [{"instance": "game/narrative/notes", "name": "notes"}]},
                                  button("Refresh", "Refresh", 40, 650)]},
            "connections": [["Refresh", "pressed", "_on_Refresh_pressed"]]}


def form_helper_children():
    return [
        label("RouteCaption", 20, 70, 260, 20, "Route", size=15, color=DIM),
        option("FORMS", 20, 92, 260),
        label("CharacterCaption", 20, 136, 260, 20, "Character", size=15, color=DIM),
        option("NPC", 20, 158, 260),
        label("FoodCaption", 20, 202, 260, 20, "Food", size=15, color=DIM),
        option("FOODS", 20, 224, 260),
        {"type": "Button", "name": "ADD FORM", "props": {"position": [20, 276], "size": [260, 44], "font_size": 18,
                                                         "text": "Feed"}},
        label("Label", 20, 334, 260, 50, "Form:", size=17),
        bar("ProgressBar2", 20, 392, 260),
        label("Label3", 20, 416, 260, 24, "0/0", size=17),
        {"type": "Node2D", "name": "CharHolder", "props": {"position": [470, 690], "scale": [0.8, 0.8]}},
        {"type": "ScrollContainer", "name": "ScrollBox", "props": {"position": [660, 70], "size": [300, 630]},
         "children": [{"type": "VBoxContainer", "name": "ColumnBox", "props": {"separation": 4}}]},
        {"type": "Control", "name": "FormItem", "props": {"size": [280, 44], "mouse_filter": "ignore", "visible": False},
         "children": [label("Label", 0, 0, 140, 20, "route", size=15),
                      label("Label2", 140, 0, 140, 20, "0/0", size=15, color=DIM),
                      bar("ProgressBar", 0, 22, 270)]}]


def form_helper():
    return {"root": {"type": "Control", "name": "form_helper", "script": "FormHelper", "props": {"size": [1280, 720]},
                     "children": [backdrop(), caption("Form feeder")] + form_helper_children()},
            "connections": [["FORMS", "item_selected", "_on_FORMS_item_selected"],
                            ["NPC", "item_selected", "_on_NPC_item_selected"],
                            ["ADD FORM", "pressed", "_on_add_form_pressed"]]}


def gallery_form_tester():
    return {"root": {"type": "Control", "name": "gallery_form_tester", "script": "GalleryFormTester",
                     "props": {"size": [1280, 720]},
                     "children": [{"instance": "game/demo/form_helper", "name": "form_helper"},
                                  button("Test", "Evolution", 1120, 16)]},
            "connections": [["Test", "pressed", "_on_Test_pressed"]]}


def route_tester():
    return {"root": {"type": "Node2D", "name": "route_tester", "script": "RouteTester",
                     "children": [backdrop(), caption("Route tester: every route from the base form to its end"),
                                  {"type": "Node2D", "name": "char", "children": [
                                      {"type": "Node2D", "name": n, "props": {"position": [240 + 400 * i, 690], "scale": [0.7, 0.7]}}
                                      for i, n in enumerate(["front", "back", "begging"])]}]}}


def hunger_demo():
    return {"root": {"type": "Control", "name": "hunger_demo", "script": "HungerDemo", "props": {"size": [1280, 720]},
                     "children": [backdrop(), caption("Hunger demo: one food at a time"),
                                  option("Foods", 40, 80, 320),
                                  button("Add", "Feed", 380, 80),
                                  label("Form", 40, 130, 600, 30, "", size=22, color=GOLD),
                                  label("Levels", 40, 170, 600, 520, "", size=18)]},
            "connections": [["Add", "pressed", "_on_Add_pressed"]]}


def form_checker():
    return {"root": {"type": "Control", "name": "form_checker", "script": "FormChecker", "props": {"size": [1280, 720]},
                     "children": [backdrop(),
                                  label("Route", 40, 20, 1200, 40, "Healthy route", size=30, color=GOLD),
                                  {"type": "TextureRect", "name": "FormTexture",
                                   "props": {"position": [440, 80], "size": [400, 600], "mouse_filter": "ignore"}},
                                  {"type": "Timer", "name": "Timer", "props": {"wait_time": 0.8}}]},
            "connections": [["Timer", "timeout", "_on_Timer_timeout"]]}


def form_grid():
    return {"root": {"type": "Control", "name": "testdemogamegallery", "script": "FormGrid", "props": {"size": [1280, 720]},
                     "children": [backdrop(), caption("Every form: click one to print its key"),
                                  {"type": "ScrollContainer", "name": "Scroll", "props": {"position": [20, 60], "size": [1240, 650]},
                                   "children": [{"type": "VBoxContainer", "name": "VBox", "props": {"separation": 4}}]},
                                  {"type": "Control", "name": "LineCell", "props": {"size": [1240, 36], "visible": False,
                                                                                   "mouse_filter": "ignore"},
                                   "children": [{"type": "HBoxContainer", "name": "HBox", "props": {"separation": 4}}]},
                                  {"type": "Control", "name": "Cell", "props": {"size": [100, 34], "visible": False,
                                                                               "mouse_filter": "ignore"},
                                   "children": [{"type": "Button", "name": "Button",
                                                 "props": {"size": [100, 34], "font_size": 14, "text": ""}}]}]}}


def newcup():
    return {"root": {"type": "Node2D", "name": "newcup", "script": "NewCup",
                     "children": [
                         {"type": "Sprite", "name": "Cup", "props": {"texture": "streets/cup", "scale": [1.4, 1.4]}},
                         {"type": "Area2D", "name": "Area", "props": {"size": [90, 40], "offset": [-45, -60]}},
                         {"type": "TextureButton", "name": "Button", "props": {"position": [-60, -70], "size": [120, 130]}}]},
            "connections": [["Button", "button_down", "_on_button_button_down"],
                            ["Button", "button_up", "_on_button_button_up"]]}


def newlevel_scene():
    walkers = [{"instance": "game/streets/walkers/" + n, "name": n} for n in ["salaryman", "oldwoman", "hoodie", "lady"]]
    drops = [{"type": "Node2D", "name": "drop%d" % i, "props": {"position": [180 + 230 * i, -40]}} for i in range(5)]
    return {"root": {"type": "Node2D", "name": "newlevel_scene", "script": "CoinStreet",
                     "children": [
                         {"type": "Node2D", "name": "walkers", "props": {"visible": False, "position": [-2000, 0]},
                          "children": walkers},
                         {"type": "Node2D", "name": "BG", "children": [
                             {"type": "Sprite", "name": "Street", "props": {"texture": "streets/busy_day", "centered": False}},
                             {"type": "Node2D", "name": "Walkers2", "props": {"position": [0, 560], "scale": [0.8, 0.8]}},
                             {"type": "Node2D", "name": "Walkers", "props": {"position": [0, 700]}},
                             {"type": "Node2D", "name": "coins", "children": drops}]},
                         {"type": "Node2D", "name": "WalkerLeft", "props": {"position": [-200, 0]}},
                         {"type": "Node2D", "name": "WalkerRight", "props": {"position": [1700, 0]}},
                         {"type": "Node2D", "name": "WalkerLeft2", "props": {"position": [-200, 0]}},
                         {"type": "Node2D", "name": "WalkerRight2", "props": {"position": [1800, 0]}},
                         label("Caption", 20, 16, 900, 30, "Coin-catching street (prototype): drag the cup under the coins",
                               size=20, color=GOLD),
                         {"instance": "game/newcup", "name": "newcup", "props": {"position": [640, 600]}},
                         {"type": "Timer", "name": "Timer", "props": {"wait_time": 0.7, "autostart": True}}]},
            "connections": [["Timer", "timeout", "_on_timer_timeout"]]}


def changer_scene():
    sprites = [{"type": "Sprite", "name": str(d), "props": {"texture": "ui/coin_merger/coins/%d_yen" % d, "scale": [0.8, 0.8]}}
               for d in [1, 5, 10, 50, 100, 500]]
    board_anim = {"type": "AnimationPlayer", "name": "Anim", "animations": {
        "intro": {"length": 0.8, "tracks": [
            {"node": "..", "prop": "scale", "keys": [[0, [0.9, 0.9]], [0.4, [1.04, 1.04]], [0.8, [1, 1]]], "ease": "out"},
            {"node": "../..", "calls": [[0.4, "spawn_coins"]]}]}}}
    take_anim = {"type": "AnimationPlayer", "name": "Anim2", "animations": {
        "intro": {"length": 1.4, "tracks": [{"node": "../..", "calls": [[0.0, "grab_board"], [0.7, "fade_money"]]}]}}}
    return {"root": {"type": "Node2D", "name": "changer_scene", "script": "ChangerScene",
                     "children": [
                         {"type": "Sprite", "name": "Street", "props": {"texture": "streets/dark_day", "centered": False}},
                         {"type": "Node2D", "name": "money", "script": "MoneyBank", "props": {"visible": False},
                          "children": [{"type": "Node2D", "name": "yen", "children": sprites}]},
                         {"type": "Node2D", "name": "Board", "props": {"position": [860, 340]},
                          "children": [
                              {"type": "Panel", "name": "Felt", "props": {"position": [-220, -280], "size": [440, 560],
                                                                         "color": "#2b3a2ee8", "mouse_filter": "ignore"}},
                              label("Sign", -200, -270, 400, 30, "CHANGE", size=22, color=GOLD),
                              {"type": "Node2D", "name": "Center"}, board_anim, take_anim]},
                         {"type": "Node2D", "name": "Character", "children": [
                             {"type": "Node2D", "name": "Start", "props": {"position": [-200, 700]}},
                             {"type": "Node2D", "name": "End", "props": {"position": [420, 700]}},
                             {"type": "Sprite", "name": "Girl", "props": {"texture": "characters/rudoz/front/healthy0",
                                                                         "position": [-200, 700], "offset": [0, -292]}}]},
                         {"type": "Control", "name": "HUD", "props": {"size": [1280, 720], "mouse_filter": "ignore"},
                          "children": [label("Amount", 40, 24, 600, 34, "Current Amount: 0", size=26, color=GOLD)]},
                         button("Take", "Take", 1100, 660)]},
            "connections": [["Take", "pressed", "_on_Take_pressed"]]}


def mother_scene():
    return {"root": {"type": "Node2D", "name": "mother_scene", "script": "MotherScene",
                     "children": [
                         {"type": "Sprite", "name": "BG", "props": {"texture": "streets/empty_day", "centered": False}},
                         {"type": "Sprite", "name": "Girl", "props": {"texture": "characters/rudoz/front/healthy0",
                                                                     "position": [420, 700], "offset": [0, -292]}},
                         {"type": "TextureButton", "name": "Mother",
                          "props": {"position": [760, 220], "size": [220, 460], "texture_normal": "characters/npc/oldwoman/healthy0"}},
                         button("InventoryButton", "Give food", 460, 660),
                         button("Street", "To the street", 1100, 660),
                         {"instance": "game/hud", "name": "HUD"},
                         {"instance": "game/widgets/inventory", "name": "Inventory"},
                         {"instance": "game/dialogue/dialogue_ui", "name": "dialogue_ui"},
                         {"instance": "game/widgets/action_box", "name": "action_box"}]},
            "connections": [["InventoryButton", "pressed", "_on_InventoryButton_pressed"],
                            ["Mother", "pressed", "_on_Mother_pressed"],
                            ["Street", "pressed", "_on_Street_pressed"],
                            ["dialogue_ui", "finished", "_on_dialogue_ui_finished"]]}


def old_location(name, place, street_handler, street_caption):
    body_anim = {"type": "AnimationPlayer", "name": "Anim", "animations": {
        "transform": {"length": 1.2, "tracks": [
            {"node": "..", "prop": "scale", "keys": [[0, [1, 1]], [0.4, [1.1, 0.9]], [0.8, [0.9, 1.1]], [1.2, [1, 1]]]},
            {"node": "..", "prop": "modulate", "keys": [[0, "#ffffffff"], [0.8, "#6EFF11ff"], [1.2, "#ffffffff"]]}]}}}
    return {"root": {"type": "Node2D", "name": place, "script": "OldLocation",
                     "children": [
                         {"type": "Sprite", "name": "BG", "props": {"texture": "locations_bg/places/%s_day" % place,
                                                                    "centered": False}},
                         {"type": "Node2D", "name": "Character", "props": {"position": [640, 690]},
                          "children": [{"type": "Node2D", "name": "Body", "children": [
                              {"type": "Node2D", "name": "Character", "children": [body_anim]}]}]},
                         {"type": "Control", "name": "UI", "props": {"size": [1280, 720], "mouse_filter": "ignore"},
                          "children": [button("street", street_caption, 1100, 600)]},
                         {"instance": "game/hud", "name": "HUD"},
                         {"instance": "game/widgets/inventoryv2", "name": "inventoryv2"},
                         {"instance": "game/dialogue/dialogue_ui", "name": "dialogue_ui"},
                         {"instance": "game/widgets/action_box", "name": "action_box"}]},
            "connections": [["HUD", "inventory", "_on_hud_inventory"],
                            ["inventoryv2", "item_release", "_on_inventoryv_2_item_release"],
                            ["Character/Body/Character/Anim", "animation_finished", "_on_anim_animation_finished"],
                            ["dialogue_ui", "finished", "_on_dialogue_ui_finished"],
                            ["UI/street", "pressed", street_handler]]}


def main():
    write("game/game_editor", game_editor())
    write("core/web_sender", web_sender())
    write("misc/web_get", web_get())
    write("core/achievement", achievement())
    demo = "game/demo/"
    write(demo + "scene_checker", scene_checker())
    write(demo + "autotest", autotest())
    write(demo + "food_test", food_test())
    write(demo + "form_capturer", form_capturer())
    write(demo + "item_capturer", item_capturer())
    write(demo + "demo_dialogues", demo_dialogues())
    write(demo + "item_helper", item_helper())
    write(demo + "demo_hud", demo_hud())
    write(demo + "main_menu_scene", main_menu_scene())
    write(demo + "notes_demo", notes_demo())
    write(demo + "form_helper", form_helper())
    write(demo + "gallery_form_tester", gallery_form_tester())
    write(demo + "route_tester", route_tester())
    write(demo + "hunger_demo", hunger_demo())
    write(demo + "testdemogamegallery", form_grid())
    write("core/form_checker", form_checker())
    write("game/newcup", newcup())
    write("game/newlevel_scene", newlevel_scene())
    write("game/changer_scene", changer_scene())
    write("game/mother_scene", mother_scene())
    locations = "game/locations/"
    write(locations + "abandoned_house", old_location("abandoned_house", "abandoned", "_on_empty_pressed", "Empty Street"))
    write(locations + "everything_tree", old_location("everything_tree", "everythingtree", "_on_dark_pressed", "Dark Street"))
    write(locations + "mysterious_door",
          old_location("mysterious_door", "mysteriousdoor", "_on_nightclub_pressed", "Nightclub"))


if __name__ == "__main__":
    main()
