/*
 * Loads, checks, applies and stores the player's configuration. Loading reads the record, or
 * writes one from the members if none is usable, passes each entry through its check into the
 * members, saves the result and then applies it to the window and the buses. SaveFiles and the
 * sink come from attach_settings, so that call has to precede loading; without them the members
 * still work but nothing is stored or applied. The selection handlers change the members and the
 * window but don't write the file.
 */
#include "model/settings.hpp"

#include <algorithm>
#include <cmath>

#include "engine/log.hpp"
#include "engine/rng.hpp"
#include "model/save_files.hpp"
#include "model/saved_numbers.hpp"

namespace rudoz {

namespace {

constexpr int64_t FIRST_WINDOW_MODE = 0;
constexpr int64_t FIRST_RESOLUTION = 1;
constexpr double FIRST_TEXT_SPEED = 0.05;

// The range leaves out 0, which load_settings_data reads as "no number yet", and lies below
// SAVED_NUMBER_LIMIT, so a stored seed comes back unchanged.
int64_t draw_seed() {
    Rng rng(Rng::entropy());
    return rng.randi_range(10000000, 99999999);
}

// A stored record is the player's file and may have been edited by hand: every
// value the game would trip over falls back to its first-start value.
double checked_text_speed(const Variant& v) {
    // The accepted range is above 0 up to and including 1: a stored 1 is kept, while 0 or 1.5
    // becomes 0.05. A missing entry takes the same default without a warning.
    if (v.is_number() && std::isfinite(v.as_float()) && v.as_float() > 0 && v.as_float() <= 1) return v.as_float();
    if (!v.is_null()) log_warning("settings: text speed " + v.to_string() + " replaced by " + std::to_string(FIRST_TEXT_SPEED));
    return FIRST_TEXT_SPEED;
}

Variant checked_video(const Variant& v) {
    // The window mode keeps any whole number: an unknown mode leaves the window
    // as it is. The size must be one of the three.
    int64_t mode = v["window_mode"].is_int() ? v["window_mode"].as_int() : FIRST_WINDOW_MODE;
    int64_t size = v["resolution"].is_int() ? v["resolution"].as_int() : FIRST_RESOLUTION;
    // The index is later used to subscript RESOLUTION_OPTIONS, so only 0 to 2 may pass.
    if (size < 0 || size >= int64_t(RESOLUTION_OPTIONS.size())) {
        log_warning("settings: window size index " + std::to_string(size) + " replaced by " +
                    std::to_string(FIRST_RESOLUTION));
        size = FIRST_RESOLUTION;
    }
    return Dictionary{{"window_mode", mode}, {"resolution", size}};
}

Variant checked_audio(const Variant& v) {
    Dictionary out;
    // Building from AUDIO_BUSES drops unknown buses and gives a missing one full volume. NaN and
    // infinities are sorted out before the clamp and become 1.0; a finite 1.7 becomes 1.0 and -0.2
    // becomes 0.0.
    for (const char* bus : AUDIO_BUSES) {
        const Variant& level = v[bus];
        double linear = level.is_number() && std::isfinite(level.as_float()) ? level.as_float() : 1.0;
        out[bus] = std::clamp(linear, 0.0, 1.0);
    }
    return out;
}

}  // namespace

// Full volume gives 0 dB and 0.5 about -6.02 dB. Zero and below skip the logarithm, which has no
// finite value there.
double linear_to_db(double linear) { return linear <= 0 ? -HUGE_VAL : 20.0 * std::log10(linear); }

void PlayerSettings::attach_settings(const SaveFiles* files, SettingsSink* sink, ItemCodeTest is_item_code) {
    files_ = files;
    sink_ = sink;
    is_item_code_ = std::move(is_item_code);
}

Variant PlayerSettings::get_settings_data() const {
    return Dictionary{{"text_speed", text_speed},
                      {"video_settings_data", video_settings_data},
                      {"audio_settings_data", audio_settings_data},
                      {"seed", seed},
                      {"secret_game", secret_game}};
}

// False means nothing was stored: there is no SaveFiles, an earlier read found the file
// unreadable, or the write itself failed.
bool PlayerSettings::update_settings_data() const {
    if (!files_ || file_unreadable_) return false;
    return files_->game_save(SETTINGS, get_settings_data());
}

// Answers a null Variant when no record can be had; callers test is_dict() before using the
// result. A missing or damaged file, or one set aside, falls through to the write, and the fresh
// file is read back.
Variant PlayerSettings::read_or_write_record() {
    if (!files_) return Variant();
    if (files_->exists(SETTINGS)) {  // a first start is no failure and says nothing
        auto loaded = files_->game_load(SETTINGS);
        if (loaded.status == SaveFiles::Status::Ok && loaded.value.is_dict()) {
            hold_saved_numbers(loaded.value, SETTINGS);
            return loaded.value;
        }
        if (loaded.status == SaveFiles::Status::Ok)
            files_->set_aside(SETTINGS, "the settings record is not a dictionary");
        // A file the game may not read is the player's to mend: never written over.
        if (loaded.status == SaveFiles::Status::Unreadable) {
            // Blocks later calls of update_settings_data too, so the save at the end of
            // load_settings_data can't replace the file.
            file_unreadable_ = true;
            return Variant();
        }
    }
    if (!update_settings_data()) return Variant();
    auto loaded = files_->game_load(SETTINGS);
    return loaded.status == SaveFiles::Status::Ok ? loaded.value : Variant();
}

// Repairs and screens the entry inside `record` before copying it to the member, so secret_game
// never holds the unscreened storage. The first step guarantees a dictionary, which the lookup of
// "storage" relies on.
void PlayerSettings::take_secret_game(Variant& record) {
    if (!record["secret_game"].is_dict()) {
        if (!record["secret_game"].is_null())
            log_warning("settings: the shared storage was a " + record["secret_game"].type_name() + "; it starts empty");
        record.set("secret_game", Dictionary{});
    }
    if (is_item_code_ && record["secret_game"].has("storage"))
        screen_item_records(record.edit("secret_game").edit("storage"), is_item_code_, "the apartment's storage");
    secret_game = record["secret_game"];
}

// The order matters: every member is settled before update_settings_data, so the file receives
// checked values, and the window and buses are set last, from those same values.
void PlayerSettings::load_settings_data() {
    Variant record = read_or_write_record();
    if (!record.is_dict()) record = get_settings_data();  // no file to be had: go on with the members
    seed = record["seed"].is_int() ? record["seed"].as_int() : 0;
    // A missing, non-integer or zero seed is drawn once here; the save below keeps it for later
    // starts.
    if (seed == 0) seed = draw_seed();
    take_secret_game(record);
    text_speed = checked_text_speed(record["text_speed"]);
    video_settings_data = checked_video(record["video_settings_data"]);
    audio_settings_data = checked_audio(record["audio_settings_data"]);
    update_settings_data();

    _on_window_mode_select(video_settings_data["window_mode"].as_int());
    _on_resolution_select(video_settings_data["resolution"].as_int());
    if (sink_) {
        for (const auto& [bus, level] : audio_settings_data.dict())
            sink_->set_bus_volume_db(bus.as_string(), linear_to_db(level.as_float()));
    }
}

// Refreshes secret_game alone and leaves the other members as they stand, even where the file
// differs. Without a record, secret_game keeps its current value.
void PlayerSettings::load_secret_game() {
    Variant record = read_or_write_record();
    if (!record.is_dict()) return;
    take_secret_game(record);
}

// Changes members only: seed and secret_game are kept, and neither the sink nor the file is
// touched.
void PlayerSettings::reset_settings_data() {
    text_speed = FIRST_TEXT_SPEED;
    audio_settings_data = Dictionary{{"Master", 1.0}, {"BGM", 1.0}, {"SFX", 1.0}};
    video_settings_data = Dictionary{{"window_mode", 1}, {"resolution", 1}};
}

void PlayerSettings::_on_window_mode_select(int64_t index) {
    if (sink_) {
        switch (index) {
        case 0: sink_->set_window_mode(false, false); break;
        case 1: sink_->set_window_mode(false, true); break;
        case 2: sink_->set_window_mode(true, false); break;
        default: break;  // an unknown mode leaves the window alone
        }
    }
    // Stored even for an unknown mode or without a sink, unlike an invalid resolution index, which
    // is refused before anything changes.
    video_settings_data.set("window_mode", index);
    center_window();
}

void PlayerSettings::_on_resolution_select(int64_t index) {
    if (index < 0 || index >= int64_t(RESOLUTION_OPTIONS.size())) {
        log_warning("no window size number " + std::to_string(index));
        return;
    }
    const auto& size = RESOLUTION_OPTIONS[size_t(index)];
    if (sink_) sink_->set_window_size(size.width, size.height);
    video_settings_data.set("resolution", index);
    center_window();
}

void PlayerSettings::center_window() {
    if (!sink_ || sink_->window_embedded()) return;
    ScreenRect area = sink_->usable_screen_area();
    ScreenRect win = sink_->window_frame();
    // Adding area.x and area.y keeps the window on its own screen when that area doesn't start at
    // 0,0. With an area of 1920 x 1040 at 0,0 and a frame of 1280 x 750, the position is 960 - 640
    // = 320 and 520 - 375 = 145.
    sink_->set_window_position(area.x + area.width / 2 - win.width / 2, area.y + area.height / 2 - win.height / 2);
}

}  // namespace rudoz
