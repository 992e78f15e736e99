#pragma once

#include "synth/audio.h"

namespace synth {

/// The largest sample, in decibels below full scale.
double Peak(const Audio& audio);

/// The level in decibels of the loudest `window` seconds, weighted roughly as the ear is: deep bass
/// counts less and treble more.
double Loudness(const Audio& audio, double window);

}  // namespace synth
