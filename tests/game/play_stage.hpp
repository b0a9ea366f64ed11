#pragma once
// A headless run for the play frame: the game's singletons over a temporary
// data folder, and play scenes made on the spot from a root name (the place
// key), so the HUD and the pattern can be watched in any place.
#include <filesystem>
#include <fstream>
#include <string>

#include "game/hud/hud.hpp"
#include "engine/type_info.hpp"
#include "game/play/play_scene.hpp"
#include "support/temp_dir.hpp"
#include "tests/game/menus_stage.hpp"

namespace rudoz::test {

// A place as a street or side view would declare itself: one front body, the
// scenery's day-and-night player and arrows under "UI" that save on leaving.
class TestPlace : public PlayScene {
    RUDOZ_NODE(TestPlace, PlayScene)
public:
    static void bind_type(TypeBuilder<TestPlace>&) {}
    std::vector<BodyHolder> body_holders() const override { return {{"Character/Body/Character", FRONT_FOLDER}}; }
    std::vector<std::string> day_night_players() const override { return {"bganim"}; }
    std::string arrow_group() const override { return "UI"; }
    bool saves_after_move() const override { return true; }
    void after_eating(const std::string& code) override { eaten.push_back(code); }
    void on_action(const Variant& code, bool confirmed) override { actions.push_back(code.to_string() + (confirmed ? "+" : "-")); }
    std::vector<std::string> eaten;
    std::vector<std::string> actions;
};

struct PlayRun {
    test_support::TempDir data;
    test_support::TempDir assets;
    MenuRun run{data.path()};

    PlayRun() {
        static const bool registered = (node_types().add<TestPlace>(), true);
        (void)registered;
        run.tree.resources().add_root(assets.path());
        run.globals.active = true;
        run.globals.new_game = false;
    }

    // A play scene named `root` with a HUD, a confirm box and a body holder
    // "Character/Body/Character" (with "Anim" and "transform"), plus `extra`
    // children (JSON, comma-led) and `connections` (JSON, comma-led).
    PlayScene* open_place(const std::string& root, const std::string& extra = "", const std::string& connections = "") {
        const std::string path = "test/place_" + root;
        const auto file = assets.path() / ("scenes/" + path + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << R"({"root": {"type": "Node2D", "name": ")" << root << R"(", "script": "TestPlace", "children": [
            {"type": "Node2D", "name": "Character", "children": [{"type": "Node2D", "name": "Body", "children": [
              {"type": "Node2D", "name": "Character", "children": [{"type": "AnimationPlayer", "name": "Anim", "animations": {
                "transform": {"length": 1.0, "tracks": [{"node": "..", "prop": "scale:x", "keys": [[0, 1], [1.0, 1.4]]}]}}}]}]}]},
            {"type": "AnimationPlayer", "name": "bganim", "animations": {
              "day": {"length": 0.1, "tracks": []}, "night": {"length": 0.1, "tracks": []},
              "day_trans": {"length": 0.1, "tracks": []}, "night_trans": {"length": 0.1, "tracks": []}}},
            {"instance": "game/widgets/action_box", "name": "action_box"},
            {"instance": "game/hud", "name": "HUD"},
            {"instance": "game/widgets/consumption_system", "name": "consumption_system"})"
                              << extra << R"(]},
          "connections": [["HUD", "inventory", "_on_hud_inventory"], ["HUD", "anorexia", "_on_hud_anorexia"], ["HUD", "gameover", "_on_hud_gameover"],
                          ["HUD", "time_update", "_on_hud_time_update"],
                          ["Character/Body/Character/Anim", "animation_finished", "_on_anim_animation_finished"])"
                              << connections << "]}";
        return dynamic_cast<PlayScene*>(run.open(path));
    }

    Hud* hud() const { return run.node<Hud>("HUD"); }
};

}  // namespace rudoz::test
