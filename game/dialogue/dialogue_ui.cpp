/*
 * Shows talks one typed slide at a time, from a plain slide list or from a story path. In list
 * mode the box keeps slides and index itself; in story mode it forwards steps to a StoryPath child
 * and draws what that child's signals report. Both share `type_text`, the choice buttons and the
 * `finished` signal. A plain talk starts with `init_talk`, a story with `init_start` or
 * `init_next`, and the box stays visible after `finished` until `hide_dialogue` closes it.
 */
#include "game/dialogue/dialogue_ui.hpp"

#include "engine/input/input_state.hpp"
#include "engine/log.hpp"
#include "engine/tween.hpp"
#include "game/dialogue/talk_text.hpp"
#include "game/story/story_path.hpp"
#include "model/globals.hpp"
#include "model/model.hpp"
#include "text/translate.hpp"

namespace rudoz {

namespace {

std::string choice_name(int n) { return "choice" + std::to_string(n); }

// The usable entries of a host's custom choices: known button names whose entry
// has a text and an outcome. Anything else is left out with one log line.
Dictionary checked_choices(const Dictionary& choices) {
    Dictionary out;
    for (const auto& [name, entry] : choices) {
        const std::string n = name.to_string();
        bool known = false;
        // Compares whole names, so "choice01" is refused although it holds a valid number.
        for (int i = 1; i <= DialogueUi::CHOICE_COUNT; ++i) known = known || n == choice_name(i);
        if (!known) {
            log_warning("dialogue: no choice button named '" + n + "'; left out");
            continue;
        }
        if (!entry.is_dict() || !entry.has("outcome") || entry["outcome"].is_null()) {
            log_warning("dialogue: choice '" + n + "' has no outcome; left out");
            continue;
        }
        out[name] = entry;
    }
    return out;
}

}  // namespace

void DialogueUi::bind_type(TypeBuilder<DialogueUi>& t) {
    t.signal("finished", &DialogueUi::finished)
        .property(
            "disabled_keyboard", PropType::Bool, [](const DialogueUi& d) { return Variant(d.disabled_keyboard); },
            [](DialogueUi& d, const Variant& v) {
                if (!v.is_bool()) return false;
                d.disabled_keyboard = v.as_bool();
                return true;
            })
        .method("next_slide", &DialogueUi::next_slide)
        .method("prev_slide", &DialogueUi::prev_slide)
        .method("hide_dialogue", &DialogueUi::hide_dialogue)
        .handler("_on_BaseClick_pressed", &DialogueUi::_on_BaseClick_pressed);
}

DialogueUi::DialogueUi() { set_mouse_filter(MouseFilter::Ignore); }

// Buttons count from 1 and the array from 0; a number out of range or a missing node gives null,
// which callers must check.
DialogueChoice* DialogueUi::choice(int n) const {
    return n >= 1 && n <= CHOICE_COUNT ? choices_nodes_[n - 1] : nullptr;
}

Globals* DialogueUi::globals() const { return globals_of(*this); }

double DialogueUi::text_speed() const {
    const Globals* g = globals();
    return g ? g->text_speed : DEFAULT_TEXT_SPEED;
}

void DialogueUi::ready() {
    content_ = get_node_as<RichTextLabel>("Frame/Content");
    more_ = get_node_as<Control>("Frame/Content/more");
    base_click_ = get_node_as<BaseButton>("Frame/BaseClick");
    tag_name_ = get_node_as<Label>("tag_name");
    name_plate_ = get_node_as<CanvasItem>("NamePlate");
    blocker_ = get_node_as<Control>("Blocker");
    if (!content_) log_error("dialogue: the box has no Frame/Content rich text; talks show nothing");
    // Kept before any shrinking, so each slide is fitted from the full size and not from the last
    // slide's smaller one.
    if (content_) text_size_ = content_->font_size();
    for (int i = 1; i <= CHOICE_COUNT; ++i) {
        DialogueChoice* c = get_node_as<DialogueChoice>("Choices/" + choice_name(i));
        choices_nodes_[i - 1] = c;
        if (c) c->pressed.connect(this, [this, i] { on_choice_pressed(i); });
    }
    hide_choices();
    if (more_) more_->hide();
    if (blocker_) blocker_->hide();
    if (tag_name_) tag_name_->hide();
    if (Globals* g = globals()) g->dialogue_active = false;
    hide();
}

void DialogueUi::process(double) {
    // The plate behind the speaker's name shows with the name the host sets.
    if (name_plate_) name_plate_->set_visible(tag_name_ && tag_name_->visible() && !tag_name_->text().empty());
    // Keys count only while a talk runs in a visible box; the name plate above is updated
    // regardless.
    if (!active_ || disabled_keyboard || !is_visible_in_tree()) return;
    const InputState& in = rudoz::input();
    if (in.is_action_just_pressed("ui_right") || in.is_action_just_pressed("ui_accept"))
        next_slide();
    else if (in.is_action_just_pressed("ui_left"))
        prev_slide();
}

void DialogueUi::exit_tree() {
    // A box that leaves with its scene while showing must not hold the meters still.
    if (visible())
        if (Globals* g = globals()) g->dialogue_active = false;
}

// Resets the talk but leaves `dialogue_active`, the blocker and the buttons alone; callers handle
// those.
void DialogueUi::clear_talk() {
    stop_typing();
    slides_.clear();
    index_ = 0;
    outcome_key_ = Variant();
    custom_choices_.clear();
    filters_.clear();
    active_ = false;
    choosing_ = false;
    story_mode_ = false;
}

void DialogueUi::begin_showing() {
    if (Globals* g = globals()) g->dialogue_active = true;
    if (blocker_) blocker_->show();
}

void DialogueUi::init_talk(const Variant& slides, const Variant& key, const Dictionary& filters,
                           const Dictionary& choices) {
    // An empty or wrong list returns before anything is cleared, so a running talk goes on.
    if (!slides.is_array() || slides.size() == 0) {
        log_warning("dialogue: a talk for '" + key.to_string() + "' has no slides; nothing shown");
        return;
    }
    if (!content_) return;
    begin_showing();
    // Must come before the assignments below, since it empties the same fields.
    clear_talk();
    hide_choices();
    outcome_key_ = key;
    custom_choices_ = checked_choices(choices);
    filters_ = filters;
    slides_ = slides.arr();
    active_ = true;
    play_slide();
    update_more();
}

// `index_` must point inside `slides_`; the callers make sure of this before each step. Without
// globals the language is "eng".
void DialogueUi::play_slide() {
    const Variant& slide = slides_[size_t(index_)];
    Globals* g = globals();
    const std::string language = g ? g->language : std::string("eng");
    type_text(fill_talk_text(slide.is_string() ? slide.str() : slide.to_string(), g ? g->game_data : Variant(),
                             filters_, [&language](const std::string& piece) {
                                 return Translate::translate_text(language, piece);
                             }));
}

// Types the text by raising the visible character count from 0 to its typing length. At a text
// speed of 0.05, 40 characters take 2 seconds. A count of -1 shows everything.
void DialogueUi::type_text(const std::string& shown) {
    show();
    stop_typing();
    content_->set_text(shown);
    content_->fit_font_size(text_size_, SMALLEST_TEXT_SIZE);
    content_->set_visible_characters(0);
    const int64_t length = typing_length(shown);
    auto tween = create_tween();
    tween->tween_property(content_, "visible_characters", Variant(length), double(length) * text_speed());
    Tween* self = tween.get();
    tween->finished.connect(this, [this, self] {
        // A tween that has been replaced must not end the typing of its successor, so only the
        // current one may reset the pointer.
        if (current_tween_.get() == self) {
            current_tween_.reset();
            content_->set_visible_characters(-1);
        }
    });
    current_tween_ = std::move(tween);
}

// Ends typing early with the full text shown; does nothing when no typing runs.
void DialogueUi::stop_typing() {
    if (!current_tween_) return;
    current_tween_->kill();
    current_tween_.reset();
    if (content_) content_->set_visible_characters(-1);
}

// One press finishes the typing, the next one moves on. With two slides and each press made while
// typing or just after it, four presses complete slide 0, type slide 1, complete slide 1 and end
// the talk. In story mode the new slide comes back through `on_story_slide`.
void DialogueUi::next_slide() {
    if (!active_) return;
    if (story_mode_) {
        if (current_tween_) {
            stop_typing();
            update_more();
        } else {
            story_path().next_slide();
        }
        return;
    }
    if (current_tween_) {
        stop_typing();
    } else if (index_ + 1 < int64_t(slides_.size())) {
        ++index_;
        play_slide();
    } else {
        end_of_talk();
        return;
    }
    update_more();
}

void DialogueUi::prev_slide() {
    if (!active_) return;
    if (story_mode_) {
        // While the story waits for a choice, stepping back is ignored; a plain talk instead
        // withdraws its choices and goes back.
        if (current_tween_) {
            stop_typing();
        } else if (!story_path().choosing()) {
            hide_choices();
            story_path().prev_slide();
        }
        return;
    }
    hide_choices();
    choosing_ = false;
    if (current_tween_) {
        stop_typing();
    } else if (index_ > 0) {
        --index_;
        play_slide();
    }
    update_more();
}

// Reached only with the last slide fully typed. With choices the talk stays active, so the player
// can still step back; otherwise it ends.
void DialogueUi::end_of_talk() {
    if (!custom_choices_.empty()) {
        show_choices();
        return;
    }
    // Lowered before the signal, so a listener that starts a new talk at once keeps it active.
    active_ = false;
    finished.emit(outcome_key_);
}

void DialogueUi::show_choices() {
    choosing_ = true;
    for (int i = 1; i <= CHOICE_COUNT; ++i) {
        DialogueChoice* c = choice(i);
        if (!c) continue;
        const Variant* entry = custom_choices_.find(Key(choice_name(i)));
        if (!entry) {
            c->hide();
            continue;
        }
        const Variant& text = (*entry)["text"];
        c->set_text(text.is_string() ? text.str() : text.to_string());
        const Variant& outcome = (*entry)["outcome"];
        c->outcome = outcome.is_string() ? outcome.str() : outcome.to_string();
        c->show();
    }
}

void DialogueUi::hide_choices() {
    for (DialogueChoice* c : choices_nodes_)
        if (c) c->hide();
}

// The marker shows while a later slide exists: of three slides, indexes 0 and 1 show it and 2 does
// not.
void DialogueUi::update_more() {
    if (!more_) return;
    if (story_mode_ && story_)
        more_->set_visible(active_ && story_->index() + 1 < int64_t(story_->slides().size()));
    else
        more_->set_visible(active_ && index_ + 1 < int64_t(slides_.size()));
}

void DialogueUi::on_choice_pressed(int n) {
    if (story_mode_) {
        if (current_tween_ || !story_ || !story_->choosing()) return;
        // Hidden first, so buttons that the story shows in answer to the press stay visible.
        hide_choices();
        story_->press_choice(n);
        return;
    }
    // Presses during typing or without open choices are dropped.
    if (current_tween_ || !choosing_) return;
    DialogueChoice* c = choice(n);
    if (!c) return;
    const std::string name = choice_name(n);
    active_ = false;
    choosing_ = false;
    // The number listed for this choice goes to `queue_change` before the signal, so listeners can
    // read it.
    if (Globals* g = globals())
        if (const Variant* value = g->choice_value.find(Key(name))) g->queue_change = value->as_int();
    finished.emit(Variant(c->outcome));
}

StoryPath& DialogueUi::story_path() {
    // Made on first use and connected once; later calls return the same child, so no signal is
    // handled twice.
    if (!story_) {
        story_ = make_child<StoryPath>("story");
        story_->slide_changed.connect(this, [this] { on_story_slide(); });
        story_->choices_shown.connect(this, [this](Array contents) { on_story_choices(contents); });
        story_->finished.connect(this, [this](Variant outcome) {
            active_ = false;
            stop_typing();
            update_more();
            finished.emit(outcome);
        });
    }
    return *story_;
}

void DialogueUi::initialize(const Variant& story) { story_path().initialize(story); }

void DialogueUi::set_auto(bool on) { story_path().auto_play = on; }

// The mode flags go up before the path starts, because `on_story_slide` ignores slides outside
// story mode.
void DialogueUi::init_start(const std::string& arc, const std::string& key, const Dictionary& filters) {
    if (!content_) return;
    clear_talk();
    hide_choices();
    begin_showing();
    story_mode_ = true;
    active_ = true;
    story_path().init_start(arc, key, filters);
}

// Unlike `init_start` it does not call `clear_talk`; it only completes the typing and hides old
// buttons before passing the key on.
void DialogueUi::init_next(const std::string& key, bool from_last) {
    if (!content_) return;
    stop_typing();
    hide_choices();
    begin_showing();
    story_mode_ = true;
    active_ = true;
    story_path().init_next(key, from_last);
}

void DialogueUi::on_story_slide() {
    if (!story_mode_ || !story_) return;
    type_text(story_->current_text());
    update_more();
}

void DialogueUi::on_story_choices(const Array& contents) {
    // Old buttons go first, so a shorter list leaves none behind. An entry titled "choice2" fills
    // button 2; an unknown title shows nothing.
    hide_choices();
    for (const Variant& c : contents) {
        const std::string title = c["title"].str();
        for (int i = 1; i <= CHOICE_COUNT; ++i) {
            DialogueChoice* button = choice(i);
            if (!button || title != choice_name(i)) continue;
            button->set_text(c["text"].str());
            button->response = c["resp"];
            button->outcome = c["outcome"].is_string() ? c["outcome"].str() : c["outcome"].to_string();
            button->show();
        }
    }
}

// Closes the box and drops the talk without emitting `finished`, so a host waiting for an outcome
// gets none from here.
void DialogueUi::hide_dialogue() {
    if (Globals* g = globals()) g->dialogue_active = false;
    if (blocker_) blocker_->hide();
    clear_talk();
    hide_choices();
    if (more_) more_->hide();
    hide();
}

}  // namespace rudoz
