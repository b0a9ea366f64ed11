#pragma once
// The story path of the dialogue box: walks a story node by node through its
// reader. Each node's "content" plays as slides; then its choices show, or the
// story moves on by the node's outcome, or it ends. A pressed choice plays its
// response slides first. With `auto_play` on the path moves on by itself; with
// it off every move ends in `finished` with the next key and the host calls
// `init_next`. The display (typing, buttons) is the box's; this holds the walk.
#include <string>

#include "engine/node.hpp"
#include "engine/signal.hpp"
#include "engine/variant.hpp"
#include "game/story/dialogue_reader.hpp"

namespace rudoz {

class StoryPath : public Node {
    RUDOZ_NODE(StoryPath, Node)
public:
    StoryPath();

    void initialize(const Variant& story);
    void init_start(const std::string& arc, const std::string& key, const Dictionary& filters = {});
    void init_next(std::string key, bool from_last = false);

    void next_slide();
    void prev_slide();
    // n is the choice's number (1..5); ignored unless choices show.
    void press_choice(int n);

    // The slide showing now, with the filters applied.
    std::string current_text() const;
    const Array& slides() const { return slides_; }
    int64_t index() const { return index_; }
    bool choosing() const { return choosing_; }
    const Array& shown_choices() const { return shown_choices_; }
    bool active() const { return active_; }
    DialogueReader& reader() { return *reader_; }

    bool auto_play = true;
    std::string curr_arc;
    std::string curr_key;
    std::string prev_key;
    Variant chosen_outcome;
    bool response_playing = false;

    Signal<> slide_changed;       // a new slide list or index
    Signal<Array> choices_shown;  // the choice contents now on the buttons
    Signal<Variant> finished;     // the end outcome, a next key, or null

private:
    void end_of_node();
    void move_on(Variant outcome);
    void finish(const Variant& outcome);
    void play(Array slides, bool from_last);

    DialogueReader* reader_ = nullptr;
    Dictionary filters_;
    Array slides_;
    int64_t index_ = 0;
    bool choosing_ = false;
    bool active_ = false;
    Array shown_choices_;
};

}  // namespace rudoz
