/*
 * Renders single notes, one function per instrument, each returning a new buffer of samples. A
 * voice sizes its buffer with make, then fills it sample by sample from oscillators, noise and
 * filters, shaped by an envelope and scaled by the note's velocity. Pitch offsets go through
 * cents, pluck and upright share string_voice, and several voices end with ramp_ends. Phases and
 * filters are local to a call, but random draws advance the generator behind n.rng, so changing
 * how many a voice makes also changes what later users of that generator get.
 */
#include "tools/instruments.hpp"

#include <algorithm>
#include <cmath>

namespace rudoz::synth {

namespace {

// At least one sample long, so a zero or negative length still gives a buffer that is not empty.
Signal make(double seconds) { return Signal(static_cast<std::size_t>(std::max(1, seconds_to_samples(seconds))), 0.0f); }

// Turns an offset in cents into a frequency factor: 1200 gives 2, an octave up, and -9 gives about
// 0.9948.
double cents(double c) { return std::pow(2.0, c / 1200.0); }

// Karplus-Strong string: a noise burst circulating in a tuned, damped delay.
Signal string_voice(const NoteCtx& n, double brightness, double ring, double mute) {
    // Leaves room after the gate for the muted decay, plus 50 ms that hold the closing fade.
    const double length = n.gate + mute + 0.05;
    Signal out = make(length);
    const double period = RATE / (n.hz * cents(n.rng->range(-6, 6)));
    Delay line(0.1);
    OnePole colour;
    // Harder notes start brighter: at velocity 1 pluck's 0.45 puts the cutoff at 4650 and
    // upright's 0.08 at 1320.
    colour.set(600 + 9000 * brightness * n.velocity);
    // The burst lasts one period, enough to fill the loop once; after that the string lives on
    // feedback alone.
    const int burst = static_cast<int>(period);
    // The loss per trip round the loop, chosen so that the level falls to a thousandth, or -60 dB,
    // after ring seconds. At 100 Hz with a ring of 2.5 that is 250 trips at about 0.973 each. The
    // averaging in the loop takes high partials down faster.
    const double decay_ring = std::pow(0.001, period / (ring * RATE));
    const double decay_mute = std::pow(0.001, period / (mute * RATE));
    const int gate = seconds_to_samples(n.gate);
    float last = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float excite = static_cast<int>(i) < burst ? colour.lowpass(n.rng->bipolar()) : 0.0f;
        // Averaging y with last below delays the loop by another half sample, so the read is
        // shortened by that much to keep the pitch.
        const float y = line.read(period - 0.5);
        // The end of the gate only swaps the loss factor, so the string is damped from its current
        // state without a jump.
        const double rho = static_cast<int>(i) < gate ? decay_ring : decay_mute;
        const float fed = static_cast<float>(0.5 * (y + last) * rho);
        last = y;
        line.write(excite + fed);
        out[i] = y * n.velocity;
    }
    const std::size_t fade = std::min<std::size_t>(out.size(), seconds_to_samples(0.03));
    for (std::size_t i = 0; i < fade; ++i) out[out.size() - 1 - i] *= static_cast<float>(i) / fade;
    return out;
}

// A note that starts and ends with a short ramp, so nothing clicks.
void ramp_ends(Signal& s, double in_seconds, double out_seconds) {
    // Each ramp is cut to the buffer's length, and a time of 0 leaves that end untouched. A
    // closing ramp of four samples scales them by 0.75, 0.5, 0.25 and 0, so the note ends on exact
    // silence.
    const std::size_t in = std::min<std::size_t>(s.size(), seconds_to_samples(in_seconds));
    for (std::size_t i = 0; i < in; ++i) s[i] *= static_cast<float>(i) / in;
    const std::size_t out = std::min<std::size_t>(s.size(), seconds_to_samples(out_seconds));
    for (std::size_t i = 0; i < out; ++i) s[s.size() - 1 - i] *= static_cast<float>(i) / out;
}

}  // namespace

Signal pluck(const NoteCtx& n) { return string_voice(n, 0.45, 2.5, 0.12); }

