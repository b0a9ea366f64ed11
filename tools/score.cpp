/*
 * Turns text patterns into timed notes, renders each through its part's voice and sums the results
 * into three buffers as long as the loop: dry, room send and echo send. Parsing gives beats, and
 * samples appear only when a note is placed. One generator, seeded once, drives velocity, timing
 * and the voices, so the order of the play calls changes the sound. Mixing comes last and only
 * once, since it adds the echo into the room send.
 */
#include "tools/score.hpp"

#include <cmath>
#include <cstdio>

namespace rudoz::synth {

namespace {

// Empty fields are kept, so "a3+" gives "a3" and "", and an empty text gives one empty part. The
// views point into `text`, which must outlive them.
std::vector<std::string_view> split(std::string_view text, char sep) {
    std::vector<std::string_view> parts;
    std::size_t i = 0;
    while (i <= text.size()) {
        const std::size_t j = text.find(sep, i);
        const std::size_t end = j == std::string_view::npos ? text.size() : j;
        parts.push_back(text.substr(i, end - i));
        i = end + 1;
    }
    return parts;
}

// Bar lines only help the reader, so they separate steps like blanks.
bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '|'; }

}  // namespace

// Appends to `out` without clearing it. After a failure `out` may already hold the notes finished
// before the bad token.
bool parse_pattern(std::string_view pattern, double step, double start_beat, std::vector<Note>& out,
                   std::string& error) {
    std::vector<Note> sounding;  // the notes the last note token started
    double beat = start_beat;
    std::size_t i = 0;
    while (i < pattern.size()) {
        if (is_blank(pattern[i])) {
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j < pattern.size() && !is_blank(pattern[j])) ++j;
        std::string_view token = pattern.substr(i, j - i);
        i = j;
        if (token == "-") {
            // A rest clears `sounding`, so a hold right after a rest fails too.
            if (sounding.empty()) {
                error = "a hold with no note before it";
                return false;
            }
            for (Note& n : sounding) n.beats += step;
            beat += step;
            continue;
        }
        // Notes wait in `sounding` until the next note or rest, because a hold may still lengthen
        // them. With step 0.5, "a3 - ." stores one note at beat 0 lasting 1 beat.
        out.insert(out.end(), sounding.begin(), sounding.end());
        sounding.clear();
        if (token == ".") {
            beat += step;
            continue;
        }
        float velocity = 0.8f;
        if (token.back() == '!') velocity = 1.0f;
        if (token.back() == ',') velocity = 0.5f;
        if (token.back() == '!' || token.back() == ',') token.remove_suffix(1);
        for (std::string_view name : split(token, '+')) {
            const int midi = parse_note(name);
            if (midi < 0) {
                error = "not a note: \"" + std::string(name) + "\"";
                return false;
            }
            sounding.push_back({beat, step, midi, velocity});
        }
        beat += step;
    }
    // Without this last flush, a pattern ending in a note or a hold would lose it.
    out.insert(out.end(), sounding.begin(), sounding.end());
    return true;
}

Loop::Loop(double bpm, double beats, std::uint32_t seed) : bpm_(bpm), beats_(beats), seed_(seed), rng_(seed) {
    // An even length, so the loop can be brought to half rate exactly.
    const std::size_t n = 2 * static_cast<std::size_t>(std::lround(beats * 30.0 / bpm * RATE));
    // Equal lengths matter: finish indexes all three buffers by the size of the dry one.
    dry_.assign(n, 0.0f);
    room_.assign(n, 0.0f);
    echo_.assign(n, 0.0f);
}

long Loop::beat_to_sample(double beat) const { return std::lround(beat * 60.0 / bpm_ * RATE); }

