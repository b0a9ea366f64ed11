// Sound through SDL_mixer: Mix_Music for the one music stream, mixer channels
// for one-shot sounds. Bus volumes are applied as mixer volumes.
#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <map>
#include <string>

#include "engine/audio/audio_out.hpp"
#include "engine/log.hpp"
#include "engine/sdl/shared_library.hpp"

namespace rudoz {

namespace {

std::atomic<bool> g_music_ended{false};
void on_music_end() { g_music_ended = true; }

int mixer_volume(double linear) { return int(linear * MIX_MAX_VOLUME + 0.5); }

// SDL_mixer, opened by the device's opener thread when the game starts
// rather than linked: it brings its synthesiser, sound-server and decoder
// libraries with it.
#define MIXER_FUNCTIONS(F)                                                                             \
    F(Mix_Init) F(Mix_OpenAudio) F(Mix_AllocateChannels) F(Mix_HookMusicFinished) F(Mix_HaltChannel) \
    F(Mix_HaltMusic) F(Mix_FreeMusic) F(Mix_FreeChunk) F(Mix_LoadMUS) F(Mix_LoadWAV_RW)              \
    F(Mix_VolumeMusic) F(Mix_PlayMusic) F(Mix_PlayingMusic) F(Mix_PlayChannelTimed) F(Mix_Volume)

struct Mixer {
    RUDOZ_LIBRARY_FUNCTIONS(MIXER_FUNCTIONS)
};

// The device is opened on a thread of its own, so start-up never waits for the
// sound system (finding no device takes it tens of milliseconds). Until it is
// open, and for good when none opens, the output behaves as the silent one and
// keeps what should be playing; the music asked for meanwhile starts when the
// device is there.
class SdlAudioOut : public AudioOut {
public:
    SdlAudioOut() {
        // The event system the audio system needs is started here, on the main
        // thread, so the two threads never start it together.
        SDL_InitSubSystem(SDL_INIT_EVENTS);
        // An SDL thread: SDL frees what its error messages took when it ends.
        opener_ = SDL_CreateThread(
            [](void* self) {
                auto* out = static_cast<SdlAudioOut*>(self);
                out->opened_ = out->open();
                out->open_done_ = true;
                return 0;
            },
            "audio opener", this);
        if (!opener_) {
            open_error_ = SDL_GetError();
            open_done_ = true;
        }
    }

    // Leaving must be quick: everything stops and is freed, but the device is
    // not closed. Closing it waits for SDL's audio threads (a buffer's length,
    // and the device watcher's 100 ms poll); the system closes it as the
    // process ends.
    ~SdlAudioOut() override {
        join_opener();
        if (!opened_) return;
        mix_.Mix_HookMusicFinished(nullptr);
        mix_.Mix_HaltChannel(-1);
        mix_.Mix_HaltMusic();
        if (music_) mix_.Mix_FreeMusic(music_);
        for (auto& [path, chunk] : chunks_) mix_.Mix_FreeChunk(chunk);
    }

    bool open() {
        if (!load_library(mix_, {"libSDL2_mixer-2.0.so.0", "libSDL2_mixer.so"}, open_error_)) return false;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            open_error_ = SDL_GetError();
            return false;
        }
        mix_.Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
        // A failed open leaves the audio system started: stopping it waits on
        // its device watcher, and a silent game needs nothing from it.
        if (mix_.Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
            open_error_ = SDL_GetError();
            return false;
        }
        mix_.Mix_AllocateChannels(16);
        mix_.Mix_HookMusicFinished(on_music_end);
        return true;
    }

    // Whether the device is open; the first call after the opener finished
    // starts the music asked for meanwhile, or tells that the game runs silent.
    bool live() {
        if (!settled_ && open_done_) {
            join_opener();
            settled_ = true;
            if (!opened_) {
                log_info("No audio device (" + open_error_ + "); the game runs silent.");
            } else if (!silent_.music_file.empty()) {
                const std::string file = silent_.music_file, bus = silent_.music_bus;
                silent_.music_file.clear();
                play_music(file, bus, silent_.music_loop);
            }
        }
        return settled_ && opened_;
    }

    bool play_music(const std::string& file, const std::string& bus, bool loop) override {
        if (!live()) return silent_.play_music(file, bus, loop);
        Mix_Music* m = mix_.Mix_LoadMUS(file.c_str());
        if (!m) {
            log_warning("Cannot play music " + file + ": " + SDL_GetError());
            return false;
        }
        stop_music();
        music_ = m;
        music_bus_ = bus;
        g_music_ended = false;
        mix_.Mix_VolumeMusic(mixer_volume(buses_.effective(bus)));
        mix_.Mix_PlayMusic(music_, loop ? -1 : 0);
        return true;
    }

    void stop_music() override {
        if (!live()) return silent_.stop_music();
        if (!music_) return;
        mix_.Mix_HookMusicFinished(nullptr);
        mix_.Mix_HaltMusic();
        mix_.Mix_FreeMusic(music_);
        music_ = nullptr;
        g_music_ended = false;
        mix_.Mix_HookMusicFinished(on_music_end);
    }

    bool music_playing() const override {
        if (!(settled_ && opened_)) return silent_.music_playing();
        return music_ && mix_.Mix_PlayingMusic();
    }

    bool play_sound(const std::string& file, const std::string& bus) override {
        if (!live()) return silent_.play_sound(file, bus);
        Mix_Chunk*& chunk = chunks_[file];
        if (!chunk) chunk = mix_.Mix_LoadWAV_RW(SDL_RWFromFile(file.c_str(), "rb"), 1);
        if (!chunk) {
            chunks_.erase(file);
            log_warning("Cannot play sound " + file + ": " + SDL_GetError());
            return false;
        }
        int channel = mix_.Mix_PlayChannelTimed(-1, chunk, 0, -1);
        if (channel < 0) return false;
        channel_bus_[channel] = bus;
        mix_.Mix_Volume(channel, mixer_volume(buses_.effective(bus)));
        return true;
    }

    void apply_volumes() override {
        if (!live()) return;
        if (music_) mix_.Mix_VolumeMusic(mixer_volume(buses_.effective(music_bus_)));
        for (auto& [channel, bus] : channel_bus_) mix_.Mix_Volume(channel, mixer_volume(buses_.effective(bus)));
    }

    void poll() override {
        if (!live()) return;
        if (g_music_ended.exchange(false) && music_) {
            mix_.Mix_FreeMusic(music_);
            music_ = nullptr;
            if (on_music_finished) on_music_finished();
        }
    }

private:
    void join_opener() {
        if (opener_) SDL_WaitThread(opener_, nullptr);
        opener_ = nullptr;
    }
    Mixer mix_;
    SDL_Thread* opener_ = nullptr;
    std::atomic<bool> open_done_{false};
    bool opened_ = false;       // written by the opener before open_done_
    std::string open_error_;    // likewise
    bool settled_ = false;      // the opener was joined
    SilentAudioOut silent_;     // what should play while there is no device
    Mix_Music* music_ = nullptr;
    std::string music_bus_ = "BGM";
    std::map<std::string, Mix_Chunk*> chunks_;
    std::map<int, std::string> channel_bus_;
};

}  // namespace

std::unique_ptr<AudioOut> make_sdl_audio_out() { return std::make_unique<SdlAudioOut>(); }

}  // namespace rudoz
