#pragma once

#include <cstddef>
#include <initializer_list>
#include <numbers>
#include <span>
#include <vector>

namespace sounds {

constexpr int sampleRate = 22050;        // Hz
constexpr float highestPartial = 10000;  // Hz; anything above would fold back as an alias
constexpr float fullTurn = 2 * std::numbers::pi_v<float>;

std::size_t ToSamples(float seconds);

/// A value that moves through evenly spaced points while a sound plays.
class Curve {
public:
    Curve(float constant) : points{constant} {}
    Curve(std::initializer_list<float> values) : points(values) {}

    /// The value at a progress from 0 to 1.
    float At(float progress) const;

private:
    std::vector<float> points;
};

/// A stretch of mono sound. Its operations work in place and can be chained.
class Signal {
public:
    explicit Signal(float seconds = 0) : samples(ToSamples(seconds)) {}

    std::span<float> Samples() { return samples; }
    std::span<const float> Samples() const { return samples; }
    float Peak() const;

    /// Mixes another signal in from a start time, growing as needed.
    Signal& Add(const Signal& other, float startSeconds = 0, float gain = 1);
    Signal& Gain(const Curve& gain);
    Signal& Normalize();
    Signal& Fade(float inSeconds, float outSeconds);
    /// Falls to about a third of its level every `seconds`.
    Signal& Decay(float seconds);
    Signal& Tremolo(float hertz, float depth);
    Signal& Saturate(float drive);

    Signal& LowPass(const Curve& hertz);
    Signal& HighPass(const Curve& hertz);
    Signal& BandPass(const Curve& hertz, float resonance);

    /// Adds a room whose tail dies away in `tailSeconds`.
    Signal& Reverb(float tailSeconds, float wet);
    /// Cuts to a length and mixes what rang on into the beginning, which makes a loop without a seam.
    Signal& Wrap(float seconds);
    /// Drops the end that is quieter than a share of the peak.
    Signal& TrimTail(float share);

private:
    enum class Band { Low, Middle, High };

    Signal& Filter(Band band, const Curve& hertz, float resonance);
    float Progress(std::size_t index) const { return static_cast<float>(index) / static_cast<float>(samples.size()); }

    std::vector<float> samples;
};

}  // namespace sounds
