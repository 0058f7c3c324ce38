/*
 * Implements the operations that mix, shape, filter and echo a run of samples. Nearly all of them
 * change the signal in place and return it, so calls chain and their order counts: a curve is
 * stretched over the length the signal has at that moment, and Add, Reverb and Wrap can change
 * that length. The three pass filters share Filter, and Reverb is built from AddEchoes, Diffuse
 * and the signal's own HighPass, Fade and Add.
 */
#include "tools/sounds/Signal.h"

#include <algorithm>
#include <cmath>

namespace sounds {
namespace {

// One over the square root of two, the value at which the filter is flat up to its corner, without
// a peak.
constexpr float flatResonance = 0.707f;

/// The response of one wall: an echo that comes back ever softer and duller.
void AddEchoes(std::span<const float> input, std::span<float> output, std::size_t delay, float tailSeconds) {
    // Chosen so that the echoes have dropped to a thousandth, or 60 dB, after tailSeconds. With a
    // delay of 0.025 s and a tail of 1 s, a round trip keeps 0.001 to the power 0.025, about 0.84.
    const float feedback = std::pow(0.001f, static_cast<float>(delay) / sampleRate / tailSeconds);
    std::vector<float> line(delay);
    float dulled = 0;
    for (std::size_t i = 0; i < input.size(); ++i) {
        // The slot holds what was stored delay samples ago. It has to be read before the new input
        // overwrites it below, and the buffer starts silent, so the first echo comes after one
        // full delay.
        float& slot = line[i % delay];
        output[i] += slot;
        dulled += 0.7f * (slot - dulled);
        slot = input[i] + dulled * feedback;
    }
}

/// Smears separate echoes into a wash without colouring them.
void Diffuse(std::span<float> samples, std::size_t delay) {
    constexpr float feedback = 0.6f;
    std::vector<float> line(delay);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float delayed = line[i % delay];
        line[i % delay] = samples[i] + delayed * feedback;
        // Uses the value just stored, not the old one. This pairing makes an all-pass filter,
        // which shifts phases but leaves the strength of each frequency as it was.
        samples[i] = delayed - line[i % delay] * feedback;
    }
}

}  // namespace

std::size_t ToSamples(float seconds) {
    return static_cast<std::size_t>(std::lround(seconds * sampleRate));
}

float Curve::At(float progress) const {
    // With three points, a progress of 0.25 gives position 0.5, halfway from the first to the
    // second. A single point is a constant, caught by the check below. There must be at least one.
    const float position = progress * static_cast<float>(points.size() - 1);
    const auto index = static_cast<std::size_t>(position);
    if (index + 1 >= points.size()) return points.back();
    return points[index] + (points[index + 1] - points[index]) * (position - static_cast<float>(index));
}

float Signal::Peak() const {
    float peak = 0;
    for (float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

Signal& Signal::Add(const Signal& other, float startSeconds, float gain) {
    const std::size_t start = ToSamples(startSeconds);
    // Grows the signal with silence if the other one ends later, and never shortens it. The start
    // must not be negative, as it becomes an unsigned index.
    samples.resize(std::max(samples.size(), start + other.samples.size()));
    for (std::size_t i = 0; i < other.samples.size(); ++i) samples[start + i] += other.samples[i] * gain;
    return *this;
}

Signal& Signal::Gain(const Curve& gain) {
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] *= gain.At(Progress(i));
    return *this;
}

Signal& Signal::Normalize() {
    // Silence is returned as it is, since 1 / peak would be infinite.
    const float peak = Peak();
    return peak > 0 ? Gain(1 / peak) : *this;
}

Signal& Signal::Fade(float inSeconds, float outSeconds) {
    // A quarter sine keeps the power even where a fade-out lies over a fade-in.
    const auto ramp = [](std::size_t index, std::size_t length) {
        return std::sin(fullTurn / 4 * static_cast<float>(index) / static_cast<float>(length));
    };
    // In a signal shorter than a fade, the ramp shrinks to fit. If the two fades overlap, their
    // gains multiply. The outermost sample becomes exactly 0.
    const std::size_t in = std::min(ToSamples(inSeconds), samples.size());
    const std::size_t out = std::min(ToSamples(outSeconds), samples.size());
    for (std::size_t i = 0; i < in; ++i) samples[i] *= ramp(i, in);
    for (std::size_t i = 0; i < out; ++i) samples[samples.size() - 1 - i] *= ramp(i, out);
    return *this;
}

Signal& Signal::Decay(float seconds) {
    // The level falls to about 37 % after the given time, then by the same share again.
    // Multiplying by a fixed step spares an exponential per sample.
    const float step = std::exp(-1 / (seconds * sampleRate));
    float level = 1;
    for (float& sample : samples) {
        sample *= level;
        level *= step;
    }
    return *this;
}

Signal& Signal::Tremolo(float hertz, float depth) {
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // The cosine starts at its top, so the sound begins at its softest, 1 - depth, and swings
        // up to 1.
        samples[i] *= 1 - depth * (0.5f + 0.5f * std::cos(fullTurn * hertz * static_cast<float>(i) / sampleRate));
    }
    return *this;
}

