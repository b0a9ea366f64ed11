#!/usr/bin/env python3
"""Writes one item scene per row of the item catalogue (model/item_table.cpp):
assets/scenes/game/items/<folder>/<file>.json, whose root is the item node
(script SnackItem) named after the code, with its picture at Control/PicBox
(items/<folder>/<file>, 128x128 logical units) and an AnimDeck with "shake" for
the scenes that jolt their items. Run from the repository root; the test
tests/game/item_nodes_test.cpp checks the output against the catalogue."""
import json
import os

from item_table import catalogue

OUT = "assets/scenes/game/items"
SIZE = 128


def scene(code, folder, file):
    half = SIZE // 2
    shake = {"length": 0.4, "tracks": [{"node": "../Control", "prop": "rotation_degrees",
                                        "keys": [[0, 0], [0.1, -8], [0.2, 7], [0.3, -4], [0.4, 0]]}]}
    return {"root": {"type": "Node2D", "script": "SnackItem", "name": code, "children": [
        {"type": "Control", "name": "Control",
         "props": {"position": [-half, -half], "size": [SIZE, SIZE], "pivot": [half, half], "mouse_filter": "ignore"},
         "children": [{"type": "TextureRect", "name": "PicBox",
                       "props": {"size": [SIZE, SIZE], "texture": f"items/{folder}/{file}",
                                 "mouse_filter": "ignore"}}]},
        {"type": "AnimationPlayer", "name": "AnimDeck", "animations": {"shake": shake}}]}}


def main():
    count = 0
    for code, folder, file, _ in catalogue():
        os.makedirs(os.path.join(OUT, folder), exist_ok=True)
        with open(os.path.join(OUT, folder, file + ".json"), "w", encoding="utf-8") as f:
            json.dump(scene(code, folder, file), f, separators=(", ", ": "))
            f.write("\n")
        count += 1
    print(f"{count} item scenes")


if __name__ == "__main__":
    main()
