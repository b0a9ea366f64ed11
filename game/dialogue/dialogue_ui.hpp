#pragma once
// The game's one talk widget, `dialogue_ui`: a box at the bottom of the screen
// that types a list of slides one character at a time at the player's text
// speed, lets the player click or press keys through them (and back), may end
// in up to five custom choice buttons, and reports the outcome with `finished`.
// The host decides what the outcome means and closes the box with
// `hide_dialogue`. The same box plays branching stories through its story path
// (`initialize`, `init_start`, `init_next`). While a talk shows, `Globals.dialogue_active` holds the
// meters and food timers still, and a full-screen blocker keeps clicks from the
// scene behind.
//
// The box is the scene "game/dialogue/dialogue_ui"; its nodes: Blocker, Frame
// (with Content, the rich text; Content/more; BaseClick), tag_name with the
// NamePlate behind it, and Choices (choice1 ... choice5).
#include <memory>
#include <string>

#include "engine/ui/button.hpp"
#include "engine/ui/control.hpp"
#include "engine/ui/label.hpp"
#include "game/dialogue/dialogue_choice.hpp"

namespace rudoz {

class Globals;
class StoryPath;
class Tween;

class DialogueUi : public Control {
    RUDOZ_NODE(DialogueUi, Control)
public:
    static void bind_type(TypeBuilder<DialogueUi>& t);
    static constexpr int CHOICE_COUNT = 5;
    static constexpr double DEFAULT_TEXT_SPEED = 0.05;  // seconds per character
    static constexpr int SMALLEST_TEXT_SIZE = 16;

    DialogueUi();

    // Starts a talk: `slides` a list of texts, `key` the outcome `finished`
    // answers when no custom choice is pressed, `filters` text -> replacement,
    // `choices` "choice1".."choice5" -> {"text", "outcome"}. A talk without
    // slides shows nothing.
    void init_talk(const Variant& slides, const Variant& key, const Dictionary& filters = {},
                   const Dictionary& choices = {});
    // The host's close.
    void hide_dialogue();
    void next_slide();
    void prev_slide();

    // Stories: `initialize` hands the story to the box's story path;
    // `init_start` plays a node of an arc and `init_next` another node of it,
    // from its first slide or its last. With `set_auto(false)` every move ends
    // in `finished` with the next node key, for the host to play.
    void initialize(const Variant& story);
    void init_start(const std::string& arc, const std::string& key, const Dictionary& filters = {});
    void init_next(const std::string& key, bool from_last = false);
    void set_auto(bool on);
    StoryPath* story() const { return story_; }

    // The running typing, null when none runs; hosts poll it for the speaker's
    // talking animation.
    const std::shared_ptr<Tween>& current_tween() const { return current_tween_; }
    bool active() const { return active_; }
    int64_t index() const { return index_; }
    size_t slide_count() const { return slides_.size(); }
    const Array& slides() const { return slides_; }
    bool choosing() const { return choosing_; }

    bool disabled_keyboard = false;

    Signal<Variant> finished;

    // The nodes of the box, for hosts (the speaker's name tag) and tests.
    RichTextLabel* content() const { return content_; }
    Label* tag_name() const { return tag_name_; }
    Control* more() const { return more_; }
    Control* blocker() const { return blocker_; }
    BaseButton* base_click() const { return base_click_; }
    DialogueChoice* choice(int n) const;  // 1..5

    void _on_BaseClick_pressed() { next_slide(); }

protected:
    void ready() override;
    void process(double delta) override;
    void exit_tree() override;

private:
    void clear_talk();
    void play_slide();
    void type_text(const std::string& shown);
    StoryPath& story_path();
    void begin_showing();
    void on_story_slide();
    void on_story_choices(const Array& contents);
    void stop_typing();
    void end_of_talk();
    void show_choices();
    void hide_choices();
    void update_more();
    void on_choice_pressed(int n);
    double text_speed() const;
    Globals* globals() const;

    RichTextLabel* content_ = nullptr;
    Label* tag_name_ = nullptr;
    CanvasItem* name_plate_ = nullptr;
    Control* more_ = nullptr;
    Control* blocker_ = nullptr;
    BaseButton* base_click_ = nullptr;
    DialogueChoice* choices_nodes_[CHOICE_COUNT] = {};

    Array slides_;
    int64_t index_ = 0;
    Variant outcome_key_;
    Dictionary custom_choices_;
    Dictionary filters_;
    std::shared_ptr<Tween> current_tween_;
    bool active_ = false;    // from init_talk until finished is emitted
    bool choosing_ = false;  // the custom buttons show
    StoryPath* story_ = nullptr;
    bool story_mode_ = false;  // the box plays its story path, not a talk
    int text_size_ = 28;       // the scene's size, used while the slide fits
};

}  // namespace rudoz