Signal& Signal::Saturate(float drive) {
    // Puts the peak at 1 first, so that a given drive distorts loud and soft signals alike.
    Normalize();
    for (float& sample : samples) sample = std::tanh(sample * drive);
    return Normalize();
}

Signal& Signal::LowPass(const Curve& hertz) {
    return Filter(Band::Low, hertz, flatResonance);
}

Signal& Signal::HighPass(const Curve& hertz) {
    return Filter(Band::High, hertz, flatResonance);
}

Signal& Signal::BandPass(const Curve& hertz, float resonance) {
    return Filter(Band::Middle, hertz, resonance);
}

// A state-variable filter, which stays stable while its frequency sweeps.
Signal& Signal::Filter(Band band, const Curve& hertz, float resonance) {
    constexpr std::size_t retuneSamples = 8;
    const float damping = 1 / resonance;
    float tuning = 0;
    float middleState = 0;
    float lowState = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (i % retuneSamples == 0) {
            // The tangent grows without bound towards half the sample rate, hence the cap. It is
            // costly, so it is renewed only every 8 samples while a curve sweeps.
            tuning = std::tan(fullTurn / 2 * std::min(hertz.At(Progress(i)), highestPartial) / sampleRate);
        }
        const float high =
            (samples[i] - (damping + tuning) * middleState - lowState) / (1 + tuning * (damping + tuning));
        const float middle = tuning * high + middleState;
        const float low = tuning * middle + lowState;
        middleState = tuning * high + middle;
        lowState = tuning * middle + low;
        // Scaling the middle band by the damping keeps its centre at the input's level, whatever
        // the resonance.
        samples[i] = band == Band::Low ? low : band == Band::High ? high : middle * damping;
    }
    return *this;
}

Signal& Signal::Reverb(float tailSeconds, float wet) {
    // Prime lengths in samples, so that no two echoes keep meeting.
    constexpr std::size_t wallDelays[] = {661, 773, 877, 983, 1091, 1213, 1361, 1499};
    constexpr std::size_t diffusionDelays[] = {277, 173, 113, 41};

    // Lengthened first, so that the echoes have silence to ring out in. The walls run side by side
    // on the dry sound, while the diffusers work one after another on their sum.
    samples.resize(samples.size() + ToSamples(tailSeconds));
    Signal room;
    room.samples.resize(samples.size());
    for (std::size_t delay : wallDelays) AddEchoes(samples, room.samples, delay, tailSeconds);
    for (std::size_t delay : diffusionDelays) Diffuse(room.samples, delay);
    return Add(room.HighPass(160).Fade(0, tailSeconds / 4), 0, wet / 4);
}

Signal& Signal::Wrap(float seconds) {
    const std::size_t length = ToSamples(seconds);
    // The modulo lets a tail longer than the loop go round several times: with a length of 100,
    // sample 230 lands on 30. A shorter signal is padded with silence by the resize.
    for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
    return *this;
}

Signal& Signal::TrimTail(float share) {
    // Measured once, before trimming. For a silent signal it is 0, and as nothing lies below that,
    // nothing is removed.
    const float threshold = Peak() * share;
    while (!samples.empty() && std::abs(samples.back()) < threshold) samples.pop_back();
    return *this;
}

}  // namespace sounds
