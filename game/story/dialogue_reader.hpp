#pragma once
// The story reader `dialogue_reader`: holds a branching story (arc -> node key
// -> node), picks a random variant of each node and answers questions about the
// node being read. A node key may carry a variant ("lostDiary||v2"); every key
// with the same part before "||" is a variant of one node.
#include <string>

#include "engine/node.hpp"
#include "engine/rng.hpp"
#include "engine/variant.hpp"

namespace rudoz {

class DialogueReader : public Node {
    RUDOZ_NODE(DialogueReader, Node)
public:
    static constexpr int choices_size = 5;
    static constexpr const char* CHOICES = "$choices";

    // Keeps its own copy; a key without a variant becomes key + "||v1".
    void init_pre(const Variant& story);
    // Selects a node: "v1", or with `random` one of the node's variants.
    void init_read(const std::string& arc, const std::string& key, bool random = true);

    Variant get_story_content() const { return get_story_content(curr_arc, curr_full_key); }
    Variant get_story_content(const std::string& arc, const std::string& full_key) const;
    // {"title", "text", "resp", "outcome"} of "choice" + n, or null.
    Variant get_choice_content(int n) const;
    // The choices with a text, in number order.
    Array get_choices() const;
    // "$choices", the node's "outcome", or null at an end.
    Variant get_outcome() const;
    bool is_end(const std::string& arc, const std::string& key) const;

    const Variant& story() const { return story_; }

    std::string curr_arc;
    std::string curr_key;
    std::string curr_variant = "v1";
    std::string curr_full_key;

private:
    const Variant& node(const std::string& arc, const std::string& full_key) const;
    Rng& rng();
    Variant story_ = Dictionary{};
    Rng own_rng_{Rng::entropy()};
};

// "key||v1" -> "key"; a key without "||" is itself.
std::string bare_story_key(const std::string& full_key);

}  // namespace rudoz
