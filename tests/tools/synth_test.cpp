#include "tools/synth.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

#include "support/temp_dir.hpp"
#include "tools/instruments.hpp"
#include "tools/pieces.hpp"
#include "tools/score.hpp"

using namespace rudoz::synth;

namespace {

Signal sine(std::size_t length, double hz, double amp, int rate = RATE) {
    Signal s(length);
    for (std::size_t i = 0; i < length; ++i) s[i] = static_cast<float>(amp * std::sin(TAU * hz * i / rate));
    return s;
}

double power_at(const Signal& s, double hz) {  // Goertzel
    const double k = 2.0 * std::cos(TAU * hz / RATE);
    double a = 0, b = 0;
    for (float x : s) {
        const double c = x + k * a - b;
        b = a;
        a = c;
    }
    return a * a + b * b - k * a * b;
}

// A note that always sounds the same, so two renderings can be compared.
Signal steady_tone(const NoteCtx&) {
    Signal s(static_cast<std::size_t>(RATE * 1.5));
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / RATE;
        s[i] = static_cast<float>(std::sin(TAU * 330 * t) * std::sin(PI * t / 1.5));
    }
    return s;
}

Signal render_treated(double beats, const char* pattern) {
    Loop loop(120, beats, 7);
    const Part part{steady_tone, 0.6f, 0.8f, 0.5f, 0, 0, 1.0, 0};
    EXPECT_TRUE(loop.play(part, pattern));
    loop.add_bed(drone(loop.length(), {{55.0, 0.3}}), 1.0f, 0.5f);
    Signal mix = loop.finish(0.9, 0.3, 0.8, 0.75, 0.5f, 0.4f);
    wobble(mix, {3.0, beats / 4, 0.05, beats * 3});
    master_loop(mix, -18.5, -3.0);
    return halve_rate_looped(mix);
}

}  // namespace

TEST(LoopHz, GivesWholeCyclesOverTheLoop) {
    for (double hz : {0.3, 36.7, 61.5, 440.0, 1234.5}) {
        const int length = 1234567;
        const double f = loop_hz(hz, length);
        const double cycles = f * length / RATE;
        EXPECT_NEAR(cycles, std::round(cycles), 1e-6) << hz;
        EXPECT_GE(cycles, 1.0) << hz;
        EXPECT_NEAR(f, hz, RATE / static_cast<double>(length)) << hz;
    }
}

// The file must go on into its own start exactly as the music would go on: a
// loop played twice is the same as the same bars rendered twice over. A note
// rings over the end, through every treatment with memory (room, echo, tape,
// limiter, rate change); any of them restarting at the seam would differ.
TEST(Loop, PlayingTheLoopAgainIsTheMusicGoingOn) {
    const Signal once = render_treated(8, ". . . . . . . a3");
    const Signal twice = render_treated(16, ". . . . . . . a3 . . . . . . . a3");
    ASSERT_EQ(twice.size(), 2 * once.size());
    double worst = 0;
    for (std::size_t i = 0; i < twice.size(); ++i)
        worst = std::max(worst, static_cast<double>(std::fabs(twice[i] - once[i % once.size()])));
    EXPECT_LT(worst, 1e-3 * peak(once));
    EXPECT_GT(peak(Signal(once.begin(), once.begin() + RATE / 8)), 0.05);  // the tail is there at the start
    EXPECT_LE(peak(once), db_to_gain(-3.0) + 1e-6);
}

TEST(Reverb, ALoopsTailRingsOnIntoItsStart) {
    Signal s(RATE, 0.0f);
    s[s.size() - 10] = 1.0f;
    add_reverb_looped(s, 0.8, 0.3, 1.0f, 5);
    EXPECT_GT(peak(Signal(s.begin() + RATE / 10, s.begin() + RATE / 5)), 1e-3);
}

