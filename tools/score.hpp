// Scores as text, and the loop they are played into.
//
// A pattern is a row of steps separated by blanks, each `step` beats long:
//   a3       a note (letter, optional # or b, octave)
//   a2+e3    notes sounding together
//   -        the previous note holds one more step
//   .        rest
//   |        bar line, for the reader only
// A note may end in "!" (accent) or "," (soft).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tools/instruments.hpp"

namespace rudoz::synth {

struct Note {
    double beat = 0;   // start, in beats from the loop's start
    double beats = 1;  // held length
    int midi = 60;
    float velocity = 1;
};

// Parses `pattern` starting at `start_beat`; on a bad token returns false and
// names it in `error`.
bool parse_pattern(std::string_view pattern, double step, double start_beat, std::vector<Note>& out,
                   std::string& error);

struct Part {
    Instrument voice = nullptr;
    float gain = 1;
    float reverb = 0;  // send to the room
    float echo = 0;    // send to the tempo delay
    double transpose = 0;
    double swing = 0;         // delays every second step by this share of a step
    double step = 0.5;        // beats per step of the pattern
    double humanize = 0.006;  // seconds of random early/late
};

class Loop {
public:
    Loop(double bpm, double beats, std::uint32_t seed);

    // Plays a pattern on a part, repeating it to fill the loop when `repeat`.
    // Returns false (and prints the fault) when the pattern does not parse.
    bool play(const Part& part, std::string_view pattern, bool repeat = false);
    void play_notes(const Part& part, const std::vector<Note>& notes);
    // Adds a signal spanning the whole loop (drones and beds).
    void add_bed(const Signal& bed, float gain, float reverb = 0);

    // Mixes the sends back in: room reverb and a feedback echo of `echo_beats`.
    Signal finish(double room_size, double room_damping, float room_wet, double echo_beats, float echo_feedback,
                  float echo_wet);

    int length() const { return static_cast<int>(dry_.size()); }
    double seconds_per_beat() const { return 60.0 / bpm_; }
    double beats() const { return beats_; }
    long beat_to_sample(double beat) const;
    Rng& rng() { return rng_; }

private:
    double bpm_, beats_;
    std::uint32_t seed_;
    Rng rng_;
    Signal dry_, room_, echo_;
};

}  // namespace rudoz::synth
