#pragma once
// The notes Sophia leaves on the board: the fixed notes copied from the
// installed note table, and the coin-hint note of every third day.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/rng.hpp"
#include "engine/variant.hpp"

namespace rudoz::notes {

using Translator = std::function<std::string(std::string_view)>;

// {"text": text, "seen": false, "locnode": null}
Dictionary make_note(std::string text);

// With a text: notes[key] becomes a new note of that text, replacing any.
// Without: a copy of the fixed note `key` of `note_refs`, unless `notes`
// already holds that key (seen or not). A key the fixed notes lack is logged
// and changes nothing. Answers whether `notes` changed.
bool new_note(Dictionary& notes, const Dictionary& note_refs, std::string_view key,
              const std::optional<std::string>& text = std::nullopt);

// "fday" followed by the day number.
std::string hint_title(int64_t day);

// The words the hint's last sentence may end on, in drawing order.
inline constexpr std::array<const char*, 5> HINT_WORDS = {"intriguing", "interesting", "satisfying", "gratifying",
                                                          "consuming"};
// Amounts shown at most in one hint.
inline constexpr size_t HINT_AMOUNTS = 5;

// The hint's text for the chosen amounts and closing word; each fixed piece
// goes through `translate` before it is filled in or joined.
std::string hint_text(int64_t day, const std::vector<int64_t>& amounts, std::string_view word,
                      const Translator& translate);

// What the daily hint reads from the rest of the model.
struct HintSources {
    int64_t day = 1;
    // The route keys a route is drawn from when none is given.
    std::vector<std::string> routes;
    // The coin-amount list: amount -> item code, in list order.
    std::vector<std::pair<int64_t, std::string>> amounts;
    // Whether an item code's unit list holds the route at least once.
    std::function<bool(std::string_view code, std::string_view route)> has_route;
    Translator translate;
};

// The daily coin-hint note. Older hint notes leave the board (seen); a note
// already written today, or a day without any amount of the route, adds
// nothing. Draws from `rng`, which the caller gives a fresh state. Answers
// whether a note was added (the caller then saves).
bool daily_hint_note(Dictionary& notes, const HintSources& sources, Rng& rng,
                     std::optional<std::string> route = std::nullopt);

}  // namespace rudoz::notes
