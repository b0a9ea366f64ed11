#include "game/shell/sound.hpp"

#include <filesystem>

#include "engine/audio/audio_out.hpp"
#include "engine/log.hpp"
#include "engine/resource_paths.hpp"

namespace rudoz {

namespace {
constexpr const char* BEGGAR = "bgm_beggar";
constexpr const char* LEVEL = "bgm_level";
constexpr const char* VENDING = "bgm_vending_area";
constexpr const char* ABANDONED = "bgm_abandoned";
constexpr const char* MAP = "bgm_map";
}  // namespace

const Dictionary& Sound::location_bgm() {
    static const Dictionary table{
        {"oldwoman", BEGGAR},
        {"youngboy", BEGGAR},
        {"starving", BEGGAR},
        {"pregnant", BEGGAR},
        {"crippled", BEGGAR},
        {"oldwoman_hover", BEGGAR},
        {"youngboy_hover", BEGGAR},
        {"starving_hover", BEGGAR},
        {"pregnant_hover", BEGGAR},
        {"crippled_hover", BEGGAR},
        {"main", LEVEL},
        {"mall", LEVEL},
        {"empty", LEVEL},
        {"dark", LEVEL},
        {"busy", LEVEL},
        {"nightclub", LEVEL},
        {"mainscene", VENDING},
        {"machine", VENDING},
        {"door", VENDING},
        {"everything", VENDING},
        {"coffeemachine", VENDING},
        {"abandoned", ABANDONED},
        {"map", MAP},
        {"dog", ABANDONED},
        {"cat", VENDING},
        {"raven", VENDING},
        {"pigeon", VENDING},
        {"rat", BEGGAR},
    };
    return table;
}

Sound::TrackFinder Sound::default_track_finder() {
    return [](const std::string& track) -> std::optional<std::string> {
        auto file = ResourcePaths::active().find("audio/bgm/" + track + ".ogg");
        if (!file) return std::nullopt;
        return file->string();
    };
}

Sound::Sound(AudioOut* out) : out_(nullptr), find_track_(default_track_finder()) { set_audio_out(out); }

void Sound::set_audio_out(AudioOut* out) {
    out_ = out;
    // A track that plays out leaves silence until a scene with another track asks.
    if (out_)
        out_->on_music_finished = [life = life_of(this), this] {
            if (life.alive()) playing_.clear();
        };
}

void Sound::play_bgm_for_scene(const std::string& scene_name) {
    const Variant* track = location_bgm().find(scene_name);
    if (!track) {
        log_warning("\u26A0\uFE0F Unknown scene name: " + scene_name);
        return;
    }
    if (!prev_scene.empty() && location_bgm().get(prev_scene, Variant()).str() == track->str()) return;
    prev_scene = scene_name;
    // A hard cut: the old track stops even when the new one's file is missing,
    // so a scene without its music is silent rather than playing another's.
    playing_.clear();
    if (!out_) return;
    out_->stop_music();
    const auto file = find_track_ ? find_track_(track->str()) : std::nullopt;
    if (!file) return;
    // Tracks loop: the music of a place lasts as long as the player stays there.
    if (out_->play_music(*file, MUSIC_BUS, true)) playing_ = track->str();
}

void Sound::clear_audio() {
    if (out_) out_->stop_music();
    playing_.clear();
    prev_scene.clear();
}

}  // namespace rudoz
