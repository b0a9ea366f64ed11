/*
 * Finds or creates the editor panel under Progression's overlay node and flips its visibility
 * where the settings permit.
 */
#include "game/menus/game_editor.hpp"

#include "game/menus/menu_util.hpp"
#include "model/globals.hpp"
#include "model/model.hpp"
#include "model/progression.hpp"

namespace rudoz {

void GameEditor::show_auto() {
    const Globals* g = globals_of(*this);
    if (!g) return;
    // Either condition is enough: `steam_mode` permits the panel even while `gameeditor_disabled`
    // is set.
    if (!g->gameeditor_disabled || g->steam_mode) set_visible(!visible());
}

GameEditor* GameEditor::of(Progression& progression) {
    Node* overlay = progression.get_node("daytransition");
    if (!overlay) overlay = progression.make_child<CanvasItem>("daytransition");
    if (auto* editor = overlay->get_node_as<GameEditor>("game_editor")) return editor;
    return overlay->make_child<GameEditor>("game_editor");
}

}  // namespace rudoz
