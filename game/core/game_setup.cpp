#include "game/core/game_setup.hpp"

#include "engine/audio/audio_hub.hpp"
#include "engine/net/http_request.hpp"
#include "engine/scene_tree.hpp"
#include "engine/storage.hpp"
#include "game/apartment/apartment_types.hpp"
#include "game/coins/coin_types.hpp"
#include "game/core/globals_hud.hpp"
#include "game/core/vender_debug_panel.hpp"
#include "game/devtools/devtools_types.hpp"
#include "game/dialogue/dialogue_types.hpp"
#include "game/effects/effect_types.hpp"
#include "game/galleries/gallery_types.hpp"
#include "game/core/usage_reports.hpp"
#include "game/machine/machine_types.hpp"
#include "game/menus/maker_links.hpp"
#include "game/menus/menu_types.hpp"
#include "game/npcs/npc_types.hpp"
#include "game/npcs/trade_types.hpp"
#include "game/play/play_types.hpp"
#include "game/shell/shell_setup.hpp"
#include "game/streets/street_types.hpp"
#include "game/widgets/widget_types.hpp"
#include "model/globals.hpp"
#include "model/model.hpp"
#include "model/save.hpp"
#include "model/vender.hpp"
#include "text/translate.hpp"

namespace rudoz {

Model& install_game(SceneTree& tree, GameServices services) {
    tree.set_max_fps(60);
    auto http = services.http ? std::move(services.http) : make_offline_http_client();
    tree.add_autoload(HttpHub::AUTOLOAD_NAME, std::make_unique<HttpHub>(std::move(http)));

    register_dialogue_types();
    register_widget_types();
    register_effect_types();
    register_gallery_types();
    register_street_types();
    register_npc_types();
    Model& model = Model::install(tree);
    Globals& globals = model.globals();
    model.hooks.translate_text = [&globals](std::string_view text) {
        return Translate::translate_text(globals.language, std::string(text));
    };
    Translate::init_refs(model);
    Translate::init_progression(model);
    // The record made while the singletons were created had no texts yet (the
    // lore lines come from the language's tables); start from a complete one.
    globals.reset_data();

    const std::filesystem::path dir = services.data_dir.empty() ? Storage::user_data_dir() : services.data_dir;
    Save& save = Save::install(tree, Storage(dir));
    save.install_settings(globals, services.settings_sink);

    // The output is polled once a frame by its hub; sound players and music reach it there.
    tree.add_autoload(AudioHub::AUTOLOAD_NAME, std::make_unique<AudioHub>(services.audio));
    install_shell(tree, services.audio);
    GlobalsHud::install(globals);
    VenderDebugPanel::install(model.vender());
    // The developer panel is part of the day overlay's scene.
    register_devtools_types();
    install_play(model);
    register_machine_types();
    register_trade_types();
    register_coin_place_types();
    register_apartment_types();
    install_menus(model);
    model.hooks.progress_tracker = [&tree, &model] {
        reporter_of(tree)->progress_tracker(model, Save::timestamp());
    };
    return model;
}

}  // namespace rudoz
