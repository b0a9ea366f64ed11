#!/usr/bin/env python3
"""Writes the eight stomach cut-scenes of the drinks as skeleton-sprite stand-ins:
a stomach picture with a few effect pictures, keyed in one animation each.
Run from the repository root; it rewrites assets/scenes/animations/scenes/stomach/."""
from scene_nodes import write

OUT = "animations/scenes/stomach/"
STOMACH = {"type": "Sprite", "name": "Stomach", "props": {"texture": "ui/stomach/cutscene_stomach"}}


def sprite(name, texture, pos, **props):
    p = {"texture": texture, "position": list(pos)}
    p.update(props)
    return {"type": "Sprite", "name": name, "props": p}


def caption(text):
    return {"type": "Label", "name": "Caption", "props": {
        "position": [-420, 230], "size": [840, 60], "font_size": 28, "font_color": "#e6dcc6",
        "align": "center", "mouse_filter": "ignore", "text": text, "modulate": "#ffffff00"}}


def track(node, prop, keys, **extra):
    t = {"node": node, "prop": prop, "keys": keys}
    t.update(extra)
    return t


def fade_caption(length):
    return track("Caption", "modulate:a", [[0, 0], [0.6, 1], [length - 0.6, 1], [length, 0]])


def shake(node, length, amp, period=0.1, base=(0, 0)):
    keys, t, s = [], 0.0, 1
    while t < length:
        keys.append([round(t, 2), base[0] + s * amp])
        s, t = -s, t + period
    keys.append([length, base[0]])
    return track(node, "position:x", keys)


SCENES = {}

# A knot of pain: the stomach clenches, sharp lines flicker around it.
L = 5.0
SCENES["stomach_in_pain"] = (False, L, [STOMACH,
    sprite("PainA", "ui/stomach/fx_pain", (-170, -90), modulate="#FC1131"),
    sprite("PainB", "ui/stomach/fx_pain", (170, 60), modulate="#FC1131", rotation_degrees=160),
    caption("Something inside her is kicking back.")], [
    track("Stomach", "scale", [[0, [1, 1]], [0.5, [0.86, 0.9]], [0.8, [1.04, 1.02]], [1.4, [0.8, 0.84]], [1.8, [1.02, 1]],
                               [2.6, [0.78, 0.8]], [3.2, [1, 1]], [L, [1, 1]]], trans="sine"),
    track("PainA", "modulate:a", [[0, 0], [0.5, 1], [0.8, 0], [1.4, 1], [1.8, 0], [2.6, 1], [3.2, 0]]),
    track("PainB", "modulate:a", [[0, 0], [0.6, 1], [0.9, 0], [1.5, 1], [1.9, 0], [2.7, 1], [3.3, 0]]),
    shake("Stomach", 3.2, 6, 0.08), fade_caption(L)])

# Bottled lightning: bolts arc over the stomach, which jolts and flickers.
L = 5.0
SCENES["stomach_electrocuted"] = (False, L, [STOMACH,
    sprite("BoltA", "ui/stomach/fx_bolt", (-120, -60)), sprite("BoltB", "ui/stomach/fx_bolt", (130, -20), scale=[-1, 1]),
    caption("The bottled storm finds its way out, one nerve at a time.")], [
    track("BoltA", "modulate:a", [[0, 0], [0.3, 1], [0.4, 0], [0.9, 1], [1.0, 0], [1.8, 1], [1.9, 0], [2.6, 1], [2.8, 0]]),
    track("BoltB", "modulate:a", [[0, 0], [0.5, 1], [0.6, 0], [1.2, 1], [1.3, 0], [2.1, 1], [2.2, 0], [3.0, 1], [3.2, 0]]),
    track("Stomach", "modulate", [[0, "#ffffffff"], [0.3, "#c8f4ffff"], [0.5, "#ffffffff"], [0.9, "#6FE6FCff"], [1.1, "#ffffffff"],
                                  [1.8, "#c8f4ffff"], [2.0, "#ffffffff"], [2.6, "#6FE6FCff"], [3.4, "#d8d0c0ff"], [L, "#d8d0c0ff"]]),
    shake("Stomach", 3.4, 9, 0.05), fade_caption(L)])


