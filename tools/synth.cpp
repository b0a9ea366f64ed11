/*
 * Computes audio as arrays of float samples at a fixed rate: noise and oscillator samples,
 * filters, reverb and delay that remember their past input, mastering passes over whole buffers,
 * and a 16-bit WAV writer. Filters need their coefficients set before they process, and hold their
 * state between calls, so every sound needs its own instance and samples must arrive in order.
 * Buffer routines come in two kinds. The looped ones treat the end as joined to the start and run
 * their effects round more than once; the one-shot ones start from rest and let the buffer grow or
 * shrink.
 */
#include "tools/synth.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <deque>

namespace rudoz::synth {

// The state must never be zero, because the shifts and xors would then return zero for ever; the
// constructor replaces a zero seed, and a nonzero state stays nonzero.
float Rng::uniform() {
    // xorshift32: tiny, fast and the same everywhere.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // Only the top 24 bits are used, which a float holds exactly, so the largest result is
    // 16777215/16777216 and rounding cannot turn it into 1.0.
    return static_cast<float>((state_ >> 8) * (1.0 / 16777216.0));
}

double midi_to_hz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

// Reads a letter, an optional accidental and a single octave digit. For "eb2" the letter gives 4,
// the flat makes it 3, and (2 + 1) * 12 + 3 = 39.
int parse_note(std::string_view name) {
    if (name.size() < 2) return -1;
    static constexpr int OFFSETS[7] = {9, 11, 0, 2, 4, 5, 7};  // a b c d e f g
    const char letter = name[0];
    if (letter < 'a' || letter > 'g') return -1;
    int semitone = OFFSETS[letter - 'a'];
    std::size_t i = 1;
    if (name[i] == '#') {
        ++semitone;
        ++i;
    } else if (name[i] == 'b' && i + 1 < name.size()) {
        --semitone;
        ++i;
    }
    // Exactly one character, a digit from 0 to 8, must be left. The length is tested first, so a
    // name such as "a#" is rejected before name[i] would be read past its end.
    if (i + 1 != name.size() || name[i] < '0' || name[i] > '8') return -1;
    return (name[i] - '0' + 1) * 12 + semitone;
}

double db_to_gain(double db) { return std::pow(10.0, db / 20.0); }
double gain_to_db(double gain) { return gain > 0 ? 20.0 * std::log10(gain) : -200.0; }
int seconds_to_samples(double seconds) { return static_cast<int>(std::lround(seconds * RATE)); }

double loop_hz(double hz, int length) {
    const double cycles = std::max(1.0, std::round(hz * length / RATE));
    return cycles * RATE / length;
}

namespace {
// Correction for a jump at phase 0, spread over one sample step on either side. It climbs from 0
// to 1 just before the wrap, restarts at -1 and returns to 0 after one step; elsewhere it is zero.
// Subtracted from the saw, it makes both sides of the jump meet at 0.
double blep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}
}  // namespace

float saw_blep(double phase, double increment) {
    return static_cast<float>(2.0 * phase - 1.0 - blep(phase, increment));
}

// The pulse has two jumps, so it needs two corrections. The shifted phase reaches its wrap just
// where phase equals width, which puts the second one on the falling edge, with the opposite sign.
float pulse_blep(double phase, double increment, double width) {
    double shifted = phase + (1.0 - width);
    shifted -= std::floor(shifted);
    const double naive = phase < width ? 1.0 : -1.0;
    return static_cast<float>(naive + blep(phase, increment) - blep(shifted, increment));
}

// Changes coefficients only and leaves the integrator state alone, so it can be called before
// every sample for a sweep. The clamp keeps the tangent finite below half the sample rate, and the
// floor on q avoids a division by zero.
void Svf::set(double hz, double q) {
    hz = std::clamp(hz, 10.0, RATE * 0.45);
    g_ = std::tan(PI * hz / RATE);
    k_ = 1.0 / std::max(q, 0.05);
    a1_ = 1.0 / (1.0 + g_ * (g_ + k_));
    a2_ = g_ * a1_;
    a3_ = g_ * a2_;
}

// Solves both integrators for the current sample at once, then advances their states. The three
// outputs come from the same step and satisfy x = hp + k * bp + lp; at the cutoff bp is scaled by
// about q, so a resonant band comes out louder.
void Svf::process(float x) {
    const double v3 = x - ic2_;
    const double v1 = a1_ * ic1_ + a2_ * v3;
    const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = 2.0 * v1 - ic1_;
    ic2_ = 2.0 * v2 - ic2_;
    lp = static_cast<float>(v2);
    bp = static_cast<float>(v1);
    hp = static_cast<float>(x - k_ * v1 - v2);
}

