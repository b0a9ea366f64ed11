/*
 * Shows the stored settings in sliders and lists and writes changes back to Globals. Bus volumes
 * and text speed act as soon as a slider moves, while window mode and resolution are only
 * remembered in display_mode_idx and resolution_idx until Confirm. refill() brings the controls in
 * line with the stored values, and the SettingsSink, where there is one, receives the volumes.
 * update_settings_data() is called after text speed, Confirm and Reset changes.
 */
#include "game/menus/settings_screen.hpp"

#include <cmath>

#include "engine/platform.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/option_button.hpp"
#include "engine/ui/range_controls.hpp"
#include "game/menus/menu_util.hpp"
#include "model/globals.hpp"
#include "model/model.hpp"
#include "model/settings.hpp"
#include "text/translate.hpp"

namespace rudoz {

namespace {
// Position in the window mode list, compared with the picked index.
constexpr int FULLSCREEN = 2;
}

void SettingsScreen::bind_type(TypeBuilder<SettingsScreen>& t) {
    t.handler("_on_AudioTab_pressed", &SettingsScreen::_on_AudioTab_pressed);
    t.handler("_on_VideoTab_pressed", &SettingsScreen::_on_VideoTab_pressed);
    t.handler("_on_Mute_pressed", &SettingsScreen::_on_Mute_pressed);
    t.handler("_on_Confirm_pressed", &SettingsScreen::_on_Confirm_pressed);
    t.handler("_on_Reset_pressed", &SettingsScreen::_on_Reset_pressed);
    t.handler("_on_Close_pressed", &SettingsScreen::_on_Close_pressed);
}

Globals* SettingsScreen::globals() const { return globals_of(*this); }

HSlider* SettingsScreen::bus_slider(const char* bus) const {
    return get_node_as<HSlider>(std::string("Audio/") + bus + "/Slider");
}
HSlider* SettingsScreen::text_speed_slider() const { return get_node_as<HSlider>("TextSpeed/Slider"); }
OptionButton* SettingsScreen::window_mode_list() const { return get_node_as<OptionButton>("Video/WindowMode"); }
OptionButton* SettingsScreen::resolution_list() const { return get_node_as<OptionButton>("Video/Resolution"); }

void SettingsScreen::ready() {
    // The same handler serves each bus; the captured name tells it which one moved.
    for (const char* bus : AUDIO_BUSES)
        if (HSlider* s = bus_slider(bus))
            s->value_changed.connect(this, [this, bus](double v) { on_bus_slider(bus, v); });
    if (HSlider* s = text_speed_slider()) s->value_changed.connect(this, [this](double v) { on_text_speed(v); });
    if (OptionButton* o = window_mode_list()) o->item_selected.connect(this, [this](int i) { on_window_mode(i); });
    if (OptionButton* o = resolution_list()) o->item_selected.connect(this, [this](int i) { on_resolution(i); });
    refill();
    show_tab(true);
    set_visible(false);
}

void SettingsScreen::show_settings() {
    set_visible(true);
    // Reloading on each opening drops list picks that were not confirmed and picks up a language
    // changed since.
    refill();
}

void SettingsScreen::hide_settings() { set_visible(false); }

void SettingsScreen::refill() {
    Globals* g = globals();
    if (!g) return;
    const std::string& lang = g->language;
    if (OptionButton* modes = window_mode_list()) {
        std::vector<std::string> items;
        // Items are translated as the list is built, so a change of language needs a new refill().
        for (const char* m : WINDOW_MODES) items.push_back(Translate::translate_text(lang, m));
        modes->set_items(items);
    }
    if (OptionButton* sizes = resolution_list()) {
        std::vector<std::string> items;
        for (const auto& r : RESOLUTION_OPTIONS) items.push_back(r.label);
        sizes->set_items(items);
    }
    display_mode_idx = g->video_settings_data["window_mode"].as_int();
    // A missing resolution falls back to index 1, the second entry.
    resolution_idx = g->video_settings_data["resolution"].as_int(1);
    if (OptionButton* modes = window_mode_list()) modes->select(int(display_mode_idx));
    if (OptionButton* sizes = resolution_list()) sizes->select(int(resolution_idx));
    // Must follow the select() calls, because in fullscreen it replaces the text of the size list.
    apply_mode_to_size_list(display_mode_idx);
    refresh_sliders();

    if (platform::is_mobile()) {
        // Phones have no window to size, so the tab and its page are removed. refill() runs again
        // on later openings, hence the null checks here and on the lists.
        for (const char* name : {"Video", "VideoTab"})
            if (Node* n = get_node(name)) n->queue_free();
        if (SettingsSink* sink = g->sink()) sink->set_window_mode(true, false);
    }
    Translate::translate_nodes(lang, *this);
}

void SettingsScreen::refresh_sliders() {
    Globals* g = globals();
    if (!g) return;
    // Set without a signal, so that showing the stored values does not run on_bus_slider() and
    // write them again. A bus with no stored value shows full volume, 1.0.
    for (const char* bus : AUDIO_BUSES)
        if (HSlider* s = bus_slider(bus)) s->set_value_no_signal(g->audio_settings_data[bus].as_float(1.0));
    if (HSlider* s = text_speed_slider()) {
        // The slider holds an index into text_speeds, not the speed itself. Speeds are compared
        // with a small tolerance as they are floating point; with no match the slider stays where
        // it is.
        for (size_t i = 0; i < text_speeds.size(); ++i)
            if (std::abs(text_speeds[i] - g->text_speed) < 1e-9) s->set_value_no_signal(double(i));
    }
}

void SettingsScreen::apply_mode_to_size_list(int64_t mode) {
    OptionButton* sizes = resolution_list();
    if (!sizes) return;
    if (mode == FULLSCREEN) {
        // Fullscreen only changes the text shown and locks the list; resolution_idx keeps the
        // pick. With resolution_idx 1, mode 2 shows the label of entry 2, and going back to mode 0
        // selects entry 1 again.
        sizes->set_text(RESOLUTION_OPTIONS[2].label);
        sizes->set_disabled(true);
    } else {
        sizes->set_disabled(false);
        sizes->select(int(resolution_idx));
    }
}

void SettingsScreen::show_tab(bool audio) {
    if (Node* a = get_node("Audio")) a->set("visible", Variant(audio));
    if (Node* t = get_node("TextSpeed")) t->set("visible", Variant(audio));
    if (Node* v = get_node("Video")) v->set("visible", Variant(!audio));
    // The two buttons act as a pair. Their state is set silently so that updating them does not
    // raise their own signals.
    if (auto* b = get_node_as<BaseButton>("AudioTab")) b->set_pressed_no_signal(audio);
    if (auto* b = get_node_as<BaseButton>("VideoTab")) b->set_pressed_no_signal(!audio);
}

void SettingsScreen::on_bus_slider(const char* bus, double value) {
    Globals* g = globals();
    if (!g) return;
    // The sink takes decibels while the stored value stays linear, which is what refresh_sliders()
    // puts back on the slider.
    if (SettingsSink* sink = g->sink()) sink->set_bus_volume_db(bus, linear_to_db(value));
    g->audio_settings_data.set(bus, value);
}

void SettingsScreen::on_text_speed(double step) {
    Globals* g = globals();
    if (!g) return;
    // Rounds to the nearest step and keeps it inside the table: with three speeds, 1.6 gives index
    // 2, 7 also gives 2 and -1 gives 0.
    const auto i = size_t(std::clamp(std::lround(step), 0L, long(text_speeds.size()) - 1));
    g->text_speed = text_speeds[i];
    g->update_settings_data();
}

void SettingsScreen::on_window_mode(int index) {
    // Only noted here and shown in the size list; the window changes on Confirm.
    display_mode_idx = index;
    apply_mode_to_size_list(index);
}

void SettingsScreen::on_resolution(int index) { resolution_idx = index; }

void SettingsScreen::_on_Mute_pressed() {
    for (const char* bus : AUDIO_BUSES)
        if (HSlider* s = bus_slider(bus)) s->set_value(0);
}

void SettingsScreen::_on_Confirm_pressed() {
    Globals* g = globals();
    if (!g) return;
    // Reads the slider once more, so the confirmed speed matches what is shown even if no change
    // signal came.
    if (HSlider* s = text_speed_slider()) {
        const auto i = size_t(std::clamp(std::lround(s->value()), 0L, long(text_speeds.size()) - 1));
        g->text_speed = text_speeds[i];
    }
    // Phones keep their exclusive fullscreen: there is no window to size.
    if (!platform::is_mobile()) {
        g->_on_window_mode_select(display_mode_idx);
        g->_on_resolution_select(resolution_idx);
    }
    // Called after text speed, mode and size are in place, so that all of them are covered by one
    // update.
    g->update_settings_data();
    hide_settings();
}

void SettingsScreen::_on_Reset_pressed() {
    Globals* g = globals();
    if (!g) return;
    g->reset_settings_data();
    // refresh_sliders() moves the sliders silently, so the sink has to be told the full volume
    // here or the old loudness would remain.
    if (SettingsSink* sink = g->sink())
        for (const char* bus : AUDIO_BUSES) sink->set_bus_volume_db(bus, linear_to_db(1.0));
    g->update_settings_data();
    // Comes last because it reads the values that the reset has just put in Globals.
    refresh_sliders();
}

}  // namespace rudoz
