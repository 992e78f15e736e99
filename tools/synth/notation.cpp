/*
 * Turns written music into numbers: pitch names, chord rows and phrases become MIDI pitches and
 * notes counted in steps. Chords are parsed first, one for each step, and reach ParsePhrase in a
 * Harmony, since a phrase may name degrees of the chord under it. Text is cut into views, not
 * copied, and a word that fits no rule ends in an exception.
 */
#include "synth/notation.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <stdexcept>

namespace synth {
namespace {

constexpr int kOctave = 12;
constexpr double kSoftNoteGain = -6;

// The second and third tones serve as degrees 3 and 5 in ChordPitches, so each entry needs at
// least three, in this order.
const std::map<std::string_view, std::vector<int>> kChordTones = {
    {"", {0, 4, 7}},      {"m", {0, 3, 7}},      {"sus", {0, 5, 7}},
    {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}}, {"maj7", {0, 4, 7, 11}},
};

[[noreturn]] void Refuse(std::string_view what, std::string_view word) {
  throw std::runtime_error(fmt::format("\"{}\" is not a {}", word, what));
}

// Empty words are skipped, so a doubled separator counts as one. The views point into `text`,
// which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> words;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = std::min(text.find(separator, start), text.size());
    if (end > start) words.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return words;
}

/// Takes a letter and its accidental off the front of `word`; gives semitones above C.
int TakePitchClass(std::string_view& word) {
  // The position in this string is the semitone: C is 0, E 4, F 5, B 11.
  const std::size_t letter = word.empty() ? word.npos : std::string_view("C D EF G A B").find(word[0]);
  if (letter == word.npos) Refuse("pitch", word);
  const int accidental = word.substr(1).starts_with('#') - word.substr(1).starts_with('b');
  word.remove_prefix(accidental == 0 ? 1 : 2);
  return int(letter) + accidental;
}

Chord ParseChord(std::string_view name) {
  std::string_view quality = name;
  const int root = TakePitchClass(quality);
  const auto tones = kChordTones.find(quality);
  if (tones == kChordTones.end()) Refuse("chord", name);
  return {root, tones->second};
}

int PlaceFrom(int lowest, int pitchClass) {
  // The remainder of a negative number is negative in C++, hence the second one: from 60, class 7
  // gives -53 % 12 = -5, then 7, so pitch 67.
  return lowest + ((pitchClass - lowest) % kOctave + kOctave) % kOctave;
}

/// The pitches of `*` (the chord, closely voiced) or of one degree of it.
std::vector<int> ChordPitches(std::string_view word, const Chord& chord, int lowest) {
  if (word == "*") {
    std::vector<int> pitches;
    // Each tone is placed by itself, which inverts the chord where needed: F from 60 gives 65, 69
    // and 60.
    for (int tone : chord.tones) pitches.push_back(PlaceFrom(lowest, chord.root + tone));
    return pitches;
  }
  const int root = PlaceFrom(lowest, chord.root);
  const std::map<std::string_view, int> degrees = {
      {"1", 0},
      {"3", chord.tones[1]},
      {"5", chord.tones[2]},
      {"8", kOctave},
      {"10", kOctave + chord.tones[1]},
  };
  const auto degree = degrees.find(word);
  if (degree == degrees.end()) Refuse("chord degree", word);
  return {root + degree->second};
}

void AddNotes(std::string_view word, int step, const Harmony& harmony, std::vector<Note>& notes) {
  const double gain = word.ends_with('?') ? kSoftNoteGain : 0;
  // Relies on kSoftNoteGain not being 0. The mark covers the whole word, with each note joined by
  // `+`.
  if (gain != 0) word.remove_suffix(1);
  for (std::string_view name : Split(word, '+')) {
    if (name == "x") {
      notes.push_back({step, 1, harmony.lowest, harmony.lowest, gain});
    } else if (std::isupper(static_cast<unsigned char>(name[0]))) {
      // `C4>G4` glides; without `>` both ends are the same word.
      const auto ends = Split(name, '>');
      notes.push_back({step, 1, ParsePitch(ends.front()), ParsePitch(ends.back()), gain});
    } else {
      if (harmony.chords.empty()) Refuse("pitch", name);
      for (int pitch : ChordPitches(name, harmony.chords[step], harmony.lowest)) {
        notes.push_back({step, 1, pitch, pitch, gain});
      }
    }
  }
}

/// The words of a phrase without its bar lines, each of which must close a full bar.
std::vector<std::string_view> Steps(std::string_view text, int stepsPerBar) {
  std::vector<std::string_view> steps;
  for (std::string_view bar : Split(text, '|')) {
    const auto words = Split(bar, ' ');
    if (stepsPerBar > 0 && !words.empty() && std::ssize(words) != stepsPerBar) Refuse("full bar", bar);
    steps.insert(steps.end(), words.begin(), words.end());
  }
  if (steps.empty()) Refuse("phrase", text);
  return steps;
}

}  // namespace

int ParsePitch(std::string_view name) {
  std::string_view octave = name;
  const int pitchClass = TakePitchClass(octave);
  if (octave.size() != 1 || octave[0] < '0' || octave[0] > '9') Refuse("pitch", name);
  // C4 becomes (4 + 1) * 12 + 0 = 60.
  return (octave[0] - '0' + 1) * kOctave + pitchClass;
}

std::vector<Chord> ParseChords(std::string_view text, int stepsPerBar) {
  std::vector<Chord> chords;
  for (std::string_view bar : Split(text, ' ')) {
    const auto names = Split(bar, ',');
    if (names.empty()) Refuse("chord", bar);
    for (int step = 0; step < stepsPerBar; ++step) {
      // Shares the bar out among its chords: with 8 steps and 2 names, steps 0 to 3 take the first
      // and 4 to 7 the second.
      chords.push_back(ParseChord(names[step * names.size() / stepsPerBar]));
    }
  }
  return chords;
}

std::vector<Note> ParsePhrase(std::string_view text, const Harmony& harmony) {
  const auto steps = Steps(text, harmony.stepsPerBar);
  // With chords, the phrase repeats until it has covered them: 8 steps over 32 chords are played
  // four times.
  const std::size_t total = harmony.chords.empty() ? steps.size() : harmony.chords.size();
  if (total % steps.size() != 0) Refuse("phrase that fits its section", text);

  std::vector<Note> notes;
  std::size_t firstSounding = 0;
  for (std::size_t step = 0; step < total; ++step) {
    const std::string_view word = steps[step % steps.size()];
    if (word == "-") {
      // Lengthens the notes of the last word that was not `-`. After a rest there are none, so
      // nothing grows.
      for (std::size_t i = firstSounding; i < notes.size(); ++i) ++notes[i].length;
      continue;
    }
    firstSounding = notes.size();
    if (word != ".") AddNotes(word, int(step), harmony, notes);
  }
  return notes;
}

}  // namespace synth
