#pragma once
// Which character, seen from which view, in which form, has an animated scene,
// and where it lies: `animation_path`, character -> view -> form key -> scene path
// or null (488 entries, in data/animations/catalogue.json). A play scene asks a
// look-up first and falls back to its still form scene when the answer is empty.
#include <optional>
#include <string>
#include <string_view>

#include "engine/variant.hpp"

namespace rudoz {

class AnimationCatalogue {
public:
    // Read once through the game's file lookup (a content pack's catalogue
    // before the game's); an empty dictionary (and a log line) when the file is
    // missing or damaged, so every look-up then answers nothing.
    static const Variant& animation_path();

    // The girl's animated scene of a form in a view ("begging", "front", "back",
    // "point"); nothing for a form that is not hers or has no scene there.
    static std::optional<std::string> get_spine_path(std::string_view form, std::string_view view,
                                                     std::string_view character = "rudoz");
    // An NPC's animated scene of a form in "hover" or "front".
    static std::optional<std::string> get_npc_spine_path(std::string_view form, std::string_view view,
                                                         std::string_view character);

    static std::string catalogue_file();
};

}  // namespace rudoz
