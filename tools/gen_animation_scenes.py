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

# A faint tint per route, so forms that share a stand-in picture still read apart.
TINT = {"base": "#ffffff", "default": "#e8e0ea", "healthy": "#f4ffe8", "unhealthy": "#ffe9c8",
        "avarice": "#ffe9c8", "liquid": "#d8ecff", "parasite": "#e2f5c8", "anomaly": "#efd8ff",
        "anorexia": "#dcd6d2", "centipede": "#f0dcc0", "leech": "#ffd6d6", "fetus": "#ffe0ea",
        "alien": "#d0fff2", "rot": "#d8e0b8", "vampire": "#f0c8d0"}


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


def scene(name, view, picture, tint):
    return {"root": {"type": "SkeletonSprite", "name": name,
                     "props": {"skeleton_file": f"animations/skeletons/{view}"},
                     "children": [{"type": "Sprite", "name": "Body",
                                   "props": {"texture": picture, "position": [0, -296], "modulate": tint}}]}}


def main():
    catalogue = {}
    scenes = {}

    def add(character, view, form, path, picture, tint):
        catalogue.setdefault(character, {}).setdefault(view, {})[form] = path
        if path:
            scenes[path] = scene(path.rsplit("/", 1)[1], view, picture, tint)

    for view in ["begging", "front", "back", "point"]:
        for form in GIRL_FORMS:
            path = None
            if view in ("begging", "front"):
                path = f"animations/scenes/rudoz/{route_folder('rudoz', form)}/{view}/{girl_file(view, form)}"
            add("rudoz", view, form, path, "characters/rudoz_base", TINT[route_folder("rudoz", form)])
    for npc in NPCS:
        for view in ["hover", "front"]:
            for form in NPC_FORMS:
                folder = route_folder(npc, form)
                add(npc, view, form, f"animations/scenes/{npc}/{folder}/{view}/{npc_file(npc, view, form)}",
                    f"characters/{npc}", TINT[folder])
    for single in SINGLES:
        for view in ["hover", "front"]:
            add(single, view, "healthy0", f"animations/scenes/{single}/{view}/{NICK[single]}_{view}",
                f"characters/{single}", TINT["base"])
    for animal in ANIMALS:
        for view in ["hover", "front"]:
            add(animal, view, "healthy0", None, None, None)

    with open("data/animations/catalogue.json", "w") as f:
        json.dump(catalogue, f, indent=1)
        f.write("\n")
    for path, data in scenes.items():
        out = os.path.join("assets/scenes", path + ".json")
        os.makedirs(os.path.dirname(out), exist_ok=True)
        with open(out, "w") as f:
            json.dump(data, f, separators=(",", ":"))
            f.write("\n")
    total = sum(len(forms) for views in catalogue.values() for forms in views.values())
    print(f"{total} catalogue entries, {len(scenes)} scenes")


if __name__ == "__main__":
    main()
