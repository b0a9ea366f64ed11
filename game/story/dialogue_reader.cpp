/*
 * Keeps a story whose node keys carry a variant, and answers questions about the node picked last.
 * init_pre brings the keys into that form, init_read sets the current arc, key and variant, and
 * the getters without a key read the node those name. So init_pre comes first, then init_read,
 * then the getters.
 */
#include "game/story/dialogue_reader.hpp"

#include <vector>

#include "model/globals.hpp"
#include "model/model.hpp"

namespace rudoz {

namespace {
constexpr const char* SEP = "||";
}

std::string bare_story_key(const std::string& full_key) {
    const size_t at = full_key.find(SEP);
    return at == std::string::npos ? full_key : full_key.substr(0, at);
}

void DialogueReader::init_pre(const Variant& story) {
    story_ = Dictionary{};
    if (!story.is_dict()) return;
    for (const auto& [arc_key, arc] : story.dict()) {
        if (!arc.is_dict()) continue;
        Dictionary nodes = arc.dict();
        // Walks the source's keys while the copy is changed, so erasing cannot disturb the loop. A
        // bare key takes the place of a "||v1" entry already there.
        for (const Key& k : arc.dict().keys()) {
            const std::string key = k.to_string();
            if (key.find(SEP) != std::string::npos) continue;
            Variant moved = nodes[k];
            nodes.erase(k);
            nodes[Key(key + SEP + "v1")] = std::move(moved);
        }
        story_.set(arc_key, Variant(std::move(nodes)));
    }
}

Rng& DialogueReader::rng() {
    // With a model in reach, each pick draws from the game's shared generator and so shifts its
    // later draws.
    if (Model* m = Model::of(*this)) return m->globals().rng;
    return own_rng_;
}

void DialogueReader::init_read(const std::string& arc, const std::string& key, bool random) {
    curr_arc = arc;
    curr_key = key;
    curr_variant = "v1";
    if (random) {
        std::vector<std::string> variants;
        for (const auto& [k, n] : story_[Key(arc)].dict()) {
            (void)n;
            const std::string full = k.to_string();
            // The 2 is the length of the separator: for "lostDiary||v2" the variant starts at 11
            // and is "v2".
            if (bare_story_key(full) == key && full.size() > key.size())
                variants.push_back(full.substr(key.size() + 2));
        }
        // With no variants to pick from, the variant stays "v1".
        if (const std::string* pick = rng().pick(variants)) curr_variant = *pick;
    }
    curr_full_key = key + SEP + curr_variant;
}

// The reference points into the stored story, so it must not be kept across another init_pre.
const Variant& DialogueReader::node(const std::string& arc, const std::string& full_key) const {
    return story_[Key(arc)][Key(full_key)];
}

Variant DialogueReader::get_story_content(const std::string& arc, const std::string& full_key) const {
    return node(arc, full_key)["content"];
}

Variant DialogueReader::get_choice_content(int n) const {
    const Variant& choice = node(curr_arc, curr_full_key)[Key("choice" + std::to_string(n))];
    if (!choice.is_dict()) return {};
    return Dictionary{{"title", "choice" + std::to_string(n)},
                      {"text", choice["choice"]},
                      {"resp", choice["response"]},
                      {"outcome", choice["outcome"]}};
}

Array DialogueReader::get_choices() const {
    Array out;
    for (int n = 1; n <= choices_size; ++n) {
        Variant c = get_choice_content(n);
        // Gaps are skipped, not renumbered: the title keeps the choice's own number, which may
        // differ from its place in the array.
        if (c.is_null() || c["text"].str().empty()) continue;
        out.push_back(std::move(c));
    }
    return out;
}

Variant DialogueReader::get_outcome() const {
    // Choices win over an outcome set on the same node.
    if (!get_choices().empty()) return CHOICES;
    const Variant& n = node(curr_arc, curr_full_key);
    if (n.has("outcome")) return n["outcome"];
    return {};
}

bool DialogueReader::is_end(const std::string& arc, const std::string& key) const {
    // Only the "v1" entry is looked for, so every node that is to be reached needs one, whatever
    // other variants it has.
    return !story_[Key(arc)].has(Key(key + SEP + "v1"));
}

}  // namespace rudoz
