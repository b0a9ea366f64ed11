#pragma once
// Where sound goes. One music stream at a time (a hard cut when it changes) and
// any number of one-shot sounds, each on a bus. The SDL mixer implements it for
// the game; the silent one serves headless runs and machines with no device.
#include <functional>
#include <memory>
#include <string>

#include "engine/audio/audio_buses.hpp"

namespace rudoz {

class AudioOut {
public:
    virtual ~AudioOut() = default;
    // `file` is a full file path. False (and a log line) when it cannot be played.
    virtual bool play_music(const std::string& file, const std::string& bus, bool loop) = 0;
    virtual void stop_music() = 0;
    virtual bool music_playing() const = 0;
    virtual bool play_sound(const std::string& file, const std::string& bus) = 0;
    // Re-applies the bus volumes to what is playing.
    virtual void apply_volumes() = 0;
    // Delivers the end of a non-looping track on the main thread.
    virtual void poll() = 0;

    AudioBuses& buses() { return buses_; }
    const AudioBuses& buses() const { return buses_; }
    std::function<void()> on_music_finished;

protected:
    AudioBuses buses_;
};

// Plays nothing, but keeps the state a player can observe: which track would be
// playing and on which bus, so tests can check the music by scene.
class SilentAudioOut : public AudioOut {
public:
    bool play_music(const std::string& file, const std::string& bus, bool loop) override;
    void stop_music() override;
    bool music_playing() const override { return !music_file.empty(); }
    bool play_sound(const std::string& file, const std::string& bus) override;
    void apply_volumes() override {}
    void poll() override {}
    // Ends the current track as if it had played out.
    void finish_music();

    std::string music_file, music_bus;
    bool music_loop = false;
    int music_starts = 0;
    std::string last_sound, last_sound_bus;
};

// The SDL mixer when an audio device opens, else the silent output.
std::unique_ptr<AudioOut> make_sdl_audio_out();

}  // namespace rudoz
