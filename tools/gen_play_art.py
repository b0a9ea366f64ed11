#!/usr/bin/env python3
"""Draws the play's large picture sets: the 168 foods, the girl's 63 forms in
every view, the five NPCs' forms and the pictures made from them (galleries,
character selection, HUD portraits, trade hands, silhouettes), the gatekeeper
and the gift-giver, plus the
skeleton-sprite scenes and still body scenes that show them.

    python3 tools/gen_play_art.py            # rewrites the files under assets/
    python3 tools/gen_play_art.py --out DIR  # writes the same tree under DIR
    python3 tools/gen_play_art.py --list     # prints the paths it makes
    python3 tools/gen_play_art.py --check    # exit 1 when assets/ differs from a fresh run

The output is committed: the game never draws these at start."""
import argparse
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "art"))

import figures  # noqa: E402
import foods  # noqa: E402
import special_npcs  # noqa: E402

ROOT = os.path.dirname(HERE)


def everything():
    """Relative path under assets/ (with extension) -> file text."""
    files = {}
    for path, text in foods.pictures(ROOT).items():
        files[path + ".svg"] = text
    files.update(figures.files())
    files.update(special_npcs.files())
    return files


# Folders the generator owns whole: a file in them that it no longer makes is stale.
OWNED = ["items", "characters/rudoz", "characters/npc", "gallery", "character_selection",
         "ui/new_ui/hud/stats/avatar_icon", "npc/hands", "scenes/game/character/front",
         "scenes/game/character/back", "scenes/game/character/level", "scenes/game/npc",
         "npc/special_npc"]


def check(files, root):
    """Lists every file that differs from, is missing from or is stale in the committed tree."""
    faults = []
    for path, text in sorted(files.items()):
        full = os.path.join(root, path)
        try:
            with open(full, encoding="utf-8") as f:
                if f.read() != text:
                    faults.append("differs: " + path)
        except OSError:
            faults.append("missing: " + path)
    for folder in OWNED:
        base = os.path.join(root, folder)
        for dirpath, _, names in os.walk(base):
            for name in names:
                rel = os.path.relpath(os.path.join(dirpath, name), root).replace(os.sep, "/")
                if rel not in files:
                    faults.append("stale: " + rel)
    return faults


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--out", default=os.path.join(ROOT, "assets"))
    ap.add_argument("--list", action="store_true")
    ap.add_argument("--check", action="store_true")
    args = ap.parse_args()
    files = everything()
    if args.check:
        faults = check(files, args.out)
        for fault in faults[:40]:
            print(fault)
        if faults:
            print("%d of the generated files are not what tools/gen_play_art.py draws today; run it and commit"
                  % len(faults))
            sys.exit(1)
        print("%d generated files match" % len(files))
        return
    if args.list:
        for path in sorted(files):
            print(path)
        return
    for path, text in files.items():
        full = os.path.join(args.out, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as f:
            f.write(text)
    print("%d files under %s" % (len(files), args.out))


if __name__ == "__main__":
    main()
