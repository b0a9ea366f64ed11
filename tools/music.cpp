// The five background loops, one mood per place.
#include <cmath>

#include "tools/instruments.hpp"
#include "tools/pieces.hpp"
#include "tools/score.hpp"

namespace rudoz::synth {

namespace {

constexpr double LOOP_LOUDNESS_DB = -18.5;
// Half a dB under -3, so that the encoded files, whose peaks overshoot a
// little, still peak at about -3 dBFS.
constexpr double LOOP_CEILING_DB = -3.5;

Signal mastered(Signal mix) {
    master_loop(mix, LOOP_LOUDNESS_DB, LOOP_CEILING_DB);
    Signal out = halve_rate_looped(mix);
    const double ceiling = db_to_gain(LOOP_CEILING_DB);
    if (peak(out) > ceiling) scale(out, ceiling / peak(out));
    rotate_to_zero_crossing(out, MUSIC_RATE / 20);
    return out;
}

// The begging streets: the city at night. A slow noir shuffle in A minor: tine
// piano, a walking bass, brushes, and a muted horn somewhere down the block;
// rain on the asphalt, traffic swelling and passing, heels that never keep
// time with the band.
Signal bgm_level() {
    Loop loop(84, 64, 11);
    const std::string_view Am9 = "c4+e4+g4+b4", Am6 = "c4+e4+f#4+a4", Fmaj7 = "e4+a4+c5", F6 = "d4+a4+c5",
                           Dm9 = "f3+a3+c4+e4", Bb7 = "ab3+d4+e4", E7b9 = "g#3+d4+f4", E7 = "g#3+b3+d4+f4";
    const std::vector<std::string_view> changes = {Am9, Am6, Fmaj7, F6, Dm9, Bb7, E7b9, E7};
    bool ok = true;
    Part keys{epiano, 0.24f, 0.35f, 0.1f, 0, 0.3, 0.5};
    ok &= loop.play(keys, comp(changes, "x! - - x, . . x - ") + comp(changes, "x - - . . x, - - "));
    Part bass{upright, 0.75f, 0.08f, 0, 0, 0, 1.0};
    ok &= loop.play(bass,
                    "a1 e2 a2 g2 | f#2 e2 c2 b1 | f1 c2 f2 e2 | d2 c2 a1 c#2 | d2 f2 a2 f2 | bb1 d2 f2 d2 |"
                    " e2 g#1 b1 d2 | e2 d2 b1 g#1 | a1 c2 e2 a2 | f#2 e2 d2 c2 | f1 a1 c2 a1 | d2 c2 b1 c#2 |"
                    " d2 e2 f2 a2 | bb1 d2 ab2 f2 | e2 g#1 b1 d2 | e2 f2 e2 g#1");
    Part brushes{brush, 0.3f, 0.2f, 0, 0, 0.3, 0.5, 0.004};
    ok &= loop.play(brushes, "c8! . c8, c8 c8! . c8, c8", true);
    Part kick{thud, 0.25f, 0.05f, 0, 0, 0, 1.0};
    ok &= loop.play(kick, "a1, . . . | a1, . . a1,", true);
    Part far_horn{horn, 0.45f, 0.7f, 0.45f, 0, 0.3, 0.5, 0.015};
    ok &= loop.play(far_horn,
                    ". . . . e4 - g4 a4 | - - - - - - . . | c5 - b4 a4 - - g4 e4 | - - - - . . . . |"
                    ". . f4 - a4 - c5 - | d5 - - c5 ab4 - - - | g#4 - - - b4 - d5 - | f5 - - e5 - - - . |"
                    ". . . . . . . . | . . a4 - c5 - e5 - | - - d5 c5 - b4 - - | a4 - - - . . . . |"
                    ". . e4 f4 a4 - c5 - | ab4 - - - f4 - d4 - | e4 - - - - - . . | . . . . . . . .");
    // A passer-by's heels, three to the band's four, going by in the middle.
    Part heels{tick, 0.15f, 0.5f, 0.2f, 0, 0, 4.0 / 3.0, 0.01};
    ok &= loop.play(heels,
                    ". . . | . . . | . . . | . . . | . . . | . . . | . . . | . . . |"
                    "e7, e7, e7, | e7 e7 e7! | e7 e7 e7 | e7, e7, e7, | . . . | . . . | . . . | . . .");
    if (!ok) return {};
    const std::size_t n = loop.length();
    Signal rain = noise_band(n, 2500, 6000, 0.5, 1, 21);
    Signal traffic = noise_band(n, 60, 160, 1.2, 2, 22);
    for (std::size_t i = 0; i < n; ++i) traffic[i] *= static_cast<float>(0.6 + 0.4 * loop_lfo(i, n, 3, 0.1));
    loop.add_bed(rain, 0.05f, 0.3f);
    loop.add_bed(traffic, 0.5f, 0.2f);
    Signal mix = loop.finish(0.75, 0.45, 0.5, 0.75, 0.35f, 0.3f);
    wobble(mix, {2.0, 9, 0.01, 300});  // barely: the street's own unsteadiness
    return mastered(std::move(mix));
}

// The NPC scenes: the destitute of the street. A busker's waltz in D minor on
// a harmonium with tired reeds, oom-pah-pah; halfway through someone starts
// whistling along, a little flat, and the old tape sags.
Signal bgm_beggar() {
    Loop loop(72, 48, 12);
    bool ok = true;
    Part bass{upright, 0.8f, 0.1f, 0, 0, 0, 3.0};
    ok &= loop.play(bass, "d2 | a1 | g1 | d2 | a1 | e2 | d2 | a1 | bb1 | f1 | g1 | d2 | a1 | e2 | d2 | a1");
    Part chords{reed, 0.15f, 0.25f, 0, 0, 0, 1.0, 0.012};
    const std::string_view Dm = "f3+a3+d4", Gm = "g3+bb3+d4", A7 = "g3+c#4+e4", Bb = "f3+bb3+d4";
    ok &= loop.play(chords, comp({Dm, Dm, Gm, Dm, A7, A7, Dm, A7, Bb, Bb, Gm, Gm, Dm, A7, Dm, A7}, ". x x,"));
    const std::string tune =
        "a4 - - - d5 - | c#5 - d5 - e5 - | f5 - - - e5 d5 | a4 - - - - - | g4 - - - a4 bb4 |"
        "c#5 - - - e5 - | d5 - - - f4 - | e4 - - - . . | f4 - - - bb4 - | d5 - - - c5 bb4 |"
        "a4 - - - g4 - | bb4 - a4 - g4 - | f4 - - - a4 - | e4 - g4 - c#5 - | d5 - - - - - | . . c#5 - a4 -";
    Part melody{reed, 0.42f, 0.3f, 0.15f, 0, 0, 0.5, 0.015};
    ok &= loop.play(melody, tune);
    // Flat by a quarter tone and only in the second half.
    Part whistler{whistle, 0.13f, 0.45f, 0.2f, 11.75, 0, 0.5, 0.03};
    std::vector<Note> whistled;
    std::string error;
    ok &= parse_pattern(tune, 0.5, 0, whistled, error);
    std::vector<Note> second_half;
    for (const Note& note : whistled)
        if (note.beat >= 24) second_half.push_back(note);
    loop.play_notes(whistler, second_half);
    Part cup{tick, 0.12f, 0.3f, 0, 0, 0, 1.0, 0.02};
    ok &= loop.play(cup, ". . . | . . . | . . . | . . c7, | . . . | . . . | . . . | . c7, c7,", true);
    if (!ok) return {};
    const std::size_t n = loop.length();
    loop.add_bed(noise_band(n, 150, 500, 0.8, 1, 31), 0.22f, 0.1f);
    Signal mix = loop.finish(0.6, 0.5, 0.4, 1.5, 0.25f, 0.2f);
    wobble(mix, {3.8, 12, 0.03, 160});  // the sagging tape, about 12 cents
    return mastered(std::move(mix));
}

// The vending machine: its sickly hum. Mains hum with a beating overtone, the
// tube light buzzing and skipping, relays ticking in threes and fives, and a
// music-box jingle that has been played too often; the second time it comes
// round it has sagged a semitone.
Signal bgm_vending_area() {
    Loop loop(100, 64, 13);
    bool ok = true;
    const std::string jingle =
        "b4 d#5 f#5 b5 a#5 f#5 d#5 . | c#5 e5 g5 . f#5 - . . | b4 d#5 f#5 b5 c6 f#5 d#5 . | d5 - c#5 - c5 - . . |";
    const std::string quiet = ". . . . . . . . | . . . . . . . . | . . . . . . . . | . . . . . . . . |";
    Part box{musicbox, 0.75f, 0.45f, 0.3f, 0, 0, 0.5, 0.008};
    ok &= loop.play(box, jingle + quiet);
    Part sagging = box;
    sagging.transpose = -1.15;
    ok &= loop.play(sagging, quiet + quiet + jingle + quiet);
    Part cold{glass, 0.18f, 0.6f, 0, 0, 0, 4.0};
    ok &= loop.play(cold, "b3+f4 | - | c4+f#4 | - | b3+f4 | - | a3+d#4 | -", true);
    Part relays{tick, 0.2f, 0.15f, 0.1f, 0, 0, 0.25, 0.001};
    ok &= loop.play(relays, "c7 . . c7, . . c7 . . . c7, . . . . . ", true);
    Part pings{bell, 0.16f, 0.8f, 0.3f, 0, 0, 4.0};
    ok &= loop.play(pings, ". | . | . | f6, | . | . | . | b6, | . | . | . | f6, | . | . | c7, | .");
    Part pump{thud, 0.3f, 0.1f, 0, 0, 0, 2.0};
    ok &= loop.play(pump, ". . . . . . . b1, | . . . . . . . b1 | . . . . . . . . | . . . . . . b1, b1,", true);
    if (!ok) return {};
    const std::size_t n = loop.length();
    Signal hum = drone(n, {{61.5, 0.35}, {123.0, 0.6}, {123.4, 0.25}, {184.5, 0.2}, {246.0, 0.15}, {307.5, 0.06}});
    for (std::size_t i = 0; i < n; ++i) {
        const float x = hum[i] * static_cast<float>(1.0 + 0.15 * loop_lfo(i, n, 7));
        hum[i] = x > 0 ? x : x * 0.7f;  // a transformer's lopsided buzz
    }
    loop.add_bed(hum, 0.3f, 0.05f);
    // The tube: a 123 Hz buzz in a high band, skipping now and then.
    Signal tube = noise_band(n, 2800, 4200, 1.5, 2, 41);
    const double beat_samples = loop.beat_to_sample(1);
    const std::string_view flicker = "1111111111111011111111111111111111111111110101111111111111111100";
    for (std::size_t i = 0; i < n; ++i) {
        const double buzz = std::pow(std::fabs(std::sin(PI * loop_hz(123.0, static_cast<int>(n)) * i / RATE)), 6);
        const char lit = flicker[static_cast<std::size_t>(i / beat_samples) % flicker.size()];
        tube[i] *= static_cast<float>(buzz * (lit == '1' ? 1.0 : 0.1));
    }
    OnePole soften;
    soften.set(6000);
    process_looped(
        tube, [&](float x, std::size_t) { return soften.lowpass(x); }, 2);
    loop.add_bed(tube, 0.1f, 0.1f);
    Signal mix = loop.finish(0.55, 0.3, 0.35, 0.75, 0.45f, 0.25f);
    wobble(mix, {3.2, 10, 0.08, 230});  // queasy: slow sag plus a nervous flutter
    return mastered(std::move(mix));
}

// The abandoned place: empty, dread. A low drone with a tritone that comes and
// goes, wind in the broken windows, water dripping, metal groaning somewhere,
// a heart that gets closer, and a bell from very far away.
Signal bgm_abandoned() {
    Loop loop(60, 48, 14);
    bool ok = true;
    Part heart{thud, 0.55f, 0.15f, 0, 0, 0, 0.25, 0.004};
    std::string beats;
    for (int bar = 0; bar < 24; ++bar) {
        // Two beats per group: lub-dub, then silence; only in the middle.
        if (bar >= 8 && bar < 20)
            beats += bar < 12 ? "f1, c1, . . . . . . " : "f1 c1, . . . . . . ";
        else
            beats += ". . . . . . . . ";
    }
    ok &= loop.play(heart, beats);
    Part groan{scrape, 0.35f, 0.6f, 0, 0, 0, 1.0};
    ok &= loop.play(
        groan, ". . . . . . c4 - - . . . . . . . . . . . . . g#3 - - - . . . . . . . . . . . d4 - - . . . . . . . . .");
    Part drips{tick, 0.25f, 0.5f, 0.5f, 0, 0, 0.5, 0.03};
    ok &= loop.play(
        drips,
        ". . . g6, . . . . . . . . . g6, . . . . . . . . . . . . . a6, . . . . . . . . . . . . . . . . . . . g6, "
        ". . . . . . . . . . . . . . . . . . . . g6, . . . . . . . . . . . . . . . . . . . a6, . . . . . . .");
    Part far_bell{bell, 0.4f, 0.9f, 0.3f, -0.3, 0, 12.0};
    ok &= loop.play(far_bell, "d4, | . | g#4, | .");
    Part breath{glass, 0.12f, 0.7f, 0, 0, 0, 8.0};
    ok &= loop.play(breath, ". | d3+g#3 | . | . | a2+d#3 | .");
    if (!ok) return {};
    const std::size_t n = loop.length();
    Signal low = drone(n, {{36.7, 0.5}, {73.4, 0.35}, {110.1, 0.12}, {110.6, 0.1}});
    const Signal tritone = drone(n, {{103.8, 0.18}, {207.7, 0.05}});
    for (std::size_t i = 0; i < n; ++i) {
        const double swell = 0.5 + 0.5 * loop_lfo(i, n, 2, 0.75);
        low[i] = static_cast<float>(std::tanh(1.5 * (low[i] + tritone[i] * swell)));
    }
    loop.add_bed(low, 0.27f, 0.1f);
    Signal wind = noise_band(n, 250, 1100, 3.0, 3, 51);
    OnePole muffle;
    muffle.set(1800);
    process_looped(
        wind,
        [&](float x, std::size_t i) {
            return muffle.lowpass(x) * static_cast<float>(0.55 + 0.45 * loop_lfo(i, n, 4, 0.3));
        },
        2);
    loop.add_bed(wind, 0.5f, 0.4f);
    Signal mix = loop.finish(0.9, 0.4, 0.6, 1.5, 0.4f, 0.3f);
    wobble(mix, {3.0, 5, 0.0, 1});
    return mastered(std::move(mix));
}

// The street map: calmer, wandering. Plucked strings picking through E minor,
// a soft pad, a whistled tune that takes the long way round, and footsteps
// at walking pace.
Signal bgm_map() {
    Loop loop(92, 64, 15);
    bool ok = true;
    Part strings{pluck, 0.6f, 0.3f, 0.12f, 0, 0.12, 0.5, 0.008};
    ok &= loop.play(
        strings,
        "e2 b2 f#3 g3 b3 g3 f#3 b2 | c3 g3 b3 e4 g3 b3 e4 b3 | g2 d3 g3 b3 d4 b3 g3 d3 | f#2 d3 a3 d4 f#4 d4 a3 d3 |"
        "e2 b2 f#3 g3 b3 g3 f#3 b2 | c3 g3 b3 e4 g3 b3 e4 b3 | a2 e3 g3 c4 e4 c4 g3 e3 | b2 f#3 a3 e4 d#4 a3 f#3 d#3 |"
        "e2 b2 g3 b3 e4 b3 g3 b2 | c3 g3 c4 e4 g4 e4 c4 g3 | g2 d3 b3 d4 g4 d4 b3 d3 | d3 a3 d4 f#4 a4 f#4 d4 a3 |"
        "c3 g3 b3 e4 g3 e4 b3 g3 | a2 e3 a3 c4 e4 c4 a3 e3 | b2 f#3 b3 d#4 f#4 d#4 b3 f#3 | b2 f#3 a3 e4 a3 f#3 d#3 "
        "b2");
    Part wash{pad, 0.15f, 0.5f, 0, 0, 0, 4.0};
    ok &= loop.play(wash,
                    "e3+b3+g4 | c3+g3+e4 | g3+d4+b4 | f#3+d4+a4 | e3+b3+g4 | c3+g3+e4 | a3+e4+c5 | b3+f#4+d#5 |"
                    "e3+b3+g4 | c3+g3+e4 | g3+d4+b4 | d3+a3+f#4 | c3+g3+e4 | a3+e4+c5 | b3+f#4+d#5 | b3+e4+a4");
    Part tune{whistle, 0.26f, 0.45f, 0.35f, 12, 0, 0.5, 0.02};
    ok &= loop.play(tune,
                    ". . . . . . . . | . . . . . . . . | . . . . b4 - d5 - | e5 - - - d5 - a4 - |"
                    "b4 - - - a4 - g4 - | e4 - - - - - g4 a4 | b4 - d5 - c5 - b4 - | a4 - - - f#4 - - - |"
                    "g4 - - - e4 - - - | . . g4 - a4 - b4 - | d5 - - - b4 - g4 - | a4 - - - - - . . |"
                    "g4 - e4 - - - d4 - | e4 - - - - - . . | f#4 - - - a4 - b4 - | f#4 - - - - - . .");
    Part steps{thud, 0.14f, 0.1f, 0, 0, 0, 1.0, 0.012};
    ok &= loop.play(steps, "e2, e2, e2, e2,", true);
    Part scuff{brush, 0.07f, 0.2f, 0, 0, 0, 1.0, 0.012};
    ok &= loop.play(scuff, ". c7, . c7,", true);
    if (!ok) return {};
    const std::size_t n = loop.length();
    loop.add_bed(noise_band(n, 300, 900, 0.7, 1, 61), 0.1f, 0.3f);
    Signal mix = loop.finish(0.7, 0.5, 0.45, 0.75, 0.3f, 0.22f);
    wobble(mix, {1.2, 8, 0.01, 250});
    return mastered(std::move(mix));
}

}  // namespace

const std::vector<Piece>& music_pieces() {
    static const std::vector<Piece> pieces = {
        {"bgm_beggar", bgm_beggar, MUSIC_RATE},
        {"bgm_level", bgm_level, MUSIC_RATE},
        {"bgm_vending_area", bgm_vending_area, MUSIC_RATE},
        {"bgm_abandoned", bgm_abandoned, MUSIC_RATE},
        {"bgm_map", bgm_map, MUSIC_RATE},
    };
    return pieces;
}

}  // namespace rudoz::synth
