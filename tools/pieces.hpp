// Everything the tool writes: the looping music and the one-shot sounds.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/synth.hpp"

namespace rudoz::synth {

struct Piece {
    const char* name;    // file name without extension
    Signal (*render)();  // empty when a score does not parse
    int rate;            // of the rendered signal
};

constexpr int MUSIC_RATE = RATE / 2;

const std::vector<Piece>& music_pieces();  // looped, seam-free
const std::vector<Piece>& sound_pieces();  // one-shots

// Shared by the scores and the sounds.

// One bar per chord: the rhythm's "x" (with an optional "!" or ",") becomes
// the chord; every other token stays as it is.
std::string comp(const std::vector<std::string_view>& chords, std::string_view rhythm);

// A slow LFO that closes on itself: `cycles` whole turns over the loop.
double loop_lfo(std::size_t i, std::size_t length, double cycles, double phase = 0);

// Tape wow and flutter over a whole loop: a delay line swaying by up to the
// given milliseconds, each sway a whole number of cycles over the loop. The
// pitch moves by about 2 pi x rate x depth: 3 ms at 0.3 Hz is some 10 cents.
struct Wobble {
    double wow_ms = 0, wow_cycles = 1;
    double flutter_ms = 0, flutter_cycles = 1;
};
void wobble(Signal& s, const Wobble& w);

// Noise through a swept band, circular; `lo`..`hi` Hz swept by `cycles` turns.
Signal noise_band(std::size_t length, double lo, double hi, double q, double cycles, std::uint32_t seed);

// Sine partials (hz, gain) each nudged to close on itself over the loop.
Signal drone(std::size_t length, const std::vector<std::pair<double, double>>& partials);

}  // namespace rudoz::synth
