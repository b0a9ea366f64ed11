/*
 * Adds the play frame's node classes to the engine's type registry a single time, then passes the
 * model to the day overlay for its own setup. install_play registers first, so the classes are
 * known before the overlay is installed.
 */
#include "game/play/play_types.hpp"

#include "engine/type_info.hpp"
#include "game/hud/disruption_widget.hpp"
#include "game/hud/hud.hpp"
#include "game/hud/stat_bars.hpp"
#include "game/play/day_transition.hpp"
#include "game/play/dev/play_frame.hpp"
#include "game/play/gameover.hpp"
#include "game/play/play_scene.hpp"
#include "game/play/upgrade_popup.hpp"
#include "game/widgets/widget_types.hpp"
#include "model/model.hpp"

namespace rudoz {

void register_play_types() {
    // The initialiser of this static runs on the first call only; later calls skip the list, so
    // calling again adds no class twice.
    static const bool done = [] {
        // The HUD carries the wallet view.
        register_widget_types();
        node_types().add<PlayerStats>();
        node_types().add<DisruptionWidget>();
        node_types().add<Hud>();
        node_types().add<PlayScene>();
        node_types().add<UpgradePopup>();
        node_types().add<DayTransition>();
        node_types().add<GameOver>();
        node_types().add<PlayFrameDemo>();
        return true;
    }();
    (void)done;
}

void install_play(Model& model) {
    register_play_types();
    DayTransition::install(model);
}

}  // namespace rudoz
