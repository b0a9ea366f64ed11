#pragma once
// The confirm box `action_box`, the game's one modal question: a panel with a
// text and one or two buttons, optionally with a countdown that declines by
// itself. While a question is open the scene tree is paused; the box itself runs
// during the pause. Every question gets exactly one `done(code, confirmed)`,
// whatever is clicked and however often, and none when a newer question
// replaces it.
//
// Scene "game/widgets/action_box"; nodes: Panel (Veil, Frame/Text,
// Frame/Countdown, Frame/Confirm, Frame/Decline, Frame/Decline2, each button
// with a Label child that carries its caption) and Timer.
#include <string>

#include "engine/timer.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/control.hpp"
#include "engine/ui/label.hpp"

namespace rudoz {

class ActionBox : public Control {
    RUDOZ_NODE(ActionBox, Control)
public:
    static constexpr int SMALLEST_TEXT_SIZE = 16;
    static void bind_type(TypeBuilder<ActionBox>& t);
    ActionBox();

    void show_action(const Variant& code, const std::string& text, bool notice = false,
                     const std::string& confirm_label = "Confirm", const std::string& decline_label = "Decline",
                     double countdown = 0);
    void disable_all(bool flag);

    bool showing = false;
    Variant code;
    bool pause_override = false;

    Signal<Variant, bool> done;

    void _on_confirm_pressed() { answer(true); }
    void _on_decline_pressed() { answer(false); }
    void _on_decline_2_pressed() { answer(false); }
    void _on_decline_3_pressed() { answer(false); }
    void _on_Timer_timeout() { answer(false); }

    // For hosts and tests.
    Control* panel() const { return panel_; }
    RichTextLabel* text_label() const { return text_; }
    Label* countdown_label() const { return countdown_; }
    BaseButton* confirm_button() const { return confirm_; }
    BaseButton* decline_button() const { return decline_; }
    BaseButton* decline2_button() const { return decline2_; }
    Timer* timer() const { return timer_; }
    static std::string caption(const BaseButton* button);

protected:
    void ready() override;
    void process(double delta) override;
    void exit_tree() override;

private:
    void answer(bool confirmed);
    void refresh_countdown();
    static void set_caption(BaseButton* button, const std::string& text);
    std::string language() const;

    Control* panel_ = nullptr;
    RichTextLabel* text_ = nullptr;
    int text_size_ = 28;  // the scene's size, used while the question fits
    Label* countdown_ = nullptr;
    BaseButton* confirm_ = nullptr;
    BaseButton* decline_ = nullptr;
    BaseButton* decline2_ = nullptr;
    Timer* timer_ = nullptr;
};

}  // namespace rudoz
