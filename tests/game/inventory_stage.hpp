#pragma once
// A headless stage for the inventory widgets: a fresh set of rules singletons
// with texts, a host play scene named as a place, the widgets' scene files,
// simulated clicks and the fake clock.
#include <string>

#include "game/widgets/widget_types.hpp"
#include "model/content.hpp"
#include "model/digest.hpp"
#include "model/transform.hpp"
#include "model/vender.hpp"
#include "tests/game/widget_stage.hpp"

namespace rudoz::test {

struct InventoryStage : WidgetStage {
    explicit InventoryStage(const std::string& place = "main") {
        register_widget_types();
        globals.reset_data();
        globals.active = true;
        open_host(place);
        tree.step_frames(1);
    }

    Variant& inventory() { return globals.game_data.edit("inventory"); }
    // A new record of a food, as the machine makes it.
    Variant record(const std::string& code) { return model.vender().get_new_item(code); }
    void give(const std::string& code, int n = 1) {
        for (int i = 0; i < n; ++i) inventory().edit_arr().push_back(record(code));
    }

    void frames(int n) { tree.step_frames(n); }
};

}  // namespace rudoz::test
