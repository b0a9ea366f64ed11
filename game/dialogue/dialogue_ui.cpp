#include "game/dialogue/dialogue_ui.hpp"

#include "engine/input/input_state.hpp"
#include "engine/log.hpp"
#include "engine/tween.hpp"
#include "game/dialogue/talk_text.hpp"
#include "model/globals.hpp"
#include "model/model.hpp"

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

DialogueChoice* DialogueUi::choice(int n) const {
    return n >= 1 && n <= CHOICE_COUNT ? choices_nodes_[n - 1] : nullptr;
}

Globals* DialogueUi::globals() const {
    Model* m = Model::of(*this);
    return m ? &m->globals() : nullptr;
}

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
    if (!active_ || disabled_keyboard || !is_visible_in_tree()) return;
    const InputState& in = rudoz::input();
    if (in.is_action_just_pressed("ui_right") || in.is_action_just_pressed("ui_accept"))
        next_slide();
    else if (in.is_action_just_pressed("ui_left"))
        prev_slide();
}

void DialogueUi::clear_talk() {
    stop_typing();
    slides_.clear();
    index_ = 0;
    outcome_key_ = Variant();
    custom_choices_.clear();
    filters_.clear();
    active_ = false;
    choosing_ = false;
}

void DialogueUi::init_talk(const Variant& slides, const Variant& key, const Dictionary& filters,
                           const Dictionary& choices) {
    if (!slides.is_array() || slides.size() == 0) {
        log_warning("dialogue: a talk for '" + key.to_string() + "' has no slides; nothing shown");
        return;
    }
    if (!content_) return;
    if (Globals* g = globals()) g->dialogue_active = true;
    if (blocker_) blocker_->show();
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

void DialogueUi::play_slide() {
    show();
    const Variant& slide = slides_[size_t(index_)];
    Globals* g = globals();
    const std::string shown =
        fill_talk_text(slide.is_string() ? slide.str() : slide.to_string(), g ? g->game_data : Variant(), filters_);
    stop_typing();
    content_->set_text(shown);
    content_->set_visible_characters(0);
    const int64_t length = typing_length(shown);
    auto tween = create_tween();
    tween->tween_property(content_, "visible_characters", Variant(length), double(length) * text_speed());
    Tween* self = tween.get();
    tween->finished.connect(this, [this, self] {
        if (current_tween_.get() == self) {
            current_tween_.reset();
            content_->set_visible_characters(-1);
        }
    });
    current_tween_ = std::move(tween);
}

void DialogueUi::stop_typing() {
    if (!current_tween_) return;
    current_tween_->kill();
    current_tween_.reset();
    if (content_) content_->set_visible_characters(-1);
}

void DialogueUi::next_slide() {
    if (!active_) return;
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

void DialogueUi::end_of_talk() {
    if (!custom_choices_.empty()) {
        show_choices();
        return;
    }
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

void DialogueUi::update_more() {
    if (more_) more_->set_visible(active_ && index_ + 1 < int64_t(slides_.size()));
}

void DialogueUi::on_choice_pressed(int n) {
    if (current_tween_ || !choosing_) return;
    DialogueChoice* c = choice(n);
    if (!c) return;
    const std::string name = choice_name(n);
    active_ = false;
    choosing_ = false;
    if (Globals* g = globals())
        if (const Variant* value = g->choice_value.find(Key(name))) g->queue_change = value->as_int();
    finished.emit(Variant(c->outcome));
}

void DialogueUi::hide_dialogue() {
    if (Globals* g = globals()) g->dialogue_active = false;
    if (blocker_) blocker_->hide();
    clear_talk();
    hide_choices();
    if (more_) more_->hide();
    hide();
}

}  // namespace rudoz
