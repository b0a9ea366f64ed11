#pragma once
// A headless run of a begging street: the game's singletons over a temporary
// data folder, the street's real scene file, a seeded generator and the fake
// clock; scene changes are recorded instead of followed.
#include <string>

#include "engine/area2d.hpp"
#include "engine/timer.hpp"
#include "game/streets/level_scene.hpp"
#include "model/begging.hpp"
#include "model/progression.hpp"
#include "model/transform.hpp"
#include "support/temp_dir.hpp"
#include "tests/game/menus_stage.hpp"

namespace rudoz::test {

struct StreetRun {
    test_support::TempDir data;
    MenuRun run{data.path()};
    Globals& globals = run.globals;
    Progression& progression = run.model.progression();

    StreetRun() {
        globals.active = true;
        globals.new_game = false;
    }

    LevelScene* open(const std::string& street, uint64_t seed = 7) {
        auto* s = dynamic_cast<LevelScene*>(run.open("game/locations/" + street));
        globals.rng.set_seed(seed);  // after the street's own reseed
        return s;
    }
    // The same with its timers stopped, so only the test sends passers-by and
    // no prompt pauses the street.
    LevelScene* open_quiet(const std::string& street, uint64_t seed = 7) {
        LevelScene* s = open(street, seed);
        if (s)
            for (const char* t : {"Timer", "DisruptTimer"})
                if (auto* timer = s->get_node_as<Timer>(t)) timer->stop();
        return s;
    }
    Dictionary& cup(const std::string& street) { return begging::cup_of(globals.game_data, street); }
    int64_t count_nodes() const { return count(run.tree.root()); }
    static int64_t count(const Node* n) {
        int64_t c = 1;
        for (size_t i = 0; i < n->child_count(); ++i) c += count(n->child(i));
        return c;
    }
};

}  // namespace rudoz::test
