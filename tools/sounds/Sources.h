#pragma once

#include <vector>

#include "tools/sounds/Signal.h"

namespace sounds {

/// Restarts the sequence of chance, so that a sound does not depend on those made before it.
void ResetChance();
float Between(float low, float high);

/// How a tone's pitch strays: a regular vibrato and a random waver, both as shares of the pitch.
struct Wobble {
    float vibratoHertz = 0;
    float vibrato = 0;
    float waver = 0;
};

/// One ringing frequency of a struck or plucked body.
struct Partial {
    float ratio;
    float gain;
    float decaySeconds;
};

Signal Noise(float seconds);
/// A held tone with the given strength of each harmonic.
Signal Tone(float seconds, const Curve& hertz, const std::vector<float>& harmonics = {1}, Wobble wobble = {});
/// Harmonics that fall off with a power of their number: 1 is a bright buzz, 2 is mellow.
std::vector<float> Harmonics(int count, float falloff);
/// A struck body, left to ring out.
Signal Strike(float hertz, const std::vector<Partial>& partials);

/// A short puff of noise around a frequency.
Signal Burst(float hertz, float decaySeconds);
/// A dull blow whose pitch drops.
Signal Thump(float hertz, float decaySeconds);
/// Air that rushes past, swelling and fading.
Signal Swish(float seconds, const Curve& hertz);
Signal Knock(float hertz);
Signal Clink(float hertz);

}  // namespace sounds
