#include "game/devtools/devtools_types.hpp"

#include "engine/type_info.hpp"
#include "game/devtools/dev/editor_showcase.hpp"
#include "game/devtools/game_editor.hpp"

namespace rudoz {

void register_devtools_types() {
    static const bool done = [] {
        node_types().add<GameEditor>();
        node_types().add<EditorShowcase>();
        return true;
    }();
    (void)done;
}

}  // namespace rudoz
