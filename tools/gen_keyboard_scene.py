#!/usr/bin/env python3
"""Writes the on-screen keyboard's scene (assets/scenes/game/keyboard.json): a
dimming filter, and a panel with the text box, rows of picture keys named after
what they type, and a close button. Run from the repository root."""
from scene_nodes import write

INK = "#1a1418"
KEY, WIDE, GAP = 64, 192, 8
PANEL_W, PANEL_H = 780, 470
ROWS = [list("1234567890"), list("QWERTYUIOP"), list("ASDFGHJKL"), list("ZXCVBNM") + ["dash"]]
CAPTION = {"dash": "~", "Space": "SPACE", "Backspace": "DEL", "Enter": "ENTER"}


def key(name, x, y, wide=False):
    pic = "ui/key_wide" if wide else "ui/key"
    w = WIDE if wide else KEY
    return {"type": "TextureButton", "name": name,
            "props": {"position": [x, y], "size": [w, KEY], "texture_normal": pic + "_normal",
                      "texture_hover": pic + "_hover", "texture_pressed": pic + "_pressed"},
            "children": [{"type": "Label", "name": "Label",
                          "props": {"text": CAPTION.get(name, name), "size": [w, KEY - 6], "align": "center",
                                    "valign": "center", "font_size": 22 if wide else 28, "font_color": INK,
                                    "bold": True, "mouse_filter": "ignore"}}]}


def main():
    children = [
        {"type": "LineEdit", "name": "LineEdit",
         "props": {"position": [40, 28], "size": [480, 60], "editable": False, "font_size": 28, "max_length": 24}},
        key("Backspace", 548, 26, wide=True),
    ]
    y = 110
    for row in ROWS:
        width = len(row) * KEY + (len(row) - 1) * GAP
        x = (PANEL_W - width) // 2
        for name in row:
            children.append(key(name, x, y))
            x += KEY + GAP
        y += KEY + GAP
    children.append(key("Space", PANEL_W // 2 - WIDE - GAP, y + 6, wide=True))
    children.append(key("Enter", PANEL_W // 2 + GAP, y + 6, wide=True))
    children.append({"type": "TextureButton", "name": "Close",
                     "props": {"position": [PANEL_W - 34, -14], "size": [48, 48],
                               "texture_normal": "ui/close_normal", "texture_hover": "ui/close_hover"}})
    scene = {"root": {"type": "Control", "script": "Keyboard", "name": "keyboard",
                      "props": {"size": [1280, 720], "mouse_filter": "ignore"},
                      "children": [
                          {"type": "Panel", "name": "Filter",
                           "props": {"size": [1280, 720], "color": "#0b090dc0", "visible": False}},
                          {"type": "Panel", "name": "Panel",
                           "props": {"position": [(1280 - PANEL_W) // 2, -600], "size": [PANEL_W, PANEL_H],
                                     "texture": "ui/panel"},
                           "children": children}]},
             "connections": [["Panel/Close", "pressed", "_on_close_pressed"]]}
    write("game/keyboard", scene)


if __name__ == "__main__":
    main()
