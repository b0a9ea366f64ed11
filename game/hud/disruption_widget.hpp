#pragma once
// The disruption widget `disruption` of the HUD: how much public attention the
// girl draws within its tier (bar, badge, percent), where the police escalation
// of the streets starts (a read-only marker on the bar), the day with its
// progress and, while the inspect control is held, an info panel with the
// tier's class, its description and the current place's effect on the drift.
// It refreshes every 0.5 s; the bar runs from the last refreshed value to the
// new one, so a tier change reads as the bar emptying into the next tier.
//
// Scene "game/disruption"; nodes: PicBox (badge), ProgressBar with
// ProgressBar/HSlider (threshold marker), Value, DayVBox/day,
// DayVBox/RowBox/daybar, Info (Title, PicBox, RichLabel, Value,
// LocationHBox/ColumnBox/Loc), inspect (hold-to-inspect), and the developer
// buttons TestAdd / TestSub, shown only in developer builds.
#include <string>
#include <string_view>

#include "engine/ui/control.hpp"

namespace rudoz {

class Timer;

class DisruptionWidget : public Control {
    RUDOZ_NODE(DisruptionWidget, Control)
public:
    static void bind_type(TypeBuilder<DisruptionWidget>& t);
    using Control::Control;

    static constexpr const char* SCENE = "game/disruption";

    struct TierLook {
        const char* progress_texture;  // the bar's fill picture
        const char* title;             // the class name
        const char* color;             // the title's colour
        const char* desc;              // one sentence
    };
    // The tier's look; tier1's for an unknown key.
    static const TierLook& progress_data(std::string_view tier);

    // The value the bar showed at the end of the last refresh.
    double prev_val = 0.0;

    void update_ui();
    Timer* generate_ui_timer(double wait_time = 0.5);

    // "DAY 05": the day with a leading zero below 10.
    static std::string day_text(int64_t day, const std::string& day_word = "DAY ");
    // The place's effect as shown: "+200%" in red, "-500%" or "0%" in green
    // (a colour-tagged text).
    static std::string place_modifier(std::string_view place);

    void _on_hover_clicked();
    void _on_hover_released();
    void _on_TestAdd_pressed();
    void _on_TestSub_pressed();

protected:
    void ready() override;
};

}  // namespace rudoz
