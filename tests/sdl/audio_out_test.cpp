// The mixer output opens its device off the start-up path: what is asked of it
// meanwhile is kept and played once the device is there, and with no device
// the game runs silent.
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/audio/audio_out.hpp"
#include "engine/log.hpp"
#include "engine/resource_paths.hpp"

using namespace rudoz;

namespace {

std::string music_file() { return (ResourcePaths::game_root() / "assets/audio/bgm/bgm_abandoned.ogg").string(); }

// The device's status once the opener is done (waiting a bounded while for it).
SDL_AudioStatus wait_for_device(AudioOut& out) {
    for (int i = 0; i < 1000; ++i) {
        out.poll();
        for (SDL_AudioDeviceID id = 1; id < 8; ++id)
            if (SDL_GetAudioDeviceStatus(id) == SDL_AUDIO_PLAYING) return SDL_AUDIO_PLAYING;
        SDL_Delay(5);
    }
    return SDL_AUDIO_STOPPED;
}

}  // namespace

TEST(SdlAudioOut, MusicAskedForBeforeTheDeviceOpensPlaysOnceItHas) {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto out = make_sdl_audio_out();
    ASSERT_TRUE(out->play_music(music_file(), "BGM", true));
    EXPECT_TRUE(out->music_playing());
    ASSERT_EQ(wait_for_device(*out), SDL_AUDIO_PLAYING);
    out->poll();
    EXPECT_TRUE(out->music_playing());  // started on the device, not only remembered
    out->stop_music();
    EXPECT_FALSE(out->music_playing());
    EXPECT_TRUE(out->play_music(music_file(), "BGM", false));
    EXPECT_TRUE(out->music_playing());
}

TEST(SdlAudioOut, WithNoDeviceTheGameRunsSilentAndSaysSoOnce) {
    SDL_setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    LogCapture log;
    auto out = make_sdl_audio_out();
    ASSERT_TRUE(out->play_music(music_file(), "BGM", true));
    for (int i = 0; i < 200 && !log.contains("No audio device"); ++i) {
        out->poll();
        SDL_Delay(5);
    }
    EXPECT_EQ(log.count("No audio device"), 1u);
    out->poll();
    EXPECT_EQ(log.count("No audio device"), 1u);
    // The silent output keeps what would play.
    EXPECT_TRUE(out->music_playing());
    EXPECT_FALSE(out->play_music("/no/such/music.ogg", "BGM", true));
    out->stop_music();
    EXPECT_FALSE(out->music_playing());
}
