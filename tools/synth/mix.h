#pragma once

#include <memory>
#include <vector>

#include "synth/instrument.h"

namespace synth {

/// One stroke, placed in time and in the mix.
struct Event {
  std::shared_ptr<const Instrument> instrument;
  Stroke stroke;
  double time = 0;
  double gain = 0;    ///< Decibels.
  double pan = 0;     ///< -1 left to 1 right.
  double reverb = 0;  ///< The share sent to the room.
};

/// An effect or a piece of music, ready to be mixed.
struct Clip {
  std::vector<Event> events;
  int channels = 1;
  double room = 0;      ///< Seconds of reverberation.
  double loudness = 0;  ///< Decibels: of an effect's loudest moment, or of a whole loop.
  double loop = 0;      ///< Seconds after which it repeats; 0 when it plays once.
};

/// No clip peaks above this many decibels, which leaves room for several at once.
inline constexpr double kPeakCeiling = -7;

/// The moment over which an effect's loudness is taken, in seconds.
inline constexpr double kEffectWindow = 0.15;

Audio Mix(const Clip& clip);

}  // namespace synth
