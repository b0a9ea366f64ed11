/*
 * Passes window and volume requests from the settings record on to the running engine. The Screen
 * is looked up anew on each window call, while the audio output is the pointer given at
 * construction, which is not owned here and must outlive this object.
 */
#include "game/menus/window_settings_sink.hpp"

#include "engine/audio/audio_out.hpp"
#include "engine/render/screen.hpp"

namespace rudoz {

namespace {
ScreenRect rect_of(const WindowFrame& f) { return ScreenRect{f.x, f.y, f.width, f.height}; }
}  // namespace

void WindowSettingsSink::set_window_mode(bool fullscreen, bool borderless) {
    if (Screen* s = screen()) s->set_window_mode(fullscreen, borderless);
}

void WindowSettingsSink::set_window_size(int width, int height) {
    if (Screen* s = screen()) s->set_window_size(width, height);
}

// With no Screen the caller gets a default ScreenRect, not an error.
ScreenRect WindowSettingsSink::usable_screen_area() const {
    Screen* s = screen();
    return s ? rect_of(s->usable_screen_area()) : ScreenRect{};
}

ScreenRect WindowSettingsSink::window_frame() const {
    Screen* s = screen();
    return s ? rect_of(s->window_frame()) : ScreenRect{};
}

void WindowSettingsSink::set_window_position(int x, int y) {
    if (Screen* s = screen()) s->set_window_position(x, y);
}

void WindowSettingsSink::set_bus_volume_db(std::string_view bus, double db) {
    // Settings come in decibels, the buses take linear gain: 0 dB becomes 1.
    if (audio_) audio_->buses().set_volume(bus, AudioBuses::db_to_linear(db));
}

}  // namespace rudoz
