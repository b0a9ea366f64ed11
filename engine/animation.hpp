#pragma once
// A named animation's data: a length and keyed tracks. Value tracks set one
// property ("position", "position:y", "modulate:a", "visible", "frame", ...) of the
// node at `node` (a path relative to the AnimationPlayer, "../Tray"), blending
// between keys with the track's easing; bool, string and variant properties step.
// Method tracks call registered methods by name when the play head passes a key.
//
// In scene files:
//   {"length": 0.4, "loop": false, "tracks": [
//      {"node": "../Tray", "prop": "position:y", "keys": [[0, 620], [0.4, 540]],
//       "trans": "quad", "ease": "out"},
//      {"node": "..", "calls": [[0.4, "queue_free"], [0.2, "start", [1.5]]]}]}
#include <optional>
#include <string>
#include <vector>

#include "engine/easing.hpp"
#include "engine/frame_steps.hpp"
#include "engine/variant.hpp"

namespace rudoz {

struct AnimationTrack {
    struct Key {
        double time;
        Variant value;
    };
    struct Call {
        double time;
        std::string method;
        Array args;
    };
    std::string node = "..";
    std::string property;          // empty for a method track
    std::vector<Key> keys;         // sorted by time
    std::vector<Call> calls;       // sorted by time
    Trans trans = Trans::Linear;
    Ease ease = Ease::InOut;
    bool discrete = false;         // step from key to key even for numbers
    bool is_method_track() const { return property.empty(); }
};

struct Animation {
    double length = 1.0;
    bool loop = false;
    std::vector<AnimationTrack> tracks;
};

class Node;
// Sets the track's property on `target` to its value at time `t`: the key in
// force, blended towards the next with the track's easing where the property's
// type allows. A property the target lacks is left alone.
void apply_track_value(Node& target, const AnimationTrack& track, double t);

// Reads the scene-file form above; on failure answers nullopt and says why in `error`.
std::optional<Animation> animation_from_variant(const Variant& v, std::string& error);

}  // namespace rudoz
