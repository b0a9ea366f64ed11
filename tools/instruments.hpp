// The voices the scores play. Each renders one note, release tail included,
// into its own buffer; the score then lays it into the loop.
#pragma once

#include "tools/synth.hpp"

namespace rudoz::synth {

struct NoteCtx {
    double hz = 440;
    double gate = 0.5;  // seconds the note is held
    float velocity = 1;
    Rng* rng = nullptr;
};

using Instrument = Signal (*)(const NoteCtx&);

// Tuned voices.
Signal pluck(const NoteCtx& n);     // plucked string, a little out of true
Signal upright(const NoteCtx& n);   // dark plucked bass with a round sub
Signal epiano(const NoteCtx& n);    // tine piano, soft FM bell in the attack
Signal pad(const NoteCtx& n);       // slow detuned saws through a low filter
Signal reed(const NoteCtx& n);      // tired harmonium, two reeds beating
Signal musicbox(const NoteCtx& n);  // worn comb teeth, detuned, clicky
Signal bell(const NoteCtx& n);      // inharmonic FM bell, long decay
Signal whistle(const NoteCtx& n);   // breathy whistle with a late vibrato
Signal horn(const NoteCtx& n);      // muffled far-off horn
Signal glass(const NoteCtx& n);     // rubbed glass: sine cluster that swells

// Percussion; `hz` tunes them.
Signal brush(const NoteCtx& n);   // brushed noise, a shuffle or footsteps
Signal thud(const NoteCtx& n);    // soft low hit, a heart or a door
Signal tick(const NoteCtx& n);    // small dry click, a relay or a heel
Signal scrape(const NoteCtx& n);  // metal moaning somewhere far away

}  // namespace rudoz::synth
