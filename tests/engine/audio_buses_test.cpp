/*
 * Checks the linear gains kept for named audio buses, their conversion to decibels, and the
 * refusal of unknown names.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/audio_buses.hpp"
#include "engine/log.hpp"

using namespace rudoz;

TEST(AudioBuses, LinearVolumesAndTheirDecibels) {
    AudioBuses b;
    EXPECT_DOUBLE_EQ(b.volume_db("Master"), 0.0);
    b.set_volume("BGM", 0.5);
    // Half the amplitude is 20 * log10(0.5), about -6.02 dB.
    EXPECT_NEAR(b.volume_db("BGM"), -6.0206, 1e-3);
    b.set_volume("SFX", 0.0);
    EXPECT_TRUE(std::isinf(b.volume_db("SFX")) && b.volume_db("SFX") < 0);
    b.set_volume("Master", 0.5);
    // A bus is scaled by Master, 0.5 * 0.5 = 0.25, while Master is not scaled by itself.
    EXPECT_DOUBLE_EQ(b.effective("BGM"), 0.25);
    EXPECT_DOUBLE_EQ(b.effective("Master"), 0.5);
    b.set_volume("BGM", 7.0);  // clamped
    EXPECT_DOUBLE_EQ(b.volume("BGM"), 1.0);
    EXPECT_NEAR(AudioBuses::db_to_linear(AudioBuses::linear_to_db(0.3)), 0.3, 1e-12);
}

TEST(AudioBuses, UnknownBusIsRefusedWithALogLine) {
    LogCapture cap;
    AudioBuses b;
    EXPECT_FALSE(b.set_volume("Voice", 0.2));
    EXPECT_EQ(b.volume("Voice"), -1.0);
    EXPECT_TRUE(cap.contains("Voice"));
}
