/*
 * Feeds arbitrary bytes to the game's readers and aborts when a result breaks a promise: refusing
 * bad input passes, an inconsistent answer ends the run. The functions are independent of each
 * other, and only scene_file keeps an object of its own between calls.
 */
#include "fuzz/fuzz_readers.hpp"

#include <cstdlib>
#include <string>

#include "engine/json.hpp"
#include "engine/log.hpp"
#include "engine/scene_tree.hpp"
#include "engine/standins/pack_archive.hpp"
#include "game/core/json_fetch.hpp"
#include "game/devtools/devtools_types.hpp"
#include "game/dialogue/dialogue_types.hpp"
#include "game/effects/effect_types.hpp"
#include "game/galleries/gallery_types.hpp"
#include "game/menus/credits.hpp"
#include "game/menus/menu_types.hpp"
#include "game/play/play_types.hpp"
#include "game/shell/dlc_loader.hpp"
#include "game/shell/shell_types.hpp"
#include "game/widgets/widget_types.hpp"
#include "text/text_tables.hpp"

namespace rudoz::fuzz {

namespace {
// Unlike assert, this still checks when NDEBUG is defined.
void require(bool promise) {
    if (!promise) std::abort();
}
}  // namespace

void web_reply(std::string_view bytes) {
    LogCapture quiet;
    const Variant v = read_fetched_body(std::string(bytes));
    (void)Credits::is_team_list(v);
    (void)Credits::is_patron_list(v);
    if (v.is_array() || v.is_dict()) {
        // Whatever was read writes out again and reads back the same.
        const auto again = parse_json_text(variant_to_json(v).dump());
        require(again.value && *again.value == v);
    }
    const auto direct = parse_json_text(bytes);
    // A refusal must say where and why: a line counted from 1 and a message.
    require(direct.value || (direct.error_line >= 1 && !direct.error_message.empty()));
}

void content_pack(std::string_view bytes) {
    LogCapture quiet;
    std::string error;
    const auto entries = read_pack_data(bytes, error);
    if (!entries) {
        require(!error.empty());
        return;
    }
    // Every path the reader lets through must also pass the path check on its own.
    for (const PackEntry& e : *entries) require(is_safe_pack_path(e.path));
    (void)DlcLoader::check_entries(*entries);
}

void scene_file(std::string_view bytes) {
    LogCapture quiet;
    // Built on the first call only, with the types registered before the tree is made.
    static SceneTree* tree = [] {
        register_devtools_types();
        register_dialogue_types();
        register_effect_types();
        register_gallery_types();
        register_menu_types();
        register_play_types();
        register_shell_types();
        register_widget_types();
        return new SceneTree;  // kept for the whole run: one registry, one loader
    }();
    std::unique_ptr<Node> scene = tree->scenes().instance_from_text(bytes, "fuzz/scene");
    // No scene is an accepted answer; only one that was built is checked.
    if (scene) require(scene->child_count() < (size_t(1) << 24));
}

void text_table(std::string_view bytes) {
    LogCapture quiet;
    for (const char* name : {"default_notes", "item_dialogues", "constants"}) {
        std::string problem;
        const auto table = TextTables::read_table(name, bytes, &problem);
        // Exactly one of the two must hold: a table without a problem, or a problem without a
        // table. `problem` starts empty for each name, so an earlier message cannot count.
        require(table.has_value() != !problem.empty());
    }
}

}  // namespace rudoz::fuzz
