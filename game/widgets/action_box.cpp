/*
 * Opens a question through show_action and funnels both the buttons and the end of the countdown
 * into answer, which emits the result. The showing flag gates answer, so a click or timeout that
 * comes after the first one finds nothing to do. pause_override records whether the tree was
 * already paused by something else, and both answer and exit_tree consult it before lifting the
 * pause. The node pointers are filled in ready, so it must run before the first question.
 */
#include "game/widgets/action_box.hpp"

#include <cmath>

#include "engine/log.hpp"
#include "engine/scene_tree.hpp"
#include "model/globals.hpp"
#include "model/model.hpp"
#include "text/translate.hpp"

namespace rudoz {

void ActionBox::bind_type(TypeBuilder<ActionBox>& t) {
    t.signal("done", &ActionBox::done)
        .handler("_on_confirm_pressed", &ActionBox::_on_confirm_pressed)
        .handler("_on_decline_pressed", &ActionBox::_on_decline_pressed)
        .handler("_on_decline_2_pressed", &ActionBox::_on_decline_2_pressed)
        .handler("_on_decline_3_pressed", &ActionBox::_on_decline_3_pressed)
        .handler("_on_Timer_timeout", &ActionBox::_on_Timer_timeout);
}

ActionBox::ActionBox() {
    set_mouse_filter(MouseFilter::Ignore);
    // The box asks while the tree is paused.
    set_process_mode(ProcessMode::Always);
}

std::string ActionBox::language() const { return language_of(*this); }

// Prefers the Label child and falls back to the button's own text; set_caption writes by the same
// order, so the two agree on where a caption lives.
std::string ActionBox::caption(const BaseButton* button) {
    if (!button) return "";
    if (const auto* l = button->get_node_as<Label>("Label")) return l->text();
    if (const auto* b = dynamic_cast<const Button*>(button)) return b->text();
    return "";
}

void ActionBox::set_caption(BaseButton* button, const std::string& text) {
    if (!button) return;
    if (auto* l = button->get_node_as<Label>("Label"))
        l->set_text(text);
    else if (auto* b = dynamic_cast<Button*>(button))
        b->set_text(text);
}

void ActionBox::ready() {
    panel_ = get_node_as<Control>("Panel");
    text_ = get_node_as<RichTextLabel>("Panel/Frame/Text");
    countdown_ = get_node_as<Label>("Panel/Frame/Countdown");
    confirm_ = get_node_as<BaseButton>("Panel/Frame/Confirm");
    decline_ = get_node_as<BaseButton>("Panel/Frame/Decline");
    decline2_ = get_node_as<BaseButton>("Panel/Frame/Decline2");
    timer_ = get_node_as<Timer>("Timer");
    if (!panel_ || !text_ || !confirm_ || !decline_ || !decline2_ || !timer_)
        log_error("action box: the scene lacks some of its nodes; questions may show incompletely");
    // Kept before any question shrinks the letters, so each later fit starts again from the
    // scene's size.
    if (text_) text_size_ = text_->font_size();
    if (timer_) timer_->set_one_shot(true);
    // Only the panel is hidden between questions. The box itself is shown, since a hidden root
    // would keep the panel invisible when a question opens.
    if (panel_) panel_->hide();
    show();
}

void ActionBox::show_action(const Variant& action_code, const std::string& text, bool notice,
                            const std::string& confirm_label, const std::string& decline_label, double countdown) {
    // A new question replaces an open one: the old countdown must not answer it.
    if (timer_) timer_->stop();
    // Over an open question the tree is paused by this box; what counts is the
    // pause from before the first question.
    const bool replacing = showing;
    code = action_code;
    const std::string lang = language();
    if (text_) {
        // A long question gets smaller letters rather than run under the buttons.
        text_->set_text(Translate::translate_text(lang, text));
        text_->fit_font_size(text_size_, SMALLEST_TEXT_SIZE);
    }
    if (panel_) panel_->show();
    if (countdown_) countdown_->hide();
    showing = true;
    // When one question replaces another, the tree's pause is this box's own. Keeping the earlier
    // value avoids mistaking it for a foreign pause, which would leave the game paused after the
    // answer.
    if (!replacing) pause_override = false;

    // The previous answer disabled the buttons, so they have to be enabled again here.
    disable_all(false);
    if (confirm_) confirm_->show();
    if (decline_) decline_->show();
    if (decline2_) decline2_->hide();
    set_caption(confirm_, confirm_label);
    set_caption(decline_, decline_label);

    if (notice) {
        if (confirm_) confirm_->hide();
        if (decline_) decline_->hide();
        if (decline2_) decline2_->show();
        set_caption(decline2_, decline_label);
    }
    // Runs after the captions are set, so they are translated too, and before the countdown text,
    // which quotes the decline caption.
    Translate::translate_nodes(lang, *this);

    if (countdown > 0 && timer_) {
        timer_->start(countdown);
        if (countdown_) countdown_->show();
        // Fills in the text at once instead of leaving the old one until the next process call.
        refresh_countdown();
    }
    if (SceneTree* t = tree(); t && !replacing) {
        if (t->paused())
            pause_override = true;
        else
            t->set_paused(true);
    }
}

void ActionBox::disable_all(bool flag) {
    for (BaseButton* b : {confirm_, decline_, decline2_})
        if (b) b->set_disabled(flag);
}

// Closes the question completely before emitting. A handler may open the next question from inside
// the signal, and with showing already false and the pause lifted, show_action treats that one as
// new and pauses again.
void ActionBox::answer(bool confirmed) {
    if (!showing) return;
    disable_all(true);
    showing = false;
    if (!pause_override)
        if (SceneTree* t = tree()) t->set_paused(false);
    if (panel_) panel_->hide();
    if (timer_) timer_->stop();
    done.emit(code, confirmed);
}

void ActionBox::exit_tree() {
    // A box taken away mid-question (its scene left) gives its pause back.
    if (showing && !pause_override)
        if (SceneTree* t = tree()) t->set_paused(false);
    showing = false;
}

void ActionBox::process(double) {
    if (countdown_ && countdown_->visible() && timer_ && !timer_->is_stopped()) refresh_countdown();
}

void ActionBox::refresh_countdown() {
    if (!countdown_ || !timer_) return;
    const std::string lang = language();
    // Rounded down: with 4.9 s left it reads 4s, and during the last second it reads 0s.
    const auto seconds = int64_t(std::floor(timer_->time_left()));
    countdown_->set_text(Translate::translate_text(lang, "Automatically selects ") + "\"" + caption(decline_) + "\"" +
                         Translate::translate_text(lang, " in ") + std::to_string(seconds) + "s");
}

}  // namespace rudoz