def melt(name, tint, text, steam):
    L = 5.5
    parts = [STOMACH,
             sprite("DripA", "ui/stomach/fx_drip", (-60, 90), modulate=tint),
             sprite("DripB", "ui/stomach/fx_drip", (40, 100), modulate=tint),
             sprite("DripC", "ui/stomach/fx_drip", (100, 80), modulate=tint)]
    tracks = [track("Stomach", "scale", [[0, [1, 1]], [2.5, [1.12, 0.8]], [4.5, [1.3, 0.62]], [L, [1.3, 0.6]]], trans="sine"),
              track("Stomach", "position:y", [[0, 0], [4.5, 60], [L, 62]]),
              track("Stomach", "modulate", [[0, "#ffffffff"], [4.5, tint + "ff"], [L, tint + "ff"]])]
    for i, (d, x) in enumerate((("DripA", -60), ("DripB", 40), ("DripC", 100))):
        start = 0.6 + i * 0.7
        tracks.append(track(d, "position:y", [[0, 90], [start, 90], [start + 1.4, 300], [start + 1.5, 90], [start + 2.9, 300]], ease="in"))
        tracks.append(track(d, "modulate:a", [[0, 0], [start, 1], [start + 1.4, 0], [start + 1.5, 1], [start + 2.9, 0]]))
    if steam:
        parts.append(sprite("Steam", "ui/stomach/fx_steam", (0, -170), modulate="#ffd28a"))
        tracks += [track("Steam", "position:y", [[0, -120], [L, -260]]), track("Steam", "modulate:a", [[0, 0], [1, 0.9], [L, 0]])]
    parts.append(caption(text))
    tracks.append(fade_caption(L))
    SCENES[name] = (False, L, parts, tracks)


melt("stomach_melting", "#b5c9a0", "Her insides forget what shape they were.", False)
melt("stomach_melting_hot", "#f0a040", "It melts, and it stays hot while it does.", True)

# Frost from the inside; loops until the overlay closes it.
L = 3.0
SCENES["stomach_freeze"] = (True, L, [STOMACH,
    sprite("IceA", "ui/stomach/fx_ice", (-140, 40)), sprite("IceB", "ui/stomach/fx_ice", (150, -30), scale=[-1, 1]),
    sprite("IceC", "ui/stomach/fx_ice", (0, -150), rotation_degrees=90),
    caption("Frost creeps up from the inside. She can hear it crackle.")], [
    track("Stomach", "modulate", [[0, "#dff6ffff"], [1.5, "#a8dcf0ff"], [L, "#dff6ffff"]]),
    track("IceA", "scale", [[0, [0.8, 0.8]], [1.5, [1.1, 1.1]], [L, [0.8, 0.8]]], trans="sine"),
    track("IceB", "scale", [[0, [-1.0, 1.0]], [1.5, [-0.8, 0.8]], [L, [-1.0, 1.0]]], trans="sine"),
    track("IceC", "modulate:a", [[0, 0.5], [1.5, 1], [L, 0.5]]),
    shake("Stomach", L, 2, 0.06), track("Caption", "modulate:a", [[0, 1], [L, 1]])])

# Something cooks: flames lick from below, the stomach chars.
L = 5.0
SCENES["stomach_burned"] = (False, L, [
    sprite("FlameA", "ui/stomach/fx_flame", (-90, 130)), sprite("FlameB", "ui/stomach/fx_flame", (0, 150)),
    sprite("FlameC", "ui/stomach/fx_flame", (90, 130), scale=[-1, 1]), STOMACH,
    sprite("Smoke", "ui/stomach/fx_steam", (0, -160), modulate="#3d3843"),
    caption("Something in there is cooking, and it is her.")], [
    track("FlameA", "scale:y", [[0, 0.6], [0.3, 1.1], [0.6, 0.8], [0.9, 1.2], [1.2, 0.7], [1.5, 1.1], [L, 0.5]]),
    track("FlameB", "scale:y", [[0, 1.0], [0.3, 0.7], [0.6, 1.3], [0.9, 0.8], [1.2, 1.2], [1.5, 0.9], [L, 0.4]]),
    track("FlameC", "scale:y", [[0, 0.8], [0.3, 1.2], [0.6, 0.7], [0.9, 1.1], [1.2, 0.8], [1.5, 1.2], [L, 0.5]]),
    track("Stomach", "modulate", [[0, "#ffffffff"], [2.0, "#b86a1eff"], [4.0, "#3d3843ff"], [L, "#3d3843ff"]]),
    track("Smoke", "position:y", [[0, -120], [L, -280]]), track("Smoke", "modulate:a", [[0, 0], [2.0, 0.9], [L, 0]]),
    fade_caption(L)])

