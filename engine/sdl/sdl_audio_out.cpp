// Sound through SDL_mixer: Mix_Music for the one music stream, mixer channels
// for one-shot sounds. Bus volumes are applied as mixer volumes.
#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <map>

#include "engine/audio/audio_out.hpp"
#include "engine/log.hpp"

namespace rudoz {

namespace {

std::atomic<bool> g_music_ended{false};
void on_music_end() { g_music_ended = true; }

int mixer_volume(double linear) { return int(linear * MIX_MAX_VOLUME + 0.5); }

class SdlAudioOut : public AudioOut {
public:
    ~SdlAudioOut() override {
        Mix_HookMusicFinished(nullptr);
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        if (music_) Mix_FreeMusic(music_);
        for (auto& [path, chunk] : chunks_) Mix_FreeChunk(chunk);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool open() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
        Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
        if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        Mix_AllocateChannels(16);
        Mix_HookMusicFinished(on_music_end);
        return true;
    }

    bool play_music(const std::string& file, const std::string& bus, bool loop) override {
        Mix_Music* m = Mix_LoadMUS(file.c_str());
        if (!m) {
            log_warning("Cannot play music " + file + ": " + Mix_GetError());
            return false;
        }
        stop_music();
        music_ = m;
        music_bus_ = bus;
        g_music_ended = false;
        Mix_VolumeMusic(mixer_volume(buses_.effective(bus)));
        Mix_PlayMusic(music_, loop ? -1 : 0);
        return true;
    }

    void stop_music() override {
        if (!music_) return;
        Mix_HookMusicFinished(nullptr);
        Mix_HaltMusic();
        Mix_FreeMusic(music_);
        music_ = nullptr;
        g_music_ended = false;
        Mix_HookMusicFinished(on_music_end);
    }

    bool music_playing() const override { return music_ && Mix_PlayingMusic(); }

    bool play_sound(const std::string& file, const std::string& bus) override {
        Mix_Chunk*& chunk = chunks_[file];
        if (!chunk) chunk = Mix_LoadWAV(file.c_str());
        if (!chunk) {
            chunks_.erase(file);
            log_warning("Cannot play sound " + file + ": " + Mix_GetError());
            return false;
        }
        int channel = Mix_PlayChannel(-1, chunk, 0);
        if (channel < 0) return false;
        channel_bus_[channel] = bus;
        Mix_Volume(channel, mixer_volume(buses_.effective(bus)));
        return true;
    }

    void apply_volumes() override {
        if (music_) Mix_VolumeMusic(mixer_volume(buses_.effective(music_bus_)));
        for (auto& [channel, bus] : channel_bus_) Mix_Volume(channel, mixer_volume(buses_.effective(bus)));
    }

    void poll() override {
        if (g_music_ended.exchange(false) && music_) {
            Mix_FreeMusic(music_);
            music_ = nullptr;
            if (on_music_finished) on_music_finished();
        }
    }

private:
    Mix_Music* music_ = nullptr;
    std::string music_bus_ = "BGM";
    std::map<std::string, Mix_Chunk*> chunks_;
    std::map<int, std::string> channel_bus_;
};

}  // namespace

std::unique_ptr<AudioOut> make_sdl_audio_out() {
    auto out = std::make_unique<SdlAudioOut>();
    if (out->open()) return out;
    log_info(std::string("No audio device (") + SDL_GetError() + "); the game runs silent.");
    return std::make_unique<SilentAudioOut>();
}

}  // namespace rudoz
