#pragma once
// The settings screen `settings`, a panel of the main menu: text speed, the
// volume of each audio bus, and on desktop the window mode and size. Changes
// go to the settings record of Globals, which applies them to the window and
// the buses and keeps them in the "config" file.
//
// Nodes: Veil, Frame, AudioTab, VideoTab, Audio (Master/Slider, BGM/Slider,
// SFX/Slider, Mute), TextSpeed (Slider), Video (WindowMode, Resolution),
// Confirm, Reset, Close.
#include <array>

#include "engine/ui/control.hpp"

namespace rudoz {

class Globals;
class HSlider;
class OptionButton;

class SettingsScreen : public Control {
    RUDOZ_NODE(SettingsScreen, Control)
public:
    static void bind_type(TypeBuilder<SettingsScreen>& t);
    using Control::Control;

    static constexpr std::array<double, 5> text_speeds = {0.1, 0.08, 0.05, 0.03, 0.01};
    int64_t display_mode_idx = 0;
    int64_t resolution_idx = 1;

    void show_settings();
    void hide_settings();

    void _on_AudioTab_pressed() { show_tab(true); }
    void _on_VideoTab_pressed() { show_tab(false); }
    void _on_Mute_pressed();
    void _on_Confirm_pressed();
    void _on_Reset_pressed();
    void _on_Close_pressed() { hide_settings(); }
    void on_bus_slider(const char* bus, double value);
    void on_text_speed(double step);
    void on_window_mode(int index);
    void on_resolution(int index);

    HSlider* bus_slider(const char* bus) const;
    HSlider* text_speed_slider() const;
    OptionButton* window_mode_list() const;
    OptionButton* resolution_list() const;

protected:
    void ready() override;

private:
    void refill();
    void refresh_sliders();
    void apply_mode_to_size_list(int64_t mode);
    void show_tab(bool audio);
    Globals* globals() const;
};

}  // namespace rudoz
