/*
 * Looks up catalogue items by code and values in keyed tables, answering a miss with a fallback
 * (null, an empty path or the unknown title) so callers need no error path. The look-ups are
 * static and use no node state; only on_create reaches the model, to reseed the shared generator.
 */
#include "model/content.hpp"

#include "model/globals.hpp"
#include "model/model.hpp"

namespace rudoz {

Content::Content(Model& model) : Node("Content"), model_(model) {}

void Content::on_create() { model_.globals().rng.randomize(); }

const ItemRow* Content::item_dir(std::string_view code) {
    auto id = find_item(code);
    return id ? &item_row(*id) : nullptr;
}

std::string Content::item_scene(std::string_view code) {
    auto id = find_item(code);
    return id ? item_scene_path(*id) : std::string();
}

std::string Content::get_title(std::string_view code) {
    const ItemRow* row = item_dir(code);
    return row ? std::string(row->title) : std::string(UNKNOWN_TITLE);
}

std::string Content::get_title(const Variant& code) {
    return code.is_string() ? get_title(std::string_view(code.str())) : std::string(UNKNOWN_TITLE);
}

Variant Content::get_arr(const Dictionary& table, const Key& key) {
    const Variant* v = table.find(key);
    return v ? *v : Variant();
}

// Only text and whole numbers can be keys here; any other type, null included, answers null
// without a search.
Variant Content::get_arr(const Dictionary& table, const Variant& key) {
    if (key.is_string()) return get_arr(table, Key(key.str()));
    if (key.is_int()) return get_arr(table, Key(key.as_int()));
    return Variant();
}

}  // namespace rudoz
