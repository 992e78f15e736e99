/*
 * Pins down the text notation for phrases and chords by exact results, then by inputs that must
 * throw.
 */
#include "synth/notation.h"

#include <gtest/gtest.h>

namespace synth {
namespace {

TEST(Notation, ReadsHoldsRestsChordsGlidesAndSoftNotes) {
  // The hold after the rest at step 3 adds no note, so the glide from 58 to 69 comes next, at step
  // 5.
  const std::vector<Note> expected = {{0, 3, 60, 60}, {0, 3, 66, 66}, {5, 1, 58, 69, -6}};
  EXPECT_EQ(ParsePhrase("C4+F#4 - - . - Bb3>A4?"), expected);
}

TEST(Notation, APatternRepeatsAndFollowsTheChords) {
  const Harmony harmony{2, ParseChords("C Am,G", 2), ParsePitch("G3")};
  std::vector<int> pitches;
  for (const Note& note : ParsePhrase("3 *", harmony)) pitches.push_back(note.pitch);
  // The C bar gives E4, then C4, E4 and G3. The second bar splits between Am, giving C4, and G,
  // giving G3, B3 and D4. No note falls below G3.
  EXPECT_EQ(pitches, (std::vector{64, 60, 64, 55, 60, 55, 59, 62}));
}

TEST(Notation, RefusesWhatItCannotRead) {
  const Harmony threeBars{2, ParseChords("C F G", 2)};
  for (const char* phrase : {"", "H4 .", "C .", "C44 .", "2 .", "C4 | . . .", "C4 . | . ."}) {
    EXPECT_THROW(ParsePhrase(phrase, threeBars), std::runtime_error) << phrase;
  }
  EXPECT_THROW(ParsePhrase("*"), std::runtime_error);
  EXPECT_THROW(ParseChords("Cmin", 2), std::runtime_error);
}

}  // namespace
}  // namespace synth