Biquad Biquad::high_shelf(double hz, double q, double gain_db, int rate) {
    // The shelf of the loudness weighting, in the form that keeps its shape at
    // any sample rate.
    const double k = std::tan(PI * hz / rate), vh = std::pow(10.0, gain_db / 20.0);
    const double vb = std::pow(vh, 0.4996667741545416);
    // Dividing everything by a0 makes the leading feedback coefficient 1, which process() takes
    // for granted. The gain is 1 at DC and vh at the top of the band.
    const double a0 = 1.0 + k / q + k * k;
    Biquad f;
    f.b0_ = (vh + vb * k / q + k * k) / a0;
    f.b1_ = 2.0 * (k * k - vh) / a0;
    f.b2_ = (vh - vb * k / q + k * k) / a0;
    f.a1_ = 2.0 * (k * k - 1.0) / a0;
    f.a2_ = (1.0 - k / q + k * k) / a0;
    return f;
}

Biquad Biquad::high_pass(double hz, double q, int rate) {
    const double w = TAU * hz / rate, c = std::cos(w), alpha = std::sin(w) / (2.0 * q);
    const double a0 = 1.0 + alpha;
    Biquad f;
    f.b0_ = (1.0 + c) / 2.0 / a0;
    f.b1_ = -(1.0 + c) / a0;
    f.b2_ = (1.0 + c) / 2.0 / a0;
    f.a1_ = -2.0 * c / a0;
    f.a2_ = (1.0 - alpha) / a0;
    return f;
}

float Biquad::process(float x) {
    const double y = b0_ * x + z1_;
    // The order matters: z1_ needs the value z2_ had after the previous sample, so z2_ must be
    // updated last.
    z1_ = b1_ * x - a1_ * y + z2_;
    z2_ = b2_ * x - a2_ * y;
    return static_cast<float>(y);
}

void OnePole::set(double hz) { a_ = 1.0 - std::exp(-TAU * hz / RATE); }

// Each call moves the state a fixed share of the way to x. highpass() goes through here too, so
// calling both for one sample would advance the filter twice.
float OnePole::lowpass(float x) {
    z_ += a_ * (x - z_);
    return static_cast<float>(z_);
}

double Adsr::at(double t, double gate) const {
    if (t < 0) return 0;
    // Level while the note is held, as if the gate never closed. After `decay` seconds about 2% of
    // the distance to sustain is left (e^-4). An attack of zero skips the first branch, so nothing
    // is divided by it.
    auto held = [&](double u) {
        if (u < attack) return u / attack;
        const double d = (u - attack) / std::max(decay, 1e-4);
        return sustain + (1.0 - sustain) * std::exp(-4.0 * d);
    };
    if (t < gate) return held(t);
    // The release starts from the level actually reached. With an attack of 0.01 and a gate of
    // 0.005 the note falls from 0.5, without a jump to full level.
    const double level = held(gate);
    const double r = (t - gate) / std::max(release, 1e-4);
    if (r >= 1.0) return 0;
    // Exponential fall that still reaches zero at the end of the release.
    return level * (std::exp(-5.0 * r) - std::exp(-5.0)) / (1.0 - std::exp(-5.0));
}

// Size sets both the ring time and the comb lengths. Feedback stays between 0.70 and 0.98, below
// 1, so the combs die away. At size 0.5 it is 0.84 and the first comb is 1227 samples plus 0 to 22
// drawn from the seed, so different seeds give different echo patterns.
Reverb::Reverb(double size, double damping, std::uint32_t seed)
    : feedback_(static_cast<float>(0.70 + 0.28 * std::clamp(size, 0.0, 1.0))),
      damping_(static_cast<float>(std::clamp(damping, 0.0, 0.95))) {
    static constexpr int COMBS[8] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
    static constexpr int ALLPASSES[4] = {556, 441, 341, 225};
    Rng rng(seed);
    const double stretch = 0.8 + 0.6 * size;
    for (int length : COMBS) {
        const int n = static_cast<int>(length * stretch) + static_cast<int>(rng.uniform() * 23);
        combs_.push_back({std::vector<float>(n, 0.0f), 0, 0.0f});
    }
    for (int length : ALLPASSES) allpasses_.push_back({std::vector<float>(length, 0.0f), 0, 0.0f});
}

