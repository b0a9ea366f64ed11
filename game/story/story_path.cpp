/*
 * Plays a branching story slide by slide. init_next loads a node through the reader child and play
 * shows its slides; next_slide steps on until end_of_node, which offers choices, follows the
 * outcome or finishes. A pressed choice may play its response as slides before its outcome is
 * followed. The active, choosing and response flags decide which steps take effect, and initialize
 * must supply the story before init_start.
 */
#include "game/story/story_path.hpp"

#include <memory>

#include "engine/log.hpp"

namespace rudoz {

StoryPath::StoryPath() {
    auto reader = std::make_unique<DialogueReader>();
    reader->set_name("dialogue_reader");
    // Taken before the move, since the node tree owns the reader from then on.
    reader_ = reader.get();
    add_child(std::move(reader));
}

void StoryPath::initialize(const Variant& story) { reader_->init_pre(story); }

void StoryPath::init_start(const std::string& arc, const std::string& key, const Dictionary& filters) {
    curr_arc = arc;
    filters_ = filters;
    prev_key.clear();
    // init_next copies curr_key to prev_key, so clearing it leaves the first node with nothing to
    // step back to.
    curr_key.clear();
    init_next(key);
}

// The key is taken by value because prev_slide passes prev_key, which is overwritten here before
// the key is last used.
void StoryPath::init_next(std::string key, bool from_last) {
    chosen_outcome = Variant{};
    response_playing = false;
    choosing_ = false;
    shown_choices_.clear();
    active_ = true;
    if (reader_->is_end(curr_arc, key)) {
        // An outcome naming no node is an end of the story.
        finish(key);
        return;
    }
    prev_key = curr_key;
    reader_->init_read(curr_arc, key, true);
    curr_key = key;
    play(reader_->get_story_content().arr(), from_last);
}

void StoryPath::play(Array slides, bool from_last) {
    slides_ = std::move(slides);
    index_ = from_last && !slides_.empty() ? int64_t(slides_.size()) - 1 : 0;
    slide_changed.emit();
    if (slides_.empty()) end_of_node();
}

std::string StoryPath::current_text() const {
    std::string text = index_ < int64_t(slides_.size()) ? slides_[size_t(index_)].str() : std::string();
    for (const auto& [from, to] : filters_) {
        const std::string f = from.to_string();
        const std::string t = to.as_string();
        // An empty search text would match everywhere and never end.
        if (f.empty()) continue;
        // The search goes on after the inserted text, so a filter from "a" to "aa" does not match
        // its own output. Later filters do see it.
        for (size_t at = text.find(f); at != std::string::npos; at = text.find(f, at + t.size()))
            text.replace(at, f.size(), t);
    }
    return text;
}

void StoryPath::next_slide() {
    if (!active_ || choosing_) return;
    if (index_ + 1 < int64_t(slides_.size())) {
        ++index_;
        slide_changed.emit();
        return;
    }
    end_of_node();
}

void StoryPath::prev_slide() {
    if (!active_ || choosing_) return;
    if (index_ > 0) {
        --index_;
        slide_changed.emit();
        return;
    }
    // Going back picks the earlier node's variant anew. From a response's first slide there is no
    // way back.
    if (!response_playing && !prev_key.empty()) init_next(prev_key, true);
}

void StoryPath::end_of_node() {
    if (response_playing) {
        const Variant outcome = chosen_outcome;
        move_on(outcome);
        return;
    }
    const Variant outcome = reader_->get_outcome();
    if (outcome.is_string() && outcome.str() == DialogueReader::CHOICES) {
        // Both slide steps do nothing from here until press_choice accepts a number.
        choosing_ = true;
        shown_choices_ = reader_->get_choices();
        choices_shown.emit(shown_choices_);
        return;
    }
    if (outcome.is_null()) {
        finish({});
        return;
    }
    move_on(outcome);
}

void StoryPath::press_choice(int n) {
    if (!choosing_) return;
    const Variant choice = reader_->get_choice_content(n);
    // n is the choice's own number, not its place in the shown list: with "choice2" missing, the
    // second one shown is 3.
    if (choice.is_null() || choice["text"].str().empty()) return;
    choosing_ = false;
    shown_choices_.clear();
    chosen_outcome = choice["outcome"];
    if (choice["resp"].size() > 0) {
        response_playing = true;
        play(choice["resp"].arr(), false);
        return;
    }
    move_on(chosen_outcome);
}

void StoryPath::move_on(Variant outcome) {
    response_playing = false;
    chosen_outcome = Variant{};
    if (!outcome.is_string()) {
        log_error("story: node " + curr_key + " has an outcome that is no node key");
        finish({});
        return;
    }
    // Without auto_play the next key goes out through finished, and the host decides how to go on.
    if (auto_play) {
        init_next(outcome.str());
        return;
    }
    finish(outcome);
}

void StoryPath::finish(const Variant& outcome) {
    // Cleared before the signal, so its handlers find the story already stopped.
    active_ = false;
    choosing_ = false;
    finished.emit(outcome);
}

}  // namespace rudoz
