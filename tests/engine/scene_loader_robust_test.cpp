// Damaged scene files, made from a good one with a fixed seed: every one either
// instances or fails with a log line, and never crashes (ASan and UBSan watch).
#include <gtest/gtest.h>

#include "engine/animation_player.hpp"
#include "engine/canvas_item.hpp"
#include "engine/json.hpp"
#include "engine/log.hpp"
#include "engine/rng.hpp"
#include "engine/scene_tree.hpp"
#include "engine/timer.hpp"

using namespace rudoz;

namespace {
// The empty handlers exist so that the connections in GOOD can bind by name.
struct Sturdy : Node2D {
    RUDOZ_NODE(Sturdy, Node2D)
public:
    static void bind_type(TypeBuilder<Sturdy>& t) {
        t.handler("_on_Tick_timeout", &Sturdy::_on_Tick_timeout)
            .handler("_on_Anim_animation_finished", &Sturdy::_on_Anim_animation_finished);
    }
    void _on_Tick_timeout() {}
    void _on_Anim_animation_finished(const std::string&) {}
};

// The undamaged scene touches many loader paths at once: a script type, groups, a unique name,
// properties of several kinds, a timer, property and call tracks, and connections. Damage can
// therefore land in any of them.
const char* GOOD = R"({"root": {"type": "Node2D", "name": "s", "script": "Sturdy", "groups": ["g"],
  "children": [
    {"type": "Node2D", "name": "Tray", "unique": true, "props": {"position": [1, 2], "modulate": "#ffffff80",
      "rotation_degrees": 5, "visible": true, "z_index": 2, "process_mode": "always"}},
    {"type": "Timer", "name": "Tick", "props": {"wait_time": 0.5, "autostart": true, "one_shot": false}},
    {"type": "AnimationPlayer", "name": "Anim", "props": {"autoplay": "a"}, "animations": {
      "a": {"length": 0.2, "loop": false, "tracks": [
        {"node": "../Tray", "prop": "position:x", "keys": [[0, 0], [0.2, 10]], "trans": "back", "ease": "out"},
        {"node": "../Tray", "prop": "modulate", "keys": [[0, "#000000"], [0.1, [1, 1, 1, 1]]]},
        {"node": "../Tray", "calls": [[0.1, "hide"], [0.2, "show"]]}]}}}]},
 "connections": [["Tick", "timeout", "_on_Tick_timeout"], ["Anim", "animation_finished", "_on_Anim_animation_finished"]]})";

Variant random_value(Rng& rng) {
    // below(9) gives 0 to 8, so the default branch stands for 8. The values mix wrong types with
    // awkward ones, such as a huge negative number or a path that climbs out of the tree.
    switch (rng.below(9)) {
        case 0: return Variant();
        case 1: return Variant(int64_t(rng.randi_range(-3, 3)));
        case 2: return Variant(-1e308);
        case 3: return Variant("../..");
        case 4: return Variant(Array{});
        case 5: return Variant(Dictionary{});
        case 6: return Variant::array({1, 2});
        case 7: return Variant(true);
        default: return Variant("%Tray");
    }
}

// Replaces one value somewhere in the tree with a value of another shape.
void mutate(Variant& v, Rng& rng) {
    // Empty containers count as leaves and are replaced whole, because there is no child to pick
    // in them.
    if ((v.is_dict() && v.size() > 0) || (v.is_array() && v.size() > 0)) {
        // Stopping here replaces an entire subtree; otherwise the descent goes on to a random
        // child.
        if (rng.chance(4)) {
            v = random_value(rng);
            return;
        }
        if (v.is_dict()) {
            auto& d = v.edit_dict();
            // The index counts down while walking the dictionary: with i = 2 the first two
            // children are passed and the third is mutated.
            size_t i = size_t(rng.below(d.size()));
            for (auto& [k, child] : d)
                if (i-- == 0) return mutate(child, rng);
        }
        return mutate(v.edit_arr()[size_t(rng.below(v.size()))], rng);
    }
    v = random_value(rng);
}
}  // namespace

TEST(SceneLoaderRobustness, DamagedFilesNeverCrash) {
    // The type must be registered before any text naming the script "Sturdy" is instanced.
    node_types().add<Sturdy>();
    const Variant good = *parse_json_variant(GOOD);
    Rng rng(20261231);
    int built = 0;
    for (int i = 0; i < 600; ++i) {
        // A new tree and log capture each round keep scenes and lines of one round out of the
        // next.
        SceneTree tree;
        LogCapture logs;
        std::string text;
        // Every third round, 200 of the 600, cuts raw characters and may break the JSON itself.
        // The others change one to three values and write the text out again, which tests the
        // checks behind the parser.
        if (i % 3 == 0) {
            text = variant_to_json(good).dump();
            size_t at = size_t(rng.below(text.size()));
            // Up to five characters go; near the end of the text erase removes just what is left.
            text.erase(at, size_t(rng.below(6)));
        } else {
            Variant v = good;
            for (int m = 0, n = 1 + int(rng.below(3)); m < n; ++m) mutate(v, rng);
            text = variant_to_json(v).dump();
        }
        auto scene = tree.scenes().instance_from_text(text, "fuzz");
        if (scene) {
            ++built;
            // Building is not enough: half a second of running lets timers and animations act on
            // the damaged values.
            tree.change_scene_to(std::move(scene));
            tree.advance(0.5);
        } else {
            // A failure must be reported exactly once, neither silently nor as a chain of
            // follow-up errors.
            EXPECT_EQ(logs.lines().size(), 1u) << text;
        }
    }
    EXPECT_GT(built, 0);  // some damage is harmless (a different number, a renamed group)
}