// Returns only the wet signal; callers add the dry one. Each comb is read before it is written, so
// input is first heard after a full comb length. The low-pass in the feedback path makes high
// frequencies fade sooner than low ones.
float Reverb::process(float x) {
    const float in = x * 0.06f;
    float out = 0;
    for (Line& c : combs_) {
        const float y = c.buffer[c.pos];
        c.store = y * (1.0f - damping_) + c.store * damping_;
        c.buffer[c.pos] = in + c.store * feedback_;
        if (++c.pos == static_cast<int>(c.buffer.size())) c.pos = 0;
        out += y;
    }
    for (Line& a : allpasses_) {
        const float b = a.buffer[a.pos];
        // This must store the incoming value before the next line replaces `out` with the all-pass
        // output.
        a.buffer[a.pos] = out + b * 0.5f;
        out = b - out;
        if (++a.pos == static_cast<int>(a.buffer.size())) a.pos = 0;
    }
    return out;
}

// pos_ is the next slot to write, so a delay of 1 is the newest sample. With 10 slots, pos_ 2 and
// a delay of 3.5, the position is -1.5: slots 8 and 9 are blended half and half. The upper clamp
// keeps both neighbours inside the recorded history.
float Delay::read(double delay) const {
    const int n = static_cast<int>(buffer_.size());
    delay = std::clamp(delay, 1.0, static_cast<double>(n - 2));
    const double where = pos_ - delay;
    const double base = std::floor(where);
    const float frac = static_cast<float>(where - base);
    int i0 = static_cast<int>(base) % n;
    // The remainder of a negative number is negative in C++, so it has to be brought back into
    // range.
    if (i0 < 0) i0 += n;
    const int i1 = (i0 + 1) % n;
    return buffer_[i0] + (buffer_[i1] - buffer_[i0]) * frac;
}

void Delay::write(float x) {
    buffer_[pos_] = x;
    if (++pos_ == static_cast<int>(buffer_.size())) pos_ = 0;
}

float Delay::process(float x, double delay, float feedback) {
    const float y = read(delay);
    write(x + feedback * y);
    return y;
}

void add_wrapped(Signal& out, long start, const Signal& note, float gain) {
    const long n = static_cast<long>(out.size());
    if (n == 0) return;
    long i = start % n;
    if (i < 0) i += n;
    // The index wraps on every step, so a note longer than the loop goes round several times and
    // piles up on itself.
    for (float v : note) {
        out[i] += v * gain;
        if (++i == n) i = 0;
    }
}

void add_reverb_looped(Signal& s, double size, double damping, float wet, std::uint32_t seed) {
    Reverb reverb(size, damping, seed);
    // The reverb runs on a copy, so `s` still holds the dry signal when the last pass is mixed in.
    // Earlier passes only fill the reverb's lines with the loop's own tail.
    Signal tail = s;
    process_looped(tail, [&](float x, std::size_t) { return reverb.process(x); });
    for (std::size_t i = 0; i < s.size(); ++i) s[i] += wet * tail[i];
}

void add_reverb_tail(Signal& s, double size, double damping, float wet, std::uint32_t seed, double tail_seconds) {
    // Extending first feeds zeros to the reverb after the sound, and its ringing fills them.
    s.resize(s.size() + seconds_to_samples(tail_seconds), 0.0f);
    Reverb reverb(size, damping, seed);
    for (float& x : s) x += wet * reverb.process(x);
}

double peak(const Signal& s) {
    double p = 0;
    for (float v : s) p = std::max(p, static_cast<double>(std::fabs(v)));
    return p;
}

double loudness_db(const Signal& s, int rate) {
    if (s.empty()) return -200.0;
    Biquad shelf = Biquad::high_shelf(1681.974450955533, 0.7071752369554196, 3.999843853973347, rate);
    Biquad cut = Biquad::high_pass(38.13547087602444, 0.5003270373238773, rate);
    double sum = 0;
    for (float x : s) {
        const double y = cut.process(shelf.process(x));
        sum += y * y;
    }
    // The floor keeps the logarithm finite for digital silence.
    return -0.691 + 10.0 * std::log10(std::max(sum / s.size(), 1e-20));
}

double rms(const Signal& s) {
    if (s.empty()) return 0;
    double sum = 0;
    for (float v : s) sum += static_cast<double>(v) * v;
    return std::sqrt(sum / s.size());
}

