// The one-shot sounds: coins, the tray, the street and the buttons.
#include <algorithm>
#include <cmath>

#include "tools/instruments.hpp"
#include "tools/pieces.hpp"

namespace rudoz::synth {

namespace {

Signal silence(double seconds) { return Signal(seconds_to_samples(seconds), 0.0f); }

// A struck coin: a thin disc rings at a few inharmonic modes; `size` lowers
// them (a bigger coin rings lower) and `hardness` brightens the strike.
void add_coin_hit(Signal& s, double at, double size, float level, double hardness, Rng& rng) {
    static constexpr double MODES[5] = {1.0, 1.57, 2.13, 2.68, 3.41};
    const double base = 2600.0 / size * rng.range(0.96f, 1.04f);
    const long start = seconds_to_samples(at);
    for (int m = 0; m < 5; ++m) {
        const double hz = base * MODES[m];
        if (hz > RATE * 0.45) continue;
        const double decay = 0.22 / (1.0 + 0.7 * m) * size;
        const double amp = (m == 0 ? 0.5 : 1.0) / (1.0 + 0.4 * m) * (m > 2 ? hardness : 1.0);
        const double phase = rng.uniform();
        // Rings until it is over 40 dB down, so no mode is ever cut off.
        const long length = seconds_to_samples(5.0 * decay);
        if (start + length > static_cast<long>(s.size())) s.resize(start + length, 0.0f);
        for (long i = 0; i < length; ++i) {
            const double t = static_cast<double>(i) / RATE;
            const double fade = std::min(1.0, static_cast<double>(length - i) / seconds_to_samples(0.005));
            s[start + i] +=
                static_cast<float>(level * amp * fade * std::exp(-t / decay) * std::sin(TAU * (hz * t + phase)));
        }
    }
    // The click of contact.
    for (long i = 0; i < seconds_to_samples(0.002); ++i)
        s[start + i] += level * 0.6f * static_cast<float>(hardness) * rng.bipolar();
}

// Mixes `sound` in at `at` seconds, growing `s` so nothing is cut short.
void add(Signal& s, double at, const Signal& sound, float gain) {
    const std::size_t start = seconds_to_samples(at);
    if (start + sound.size() > s.size()) s.resize(start + sound.size(), 0.0f);
    for (std::size_t i = 0; i < sound.size(); ++i) s[start + i] += sound[i] * gain;
}

Signal play(Instrument voice, double hz, double gate, float velocity, Rng& rng) {
    NoteCtx ctx;
    ctx.hz = hz;
    ctx.gate = gate;
    ctx.velocity = velocity;
    ctx.rng = &rng;
    return voice(ctx);
}

Signal finished(Signal s, double peak_db) {
    master_one_shot(s, peak_db);
    return s;
}

// A coin into the machine's slot: the strike on the rim, a roll down the
// chute that rattles faster as it goes, the clunk at the bottom.
Signal coinslot() {
    Rng rng(101);
    Signal s = silence(0.8);
    add_coin_hit(s, 0.0, 1.0, 0.6f, 1.0, rng);
    double t = 0.06, gap = 0.05;
    for (int k = 0; k < 7; ++k) {
        add_coin_hit(s, t, 1.0, 0.18f * (1.0f - 0.08f * k), 0.4, rng);
        t += gap;
        gap *= 0.78;
    }
    Svf chute;
    chute.set(1800, 1.5);
    for (long i = seconds_to_samples(0.05); i < seconds_to_samples(0.36); ++i) {
        chute.process(rng.bipolar());
        s[i] += 0.08f * chute.bp;
    }
    add(s, 0.38, play(thud, 180, 0.1, 0.7f, rng), 0.6f);
    add_coin_hit(s, 0.38, 1.6, 0.25f, 0.3, rng);
    add_reverb_tail(s, 0.25, 0.6, 0.25f, 7, 0.2);
    return finished(std::move(s), -3);
}

// A handful of coins clinking together.
Signal coin() {
    Rng rng(102);
    Signal s = silence(0.6);
    const double times[5] = {0.0, 0.045, 0.11, 0.17, 0.26};
    const double sizes[5] = {1.0, 1.3, 0.85, 1.15, 1.0};
    const float levels[5] = {0.6f, 0.45f, 0.5f, 0.3f, 0.18f};
    for (int k = 0; k < 5; ++k) add_coin_hit(s, times[k], sizes[k], levels[k], 0.9, rng);
    add_reverb_tail(s, 0.2, 0.6, 0.2f, 8, 0.2);
    return finished(std::move(s), -3);
}

// Something wrapped drops into the tray: a short fall, a dull plastic hit,
// one small bounce and a rattle of the flap.
Signal item() {
    Rng rng(103);
    Signal s = silence(0.75);
    Svf fall;
    for (long i = 0; i < seconds_to_samples(0.12); ++i) {
        const double u = static_cast<double>(i) / seconds_to_samples(0.12);
        fall.set(2500 - 1800 * u, 1.2);
        fall.process(rng.bipolar());
        s[i] += static_cast<float>(0.12 * u * fall.bp);
    }
    add(s, 0.12, play(thud, 95, 0.1, 1.0f, rng), 0.9f);
    add(s, 0.12, play(tick, 900, 0.05, 1.0f, rng), 0.5f);
    add(s, 0.27, play(thud, 120, 0.1, 0.4f, rng), 0.5f);
    add(s, 0.27, play(tick, 1300, 0.05, 0.5f, rng), 0.35f);
    for (int k = 0; k < 4; ++k) add(s, 0.3 + 0.05 * k, play(tick, 2200 + 300 * k, 0.04, 0.5f, rng), 0.25f / (1 + k));
    add_reverb_tail(s, 0.3, 0.5, 0.25f, 9, 0.2);
    return finished(std::move(s), -3);
}

// A stinger for the uneasy moments: a cold cluster swelling up out of nothing
// over a falling sub, then drawing back into the room.
Signal eerie() {
    Rng rng(104);
    Signal s = silence(3.2);
    add(s, 0.0, play(glass, midi_to_hz(74), 1.4, 0.8f, rng), 0.5f);
    add(s, 0.15, play(glass, midi_to_hz(80) * 1.01, 1.2, 0.7f, rng), 0.4f);
    add(s, 0.3, play(glass, midi_to_hz(81), 1.1, 0.6f, rng), 0.35f);
    double phase = 0;
    for (long i = 0; i < static_cast<long>(s.size()); ++i) {
        const double t = static_cast<double>(i) / RATE;
        const double hz = 40 + 45 * std::exp(-t / 0.9);
        phase += hz / RATE;
        const double env = std::min(1.0, t / 0.6) * std::exp(-std::max(0.0, t - 1.2) / 0.5);
        s[i] += static_cast<float>(0.35 * env * std::sin(TAU * phase));
    }
    add(s, 1.1, play(bell, midi_to_hz(86) * 0.985, 0.1, 0.4f, rng), 0.3f);
    add_reverb_tail(s, 0.9, 0.4, 0.6f, 10, 1.5);
    return finished(std::move(s), -4);
}

// A police siren several streets away: a wailing tone, dulled by distance,
// mostly heard as the walls give it back.
Signal siren() {
    Rng rng(105);
    Signal s = silence(4.5);
    Svf distance;
    distance.set(1400, 0.6);
    double phase = 0;
    for (long i = 0; i < static_cast<long>(s.size()); ++i) {
        const double t = static_cast<double>(i) / RATE;
        const double wail = 0.5 - 0.5 * std::cos(TAU * t / 1.5);
        const double hz = (620 + 560 * wail) * (1.0 - 0.015 * t / 4.5);  // drifting away
        phase += hz / RATE;
        phase -= std::floor(phase);
        const double tone =
            0.6 * std::sin(TAU * phase) + 0.3 * std::sin(2 * TAU * phase) + 0.15 * std::sin(3 * TAU * phase);
        const double env = std::min(1.0, t / 0.8) * std::min(1.0, (4.5 - t) / 1.2);
        distance.process(static_cast<float>(tone * env));
        s[i] = distance.lp;
    }
    Signal dry = s;
    add_reverb_tail(s, 0.95, 0.5, 1.4f, 11, 1.5);
    for (std::size_t i = 0; i < dry.size(); ++i) s[i] -= 0.6f * dry[i];  // the direct sound is mostly hidden
    return finished(std::move(s), -6);
}

// A raven: two hoarse croaks, the second lower and shorter.
Signal raven() {
    Rng rng(106);
    Signal s = silence(1.0);
    auto croak = [&](double at, double length, double pitch, float level) {
        Svf f1, f2, f3;
        f1.set(750, 5.0);
        f2.set(1350, 6.0);
        f3.set(2600, 5.0);
        OnePole jitter;
        jitter.set(40);
        double phase = 0;
        const long start = seconds_to_samples(at);
        for (long i = 0; i < seconds_to_samples(length); ++i) {
            const double t = static_cast<double>(i) / RATE;
            const double u = t / length;
            const double hz =
                pitch * (1.0 + 0.12 * std::sin(PI * u) - 0.1 * u) * (1.0 + 0.6 * jitter.lowpass(rng.bipolar()));
            phase += hz / RATE;
            // Every other cycle weaker: the rough, doubled voice of a corvid.
            const double cycle = std::floor(phase);
            const double frac = phase - cycle;
            const double source =
                (2.0 * frac - 1.0) * (static_cast<long>(cycle) % 2 ? 0.55 : 1.0) + 0.35 * rng.bipolar();
            f1.process(static_cast<float>(source));
            f2.process(static_cast<float>(source));
            f3.process(static_cast<float>(source));
            // The rattle in the throat: a fast flutter of the whole call.
            const double rattle = 0.65 + 0.35 * std::sin(TAU * 37.0 * t);
            const double env = std::min(1.0, t / 0.015) * std::pow(std::max(0.0, 1.0 - u), 0.6) * rattle;
            s[start + i] += static_cast<float>(level * env * (f1.bp + 0.8 * f2.bp + 0.35 * f3.bp));
        }
    };
    croak(0.02, 0.34, 330, 1.0f);
    croak(0.48, 0.26, 285, 0.8f);
    add_reverb_tail(s, 0.5, 0.5, 0.25f, 12, 0.4);
    return finished(std::move(s), -3);
}

// The menu click: a small dry snap with a little body under it.
Signal click() {
    Rng rng(107);
    Signal s = silence(0.06);
    Svf snap;
    snap.set(2600, 2.5);
    for (long i = 0; i < static_cast<long>(s.size()); ++i) {
        const double t = static_cast<double>(i) / RATE;
        snap.process(t < 0.0015 ? rng.bipolar() : 0.0f);
        s[i] = static_cast<float>(snap.bp * 2.0 * std::exp(-t / 0.006) +
                                  0.5 * std::exp(-t / 0.012) * std::sin(TAU * 420 * t));
    }
    return finished(std::move(s), -6);
}

// Hovering over a button: a soft, short tick, well under the click.
Signal hover() {
    Signal s = silence(0.04);
    for (long i = 0; i < static_cast<long>(s.size()); ++i) {
        const double t = static_cast<double>(i) / RATE;
        s[i] = static_cast<float>(std::min(1.0, t / 0.001) * std::exp(-t / 0.007) * std::sin(TAU * 1900 * t));
    }
    return finished(std::move(s), -14);
}

}  // namespace

const std::vector<Piece>& sound_pieces() {
    static const std::vector<Piece> pieces = {
        {"coinslot", coinslot, RATE}, {"coin", coin, RATE},   {"item", item, RATE},   {"eerie", eerie, RATE},
        {"siren", siren, RATE},       {"raven", raven, RATE}, {"click", click, RATE}, {"hover", hover, RATE},
    };
    return pieces;
}

}  // namespace rudoz::synth
