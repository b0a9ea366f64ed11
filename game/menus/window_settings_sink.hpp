#pragma once
// The settings record's hold on the real window and the mixer's buses: window
// mode, size and position through the open Screen, bus volumes through the
// audio output. Either may be absent (headless runs), and then nothing happens.
#include "model/settings.hpp"

namespace rudoz {

class AudioOut;

class WindowSettingsSink : public SettingsSink {
public:
    explicit WindowSettingsSink(AudioOut* audio) : audio_(audio) {}
    void set_window_mode(bool fullscreen, bool borderless) override;
    void set_window_size(int width, int height) override;
    ScreenRect usable_screen_area() const override;
    ScreenRect window_frame() const override;
    bool window_embedded() const override { return false; }
    void set_window_position(int x, int y) override;
    void set_bus_volume_db(std::string_view bus, double db) override;

private:
    AudioOut* audio_;
};

}  // namespace rudoz
