#pragma once

#include "synth/audio.h"

namespace synth {

/// Adds to `out` the echoes of `send` in a soft room where sound falls 60 dB in `decay` seconds.
/// `send` is as long as the channels of `out`, with silence at its end for the tail.
void AddReverb(const Samples& send, double decay, Audio& out);

}  // namespace synth
