/*
 * Passes each setting on to the window or the audio buses, and does nothing when that target is
 * absent. Questions about the screen then get an empty ScreenRect.
 */
#include "app/settings_sink.hpp"

#include "engine/audio/audio_out.hpp"
#include "engine/sdl/sdl_window.hpp"

namespace rudoz {

void AppSettingsSink::set_window_mode(bool fullscreen, bool borderless) {
    // Fullscreen wins when both flags are set.
    if (window_) window_->set_mode(fullscreen ? FULLSCREEN : borderless ? BORDERLESS : WINDOWED);
}

void AppSettingsSink::set_window_size(int width, int height) {
    if (window_) window_->set_pixel_size(width, height);
}

ScreenRect AppSettingsSink::usable_screen_area() const {
    if (!window_) return {};
    WindowFrame f = window_->usable_screen_area();
    return {f.x, f.y, f.width, f.height};
}

ScreenRect AppSettingsSink::window_frame() const {
    if (!window_) return {};
    WindowFrame f = window_->frame();
    return {f.x, f.y, f.width, f.height};
}

void AppSettingsSink::set_window_position(int x, int y) {
    if (window_) window_->set_frame_position(x, y);
}

void AppSettingsSink::set_bus_volume_db(std::string_view bus, double db) {
    if (!audio_) return;
    // The buses hold linear gain, so decibels are converted first; apply_volumes then has to
    // follow the stored change.
    audio_->buses().set_volume(bus, AudioBuses::db_to_linear(db));
    audio_->apply_volumes();
}

}  // namespace rudoz
