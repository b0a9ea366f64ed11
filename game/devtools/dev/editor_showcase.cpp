#include "game/devtools/dev/editor_showcase.hpp"

#include "engine/ui/option_button.hpp"
#include "game/devtools/game_editor.hpp"
#include "game/play/play_scene.hpp"
#include "model/model.hpp"
#include "model/progression.hpp"
#include "model/transform.hpp"

namespace rudoz {

void EditorShowcase::ready() {
    Model* m = Model::of(*this);
    if (!m) return;
    // A girl some way along a route, so the bars have something to show.
    for (int i = 0; i < 14; ++i) m->transform().update_health_levels("bagofleeches");
    m->transform().get_active_form_key();
    if (auto* frame = get_node_as<PlayScene>("busy")) frame->form_update();
    GameEditor* editor = GameEditor::of(m->progression());
    if (!editor) return;
    editor->show_panel(true);
    if (auto* routes = editor->part<OptionButton>("FORMS")) {
        routes->select(9);  // leech
        editor->_on_forms_item_selected(9);
    }
    editor->update_ui();
}

}  // namespace rudoz