// Adds a sine at the fundamental to a dull string. The sine ignores the gate and just decays from
// the onset, so the closing ramp is what brings it to zero. The string carries its own random
// offset of up to 6 cents, while the sine stays at n.hz.
Signal upright(const NoteCtx& n) {
    Signal out = string_voice(n, 0.08, 1.6, 0.09);
    double phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / RATE;
        const double env = std::exp(-t * 2.2) * std::min(1.0, t / 0.006);
        out[i] += static_cast<float>(0.6 * n.velocity * env * std::sin(TAU * phase));
        phase += n.hz / RATE;
    }
    ramp_ends(out, 0.002, 0.04);
    return out;
}

Signal epiano(const NoteCtx& n) {
    const double release = 0.35;
    Signal out = make(n.gate + release);
    double pc = 0, pm = 0, pt = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / RATE;
        // The modulator runs at the note's own frequency, so the overtones stay harmonic. Its
        // depth falls from 1.9 at full velocity towards 0.3, which makes the attack bright and the
        // tail mellow; the tine, 14 times higher, fades with a 20 ms time constant.
        const double index = 0.3 + 1.6 * n.velocity * std::exp(-t / 0.35);
        const double tine = 0.4 * std::exp(-t / 0.02);
        const double mod = std::sin(TAU * pm) * index + std::sin(TAU * pt) * tine;
        double env = std::exp(-t / 1.6) * std::min(1.0, t / 0.003);
        // The release falls with a time constant of 0.07 s, a fifth of its length, so under one
        // percent is left at the buffer's end for the ramp to remove.
        if (t > n.gate) env *= std::exp(-(t - n.gate) / (release / 5));
        out[i] = static_cast<float>(n.velocity * env * std::sin(TAU * pc + mod));
        pc += n.hz / RATE;
        pm += n.hz / RATE;
        pt += 14.0 * n.hz / RATE;
    }
    ramp_ends(out, 0.0, 0.02);
    return out;
}

Signal pad(const NoteCtx& n) {
    Adsr env{1.4, 1.0, 0.85, 2.0};
    Signal out = make(env.length(n.gate));
    // Uneven offsets keep the two outer saws from beating against the middle one at the same rate:
    // at 440 Hz they lie about 2.3 Hz below and 2.0 Hz above.
    const double detune[3] = {cents(-9), 1.0, cents(8)};
    double phase[3] = {n.rng->uniform(), n.rng->uniform(), n.rng->uniform()};
    Svf filter;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / RATE;
        float x = 0;
        for (int k = 0; k < 3; ++k) {
            const double inc = n.hz * detune[k] / RATE;
            x += saw_blep(phase[k], inc);
            phase[k] += inc;
            phase[k] -= std::floor(phase[k]);
        }
        const double e = env.at(t, n.gate);
        // The envelope opens the filter as well as the volume, so the note brightens while it
        // swells: the cutoff goes from 300 to 1200 as e goes from 0 to 1 at full velocity.
        filter.set(300 + 900 * e * n.velocity, 0.7);
        filter.process(x * 0.33f);
        out[i] = static_cast<float>(filter.lp * e * n.velocity);
    }
    return out;
}

Signal reed(const NoteCtx& n) {
    Adsr env{0.05, 0.3, 0.8, 0.16};
    Signal out = make(env.length(n.gate));
    const double detune[2] = {cents(-7), cents(7)};
    double phase[3] = {0, 0.3, 0.6};
    Svf body, nasal;
    body.set(2200, 0.6);
    nasal.set(1300, 2.5);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / RATE;
        float x = 0;
        for (int k = 0; k < 2; ++k) {
            const double inc = n.hz * detune[k] / RATE;
            x += pulse_blep(phase[k], inc, 0.32);
            phase[k] += inc;
            phase[k] -= std::floor(phase[k]);
        }
        const double sub_inc = n.hz * 0.5 / RATE;
        // A saw one octave down, at 0.4 of a pulse's level, gives the pair above some weight. It
        // keeps its own phase, wrapped to below 1 like the others.
        x += 0.4f * saw_blep(phase[2], sub_inc);
        phase[2] += sub_inc;
        phase[2] -= std::floor(phase[2]);
        body.process(x * 0.3f);
        // Fed from the low-passed body, not from x, so the nasal band adds a resonance to a sound
        // that is already softened.
        nasal.process(body.lp);
        const double bellows = 1.0 + 0.08 * std::sin(TAU * 0.7 * t);
        out[i] = static_cast<float>((body.lp + 0.6 * nasal.bp) * env.at(t, n.gate) * bellows * n.velocity);
    }
    return out;
}

