/*
 * Builds item scenes from catalogue codes and attaches item records to them. The three public
 * makers all go through `build`, which logs and returns null when the code has no scene path or
 * the scene's root is no `SnackItem`; callers must therefore expect null.
 */
#include "game/widgets/snack_item.hpp"

#include "engine/log.hpp"
#include "engine/scene_tree.hpp"
#include "engine/ui/texture_rect.hpp"
#include "model/content.hpp"

namespace rudoz {

void SnackItem::bind_type(TypeBuilder<SnackItem>& t) {
    t.property(
        "info", PropType::Variant, [](const SnackItem& s) { return s.info; },
        [](SnackItem& s, const Variant& v) {
            s.info = v;
            return true;
        });
}

std::string SnackItem::get_texture() const {
    if (const auto* pic = get_node_as<TextureRect>("Control/PicBox")) return pic->texture();
    return "";
}

std::string item_code_of(const Variant& record) {
    if (!record.is_array()) return "";
    // A code that is not a string counts as no code, so callers need to test only for empty.
    return record.at(1).is_string() ? record.at(1).str() : "";
}

namespace {

std::unique_ptr<SnackItem> build(SceneTree& tree, std::string_view code) {
    const std::string path = Content::item_scene(code);
    if (path.empty()) {
        log_warning("item '" + std::string(code) + "' is not in the catalogue; it is not shown");
        return nullptr;
    }
    std::unique_ptr<Node> node = tree.scenes().instance(path);
    auto* item = dynamic_cast<SnackItem*>(node.get());
    if (!item) {
        log_error("item scene " + path + " is missing or is no item node");
        return nullptr;
    }
    // Ownership passes on only after the cast has succeeded; on the failure path above, `node`
    // still owns the scene and frees it.
    node.release();
    return std::unique_ptr<SnackItem>(item);
}

}  // namespace

std::unique_ptr<SnackItem> make_item_node(SceneTree& tree, const Variant& record) {
    const std::string code = item_code_of(record);
    // Caught before `build`, so that the log shows the whole record instead of an empty code.
    if (code.empty()) {
        log_warning("an item record without a code (" + record.to_string() + ") is not shown");
        return nullptr;
    }
    auto item = build(tree, code);
    if (item) item->info = record;
    return item;
}

std::unique_ptr<SnackItem> make_item_scene(SceneTree& tree, std::string_view code) { return build(tree, code); }

std::string item_texture(SceneTree& tree, std::string_view code) {
    // The node lives only for this call, so each lookup instances a whole scene.
    auto item = build(tree, code);
    return item ? item->get_texture() : std::string();
}

}  // namespace rudoz
