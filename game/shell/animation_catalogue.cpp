/*
 * Answers which animated scene belongs to a form by testing the form key against the rules for the
 * girl or for NPCs, then walking a JSON table by character, view and form. The table is parsed at
 * the first look-up and kept under the name of the file it came from. A refused key and an entry
 * without a path both end as nullopt, so callers need one fallback.
 */
#include "game/shell/animation_catalogue.hpp"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/json.hpp"
#include "engine/log.hpp"
#include "engine/resource_paths.hpp"
#include "model/form_tables.hpp"
#include "model/transform.hpp"

namespace rudoz {

namespace {
constexpr size_t NPC_STAGES = 3;

std::optional<std::string> lookup(std::string_view form, std::string_view view, std::string_view character) {
    const Variant& entry = AnimationCatalogue::animation_path()[Key(character)][Key(view)][Key(form)];
    // The table holds null where a form has no scene, so a non-string entry is a normal answer and
    // is not logged.
    if (!entry.is_string()) return std::nullopt;
    return entry.str();
}

bool girl_form(std::string_view form) {
    Route r;
    size_t stage = 0;
    return forms::parse_form_key(form, r, stage);
}

// Takes everything before the first digit as the route, then wants exactly one digit from 1 to
// NPC_STAGES. For a listed route R, "R3" passes, while "R", "R0", "R4" and "R12" fail.
bool npc_form(std::string_view form) {
    const std::string_view route = form.substr(0, form.find_first_of("0123456789"));
    const auto r = route_from_name(route);
    if (!r) return false;
    const auto& routes = Transform::npc_routes();
    if (std::find(routes.begin(), routes.end(), *r) == routes.end()) return false;
    const std::string_view digits = form.substr(route.size());
    if (digits.size() != 1) return false;
    // The route ended at the first digit, so this character is surely 0 to 9 and the subtraction
    // cannot wrap.
    const size_t stage = size_t(digits[0] - '0');
    return stage >= 1 && stage <= NPC_STAGES;
}
}  // namespace

std::string AnimationCatalogue::catalogue_file() {
    auto file = ResourcePaths::active().find_data("animations/catalogue.json");
    return file ? file->string() : std::string("animations/catalogue.json");
}

const Variant& AnimationCatalogue::animation_path() {
    // Read once per file found, so a content pack's catalogue replaces the game's.
    static std::map<std::string, Variant> tables;
    const std::string file = catalogue_file();
    auto known = tables.find(file);
    if (known != tables.end()) return known->second;
    std::ifstream in(file, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    auto parsed = in ? parse_json_variant(ss.str()) : std::nullopt;
    if (!parsed || !parsed->is_dict()) {
        log_error("animation catalogue unreadable: " + file);
        parsed = Variant(Dictionary{});
    }
    // A failed read is stored as an empty table too, so a bad file is logged once and not parsed
    // again. std::map does not move its nodes, so references handed out earlier stay valid when
    // another file's table is added.
    return tables.emplace(file, std::move(*parsed)).first->second;
}

std::optional<std::string> AnimationCatalogue::get_spine_path(std::string_view form, std::string_view view,
                                                              std::string_view character) {
    if (form != "healthy0" && !girl_form(form)) return std::nullopt;
    return lookup(form, view, character);
}

std::optional<std::string> AnimationCatalogue::get_npc_spine_path(std::string_view form, std::string_view view,
                                                                  std::string_view character) {
    // "healthy0" has to be let through by name, because npc_form refuses stage 0.
    if (form != "healthy0" && !npc_form(form)) return std::nullopt;
    return lookup(form, view, character);
}

}  // namespace rudoz