void scale(Signal& s, double gain) {
    for (float& v : s) v = static_cast<float>(v * gain);
}

namespace {
// Gain that keeps every sample under the ceiling: a moving minimum looking
// ahead, smoothed by a moving average so it ramps down before each peak, then
// a slow rise back. All windows wrap round the loop.
void limit_looped(Signal& s, double ceiling) {
    const long n = static_cast<long>(s.size());
    const long ahead = seconds_to_samples(0.005);
    // A loop this short is left alone, and master_loop's final gain takes care of its peaks. The
    // check also keeps the wrapped indices below from going negative.
    if (n <= ahead * 2) return;
    std::vector<float> want(n), held(n), smooth(n);
    for (long i = 0; i < n; ++i) {
        const double a = std::fabs(s[i]);
        want[i] = static_cast<float>(a > ceiling ? ceiling / a : 1.0);
    }
    std::deque<long> window;  // indices into the unrolled sequence, increasing want
    // held[i] becomes the smallest gain wanted from i to i + ahead. The window keeps its smallest
    // value in front, and the extra `ahead` steps let the last samples see the loop's start.
    for (long t = 0; t < n + ahead; ++t) {
        const float v = want[t % n];
        while (!window.empty() && want[window.back() % n] >= v) window.pop_back();
        window.push_back(t);
        while (window.front() < t - ahead) window.pop_front();
        if (t >= ahead) held[t - ahead] = want[window.front() % n];
    }
    double sum = 0;  // over held[i - ahead - 1 .. i - 1], wrapped
    for (long k = 1; k <= ahead + 1; ++k) sum += held[n - k];
    for (long i = 0; i < n; ++i) {
        // The mean covers held[i - ahead .. i]. Each of those values already looks as far as
        // sample i, so none exceeds want[i], and neither does their mean: the gain is down in time
        // for the peak.
        sum += held[i] - held[(i - ahead - 1 + n) % n];
        smooth[i] = static_cast<float>(sum / (ahead + 1));
    }
    const double rise = 1.0 - std::exp(-1.0 / (0.08 * RATE));
    double gain = 1.0;
    // The first pass only finds the gain at the end of the loop; the second starts from it and
    // applies it, so the gain doesn't jump at the seam.
    for (int pass = 0; pass < 2; ++pass) {
        for (long i = 0; i < n; ++i) {
            const double target = std::min<double>(smooth[i], held[i]);
            gain = target < gain ? target : gain + (target - gain) * rise;
            if (pass == 1) s[i] = static_cast<float>(s[i] * gain);
        }
    }
}
}  // namespace

void master_loop(Signal& s, double loudness, double ceiling_db) {
    OnePole dc;
    dc.set(18.0);
    process_looped(
        s, [&](float x, std::size_t) { return dc.highpass(x); }, 2);
    if (peak(s) <= 0) return;
    // A loop measured at -30 with a target of -20 is raised by 10 dB, about 3.16 times. Limiting
    // comes afterwards and can only lower the result, so a loop with strong peaks may end below
    // the target.
    scale(s, db_to_gain(loudness - loudness_db(s, RATE)));
    const double ceiling = db_to_gain(ceiling_db);
    limit_looped(s, ceiling);
    // Safety net: the limiter's ramps are smooth, so rounding can leave a hair
    // above the ceiling; a plain gain takes it back.
    const double p = peak(s);
    if (p > ceiling) scale(s, ceiling / p);
}

void master_one_shot(Signal& s, double peak_db) {
    OnePole dc;
    dc.set(15.0);
    for (float& x : s) x = dc.highpass(x);
    const double p = peak(s);
    if (p <= 0) return;
    scale(s, db_to_gain(peak_db) / p);
    // Drop the inaudible end: everything after the last sample within 60 dB of
    // the peak, keeping a few ms for the fade.
    const float floor = static_cast<float>(db_to_gain(peak_db - 60.0));
    // `last` ends one past the final sample that reaches the floor. The 10 ms kept after it hold
    // the 8 ms fade, unless the buffer ends sooner.
    std::size_t last = s.size();
    while (last > 0 && std::fabs(s[last - 1]) < floor) --last;
    s.resize(std::min(s.size(), last + seconds_to_samples(0.01)));
    const std::size_t in = std::min<std::size_t>(s.size(), seconds_to_samples(0.0005));
    for (std::size_t i = 0; i < in; ++i) s[i] *= static_cast<float>(i) / in;
    const std::size_t out = std::min<std::size_t>(s.size(), seconds_to_samples(0.008));
    for (std::size_t i = 0; i < out; ++i) s[s.size() - 1 - i] *= static_cast<float>(i) / out;
}

