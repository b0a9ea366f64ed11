/*
 * Prepares a slide's text and measures it for typing. The two built-in placeholders are filled
 * before the filters run, so a filter can also rewrite words that a placeholder brought in. Both
 * the filling and the count go through the same replacement routine.
 */
#include "game/dialogue/talk_text.hpp"

#include <array>

#include "model/content.hpp"

namespace rudoz {

namespace {

// The entrance wishes that are sums of money rather than foods.
constexpr std::array<std::string_view, 5> MONEY_WISHES = {"500", "750", "1000", "1500", "2500"};

std::string entrance_item_text(const Variant& wish, const std::function<std::string(const std::string&)>& translate) {
    const std::string text = wish.is_string() ? wish.str() : wish.to_string();
    for (std::string_view money : MONEY_WISHES)
        if (text == money) return text + (translate ? translate(" yen") : std::string(" yen"));
    return Content::get_title(wish);
}

}  // namespace

void replace_all(std::string& text, std::string_view from, std::string_view to) {
    // An empty pattern is found at every position, so the loop below would not end.
    if (from.empty()) return;
    size_t at = 0;
    while ((at = text.find(from, at)) != std::string::npos) {
        text.replace(at, from.size(), to);
        // Going on after the inserted text keeps a replacement that contains the pattern from
        // matching itself: "a" to "aa" makes "aba" into "aabaa" and stops.
        at += to.size();
    }
}

std::string fill_talk_text(std::string text, const Variant& game_data, const Dictionary& filters,
                           const std::function<std::string(const std::string&)>& translate) {
    if (text.find("%%ITEM%%") != std::string::npos)
        replace_all(text, "%%ITEM%%", entrance_item_text(game_data["entrance_item"], translate));
    if (text.find("%%MANLY%%") != std::string::npos)
        replace_all(text, "%%MANLY%%", Content::get_title(game_data["manly_item"]));
    for (const auto& [key, value] : filters)
        replace_all(text, key.to_string(), value.is_string() ? value.str() : value.to_string());
    return text;
}

int64_t typing_length(std::string_view shown) {
    std::string bare(shown);
    for (const char* code : TALK_CODES) replace_all(bare, code, "");
    int64_t count = 0;
    // UTF-8 continuation bytes read 10xxxxxx and are left out, so "é" (0xC3 0xA9) counts as one.
    for (unsigned char c : bare)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

}  // namespace rudoz
