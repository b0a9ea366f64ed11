/*
 * Builds the board's notes and stores them in a dictionary under their titles. `daily_hint_note`
 * marks older hints seen, settles on a route, gathers the coin amounts whose item holds that
 * route, shuffles and cuts them, and stores the text made by `hint_text`. Nothing is saved here;
 * the boolean results tell the caller whether a note was written.
 */
#include "model/notes.hpp"

#include <algorithm>

#include "engine/log.hpp"
#include "model/globals.hpp"

namespace rudoz::notes {

namespace {

std::string identity(std::string_view s) { return std::string(s); }

std::string replace_first(std::string text, std::string_view what, std::string_view with) {
    if (auto at = text.find(what); at != std::string::npos) text.replace(at, what.size(), with);
    return text;
}

}  // namespace

Dictionary make_note(std::string text) {
    return Dictionary{{"text", Variant(std::move(text))}, {"seen", false}, {"locnode", Variant()}};
}

bool new_note(Dictionary& notes, const Dictionary& note_refs, std::string_view key,
              const std::optional<std::string>& text) {
    if (text) {
        notes.set(Key(key), make_note(*text));
        return true;
    }
    const Variant* fixed = note_refs.find(Key(key));
    if (!fixed) {
        log_warning("new_note: no fixed note '" + std::string(key) + "'");
        return false;
    }
    if (notes.has(Key(key))) return false;
    notes.set(Key(key), *fixed);
    return true;
}

std::string hint_title(int64_t day) { return "fday" + std::to_string(day); }

std::string hint_text(int64_t day, const std::vector<int64_t>& amounts, std::string_view word,
                      const Translator& translate) {
    // Calling an empty `std::function` throws, so the identity stands in and the text stays
    // English.
    const Translator& tr = translate ? translate : Translator(identity);
    std::string text = replace_first(tr("Day %s"), "%s", std::to_string(day));
    text += tr("\n\nHey! \n\nYou may try these coin combinations:\n");
    for (int64_t amount : amounts)
        text += std::string("[color=") + Globals::green + "]" + std::to_string(amount) + "[/color]\n";
    // The word is joined in before translating, so the translator is asked for a different
    // sentence for each closing word, unlike the day line, whose number is filled in afterwards.
    text += tr("\nI find these ones particularly " + std::string(word) + "!\n\n~Sophia");
    return text;
}

bool daily_hint_note(Dictionary& notes, const HintSources& src, Rng& rng, std::optional<std::string> route) {
    const std::string title = hint_title(src.day);
    // `rfind` at position 0 is a prefix test. On day 6 the note "fday3" becomes seen and "fday6"
    // is left alone. This comes before the early returns, so old hints are retired even on a day
    // that adds nothing.
    for (auto& [key, note] : notes)
        if (key.is_string() && key.as_string().rfind("fday", 0) == 0 && key.as_string() != title)
            note.set("seen", Variant(true));
    if (notes.has(Key(title))) return false;

    if (route && std::find(src.routes.begin(), src.routes.end(), *route) == src.routes.end()) {
        log_warning("daily hint note: '" + *route + "' is not a route key; no note today");
        return false;
    }
    if (!route) {
        const std::string* drawn = rng.pick(src.routes);
        if (!drawn) {
            log_warning("daily hint note: no routes to draw from");
            return false;
        }
        route = *drawn;
    }
    std::vector<int64_t> amounts;
    if (src.has_route)
        for (const auto& [amount, code] : src.amounts)
            if (src.has_route(code, *route)) amounts.push_back(amount);
    // Shuffling before the cut lets any matching amount be among those shown, not just the first
    // in list order. The draws run route, amounts, word; changing that order changes the note a
    // given generator state produces.
    rng.shuffle(amounts);
    if (amounts.size() > HINT_AMOUNTS) amounts.resize(HINT_AMOUNTS);
    if (amounts.empty()) return false;

    std::vector<std::string> words(HINT_WORDS.begin(), HINT_WORDS.end());
    const std::string word = *rng.pick(words);
    notes.set(Key(title), make_note(hint_text(src.day, amounts, word, src.translate)));
    return true;
}

}  // namespace rudoz::notes