bool Loop::play(const Part& part, std::string_view pattern, bool repeat) {
    std::vector<Note> notes;
    std::string error;
    if (!parse_pattern(pattern, part.step, 0, notes, error)) {
        std::fprintf(stderr, "bad pattern: %s\n", error.c_str());
        return false;
    }
    double span = 0;
    for (const Note& n : notes) span = std::max(span, n.beat + n.beats);
    if (repeat && span > 0) {
        // Whole repeats of the pattern's own length (rounded up to its steps).
        const double length = std::ceil(span / part.step - 1e-9) * part.step;
        // Fixed before the loop, so that only the original notes are copied while the vector
        // grows.
        const std::size_t once = notes.size();
        // A 4-beat pattern in a 64-beat loop gets offsets 4 to 60. The tolerance stops rounding
        // from adding a copy at the loop's very end.
        for (double offset = length; offset + 1e-9 < beats_; offset += length) {
            for (std::size_t k = 0; k < once; ++k) {
                Note copy = notes[k];
                copy.beat += offset;
                notes.push_back(copy);
            }
        }
    }
    play_notes(part, notes);
    return true;
}

void Loop::play_notes(const Part& part, const std::vector<Note>& notes) {
    for (const Note& note : notes) {
        if (note.beat >= beats_ - 1e-9) continue;
        double beat = note.beat;
        // Only notes on an odd step of the grid swing. With step 0.5 and swing 0.3, a note at beat
        // 0.5 moves to 0.65, while one at beat 1 stays.
        const double step_index = std::round(note.beat / part.step);
        if (part.swing > 0 && std::fabs(note.beat / part.step - step_index) < 1e-6 &&
            static_cast<long>(step_index) % 2 == 1) {
            beat += part.swing * part.step;
        }
        NoteCtx ctx;
        ctx.hz = midi_to_hz(note.midi + part.transpose);
        ctx.gate = note.beats * seconds_per_beat();
        ctx.velocity = note.velocity * rng_.range(0.88f, 1.0f);
        ctx.rng = &rng_;
        const Signal sound = part.voice(ctx);
        // Near beat 0 an early draw can make the start negative.
        const long start = beat_to_sample(beat) + seconds_to_samples(rng_.range(-1, 1) * part.humanize);
        add_wrapped(dry_, start, sound, part.gain);
        if (part.reverb > 0) add_wrapped(room_, start, sound, part.gain * part.reverb);
        if (part.echo > 0) add_wrapped(echo_, start, sound, part.gain * part.echo);
    }
}

// Beds skip the echo send; a bed longer than the loop is cut.
void Loop::add_bed(const Signal& bed, float gain, float reverb) {
    for (std::size_t i = 0; i < dry_.size() && i < bed.size(); ++i) {
        dry_[i] += bed[i] * gain;
        room_[i] += bed[i] * gain * reverb;
    }
}

Signal Loop::finish(double room_size, double room_damping, float room_wet, double echo_beats, float echo_feedback,
                    float echo_wet) {
    Signal mix = dry_;
    if (echo_wet > 0) {
        // The echo runs through a dark filter so repeats fade into the distance.
        Delay delay(echo_beats * seconds_per_beat() + 0.1);
        OnePole dark;
        dark.set(2500);
        const double d = echo_beats * seconds_per_beat() * RATE;
        Signal echoed = echo_;
        // Only the feedback path is filtered, so the first repeat keeps its brightness and each
        // later one is darker and scaled by `echo_feedback` again.
        process_looped(echoed, [&](float x, std::size_t) {
            const float y = delay.read(d);
            delay.write(x + echo_feedback * dark.lowpass(y));
            return y;
        });
        for (std::size_t i = 0; i < mix.size(); ++i) {
            mix[i] += echo_wet * echoed[i];
            // Repeats also feed the room at half level, which is why the echo runs before the
            // reverb.
            room_[i] += 0.5f * echo_wet * echoed[i];
        }
    }
    if (room_wet > 0) {
        Reverb reverb(room_size, room_damping, seed_ ^ 0x5bd1e995u);
        Signal wet = room_;
        process_looped(wet, [&](float x, std::size_t) { return reverb.process(x); });
        for (std::size_t i = 0; i < mix.size(); ++i) mix[i] += room_wet * wet[i];
    }
    return mix;
}

}  // namespace rudoz::synth
