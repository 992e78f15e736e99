#pragma once

#include <string_view>
#include <vector>

namespace synth {

/// A note of a phrase. Pitches are MIDI numbers (60 is C4) and times are steps.
struct Note {
  int step = 0;
  int length = 1;
  int pitch = 0;
  int endPitch = 0;  ///< Differs from `pitch` in a glide.
  double gain = 0;   ///< Decibels.

  bool operator==(const Note&) const = default;
};

/// A chord as semitones: its root above C, and its tones above the root.
struct Chord {
  int root = 0;
  std::vector<int> tones;
};

/// What a phrase is read against. Effects have none of it.
struct Harmony {
  int stepsPerBar = 0;
  std::vector<Chord> chords;  ///< One for each step of the section.
  int lowest = 60;            ///< Chords and their roots are placed in the octave that starts here.
};

/// "C4", "F#5", "Bb2". Like every reader here it throws `std::runtime_error` on what it cannot read.
int ParsePitch(std::string_view name);

/// Reads "C Am Dm7,G", a word a bar, into a chord for each step. Commas share a bar evenly.
std::vector<Chord> ParseChords(std::string_view text, int stepsPerBar);

/// Reads a word a step (see sound/README.md). Under chords the phrase repeats to fill them.
std::vector<Note> ParsePhrase(std::string_view text, const Harmony& harmony = {});

}  // namespace synth
