#include "game/shell/shell_types.hpp"

#include "engine/standins/standin_types.hpp"
#include "engine/type_info.hpp"
#include "game/shell/intro_scene.hpp"
#include "game/shell/keyboard.hpp"
#include "game/shell/notif.hpp"
#include "game/shell/scene_players.hpp"
#include "game/shell/sound.hpp"
#include "game/shell/spine.hpp"

namespace rudoz {

void register_shell_types() {
    // A static local's initialiser runs once, even with several threads calling, so later calls
    // add nothing twice.
    static const bool done = [] {
        register_standin_types();
        node_types().add<ScenePlayer>();
        node_types().add<Walkers>();
        node_types().add<Spine>();
        node_types().add<Sound>();
        node_types().add<Keyboard>();
        node_types().add<Notif>();
        node_types().add<IntroScene>();
        return true;
    }();
    (void)done;
}

}  // namespace rudoz
