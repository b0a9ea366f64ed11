/*
 * Adds the menu node classes to the node type registry, with install_menus() as the entry point
 * that takes a model.
 */
#include "game/menus/menu_types.hpp"

#include "engine/type_info.hpp"
#include "game/menus/credits.hpp"
#include "game/menus/dev/menu_showcase.hpp"
#include "game/menus/disclaimer.hpp"
#include "game/menus/language_selection.hpp"
#include "game/menus/link_bar.hpp"
#include "game/menus/main_menu.hpp"
#include "game/menus/pause_menu.hpp"
#include "game/menus/settings_screen.hpp"
#include "model/model.hpp"

namespace rudoz {

void register_menu_types() {
    // The initialiser of a function-local static runs once, even with several threads, so repeated
    // calls to either function do not add the types twice.
    static const bool done = [] {
        node_types().add<MainMenu>();
        node_types().add<SettingsScreen>();
        node_types().add<Credits>();
        node_types().add<ExternalLinks>();
        node_types().add<PlatformsPopup>();
        node_types().add<PauseMenu>();
        node_types().add<LanguageSelection>();
        node_types().add<MenuShowcase>();
        node_types().add<Disclaimer>();
        return true;
    }();
    (void)done;
}

void install_menus(Model& model) {
    (void)model;
    register_menu_types();
}

}  // namespace rudoz
