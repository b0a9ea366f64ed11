#!/usr/bin/env python3
"""Writes the animation catalogue (data/animations/catalogue.json) and the small
skeleton-sprite scene of every entry that has one (assets/scenes/<path>.json).

Each scene is a skeleton sprite with one bone, "Body", showing the character's
picture, and names a shared skeleton file (assets/animations/skeletons/<view>.json)
that holds the view's animations. Run from the repository root:

    python3 tools/gen_animation_scenes.py
"""
import json
import os

from scene_nodes import write

GIRL_FORMS = (["healthy0"] + [f"default{i}" for i in range(1, 11)] + [f"healthy{i}" for i in range(1, 7)]
              + [f"unhealthy{i}" for i in range(1, 6)] + [f"liquid{i}" for i in range(1, 4)]
              + [f"parasite{i}" for i in range(1, 6)] + [f"anomaly{i}" for i in range(1, 4)]
              + [f"anorexia{i}" for i in range(1, 9)] + [f"centipede{i}" for i in range(1, 5)]
              + [f"leech{i}" for i in range(1, 5)] + [f"fetus{i}" for i in range(1, 4)]
              + [f"alien{i}" for i in range(1, 4)] + [f"rot{i}" for i in range(1, 6)]
              + [f"vampire{i}" for i in range(1, 4)])
NPC_FORMS = ([f"default{i}" for i in range(1, 4)] + [f"anorexia{i}" for i in range(1, 4)] + ["healthy0"]
             + [f"healthy{i}" for i in range(1, 4)] + [f"unhealthy{i}" for i in range(1, 4)]
             + [f"parasite{i}" for i in range(1, 4)] + [f"alien{i}" for i in range(1, 4)]
             + [f"anomaly{i}" for i in range(1, 4)])
NPCS = ["crippled", "oldwoman", "pregnant", "starving", "youngboy"]
SINGLES = ["manly", "stefano", "landlord"]
ANIMALS = ["dog", "cat", "rat", "pigeon", "raven"]

# How the asset makers call the characters in their file names.
NICK = {"crippled": "crippled_dude", "oldwoman": "old_woman", "pregnant": "pregnant_lady",
        "starving": "starving_man", "youngboy": "young_boy", "landlord": "landlady",
        "stefano": "stefano", "manly": "manly_guy"}

# Each form has its own drawing (tools/gen_play_art.py); the scene shows it untinted.
WHITE = "#ffffff"


def split(form):
    route = form.rstrip("0123456789")
    return route, int(form[len(route):])


def route_folder(character, form):
    if form == "healthy0":
        return "base"
    route, _ = split(form)
    if character == "crippled" and route == "unhealthy":
        return "avarice"
    return route


def girl_file(view, form):
    if form == "healthy0":
        return {"begging": "begging_scene", "front": "rudoz_front"}[view]
    route, n = split(form)
    if view == "begging":
        if route == "parasite":
            return f"alien_insect{n}_begging"
        return f"{route}_lvl{n}_begging"
    return f"{route}_route_level_{n}"


def npc_file(character, view, form):
    nick = NICK[character]
    if form == "healthy0":
        return f"{nick}_{view}"
    folder = route_folder(character, form)
    _, n = split(form)
    return f"{folder}_{view}_{nick}_lvl{n}_{view}" if view == "hover" else f"{folder}_{view}_{nick}_lvl{n}"


def scene(name, view, picture, lift):
    """The skeleton sprite's one bone shows the picture with its feet on the scene's origin."""
    return {"root": {"type": "SkeletonSprite", "name": name,
                     "props": {"skeleton_file": f"animations/skeletons/{view}"},
                     "children": [{"type": "Sprite", "name": "Body",
                                   "props": {"texture": picture, "position": [0, -lift], "modulate": WHITE}}]}}


def girl_picture(view, form):
    return f"characters/rudoz/{view}/{form}"


def npc_picture(character, form):
    if character in NPCS:
        return f"characters/npc/{character}/{form}"
    return f"characters/{character}"


def main():
    catalogue = {}
    scenes = {}

    def add(character, view, form, path, picture, lift):
        catalogue.setdefault(character, {}).setdefault(view, {})[form] = path
        if path:
            scenes[path] = scene(path.rsplit("/", 1)[1], view, picture, lift)

    for view in ["begging", "front", "back", "point"]:
        for form in GIRL_FORMS:
            path = None
            if view in ("begging", "front"):
                path = f"animations/scenes/rudoz/{route_folder('rudoz', form)}/{view}/{girl_file(view, form)}"
            add("rudoz", view, form, path, girl_picture(view, form), 292)
    for npc in NPCS:
        for view in ["hover", "front"]:
            for form in NPC_FORMS:
                folder = route_folder(npc, form)
                add(npc, view, form, f"animations/scenes/{npc}/{folder}/{view}/{npc_file(npc, view, form)}",
                    npc_picture(npc, form), 310)
    for single in SINGLES:
        for view in ["hover", "front"]:
            add(single, view, "healthy0", f"animations/scenes/{single}/{view}/{NICK[single]}_{view}",
                npc_picture(single, "healthy0"), 296)
    for animal in ANIMALS:
        for view in ["hover", "front"]:
            add(animal, view, "healthy0", None, None, None)

    with open("data/animations/catalogue.json", "w") as f:
        json.dump(catalogue, f, indent=1)
        f.write("\n")
    for path, data in scenes.items():
        write(path, data, compact=True)
    total = sum(len(forms) for views in catalogue.values() for forms in views.values())
    print(f"{total} catalogue entries, {len(scenes)} scenes")


if __name__ == "__main__":
    main()