# Too much: the stomach swells, shakes and bursts into a cloud, then sits there small and dazed.
L = 5.5
SCENES["stomach_explodes"] = (False, L, [STOMACH,
    sprite("Burst", "ui/stomach/fx_burst", (0, 0), scale=[0.2, 0.2]),
    sprite("Smoke", "ui/stomach/fx_steam", (0, -40), modulate="#7a7180"),
    caption("It was too much. It always is.")], [
    track("Stomach", "scale", [[0, [1, 1]], [1.6, [1.35, 1.3]], [2.2, [1.6, 1.55]], [2.3, [0.3, 0.3]], [3.6, [0.3, 0.3]],
                               [4.4, [0.7, 0.7]], [L, [0.7, 0.7]]], trans="sine"),
    track("Stomach", "modulate:a", [[0, 1], [2.25, 1], [2.3, 0], [3.4, 0], [4.4, 1], [L, 1]]),
    shake("Stomach", 2.2, 7, 0.05),
    track("Burst", "scale", [[0, [0.2, 0.2]], [2.2, [0.2, 0.2]], [2.6, [1.6, 1.6]], [3.6, [1.9, 1.9]]], ease="out"),
    track("Burst", "modulate:a", [[0, 0], [2.2, 0], [2.3, 1], [3.6, 0]]),
    track("Smoke", "modulate:a", [[0, 0], [2.4, 0], [2.8, 0.9], [L, 0]]), track("Smoke", "position:y", [[0, -40], [L, -220]]),
    fade_caption(L)])

# Breathed out as steam; loops until the overlay closes it.
L = 3.2
SCENES["stomach_vaporizes"] = (True, L, [STOMACH,
    sprite("SteamA", "ui/stomach/fx_steam", (-60, -120)), sprite("SteamB", "ui/stomach/fx_steam", (70, -150), scale=[-1, 1]),
    caption("She breathes out her own insides as steam.")], [
    track("Stomach", "modulate:a", [[0, 1], [1.6, 0.35], [L, 1]], trans="sine"),
    track("SteamA", "position:y", [[0, -100], [L, -300]]), track("SteamA", "modulate:a", [[0, 0], [0.8, 1], [L, 0]]),
    track("SteamB", "position:y", [[0, -60], [L, -280]]), track("SteamB", "modulate:a", [[0, 0], [1.4, 1], [L, 0]]),
    track("Caption", "modulate:a", [[0, 1], [L, 1]])])


# The visual effects laid over each cut-scene (their own scenes follow its loop).
EFFECTS = {
    "stomach_in_pain": "game/effects/stomach_in_pain",
    "stomach_electrocuted": "game/effects/stomach_lightning_vfx",
    "stomach_melting": "game/effects/stomach_melting_vfx",
    "stomach_melting_hot": "game/effects/stomach_melting_hot_vfx",
    "stomach_freeze": "game/effects/freezing",
    "stomach_explodes": "game/effects/explosion",
}


def main():
    for name, (loop, length, children, tracks) in SCENES.items():
        if name in EFFECTS:
            children = children + [{"instance": EFFECTS[name], "name": "vfx"}]
        scene = {"root": {"type": "SkeletonSprite", "script": "ScenePlayer", "name": name,
                          "props": {"animation": "animation", "loop": loop,
                                    "skeleton": {"animations": {"animation": {"length": length, "tracks": tracks}}}},
                          "children": children}}
        write(OUT + name, scene, compact=True)


if __name__ == "__main__":
    main()
