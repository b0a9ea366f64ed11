#pragma once
// Names every food and drink: the item catalogue and its look-ups, and the
// current language's prompt texts and first-claim lines.
#include <optional>
#include <string>
#include <string_view>

#include "engine/node.hpp"
#include "engine/variant.hpp"
#include "model/item_catalogue.hpp"
#include "model/routes.hpp"

namespace rudoz {

class Model;

class Content : public Node, public RouteKeyConstants {
    RUDOZ_NODE(Content, Node)
public:
    explicit Content(Model& model);
    // What the singleton does once every singleton exists.
    void on_create();

    static constexpr const char* SHOGGOTH = "shoggoth";
    static constexpr const char* NECRO = "necro";
    static constexpr const char* OUTER = "outer";

    static constexpr const char* UNKNOWN_TITLE = "??????";

    // Installed by the translation service: prompt key -> text, and item
    // code -> lines said when the food is first claimed.
    Dictionary prompt_trans;
    Dictionary arr_view;
    // Lines on eating and for the mother scene: empty, so none are played.
    Dictionary arr_eat;
    Dictionary arr_mom;

    // The catalogue row of a code, or nullptr for a code it lacks.
    static const ItemRow* item_dir(std::string_view code);
    // The item's scene ("game/items/normal/bbq"), empty for an unknown code.
    static std::string item_scene(std::string_view code);
    // The English title, "??????" for an unknown code or a null.
    static std::string get_title(std::string_view code);
    static std::string get_title(const Variant& code);
    static std::string get_title(const char* code) { return get_title(std::string_view(code ? code : "")); }
    static std::string get_title(const std::string& code) { return get_title(std::string_view(code)); }
    // The table's value for the key, or null.
    static Variant get_arr(const Dictionary& table, const Key& key);
    static Variant get_arr(const Dictionary& table, const Variant& key);

private:
    Model& model_;
};

}  // namespace rudoz
