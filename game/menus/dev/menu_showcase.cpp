/*
 * Opens one menu panel as soon as the scene is ready, chosen by the text property `open`. A name
 * that matches no branch opens nothing, and a missing node is passed over.
 */
#include "game/menus/dev/menu_showcase.hpp"

#include "engine/ui/option_button.hpp"
#include "game/menus/link_bar.hpp"
#include "game/menus/pause_menu.hpp"
#include "game/menus/settings_screen.hpp"
#include "model/model.hpp"
#include "model/progression.hpp"

namespace rudoz {

void MenuShowcase::bind_type(TypeBuilder<MenuShowcase>& t) {
    // The setter reports false for a value that is not a string and leaves `open` alone; otherwise
    // the comma expression assigns and yields true.
    t.property(
        "open", PropType::String, [](const MenuShowcase& s) { return Variant(s.open); },
        [](MenuShowcase& s, const Variant& v) { return v.is_string() && (s.open = v.str(), true); });
}

void MenuShowcase::ready() {
    if (open == "settings") {
        if (auto* s = get_node_as<SettingsScreen>("main_menu/settings")) s->show_settings();
    } else if (open == "popup") {
        if (auto* p = get_node_as<PlatformsPopup>("main_menu/popup")) p->show_popup(true);
    } else if (open == "pause") {
        // A game some way in, so the menu has a play time to show beside the seed.
        if (Model* m = Model::of(*this)) m->progression().other_data.set("playtime", 5025);
        // Shown after the play time is stored, so the value is in place when the panel comes up.
        if (auto* p = get_node_as<PauseMenu>("pausemenu")) p->show_panel(true);
    } else if (open == "languages") {
        if (auto* l = get_node_as<OptionButton>("language_selection/Languages")) l->open();
    }
}

}  // namespace rudoz
