// The small synthesiser behind the game's music and sounds: oscillators,
// envelopes, filters, a reverb and a delay, and the pieces that make a rendered
// buffer loop without a seam.
//
// Loops are made by rendering circularly: a note that rings past the end of the
// loop wraps round to its start, and every stateful effect runs over the loop
// several times so that its state at the end is the state it needs at the start.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rudoz::synth {

constexpr int RATE = 44100;
constexpr double PI = 3.14159265358979323846;
constexpr double TAU = 2.0 * PI;

using Signal = std::vector<float>;

// Deterministic noise so that every run writes the same files.
class Rng {
public:
    explicit Rng(std::uint32_t seed) : state_(seed ? seed : 0x9e3779b9u) {}
    float uniform();  // [0, 1)
    float bipolar() { return uniform() * 2.0f - 1.0f; }
    float range(float lo, float hi) { return lo + (hi - lo) * uniform(); }

private:
    std::uint32_t state_;
};

double midi_to_hz(double midi);
// "a3", "c#4", "eb2" -> MIDI number (a4 = 69); -1 for anything else.
int parse_note(std::string_view name);
double db_to_gain(double db);
double gain_to_db(double gain);
int seconds_to_samples(double seconds);

// The nearest frequency that fits a whole number of cycles into `length`
// samples, so a drone or an LFO spanning the loop closes on itself.
double loop_hz(double hz, int length);

// Band-limited sawtooth and pulse by polyBLEP; phase runs 0..1.
float saw_blep(double phase, double increment);
float pulse_blep(double phase, double increment, double width);

// Zero-delay-feedback state-variable filter; stays stable under fast sweeps.
class Svf {
public:
    void set(double hz, double q);
    void process(float x);
    float lp = 0, bp = 0, hp = 0;

private:
    double g_ = 0, k_ = 1, a1_ = 0, a2_ = 0, a3_ = 0;
    double ic1_ = 0, ic2_ = 0;
};

// Second-order sections for the loudness weighting.
class Biquad {
public:
    static Biquad high_shelf(double hz, double q, double gain_db, int rate);
    static Biquad high_pass(double hz, double q, int rate);
    float process(float x);

private:
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double z1_ = 0, z2_ = 0;
};

class OnePole {
public:
    void set(double hz);
    float lowpass(float x);
    float highpass(float x) { return x - lowpass(x); }

private:
    double a_ = 0, z_ = 0;
};

// Attack, decay to sustain, hold for `gate` seconds, release; all linear in
// amplitude except decay and release, which are exponential-ish curves.
struct Adsr {
    double attack = 0.01, decay = 0.1, sustain = 0.7, release = 0.2;
    double at(double t, double gate) const;
    double length(double gate) const { return gate + release; }
};

// A mono reverb made of parallel damped combs and series all-passes.
class Reverb {
public:
    Reverb(double size, double damping, std::uint32_t seed);
    float process(float x);

private:
    struct Line {
        std::vector<float> buffer;
        int pos = 0;
        float store = 0;
    };
    std::vector<Line> combs_, allpasses_;
    float feedback_, damping_;
};

class Delay {
public:
    explicit Delay(double max_seconds) : buffer_(seconds_to_samples(max_seconds) + 2, 0.0f) {}
    // Reads `delay` samples back (fractional), then writes x + feedback * read.
    float process(float x, double delay, float feedback);
    float read(double delay) const;
    void write(float x);

private:
    std::vector<float> buffer_;
    int pos_ = 0;
};

// Adds `note` into the loop `out` from sample `start`, wrapping past the end.
void add_wrapped(Signal& out, long start, const Signal& note, float gain = 1.0f);

// Runs a stateful per-sample process `passes` times round the loop and keeps
// the last pass, so the result is the loop's steady state and has no seam.
template <class Process>
void process_looped(Signal& s, Process&& process, int passes = 3) {
    const Signal in = s;
    for (int pass = 0; pass < passes; ++pass) {
        for (std::size_t i = 0; i < in.size(); ++i) {
            const float y = process(in[i], i);
            if (pass == passes - 1) s[i] = y;
        }
    }
}

// Sends `wet` of the signal through a reverb, circularly, and mixes it back.
void add_reverb_looped(Signal& s, double size, double damping, float wet, std::uint32_t seed);
// The same for a one-shot sound: the buffer is extended to hold the tail.
void add_reverb_tail(Signal& s, double size, double damping, float wet, std::uint32_t seed, double tail_seconds);

double peak(const Signal& s);
// Loudness as the ear weighs it: the broadcast K-weighting (a shelf up above
// about 1.7 kHz, a cut below 40 Hz), then the mean square, in dB. Plain RMS
// overrates deep bass; this is the figure to compare across tracks.
double loudness_db(const Signal& s, int rate);
double rms(const Signal& s);
void scale(Signal& s, double gain);

// Looped mastering: removes DC, brings the loop to `loudness` (weighted, see
// loudness_db), then limits its peaks smoothly to `ceiling_db`; everything
// circular.
void master_loop(Signal& s, double loudness, double ceiling_db);
// One-shot mastering: removes DC, normalises the peak, trims what lies 60 dB
// under it at the end and fades the last few ms.
void master_one_shot(Signal& s, double peak_db);

// Halves the sample rate of a loop (of even length), filtering circularly so
// the seam stays clean. The music ships at half rate: it is dark and low, and
// the files come out a third of the size.
Signal halve_rate_looped(const Signal& s);

// Rotates the loop so it starts on a rising zero crossing within `search`
// samples of its start, a small one in quiet surroundings, so the file's
// first and last samples are both at rest.
void rotate_to_zero_crossing(Signal& s, int search);

bool write_wav(const std::string& path, const Signal& s, int rate = RATE);

}  // namespace rudoz::synth
