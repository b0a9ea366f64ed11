/*
 * Checks that the file exists and records the request in public fields instead of making sound; an
 * empty music_file stands for no music.
 */
#include <filesystem>

#include "engine/audio/audio_out.hpp"
#include "engine/log.hpp"

namespace rudoz {

bool SilentAudioOut::play_music(const std::string& file, const std::string& bus, bool loop) {
    // A missing file leaves the current track recorded as playing.
    if (!std::filesystem::exists(file)) {
        log_warning("Music file not found: " + file);
        return false;
    }
    music_file = file;
    music_bus = bus;
    music_loop = loop;
    ++music_starts;
    return true;
}

void SilentAudioOut::stop_music() { music_file.clear(); }

bool SilentAudioOut::play_sound(const std::string& file, const std::string& bus) {
    if (!std::filesystem::exists(file)) {
        log_warning("Sound file not found: " + file);
        return false;
    }
    last_sound = file;
    last_sound_bus = bus;
    return true;
}

void SilentAudioOut::finish_music() {
    if (music_file.empty()) return;
    // Cleared before the callback, so a track that the handler starts is not wiped afterwards.
    music_file.clear();
    if (on_music_finished) on_music_finished();
}

}  // namespace rudoz
