// Whole-loop layers and treatments shared by the scores.
#include <cmath>

#include "tools/pieces.hpp"

namespace rudoz::synth {

// Writes the rhythm out once per chord, each time closed by a bar line. A token starting with x
// takes the chord's name in place of the x and keeps the rest; other tokens are copied. The chord
// Am over "x4 r4" gives "Am4 r4 | ".
std::string comp(const std::vector<std::string_view>& chords, std::string_view rhythm) {
    std::string out;
    for (std::string_view chord : chords) {
        std::size_t i = 0;
        while (i < rhythm.size()) {
            if (rhythm[i] == ' ') {
                ++i;
                continue;
            }
            std::size_t j = rhythm.find(' ', i);
            if (j == std::string_view::npos) j = rhythm.size();
            std::string_view token = rhythm.substr(i, j - i);
            i = j;
            if (token[0] == 'x') {
                out += chord;
                out += token.substr(1);
            } else {
                out += token;
            }
            out += ' ';
        }
        out += "| ";
    }
    return out;
}

// Rounding to whole cycles makes the value at i = length equal the one at 0, so the loop has no
// jump at its seam: 2.6 cycles become 3, and 0.4 becomes 0, a constant. phase counts in turns, not
// radians.
double loop_lfo(std::size_t i, std::size_t length, double cycles, double phase) {
    return std::sin(TAU * (std::round(cycles) * static_cast<double>(i) / static_cast<double>(length) + phase));
}

void wobble(Signal& s, const Wobble& w) {
    const std::size_t n = s.size();
    Delay line(0.05);
    // One and a half times the largest swing plus 2 ms, so the read point stays behind the write
    // point. With 2 ms of wow and 0.4 of flutter the base is 5.6 ms and the delay moves between
    // 3.2 and 8.
    const double base = ((w.wow_ms + w.flutter_ms) * 1.5 + 2.0) * RATE / 1000.0;
    const double wow = w.wow_ms * RATE / 1000.0, flutter = w.flutter_ms * RATE / 1000.0;
    process_looped(
        s,
        [&](float x, std::size_t i) {
            const double sway = wow * loop_lfo(i, n, w.wow_cycles) + flutter * loop_lfo(i, n, w.flutter_cycles);
            line.write(x);
            return line.read(base + sway);
        },
        2);
}

Signal noise_band(std::size_t length, double lo, double hi, double q, double cycles, std::uint32_t seed) {
    Signal s(length);
    Rng rng(seed);
    for (float& v : s) v = rng.bipolar();
    Svf band;
    process_looped(
        s,
        [&](float x, std::size_t i) {
            // u stays within 0 to 1, as the bracketed factor runs from 0.4 to 1. The power below
            // sweeps evenly in pitch: lo 200 and hi 800 give 400 at u = 0.5.
            const double u =
                0.5 + 0.5 * loop_lfo(i, length, cycles) * (0.7 + 0.3 * loop_lfo(i, length, cycles * 3 + 1));
            band.set(lo * std::pow(hi / lo, u), q);
            band.process(x);
            return band.bp;
        },
        2);
    return s;
}

Signal drone(std::size_t length, const std::vector<std::pair<double, double>>& partials) {
    Signal s(length, 0.0f);
    for (const auto& [hz, gain] : partials) {
        const double f = loop_hz(hz, static_cast<int>(length));
        const double step = TAU * f / RATE;
        // The angle comes from i rather than a running sum, so rounding errors don't pile up.
        // Partials are added unscaled: gains of 0.5 and 0.3 can peak at 0.8.
        for (std::size_t i = 0; i < length; ++i)
            s[i] += static_cast<float>(gain * std::sin(step * static_cast<double>(i)));
    }
    return s;
}

}  // namespace rudoz::synth
