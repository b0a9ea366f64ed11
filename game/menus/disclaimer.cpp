/*
 * Translates the notice on entry and lets Continue change to the main menu once the animation is
 * over.
 */
#include "game/menus/disclaimer.hpp"

#include "engine/animation_player.hpp"
#include "game/menus/menu_util.hpp"
#include "model/globals.hpp"
#include "model/model.hpp"
#include "model/world_tables.hpp"
#include "text/translate.hpp"

namespace rudoz {

void Disclaimer::bind_type(TypeBuilder<Disclaimer>& t) {
    t.handler("_on_Continue_pressed", &Disclaimer::_on_Continue_pressed);
}

void Disclaimer::ready() {
    if (Globals* g = globals_of(*this)) Translate::translate_nodes(g->language, *this);
}

void Disclaimer::_on_Continue_pressed() {
    auto* anim = get_node_as<AnimationPlayer>("Anim");
    // A scene without an "Anim" node counts as finished, so the button works at once.
    if (anim && anim->is_playing()) return;
    if (Globals* g = globals_of(*this)) g->change_scene(world::path_menu);
}

}  // namespace rudoz
