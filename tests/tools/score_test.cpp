/*
 * Pins down the score notation from its smallest piece up: a note name becomes a MIDI number, a
 * pattern string becomes timed notes, comp writes such strings out of chords and a rhythm, and
 * Loop turns them into sound that wraps at its end. The last test renders finished sound pieces.
 * The tests share no state, so their order does not matter.
 */
#include "tools/score.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tools/pieces.hpp"

using namespace rudoz::synth;

TEST(ParseNote, NamesToMidiNumbers) {
    struct Case {
        const char* name;
        int midi;
    };
    // A name is a letter, an optional # or b, and an octave digit, giving 12 * (octave + 1) plus
    // the semitone: g#7 is 12 * 8 + 8 = 104. The letter b doubles as the flat sign, hence bb2 next
    // to b2.
    const Case cases[] = {
        {"a4", 69}, {"c4", 60}, {"c#4", 61}, {"db4", 61}, {"bb2", 46}, {"b2", 47}, {"e1", 28},  {"g#7", 104},
        {"b", -1},  {"h3", -1}, {"c9", -1},  {"a", -1},   {"c#", -1},  {"cb", -1}, {"a4x", -1}, {"", -1},
    };
    for (const Case& c : cases) EXPECT_EQ(parse_note(c.name), c.midi) << c.name;
}

TEST(ParsePattern, StepsHoldsRestsChordsAndAccents) {
    std::vector<Note> notes;
    std::string error;
    // Steps last half a beat and start at beat 2, so step n falls on 2 + n / 2. ASSERT stops here
    // on failure, as notes is indexed below.
    ASSERT_TRUE(parse_pattern("a3 - . | c4+e4! - - g4, .", 0.5, 2.0, notes, error)) << error;
    ASSERT_EQ(notes.size(), 4u);
    // a3 held two steps from beat 2, then a rest; the chord from beat 3.5 held three steps.
    EXPECT_EQ(notes[0].midi, 57);
    EXPECT_DOUBLE_EQ(notes[0].beat, 2.0);
    EXPECT_DOUBLE_EQ(notes[0].beats, 1.0);
    EXPECT_EQ(notes[1].midi, 60);
    EXPECT_EQ(notes[2].midi, 64);
    for (int k : {1, 2}) {
        EXPECT_DOUBLE_EQ(notes[k].beat, 3.5);
        EXPECT_DOUBLE_EQ(notes[k].beats, 1.5);
        EXPECT_FLOAT_EQ(notes[k].velocity, 1.0f);
    }
    EXPECT_EQ(notes[3].midi, 67);
    EXPECT_DOUBLE_EQ(notes[3].beat, 5.0);
    EXPECT_FLOAT_EQ(notes[3].velocity, 0.5f);
    // An unmarked note is louder than one softened by a comma.
    EXPECT_LT(notes[3].velocity, notes[0].velocity);
}

TEST(ParsePattern, BarLinesNeedNoBlanks) {
    std::vector<Note> joined, spaced;
    std::string error;
    ASSERT_TRUE(parse_pattern("a3 b3|c4 d4", 1.0, 0, joined, error)) << error;
    ASSERT_TRUE(parse_pattern("a3 b3 | c4 d4", 1.0, 0, spaced, error)) << error;
    ASSERT_EQ(joined.size(), 4u);
    for (std::size_t i = 0; i < joined.size(); ++i) EXPECT_DOUBLE_EQ(joined[i].beat, spaced[i].beat);
}

TEST(ParsePattern, RejectsWhatIsNotANote) {
    // In turn: a hold with nothing to hold, an unknown name, one bad chord member, a lone plus
    // sign, and an octave of two digits.
    const char* bad[] = {"- a3", "a3 x3", "a3+q2", "a3 +", "c10"};
    for (const char* pattern : bad) {
        std::vector<Note> notes;
        std::string error;
        EXPECT_FALSE(parse_pattern(pattern, 0.5, 0, notes, error)) << pattern;
        EXPECT_FALSE(error.empty()) << pattern;
    }
}

TEST(Comp, PutsTheChordOnEveryHitOfTheRhythm) {
    EXPECT_EQ(comp({"a3+c4", "e3"}, "x! - . x,"), "a3+c4! - . a3+c4, | e3! - . e3, | ");
}

TEST(Loop, RepeatsAPatternToFillTheLoopAndWrapsTails) {
    Loop loop(120, 8, 1);  // 4 s
    const Part tap{tick, 1.0f, 0, 0, 0, 0, 1.0, 0};
    ASSERT_TRUE(loop.play(tap, "c6 .", true));
    Signal mix = loop.finish(0, 0, 0, 0, 0, 0);
    // Four taps, one every two beats (a second at 120 bpm).
    for (int second = 0; second < 4; ++second) {
        Signal window(mix.begin() + second * RATE, mix.begin() + second * RATE + RATE / 20);
        EXPECT_GT(peak(window), 0.01) << second;
        Signal between(mix.begin() + second * RATE + RATE / 4, mix.begin() + second * RATE + RATE / 2);
        EXPECT_LT(peak(between), 1e-4) << second;
    }

    // A note struck just before the end rings on at the start.
    Loop late(120, 8, 2);
    const Part string{pluck, 1.0f, 0, 0, 0, 0, 0.5, 0};
    // The rests leave the opening silent, so sound found there is the wrapped tail.
    ASSERT_TRUE(late.play(string, ". . . . . . . . . . . . . . . a3 -"));
    Signal wrapped = late.finish(0, 0, 0, 0, 0, 0);
    EXPECT_GT(peak(Signal(wrapped.begin(), wrapped.begin() + RATE / 10)), 0.01);
}

TEST(Loop, ABadPatternIsRefused) {
    Loop loop(100, 4, 3);
    EXPECT_FALSE(loop.play(Part{tick}, "c6 zz"));
}

// Every shipped sound renders, under full scale, and ends at rest. (The loops
// take too long to render here; compose_bgm reports their seams.)
TEST(Sounds, AllRenderCleanly) {
    for (const Piece& piece : sound_pieces()) {
        const Signal s = piece.render();
        // Also guards s.back() below, which needs a sample.
        ASSERT_FALSE(s.empty()) << piece.name;
        EXPECT_LE(peak(s), 0.71) << piece.name;
        EXPECT_GT(peak(s), 0.1) << piece.name;
        EXPECT_LT(std::fabs(s.back()), 1e-3) << piece.name;
    }
}
