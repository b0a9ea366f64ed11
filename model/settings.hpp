#pragma once
// The player's configuration: dialogue text speed, window mode and size, the
// volume of each audio bus, the installation's number and `secret_game`, the
// data that outlasts saves and new games. Stored apart from any save, in the
// titled file "config". `Globals` carries these members; the window and the
// audio buses are reached through a SettingsSink that the platform layer
// implements (headless runs and tests give a fake or none).
#include <array>
#include <cstdint>
#include <string_view>

#include "engine/variant.hpp"
#include "model/save_record.hpp"

namespace rudoz {

class SaveFiles;

inline constexpr const char* SETTINGS = "config";
inline constexpr std::array<const char*, 3> WINDOW_MODES = {"Windowed", "Borderless", "Fullscreen"};
struct ResolutionOption {
    const char* label;
    int width;
    int height;
};
inline constexpr std::array<ResolutionOption, 3> RESOLUTION_OPTIONS = {
    {{"1152 x 648", 1152, 648}, {"1280 x 720", 1280, 720}, {"1920 x 1080", 1920, 1080}}};
inline constexpr std::array<const char*, 3> AUDIO_BUSES = {"Master", "BGM", "SFX"};

struct ScreenRect {
    int x = 0, y = 0, width = 0, height = 0;
};

class SettingsSink {
public:
    virtual ~SettingsSink() = default;
    virtual void set_window_mode(bool fullscreen, bool borderless) = 0;
    virtual void set_window_size(int width, int height) = 0;
    // The usable area of the screen the window is on, and the window's own
    // position and size including its decorations.
    virtual ScreenRect usable_screen_area() const = 0;
    virtual ScreenRect window_frame() const = 0;
    virtual bool window_embedded() const = 0;
    virtual void set_window_position(int x, int y) = 0;
    // `db` is 20 log10 of the linear volume: minus infinity for silence.
    virtual void set_bus_volume_db(std::string_view bus, double db) = 0;
};

class PlayerSettings {
public:
    double text_speed = 0.05;
    Variant video_settings_data = Dictionary{{"window_mode", 0}, {"resolution", 1}};
    Variant audio_settings_data = Dictionary{{"Master", 1.0}, {"BGM", 1.0}, {"SFX", 1.0}};
    int64_t seed = 0;
    Variant secret_game = Dictionary{};

    // Where the record is kept and where it is applied; `is_item_code` screens
    // the apartment storage of a loaded record. Any of them may be absent.
    void attach_settings(const SaveFiles* files, SettingsSink* sink, ItemCodeTest is_item_code = nullptr);

    Variant get_settings_data() const;
    bool update_settings_data() const;
    void load_settings_data();
    void load_secret_game();
    void reset_settings_data();
    void _on_window_mode_select(int64_t index);
    void _on_resolution_select(int64_t index);
    void center_window();
    // Where the window and the buses are set; null when headless.
    SettingsSink* sink() const { return sink_; }

private:
    // Reads "config"; a missing or damaged file is replaced by the members.
    Variant read_or_write_record();
    void take_secret_game(Variant& record);
    const SaveFiles* files_ = nullptr;
    bool file_unreadable_ = false;  // the settings file is there but may not be read: left alone
    SettingsSink* sink_ = nullptr;
    ItemCodeTest is_item_code_;
};

double linear_to_db(double linear);

}  // namespace rudoz