Signal musicbox(const NoteCtx& n) {
    // The gate sets the length only up to 0.6 s: a gate of 0.3 gives 2.1 s, and longer gates stop
    // at 2.4. Each partial decays from the onset, whatever the gate.
    const double length = std::min(2.4, n.gate + 1.8);
    Signal out = make(length);
    struct Partial {
        double ratio, amp, decay;
    };
    static constexpr Partial PARTIALS[4] = {{1.0, 1.0, 1.3}, {2.0, 0.25, 0.5}, {5.93, 0.3, 0.09}, {9.3, 0.12, 0.04}};
    // One random offset per note is shared by all partials, so the note drifts in pitch but keeps
    // its timbre.
    const double worn = cents(n.rng->range(-14, 14));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / RATE;
        double x = 0;
        for (const Partial& p : PARTIALS)
            x += p.amp * std::exp(-t / p.decay) * std::sin(TAU * n.hz * worn * p.ratio * t);
        if (t < 0.003) x += 0.15 * n.rng->bipolar() * (1.0 - t / 0.003);
        out[i] = static_cast<float>(0.6 * x * n.velocity);
    }
    ramp_ends(out, 0.0005, 0.05);
    return out;
}

Signal bell(const NoteCtx& n) {
    const double length = n.gate + 3.5;
    Signal out = make(length);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / RATE;
        const double index = 2.6 * std::exp(-t / 0.6) + 0.3;
        // The ratio 1.414 is not a whole number, so the sidebands miss the harmonic series: at 440
        // Hz the first pair lands near 1062 and 182. The index falls from 2.9 towards 0.3, leaving
        // an almost plain tone.
        const double mod = index * std::sin(TAU * n.hz * 1.414 * t);
        const double env = std::exp(-t / 1.3) * std::min(1.0, t / 0.002);
        out[i] = static_cast<float>(0.7 * n.velocity * env * std::sin(TAU * n.hz * t + mod));
    }
    // The decay has a time constant of 1.3 s and is not finished when the buffer ends, so this
    // last tenth of a second takes out the rest.
    ramp_ends(out, 0.0, 0.1);
    return out;
}

Signal whistle(const NoteCtx& n) {
    Adsr env{0.09, 0.2, 0.8, 0.3};
    Signal out = make(env.length(n.gate));
    Svf breath;
    breath.set(n.hz * 1.02, 6.0);
    double phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / RATE;
        // The vibrato waits 0.35 s and reaches its full 14 cents at 0.85 s, so short notes stay
        // straight.
        const double vib_depth = 14.0 * std::min(1.0, std::max(0.0, (t - 0.35) / 0.5));
        const double hz = n.hz * cents(vib_depth * std::sin(TAU * 5.1 * t));
        // The phase is summed because hz changes with each sample; multiplying hz by t instead
        // would bend the pitch further and further as the note goes on.
        phase += hz / RATE;
        breath.process(n.rng->bipolar());
        const double tone = std::sin(TAU * phase) + 0.12 * std::sin(2 * TAU * phase) + 0.04 * std::sin(3 * TAU * phase);
        out[i] = static_cast<float>((0.8 * tone + 0.9 * breath.bp) * env.at(t, n.gate) * n.velocity);
    }
    return out;
}

Signal horn(const NoteCtx& n) {
    Adsr env{0.12, 0.4, 0.75, 0.35};
    Signal out = make(env.length(n.gate));
    Svf filter, mute;
    // This band stays at 900 whatever the note, so it colours low and high notes differently, as a
    // fixed resonance does.
    mute.set(900, 3.0);
    double phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / RATE;
        const double e = env.at(t, n.gate);
        const double vib = 10.0 * std::min(1.0, t / 0.8) * std::sin(TAU * 4.6 * t);
        const double inc = n.hz * cents(vib) / RATE;
        const float x = saw_blep(phase, inc);
        phase += inc;
        phase -= std::floor(phase);
        // Louder means brighter: at full velocity the cutoff climbs from 250 to 2050 as e goes
        // from 0 to 1, and e then scales the output as well.
        filter.set(250 + 1800 * e * n.velocity, 0.8);
        filter.process(x);
        mute.process(filter.lp);
        out[i] = static_cast<float>((0.5 * filter.lp + 0.7 * mute.bp) * e * n.velocity);
    }
    return out;
}

