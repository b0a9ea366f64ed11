#pragma once
// A fresh set of rules singletons in a headless scene tree, driven by the fake clock.
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "engine/scene_tree.hpp"
#include "model/content.hpp"
#include "model/digest.hpp"
#include "model/globals.hpp"
#include "model/model.hpp"
#include "model/progression.hpp"
#include "model/transform.hpp"
#include "model/vender.hpp"

namespace rudoz::model_test {

struct Headless {
    SceneTree tree;
    Model& model = Model::install(tree);
    Globals& globals = model.globals();
    Transform& transform = model.transform();
    Vender& vender = model.vender();
    Digest& digest = model.digest();
    Progression& progression = model.progression();

    // The main menu's rebuild and a running game past the tutorial.
    void start_game() {
        vender.update_list();
        globals.active = true;
        globals.new_game = false;
    }
    // Enters a scene whose root bears the place key.
    void enter(const std::string& place) {
        auto scene = std::make_unique<Node>(place);
        tree.change_scene_to(std::move(scene));
    }
    // Eats a food as the play scenes do: queue its digestion, then transform.
    std::string eat(const std::string& code) {
        digest.add_queue(digest.make_entry(code));
        transform.update_health_levels(code);
        return transform.get_active_form_key();
    }
    void seconds(double s) { tree.advance(s); }
};

// Coins (denomination -> count) as the rules take them, written as pairs.
inline Dictionary coins(std::initializer_list<std::pair<int64_t, int64_t>> list) {
    Dictionary d;
    for (auto [denom, n] : list) d.set(Key(denom), Variant(n));
    return d;
}

}  // namespace rudoz::model_test
