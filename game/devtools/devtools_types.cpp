/*
 * Adds the developer node classes to the shared type registry, through which scene files find them
 * by name. A new developer node that a scene file names needs its own line in the list.
 */
#include "game/devtools/devtools_types.hpp"

#include "engine/type_info.hpp"
#include "game/devtools/achievement_grid.hpp"
#include "game/devtools/asset_checks.hpp"
#include "game/devtools/captures.hpp"
#include "game/devtools/coin_street.hpp"
#include "game/devtools/dev/editor_showcase.hpp"
#include "game/devtools/form_tools.hpp"
#include "game/devtools/game_editor.hpp"
#include "game/devtools/network_screens.hpp"
#include "game/devtools/old_locations.hpp"
#include "game/devtools/prototypes.hpp"
#include "game/devtools/table_dumps.hpp"

namespace rudoz {

void register_devtools_types() {
    // The initialiser of a local static runs once, at the first call, so calling this function
    // again registers nothing twice. The bool exists only to give the static a value.
    static const bool done = [] {
        node_types().add<GameEditor>();
        node_types().add<WebSender>();
        node_types().add<WebGet>();
        node_types().add<AchievementGrid>();
        node_types().add<SceneChecker>();
        node_types().add<AssetAutotest>();
        node_types().add<FoodTest>();
        // Their common base, CaptureCycle, is not listed: it has pure virtual methods, so no
        // object of it can be made.
        node_types().add<FormCapturer>();
        node_types().add<ItemCapturer>();
        node_types().add<DialogueDump>();
        node_types().add<CurveTable>();
        node_types().add<HudPreview>();
        node_types().add<MenuPreview>();
        node_types().add<NotesDemo>();
        node_types().add<FormHelper>();
        node_types().add<GalleryFormTester>();
        node_types().add<RouteTester>();
        node_types().add<HungerDemo>();
        node_types().add<FormChecker>();
        node_types().add<FormGrid>();
        node_types().add<EditorShowcase>();
        node_types().add<NewCup>();
        node_types().add<CoinStreet>();
        node_types().add<ChangerScene>();
        node_types().add<MotherScene>();
        node_types().add<OldLocation>();
        return true;
    }();
    (void)done;
}

}  // namespace rudoz
