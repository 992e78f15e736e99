#pragma once

#include <compare>
#include <vector>

#include "synth/audio.h"

namespace synth {

/// One ingredient of an instrument: a set of sine partials, or noise filtered around the note.
/// Times are seconds; sound/README.md explains the fields.
struct Layer {
  struct Partial {
    double ratio = 1;
    double level = 1;
  };
  /// A steady swing: `rate` in hertz, `depth` in the unit of what swings.
  struct Swing {
    double rate = 0;
    double depth = 0;
  };
  /// The note starts `semitones` away and settles with the time constant `time`.
  struct Bend {
    double semitones = 0;
    double time = 1;
  };
  struct Noise {
    double ratio = 1;
    double q = 1;
    double grains = 0;  ///< Crackles a second; 0 is a smooth hiss.
  };

  std::vector<Partial> partials;  ///< None: the layer is noise.
  Noise noise;
  double gain = 0;
  double attack = 0.003;
  double decay = 0;    ///< Time to fall 60 dB; 0 holds the level.
  double damping = 0;  ///< How much faster the higher partials die.
  double release = 0;  ///< Fade after the written length; 0 lets the note ring out.
  Bend bend;
  Swing vibrato;
  Swing tremolo;
};

using Instrument = std::vector<Layer>;

/// How an instrument is played once: from which MIDI pitch to which, and for how many seconds.
struct Stroke {
  int pitch = 0;
  int endPitch = 0;
  double length = 0;

  auto operator<=>(const Stroke&) const = default;
};

/// The sound of one stroke, starting and ending in silence. The same stroke always sounds the same.
Samples Play(const Instrument& instrument, const Stroke& stroke);

}  // namespace synth