TEST(MasterLoop, ReachesTheLoudnessAndKeepsPeaksUnderTheCeiling) {
    const std::size_t n = RATE * 2;
    Signal quiet = sine(n, loop_hz(220, n), 0.01);
    master_loop(quiet, -20.0, -3.0);
    EXPECT_NEAR(loudness_db(quiet, RATE), -20.0, 0.05);

    Signal spiky = sine(n, loop_hz(110, n), 0.1);
    for (std::size_t i = 0; i < 50; ++i) spiky[n / 2 + i] += 0.9f;  // a knock
    spiky[n - 1] += 0.9f;                                           // right at the seam
    master_loop(spiky, -12.0, -3.0);
    EXPECT_LE(peak(spiky), db_to_gain(-3.0) + 1e-6);
    EXPECT_NEAR(loudness_db(spiky, RATE), -12.0, 1.5);
}

TEST(Loudness, WeighsAsTheEarDoes) {
    // The reference: a full-scale 1 kHz sine reads -3.01.
    EXPECT_NEAR(loudness_db(sine(RATE, 1000, 1.0), RATE), -3.01, 0.1);
    // Deep bass counts for less than its RMS, presence for more; at any rate.
    const double rms_db = gain_to_db(rms(sine(RATE, 30, 0.5)));
    EXPECT_LT(loudness_db(sine(RATE, 30, 0.5), RATE), rms_db - 3.0);
    EXPECT_GT(loudness_db(sine(RATE, 4000, 0.5), RATE), rms_db + 2.0);
    EXPECT_NEAR(loudness_db(sine(RATE / 2, 1000, 1.0, RATE / 2), RATE / 2), -3.01, 0.1);
}

TEST(HalveRate, KeepsTheBandAndRemovesWhatWouldFoldBack) {
    const std::size_t n = RATE;  // one second
    const Signal low = halve_rate_looped(sine(n, 1000, 0.5));
    ASSERT_EQ(low.size(), n / 2);
    const Signal want = sine(n / 2, 1000, 0.5, RATE / 2);
    double worst = 0;
    for (std::size_t i = 0; i < low.size(); ++i)
        worst = std::max(worst, static_cast<double>(std::fabs(low[i] - want[i])));
    EXPECT_LT(worst, 0.005);  // the seam included: the filter wraps round

    const Signal high = halve_rate_looped(sine(n, 15000, 0.5));
    EXPECT_LT(peak(high), 0.005);
}

TEST(RotateToZeroCrossing, StartsOnARisingCrossing) {
    const std::size_t n = RATE;
    Signal s = sine(n, loop_hz(50, n), 0.5);
    std::rotate(s.begin(), s.begin() + 300, s.end());  // start mid-cycle
    rotate_to_zero_crossing(s, RATE / 50);
    EXPECT_LT(s.back(), 0.0f);
    EXPECT_GE(s.front(), 0.0f);
    EXPECT_LT(std::fabs(s.front()), 0.01f);
}

TEST(RotateToZeroCrossing, PrefersAQuietPlace) {
    // Loud for the first 5 ms, quiet after: the loop should start in the quiet.
    const std::size_t n = RATE;
    Signal s = sine(n, loop_hz(441, n), 0.05);
    for (std::size_t i = 0; i < RATE / 200; ++i) s[i] *= 15.0f;
    const Signal before = s;
    rotate_to_zero_crossing(s, RATE / 50);
    EXPECT_LT(peak(Signal(s.begin(), s.begin() + 30)), 0.06f);
    EXPECT_LT(peak(Signal(s.end() - 30, s.end())), 0.06f);
    EXPECT_NEAR(rms(s), rms(before), 1e-6);  // only rotated
}

