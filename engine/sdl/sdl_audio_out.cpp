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
struct Mixer {
    decltype(&Mix_Init) Init = nullptr;
    decltype(&Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&Mix_HookMusicFinished) HookMusicFinished = nullptr;
    decltype(&Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&Mix_HaltMusic) HaltMusic = nullptr;
    decltype(&Mix_FreeMusic) FreeMusic = nullptr;
    decltype(&Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&Mix_LoadMUS) LoadMUS = nullptr;
    decltype(&Mix_LoadWAV_RW) LoadWAV_RW = nullptr;
    decltype(&Mix_VolumeMusic) VolumeMusic = nullptr;
    decltype(&Mix_PlayMusic) PlayMusic = nullptr;
    decltype(&Mix_PlayingMusic) PlayingMusic = nullptr;
    decltype(&Mix_PlayChannelTimed) PlayChannelTimed = nullptr;
    decltype(&Mix_Volume) Volume = nullptr;

    // False, with the reason in `error`, when the library or a function is missing.
    bool load(std::string& error) {
        static SharedLibrary lib({"libSDL2_mixer-2.0.so.0", "libSDL2_mixer.so"});
        const bool ok = lib.find(Init, "Mix_Init") && lib.find(OpenAudio, "Mix_OpenAudio") &&
                        lib.find(AllocateChannels, "Mix_AllocateChannels") &&
                        lib.find(HookMusicFinished, "Mix_HookMusicFinished") &&
                        lib.find(HaltChannel, "Mix_HaltChannel") && lib.find(HaltMusic, "Mix_HaltMusic") &&
                        lib.find(FreeMusic, "Mix_FreeMusic") && lib.find(FreeChunk, "Mix_FreeChunk") &&
                        lib.find(LoadMUS, "Mix_LoadMUS") && lib.find(LoadWAV_RW, "Mix_LoadWAV_RW") &&
                        lib.find(VolumeMusic, "Mix_VolumeMusic") && lib.find(PlayMusic, "Mix_PlayMusic") &&
                        lib.find(PlayingMusic, "Mix_PlayingMusic") &&
                        lib.find(PlayChannelTimed, "Mix_PlayChannelTimed") && lib.find(Volume, "Mix_Volume");
        if (!ok) error = lib.loaded() ? lib.error() : "no sound mixer library: " + lib.error();
        return ok;
    }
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
        mix_.HookMusicFinished(nullptr);
        mix_.HaltChannel(-1);
        mix_.HaltMusic();
        if (music_) mix_.FreeMusic(music_);
        for (auto& [path, chunk] : chunks_) mix_.FreeChunk(chunk);
    }

    bool open() {
        if (!mix_.load(open_error_)) return false;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            open_error_ = SDL_GetError();
            return false;
        }
        mix_.Init(MIX_INIT_OGG | MIX_INIT_MP3);
        // A failed open leaves the audio system started: stopping it waits on
        // its device watcher, and a silent game needs nothing from it.
        if (mix_.OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
            open_error_ = SDL_GetError();
            return false;
        }
        mix_.AllocateChannels(16);
        mix_.HookMusicFinished(on_music_end);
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
        Mix_Music* m = mix_.LoadMUS(file.c_str());
        if (!m) {
            log_warning("Cannot play music " + file + ": " + SDL_GetError());
            return false;
        }
        stop_music();
        music_ = m;
        music_bus_ = bus;
        g_music_ended = false;
        mix_.VolumeMusic(mixer_volume(buses_.effective(bus)));
        mix_.PlayMusic(music_, loop ? -1 : 0);
        return true;
    }

    void stop_music() override {
        if (!live()) return silent_.stop_music();
        if (!music_) return;
        mix_.HookMusicFinished(nullptr);
        mix_.HaltMusic();
        mix_.FreeMusic(music_);
        music_ = nullptr;
        g_music_ended = false;
        mix_.HookMusicFinished(on_music_end);
    }

    bool music_playing() const override {
        if (!(settled_ && opened_)) return silent_.music_playing();
        return music_ && mix_.PlayingMusic();
    }

    bool play_sound(const std::string& file, const std::string& bus) override {
        if (!live()) return silent_.play_sound(file, bus);
        Mix_Chunk*& chunk = chunks_[file];
        if (!chunk) chunk = mix_.LoadWAV_RW(SDL_RWFromFile(file.c_str(), "rb"), 1);
        if (!chunk) {
            chunks_.erase(file);
            log_warning("Cannot play sound " + file + ": " + SDL_GetError());
            return false;
        }
        int channel = mix_.PlayChannelTimed(-1, chunk, 0, -1);
        if (channel < 0) return false;
        channel_bus_[channel] = bus;
        mix_.Volume(channel, mixer_volume(buses_.effective(bus)));
        return true;
    }

    void apply_volumes() override {
        if (!live()) return;
        if (music_) mix_.VolumeMusic(mixer_volume(buses_.effective(music_bus_)));
        for (auto& [channel, bus] : channel_bus_) mix_.Volume(channel, mixer_volume(buses_.effective(bus)));
    }

    void poll() override {
        if (!live()) return;
        if (g_music_ended.exchange(false) && music_) {
            mix_.FreeMusic(music_);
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
