#pragma once
// Where the player's settings land: the real window (mode, size, centring) and
// the audio buses. Either may be absent (headless runs have no window).
#include "model/settings.hpp"

namespace rudoz {

class Window;
class AudioOut;

class AppSettingsSink : public SettingsSink {
public:
    AppSettingsSink(Window* window, AudioOut* audio) : window_(window), audio_(audio) {}
    void set_window_mode(bool fullscreen, bool borderless) override;
    void set_window_size(int width, int height) override;
    ScreenRect usable_screen_area() const override;
    ScreenRect window_frame() const override;
    bool window_embedded() const override { return window_ == nullptr; }
    void set_window_position(int x, int y) override;
    void set_bus_volume_db(std::string_view bus, double db) override;

private:
    Window* window_;
    AudioOut* audio_;
};

}  // namespace rudoz
