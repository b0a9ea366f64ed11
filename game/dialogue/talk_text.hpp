#pragma once
// The text work of a talk, apart from any widget: the placeholders and filters a
// slide is filled with, and how many characters its typing runs over.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/variant.hpp"

namespace rudoz {

// Markup that the typing length leaves out; any other tag counts its characters.
inline constexpr const char* TALK_CODES[] = {"[center]", "\n", "[color=#fff125]", "[/color]", "[animation]"};

// "%%ITEM%%" reads as the entrance wish (an amount in yen, or an item's title)
// and "%%MANLY%%" as the title of manly's item, both from the game record; then
// every filter key is replaced by its value, in the filters' order. `translate`
// puts the unit of a sum (" yen") into the player's language.
std::string fill_talk_text(std::string text, const Variant& game_data, const Dictionary& filters,
                           const std::function<std::string(const std::string&)>& translate = {});

// Characters the typing reveals: the text without the talk codes, counted in
// code points.
int64_t typing_length(std::string_view shown);

// Every occurrence of `from` in `text` replaced by `to`.
void replace_all(std::string& text, std::string_view from, std::string_view to);

}  // namespace rudoz
