#pragma once
// The stat bars `player_stats` of the HUD: the hunger and thirst bars with their
// labels (a percentage, or "value/max" while the inspect control is held), a
// small portrait of the girl's current form and the button that opens the pause
// menu. They read Digest and Transform and change nothing; they refresh twice a
// second on their own timer and whenever the HUD's update_hud asks.
//
// Scene "game/player_stats"; nodes: Hunger, Hunger/Label, Thirst, Thirst/Label
// (bars and labels), avatar (picture), menu (texture button), inspect (the
// hold-to-inspect button) and PAUSEMENU (the pause menu).
#include <string>

#include "engine/ui/control.hpp"

namespace rudoz {

class Timer;

class PlayerStats : public Control {
    RUDOZ_NODE(PlayerStats, Control)
public:
    static void bind_type(TypeBuilder<PlayerStats>& t);
    using Control::Control;

    static constexpr const char* SCENE = "game/player_stats";
    static constexpr const char* AVATAR_DIR = "ui/new_ui/hud/stats/avatar_icon/";

    // While true the labels show the raw "value/max".
    bool hover = false;

    void update_ui();
    // A repeating timer child that calls update_ui every `wait_time` seconds.
    Timer* generate_ui_timer(double wait_time = 0.5);

    // "81%": the meter over its maximum, rounded to the hundredth, as a percent.
    static std::string percent_text(int64_t value, int64_t max);
    // The portrait of a form, the untransformed one when the form has none.
    static std::string avatar_for(const std::string& form);

    void _on_hover_clicked() { hover = true; }
    void _on_hover_released() { hover = false; }
    void _on_menu_pressed();

protected:
    void ready() override;

private:
    void update_meter(const char* bar, int64_t value, int64_t max);
    // The portrait last shown, for the form and the asset roots it was looked up under:
    // the disk is asked again only when either changed (a content pack can bring portraits).
    std::string avatar_form_, avatar_path_;
    uint64_t avatar_roots_ = 0;
};

}  // namespace rudoz