Signal halve_rate_looped(const Signal& s) {
    const long n = static_cast<long>(s.size());
    constexpr int HALF = 47;
    // It has to stay below 0.25, half the new rate; anything above that would fold back as false
    // tones when every second sample is dropped.
    constexpr double CUTOFF = 0.225;  // of the input rate: about 9.9 kHz at 44.1 kHz
    std::vector<double> kernel(2 * HALF + 1);
    double sum = 0;
    for (int k = -HALF; k <= HALF; ++k) {
        const double x = 2.0 * CUTOFF * k;
        const double sinc = k == 0 ? 1.0 : std::sin(PI * x) / (PI * x);
        const double w = (k + HALF) / (2.0 * HALF);
        const double blackman = 0.42 - 0.5 * std::cos(TAU * w) + 0.08 * std::cos(2 * TAU * w);
        kernel[k + HALF] = sinc * blackman;
        sum += kernel[k + HALF];
    }
    Signal out(static_cast<std::size_t>(n / 2));
    for (long j = 0; j < n / 2; ++j) {
        double acc = 0;
        for (int k = -HALF; k <= HALF; ++k) {
            long i = (2 * j + k) % n;
            if (i < 0) i += n;
            acc += kernel[k + HALF] * s[i];
        }
        // Dividing by the kernel's sum gives a gain of exactly one at DC, so halving the rate
        // keeps the level.
        out[j] = static_cast<float>(acc / sum);
    }
    return out;
}

void rotate_to_zero_crossing(Signal& s, int search) {
    const long n = static_cast<long>(s.size());
    if (n < 2) return;
    // Of the rising crossings, the one with the smallest step in the quietest
    // surroundings: there the file's two ends are at rest and an encoder's edge
    // errors matter least.
    constexpr long AROUND = 32;
    // If no rising crossing is found, this stays 0 and the loop isn't rotated.
    long best = 0;
    double best_cost = 1e300;
    for (long i = 0; i < std::min<long>(search, n); ++i) {
        const float before = s[(i - 1 + n) % n];
        if (!(before < 0.0f && s[i] >= 0.0f)) continue;
        double around = 0;
        // The index is wrapped twice over because i + k can be negative, or pass the end more than
        // once in a loop shorter than the neighbourhood.
        for (long k = -AROUND; k <= AROUND; ++k) around += std::fabs(s[((i + k) % n + n) % n]);
        const double cost = around / (2 * AROUND + 1) + (s[i] - before);
        if (cost < best_cost) {
            best = i;
            best_cost = cost;
        }
    }
    std::rotate(s.begin(), s.begin() + best, s.end());
}

bool write_wav(const std::string& path, const Signal& s, int rate) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return false;
    }
    // Bytes are written lowest first, as WAV requires, whatever the byte order of the machine.
    auto u32 = [&](std::uint32_t v) {
        const unsigned char b[4] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
                                    static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 24)};
        std::fwrite(b, 1, 4, f);
    };
    auto u16 = [&](std::uint16_t v) {
        const unsigned char b[2] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8)};
        std::fwrite(b, 1, 2, f);
    };
    const std::uint32_t bytes = static_cast<std::uint32_t>(s.size() * 2);
    std::fwrite("RIFF", 1, 4, f);
    // The RIFF size leaves out its own 8-byte header: 4 for WAVE, 24 for the format chunk and 8
    // for the data header make 36.
    u32(36 + bytes);
    std::fwrite("WAVEfmt ", 1, 8, f);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(static_cast<std::uint32_t>(rate));
    u32(static_cast<std::uint32_t>(rate * 2));
    u16(2);
    u16(16);
    std::fwrite("data", 1, 4, f);
    u32(bytes);
    for (float v : s) {
        // Clamping first keeps the conversion from overflowing; full scale maps to 32767 and
        // -32767.
        const long q = std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f);
        u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(q)));
    }
    // Closing flushes buffered samples, so a full disk may show up only here.
    const bool ok = std::fclose(f) == 0;
    if (!ok) std::fprintf(stderr, "cannot finish %s\n", path.c_str());
    return ok;
}

}  // namespace rudoz::synth
