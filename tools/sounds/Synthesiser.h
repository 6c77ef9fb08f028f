#pragma once

#include <cstdint>
#include <vector>

constexpr int sampleRate = 44100;

/// One sine wave of an instrument. All three values are relative to the note's own.
struct Partial {
    double frequency;
    double loudness;
    double length;
};

struct Instrument {
    double attackSeconds;
    std::vector<Partial> partials;
};

/// A struck note: it swells for the instrument's attack and has died away after `seconds`.
struct Note {
    int pitch; ///< MIDI numbering: 69 is the A of 440 Hz, and a step is a semitone.
    double startSeconds;
    double seconds;
};

struct Tune {
    Instrument instrument;
    double peak; ///< The loudest sample, as a share of full scale.
    std::vector<Note> notes;
};

/// Mono samples that begin and end in silence.
std::vector<std::int16_t> synthesise(const Tune& tune);