TEST(MasterOneShot, NormalisesTrimsAndEndsAtRest) {
    Signal s(RATE * 3, 0.0f);
    for (std::size_t i = 0; i < RATE / 2; ++i)
        s[i] = static_cast<float>(0.2 * std::exp(-double(i) / 2000) * std::sin(i * 0.1));
    master_one_shot(s, -3.0);
    EXPECT_NEAR(gain_to_db(peak(s)), -3.0, 0.1);
    EXPECT_LT(s.size(), static_cast<std::size_t>(RATE / 2));  // the silent seconds are gone
    EXPECT_EQ(s.back(), 0.0f);
}

// Every voice ends at rest (a note laid into the loop must not click off) and
// stays finite and within reason.
TEST(Instruments, EveryVoiceEndsAtRest) {
    struct Voice {
        const char* name;
        Instrument play;
    };
    const Voice voices[] = {
        {"pluck", pluck},       {"upright", upright}, {"epiano", epiano},   {"pad", pad},       {"reed", reed},
        {"musicbox", musicbox}, {"bell", bell},       {"whistle", whistle}, {"horn", horn},     {"glass", glass},
        {"brush", brush},       {"thud", thud},       {"tick", tick},       {"scrape", scrape},
    };
    for (const Voice& v : voices) {
        Rng rng(9);
        NoteCtx ctx;
        ctx.hz = 220;
        ctx.gate = 0.4;
        ctx.rng = &rng;
        const Signal s = v.play(ctx);
        ASSERT_FALSE(s.empty()) << v.name;
        bool finite = true;
        for (float x : s) finite &= std::isfinite(x);
        EXPECT_TRUE(finite) << v.name;
        EXPECT_GT(peak(s), 0.01) << v.name;
        EXPECT_LT(peak(s), 4.0) << v.name;
        EXPECT_LT(std::fabs(s.back()), 1e-3 * peak(s) + 1e-6) << v.name;
    }
}

TEST(Instruments, PluckedStringsAreInTune) {
    for (double hz : {110.0, 220.0, 659.26}) {
        Rng rng(4);
        NoteCtx ctx;
        ctx.hz = hz;
        ctx.gate = 1.0;
        ctx.rng = &rng;
        const Signal s = pluck(ctx);
        double best = 0, best_hz = 0;
        for (double f = hz * 0.9; f < hz * 1.1; f += hz / 2000) {
            const double p = power_at(s, f);
            if (p > best) best = p, best_hz = f;
        }
        // Within 10 cents: the strings are detuned a little on purpose, never more.
        EXPECT_NEAR(1200 * std::log2(best_hz / hz), 0.0, 10.0) << hz;
    }
}

TEST(WriteWav, WritesMono16BitPcm) {
    rudoz::test_support::TempDir dir;
    const std::string path = (dir.path() / "x.wav").string();
    ASSERT_TRUE(write_wav(path, {0.0f, 0.5f, -1.0f, 2.0f}, 22050));
    std::ifstream in(path, std::ios::binary);
    const std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_EQ(b.size(), 44u + 8u);
    auto u32 = [&](std::size_t at) {
        return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | std::uint32_t(b[at + 3]) << 24;
    };
    auto s16 = [&](std::size_t at) { return static_cast<std::int16_t>(b[at] | b[at + 1] << 8); };
    EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "RIFF");
    EXPECT_EQ(u32(4), 44u + 8u - 8u);
    EXPECT_EQ(std::string(b.begin() + 8, b.begin() + 16), "WAVEfmt ");
    EXPECT_EQ(s16(22), 1);  // channels
    EXPECT_EQ(u32(24), 22050u);
    EXPECT_EQ(s16(34), 16);  // bits
    EXPECT_EQ(u32(40), 8u);
    EXPECT_EQ(s16(44), 0);
    EXPECT_EQ(s16(46), 16384);
    EXPECT_EQ(s16(48), -32767);
    EXPECT_EQ(s16(50), 32767);  // clipped, never wrapped round
}

TEST(WriteWav, FailsOnAnUnwritablePath) {
    rudoz::test_support::TempDir dir;
    EXPECT_FALSE(write_wav((dir.path() / "missing" / "x.wav").string(), {0.0f}));
}
