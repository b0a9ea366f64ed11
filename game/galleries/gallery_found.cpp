/*
 * Answers whether forms and foods are found by searching string lists in the saved data, and
 * builds the form keys of a route from its thresholds. list_of absorbs missing or damaged data, so
 * the lookups built on it report nothing found instead of failing.
 */
#include "game/galleries/gallery_found.hpp"

#include <cctype>

#include "model/form_tables.hpp"
#include "model/globals.hpp"
#include "model/npc_forms.hpp"
#include "model/progress_facts.hpp"
#include "model/progression.hpp"
#include "text/translate.hpp"

namespace rudoz::gallery {

// The pointer leads into the dictionary itself, so it must not outlive the dictionary or a change
// to it.
const Array* list_of(const Variant& dict, std::string_view key) {
    if (!dict.is_dict()) return nullptr;
    const Variant* v = dict.dict().find(Key(key));
    return v && v->is_array() ? &v->arr() : nullptr;
}

bool listed(const Variant& dict, std::string_view key, std::string_view text) {
    const Array* list = list_of(dict, key);
    if (!list) return false;
    // Entries that are not strings are passed over, so one bad entry does not hide the rest.
    for (const Variant& v : *list)
        if (v.is_string() && v.str() == text) return true;
    return false;
}

bool form_seen(const Globals& g, std::string_view form) { return listed(g.game_data, "save_forms", form); }

bool item_claimed(const Globals& g, std::string_view code) { return listed(g.game_data, "save_items", code); }

bool food_indexed(const Progression& p, std::string_view code) {
    return listed(p.other_data, facts::FOODINDEX, code);
}

std::vector<std::string> npc_forms_found(const Progression& p, std::string_view npc) {
    std::vector<std::string> out;
    const Array* list = list_of(p.other_data, facts::FORMINDEX);
    if (!list) return out;
    // The underscore keeps a name from matching a longer one: for "ann", "ann_default1" gives
    // "default1" while "anna_default1" is skipped. The size test drops a bare "ann_".
    const std::string head = std::string(npc) + "_";
    for (const Variant& v : *list)
        if (v.is_string() && v.str().size() > head.size() && v.str().compare(0, head.size(), head) == 0)
            out.push_back(v.str().substr(head.size()));
    return out;
}

std::vector<std::string> route_forms(Route r) {
    std::vector<std::string> out;
    // Stages count from 1, so three thresholds give stages 1, 2 and 3.
    for (size_t stage = 1; stage <= forms::thresholds(r).size(); ++stage) out.push_back(forms::form_key(r, stage));
    return out;
}

std::vector<std::string> all_forms() {
    std::vector<std::string> out;
    for (Route r : COUNTER_ORDER)
        for (std::string& f : route_forms(r)) out.push_back(std::move(f));
    return out;
}

std::vector<std::string> npc_route_forms(Route r) {
    std::vector<std::string> out;
    for (size_t stage = 1; stage <= npc_forms::thresholds(r).size(); ++stage)
        out.push_back(std::string(route_name(r)) + std::to_string(stage));
    return out;
}

std::string capitalised(std::string_view text) {
    std::string s(text);
    // toupper is undefined for negative values, which a plain char can hold; hence the cast.
    if (!s.empty()) s[0] = char(std::toupper(static_cast<unsigned char>(s[0])));
    return s;
}

std::string route_caption(std::string_view language, std::string_view route) {
    if (language == "eng") return capitalised(route);
    const std::string translated = Translate::translate_text(language, std::string(route));
    // Getting the key back unchanged is taken as having no translation.
    return translated == route ? capitalised(route) : translated;
}

}  // namespace rudoz::gallery
