/*
 * Synthesizes raw sounds from noise, harmonic tones and decaying partials, which the shorter
 * effects combine and shape through Signal's chained operations. Randomness comes from one shared
 * generator, so a noise depends on how many draws came before it, until ResetChance restarts the
 * sequence. Tone and Strike leave out frequencies above highestPartial.
 */
#include "tools/sounds/Sources.h"

#include <cmath>
#include <complex>
#include <random>

namespace sounds {
namespace {

/// After this many decay times nothing is left to hear.
constexpr float decaysToSilence = 6;

std::minstd_rand& Chance() {
    static std::minstd_rand chance;
    return chance;
}

}  // namespace

void ResetChance() {
    Chance().seed(7919);
}

// The standard distributions differ between libraries; this gives the same sounds everywhere.
float Between(float low, float high) {
    // The generator yields 1 up to max(), so the largest draw gives high; between -1 and 1, a
    // middling draw gives about 0.
    return low + (high - low) * static_cast<float>(Chance()()) / static_cast<float>(std::minstd_rand::max());
}

Signal Noise(float seconds) {
    Signal noise(seconds);
    for (float& sample : noise.Samples()) sample = Between(-1, 1);
    return noise;
}

Signal Tone(float seconds, const Curve& hertz, const std::vector<float>& harmonics, Wobble wobble) {
    // With waver, the buffer first holds slow noise, and each sample is read as pitch stray before
    // the wave overwrites it. Otherwise it starts silent and draws no random numbers.
    Signal tone = wobble.waver > 0 ? Noise(seconds).LowPass(30).Normalize() : Signal(seconds);
    float phase = 0;
    float index = 0;
    for (float& sample : tone.Samples()) {
        const float time = index++ / sampleRate;
        const float stray = sample * wobble.waver + wobble.vibrato * std::sin(fullTurn * wobble.vibratoHertz * time);
        const float pitch = hertz.At(time / seconds) * (1 + stray);

        // Each harmonic follows from the two below it, which saves a sine apiece.
        const float twiceCosine = 2 * std::cos(phase);
        float below = 0;
        float wave = std::sin(phase);
        float frequency = pitch;
        sample = 0;
        for (float gain : harmonics) {
            // Frequencies rise along the list, so the first one too high ends it: at 4000 Hz, 4000
            // and 8000 sound and 12000 stops the loop.
            if (frequency > highestPartial) break;
            sample += gain * wave;
            const float above = twiceCosine * wave - below;
            below = wave;
            wave = above;
            frequency += pitch;
        }
        phase += fullTurn * pitch / sampleRate;
        // Harmonics are whole multiples of the phase, so dropping a full turn changes none of them
        // and keeps the float precise.
        if (phase > fullTurn) phase -= fullTurn;
    }
    return tone.Normalize();
}

std::vector<float> Harmonics(int count, float falloff) {
    std::vector<float> gains;
    for (int number = 1; number <= count; ++number) gains.push_back(std::pow(static_cast<float>(number), -falloff));
    return gains;
}

Signal Strike(float hertz, const std::vector<Partial>& partials) {
    Signal body;
    for (const Partial& partial : partials) {
        // Skips rather than stops, because partials may come in any order.
        if (hertz * partial.ratio > highestPartial) continue;
        // One multiplication both turns and shrinks the state; after decaySeconds the level is
        // 1/e, about 0.37.
        const std::complex<float> step = std::polar(std::exp(-1 / (partial.decaySeconds * sampleRate)),
                                                    fullTurn * hertz * partial.ratio / sampleRate);
        // Starting on the real axis makes the first sample 0, so the ring begins without a jump.
        std::complex<float> state = partial.gain;
        Signal ring(partial.decaySeconds * decaysToSilence);
        for (float& sample : ring.Samples()) {
            sample = state.imag();
            state *= step;
        }
        body.Add(ring.Fade(0.001f, partial.decaySeconds));
    }
    return body.Normalize();
}

Signal Burst(float hertz, float decaySeconds) {
    return Noise(decaySeconds * decaysToSilence)
        .BandPass(hertz, 0.9f)
        .Decay(decaySeconds)
        .Fade(0.0005f, decaySeconds)
        .Normalize();
}

Signal Thump(float hertz, float decaySeconds) {
    // The overtones carry the blow on speakers too small for its fundamental.
    const Curve drop = {hertz * 1.8f, hertz * 1.15f, hertz, hertz * 0.92f, hertz * 0.86f, hertz * 0.82f, hertz * 0.8f};
    return Tone(decaySeconds * decaysToSilence, drop, {1, 0.35f, 0.15f}).Decay(decaySeconds).Fade(0.002f, decaySeconds);
}

Signal Swish(float seconds, const Curve& hertz) {
    // The third of six gain points is the loudest, so a one-second swish swells until about 0.4 s.
    return Noise(seconds).BandPass(hertz, 1.6f).LowPass(5000).Gain({0, 0.3f, 1, 0.55f, 0.18f, 0}).Normalize();
}

Signal Knock(float hertz) {
    return Strike(hertz, {{1, 1, 0.016f}, {2.3f, 0.45f, 0.008f}, {3.9f, 0.2f, 0.004f}})
        .Add(Burst(3000, 0.002f), 0, 0.25f);
}

Signal Clink(float hertz) {
    return Strike(hertz, {{1, 1, 0.07f}, {1.51f, 0.7f, 0.05f}, {2.32f, 0.5f, 0.035f}, {2.96f, 0.3f, 0.02f}});
}

}  // namespace sounds
