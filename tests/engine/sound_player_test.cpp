/*
 * Plays sounds through a SoundPlayer in a tree whose AudioHub writes to a SilentAudioOut, then
 * reads back which file and bus were last asked for. A missing sound makes play() return false,
 * and a repeat of it adds no second log line.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_hub.hpp"
#include "engine/audio/audio_out.hpp"
#include "engine/log.hpp"
#include "engine/scene_tree.hpp"

using namespace rudoz;

TEST(SoundPlayer, PlaysShippedSoundsOnItsBusAndReportsAMissingOneOnce) {
    // Declared before the tree so that it is destroyed after it, since the hub in the tree is
    // handed a pointer to it.
    SilentAudioOut out;
    SceneTree tree;
    tree.add_autoload(AudioHub::AUTOLOAD_NAME, std::make_unique<AudioHub>(&out));
    auto* sfx = tree.root()->make_child<SoundPlayer>("SfxCoinslot");
    sfx->stream = "audio/sfx/coinslot";
    tree.step_frames(1);
    EXPECT_TRUE(sfx->play());
    EXPECT_NE(out.last_sound.find("coinslot.ogg"), std::string::npos);
    EXPECT_EQ(out.last_sound_bus, "SFX");

    LogCapture cap;
    sfx->stream = "audio/sfx/no_such_sound";
    EXPECT_FALSE(sfx->play());
    EXPECT_FALSE(sfx->play());
    EXPECT_EQ(cap.count("Sound not found"), 1u);
    sfx->stream = "../../etc/passwd";
    EXPECT_FALSE(sfx->play());
}