Signal glass(const NoteCtx& n) {
    // Attack and decay stretch with the gate: a gate of 2 s gives 0.8 s of rise and 0.6 s of
    // decay, leaving 0.6 s of sustain before the fixed release.
    Adsr env{n.gate * 0.4, n.gate * 0.3, 0.7, 1.5};
    Signal out = make(env.length(n.gate));
    const double spread[3] = {cents(-11), 1.0, cents(13)};
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / RATE;
        double x = 0;
        for (double s : spread) x += std::sin(TAU * n.hz * s * t) + 0.2 * std::sin(TAU * n.hz * s * 2.76 * t);
        out[i] = static_cast<float>(0.3 * x * env.at(t, n.gate) * n.velocity);
    }
    return out;
}

Signal brush(const NoteCtx& n) {
    Signal out = make(0.05 + n.gate * 0.5);
    Svf filter;
    filter.set(n.hz, 0.9);
    // The gate sets both length and decay here, and hz only places the filter. A gate of 0.5 gives
    // a 0.3 s buffer and a decay constant of 0.075 s.
    const double decay = 0.015 + 0.12 * n.gate;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / RATE;
        filter.process(n.rng->bipolar());
        const double env = std::exp(-t / decay) * std::min(1.0, t / 0.002);
        out[i] = static_cast<float>((filter.hp * 0.6 + filter.bp) * env * n.velocity);
    }
    ramp_ends(out, 0.0, 0.01);
    return out;
}

Signal thud(const NoteCtx& n) {
    Signal out = make(0.5);
    OnePole soft;
    soft.set(900);
    double phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / RATE;
        // The pitch drops from 2.3 times hz to hz with a 30 ms time constant, so a 50 Hz note
        // starts at 115. The gate plays no part; each thud is half a second long.
        const double hz = n.hz * (1.0 + 1.3 * std::exp(-t / 0.03));
        phase += hz / RATE;
        const double env = std::exp(-t / 0.16) * std::min(1.0, t / 0.003);
        const double knock = soft.lowpass(n.rng->bipolar()) * std::exp(-t / 0.01);
        out[i] = static_cast<float>((std::sin(TAU * phase) + 0.8 * knock) * env * n.velocity);
    }
    ramp_ends(out, 0.0, 0.05);
    return out;
}

Signal tick(const NoteCtx& n) {
    Signal out = make(0.06);
    Svf filter;
    filter.set(n.hz, 4.0);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / RATE;
        // Noise enters for 2 ms only; what follows is the filter ringing at hz, which the envelope
        // below cuts short. The generator is not drawn from once the burst is over.
        filter.process(t < 0.002 ? n.rng->bipolar() : 0.0f);
        out[i] = static_cast<float>(filter.bp * 3.0 * std::exp(-t / 0.012) * n.velocity);
    }
    ramp_ends(out, 0.0, 0.01);
    return out;
}

Signal scrape(const NoteCtx& n) {
    Adsr env{n.gate * 0.5, n.gate * 0.3, 0.6, 0.8};
    Signal out = make(env.length(n.gate));
    static constexpr double RATIOS[3] = {1.0, 2.31, 3.87};
    Svf bands[3];
    // A high Q makes each band ring at its own pitch, and the uneven ratios keep the three from
    // blending into one clear note.
    for (int k = 0; k < 3; ++k) bands[k].set(n.hz * RATIOS[k], 40.0);
    OnePole grit;
    grit.set(30);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / RATE;
        // The rough, uneven pressure of something dragged.
        const double pressure = 0.5 + 0.5 * std::fabs(grit.lowpass(n.rng->bipolar()) * 8.0);
        const float x = static_cast<float>(n.rng->bipolar() * pressure);
        double y = 0;
        for (int k = 0; k < 3; ++k) {
            bands[k].process(x);
            // Higher bands count for less: 1, then a half, then a third.
            y += bands[k].bp / (1.0 + k);
        }
        out[i] = static_cast<float>(0.5 * y * env.at(t, n.gate) * n.velocity);
    }
    return out;
}

}  // namespace rudoz::synth
