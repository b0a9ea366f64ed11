#include <gtest/gtest.h>

#include <set>

#include "engine/audio/audio_out.hpp"
#include "engine/log.hpp"
#include "engine/scene_tree.hpp"
#include "game/shell/sound.hpp"

using namespace rudoz;

namespace {
struct SoundFixture : ::testing::Test {
    SilentAudioOut out;
    SceneTree tree;
    Sound* sound = tree.add_autoload<Sound>("Sound", std::make_unique<Sound>(&out));
    std::set<std::string> missing;  // tracks whose file is absent
    void SetUp() override {
        // Every track "exists" except the ones a test takes away; the silent
        // output only needs a real file, so all point at this test's source.
        sound->set_track_finder([this](const std::string& track) -> std::optional<std::string> {
            if (missing.count(track)) return std::nullopt;
            return std::string(__FILE__);
        });
    }
    std::string playing() const { return out.music_playing() ? sound->playing_track() : ""; }
};
}  // namespace

TEST(SoundTable, HasTwentyEightScenesOnFiveTracks) {
    const Dictionary& t = Sound::location_bgm();
    EXPECT_EQ(t.size(), 28u);
    std::set<std::string> tracks;
    for (const auto& [k, v] : t) tracks.insert(v.str());
    EXPECT_EQ(tracks,
              (std::set<std::string>{"bgm_beggar", "bgm_level", "bgm_vending_area", "bgm_abandoned", "bgm_map"}));
    EXPECT_EQ(t.keys().front().as_string(), "oldwoman");
    EXPECT_EQ(t.keys().back().as_string(), "rat");
}

TEST_F(SoundFixture, MusicFollowsTheSceneOnTheBgmBus) {
    sound->play_bgm_for_scene("main");
    EXPECT_EQ(playing(), "bgm_level");
    EXPECT_EQ(out.music_bus, "BGM");
    EXPECT_TRUE(out.music_loop);
    // Another street shares the track: it runs on without a restart.
    sound->play_bgm_for_scene("mall");
    EXPECT_EQ(out.music_starts, 1);
    EXPECT_EQ(sound->prev_scene, "main");
    // The machine cuts to its own track at once.
    sound->play_bgm_for_scene("machine");
    EXPECT_EQ(playing(), "bgm_vending_area");
    EXPECT_EQ(out.music_starts, 2);
    // Side view and street differ; the cat and the raven share the vending track.
    sound->play_bgm_for_scene("oldwoman_hover");
    EXPECT_EQ(playing(), "bgm_beggar");
    sound->play_bgm_for_scene("cat");
    sound->play_bgm_for_scene("raven");
    EXPECT_EQ(playing(), "bgm_vending_area");
    EXPECT_EQ(out.music_starts, 4);
}

TEST_F(SoundFixture, UnknownNamesWarnAndChangeNothing) {
    sound->play_bgm_for_scene("map");
    LogCapture log;
    sound->play_bgm_for_scene("nowhere");
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, LogLevel::Warning);
    EXPECT_EQ(log.lines()[0].text, "\xE2\x9A\xA0\xEF\xB8\x8F Unknown scene name: nowhere");
    EXPECT_EQ(playing(), "bgm_map");
    EXPECT_EQ(sound->prev_scene, "map");
}

TEST_F(SoundFixture, AMissingTrackIsSilence) {
    sound->play_bgm_for_scene("main");
    missing.insert("bgm_abandoned");
    LogCapture log;
    sound->play_bgm_for_scene("abandoned");
    EXPECT_EQ(playing(), "");
    EXPECT_FALSE(out.music_playing());
    EXPECT_TRUE(log.lines().empty());
    // The dog's scene shares the missing track: still silent, no restart asked.
    sound->play_bgm_for_scene("dog");
    EXPECT_FALSE(out.music_playing());
}

TEST_F(SoundFixture, ClearingForgetsTheLastSceneSoTheSameTrackStartsAgain) {
    sound->play_bgm_for_scene("busy");
    sound->clear_audio();
    EXPECT_FALSE(out.music_playing());
    EXPECT_EQ(sound->prev_scene, "");
    // After game over or the menu, continuing on a street plays its music.
    sound->play_bgm_for_scene("busy");
    EXPECT_EQ(playing(), "bgm_level");
}

TEST_F(SoundFixture, ATrackThatPlaysOutLeavesSilenceUntilAnotherTrackIsAsked) {
    sound->play_bgm_for_scene("map");
    out.finish_music();
    EXPECT_EQ(sound->playing_track(), "");
    sound->play_bgm_for_scene("map");
    EXPECT_FALSE(out.music_playing());
    sound->play_bgm_for_scene("main");
    EXPECT_EQ(playing(), "bgm_level");
}

TEST(SoundDefaults, TracksAreLookedUpUnderTheMusicFolder) {
    auto find = Sound::default_track_finder();
    EXPECT_FALSE(find("bgm_none_such"));
}
