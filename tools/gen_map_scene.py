#!/usr/bin/env python3
"""Writes the street map's scene file, assets/scenes/game/map_scene.json, from the
same area outlines that tools/gen_machine_pictures.py draws, so buttons, pins,
titles and markers sit on their pictures. Run from the repository root."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from gen_machine_pictures import AREAS, bounds  # noqa: E402
from scene_nodes import write  # noqa: E402

TITLES = {
    "machine": "Vending Machine", "main": "Main Street", "empty": "Empty Street", "apartment": "Apartment",
    "mall": "Mall", "busy": "Busy Street", "coinmerge": "Coin Merger", "dark": "Dark Street",
    "everythingtree": "Mysterious Tree", "nightclub": "Nightclub", "furthest": "Furthest Street",
}
# The HUD stands over two areas: its stomach button in the bottom-left corner
# (x 18..146, y 568..696) over the apartment's, its money display (x 14..224,
# y 100..150) over the mall's. Their pins, locks and titles move onto the part
# of the area that stays in sight, the apartment's title on a shorter tag.
CLEAR_OF_HUD = {"apartment": (46, 0, 160), "mall": (0, 20, 200)}  # x and y shift, tag width

ORDER = ["machine", "main", "empty", "apartment", "mall", "busy", "coinmerge", "dark", "everythingtree", "nightclub",
         "furthest"]


def centre(key):
    x0, y0, w, h = bounds(AREAS[key][0])
    return x0, y0, w, h, x0 + w // 2, y0 + h // 2


def main():
    buttons, pins, titles, markers = [], [], [], []
    for key in ORDER:
        x0, y0, w, h, cx, cy = centre(key)
        dx, dy, tag = CLEAR_OF_HUD.get(key, (0, 0, 200))
        cx, cy = cx + dx, cy + dy
        buttons.append({"type": "TextureButton", "name": key, "props": {
            "position": [x0, y0], "size": [w, h], "texture_normal": "map/area_%s_normal" % key,
            "texture_hover": "map/area_%s_hover" % key}})
        pins.append({"type": "Sprite", "name": key, "props": {"position": [cx, cy - 34], "texture": "map/pin"}})
        titles.append({"type": "Control", "name": key, "props": {
            "position": [cx - tag // 2, cy + 6], "size": [tag, 44], "pivot": [tag // 2, 22],
            "mouse_filter": "ignore"},
            "children": [
                {"type": "TextureRect", "name": "Tag", "props": {"size": [tag, 44], "texture": "map/title_tag",
                                                                 "stretch": "scale", "mouse_filter": "ignore"}},
                {"type": "Label", "name": "Label", "props": {
                    "position": [10, 6], "size": [tag - 20, 32], "font_size": 20, "font_color": "#1a1418",
                    "align": "center", "valign": "center", "mouse_filter": "ignore", "text": TITLES[key]}}]})
        markers.append({"type": "Sprite", "name": key, "props": {"position": [x0 + w - 30, y0 + 30],
                                                                 "texture": "map/marker"}})
    root = {"type": "Node2D", "name": "map", "script": "StreetMap", "children": [
        {"type": "Sprite", "name": "BG", "props": {"texture": "map/map_bg", "centered": False}},
        {"type": "Node2D", "name": "map_area", "children": buttons},
        {"type": "Node2D", "name": "titles", "children": titles},
        {"type": "Node2D", "name": "pins", "children": pins},
        {"type": "Node2D", "name": "lock_pos"},
        {"type": "Node2D", "name": "lock", "props": {"visible": False}, "children": [
            {"type": "TextureRect", "name": "PicBox", "props": {
                "position": [-32, -44], "size": [64, 66], "texture": "map/lock", "mouse_filter": "ignore"},
             "children": [{"type": "Label", "name": "Label", "props": {
                 "position": [-28, 64], "size": [120, 28], "font_size": 20, "font_color": "#f3ecdb",
                 "align": "center", "mouse_filter": "ignore", "text": "Locked"}}]}]},
        {"type": "Node2D", "name": "active", "children": markers},
        {"type": "TextureButton", "name": "menu", "props": {
            "position": [1104, 652], "scale": [0.6, 0.6], "texture_normal": "ui/button_normal",
            "texture_hover": "ui/button_hover", "texture_pressed": "ui/button_pressed", "click_mask": True},
         "children": [{"type": "Label", "name": "Label", "props": {
             "position": [10, 4], "size": [240, 54], "font_size": 30, "font_color": "#f3ecdb", "align": "center",
             "valign": "center", "mouse_filter": "ignore", "text": "Menu"}}]},
        {"type": "Node2D", "name": "UI", "children": [
            {"instance": "game/hud", "name": "HUD"},
            {"instance": "game/widgets/consumption_system", "name": "consumption_system"},
            {"instance": "game/widgets/action_box", "name": "action_box"}]},
        {"type": "Sprite", "name": "Zoom", "props": {"texture": "map/zoom", "z_index": 100, "offset": [8, 8]}},
    ]}
    scene = {"root": root, "connections": [
        ["menu", "pressed", "_on_menu_pressed"],
    ]}
    write("game/map_scene", scene)


if __name__ == "__main__":
    main()
