/*
 * Turns a recipe into a finished signal and writes signals as 16-bit mono WAV files. Master makes
 * the sound, rejects broken or silent results, closes its ends as a loop or a single sound, and
 * only then measures and sets the level, since filtering and trimming change both peak and
 * loudness. WriteWav does no scaling of its own and relies on samples within -1 to 1, which the
 * ceiling in Master ensures.
 */
#include "tools/sounds/Mastering.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>

#include "tools/sounds/Sources.h"

namespace sounds {
namespace {

constexpr float ceiling = 0.84f;  // of full scale; leaves room for the overshoot of resampling
constexpr float loudnessWindowSeconds = 0.2f;
constexpr float lowestAudibleHertz = 30;
constexpr float inaudibleShare = 0.004f;

/// The root mean square of the loudest window.
float Loudness(std::span<const float> samples) {
    // A sliding sum adds the newest square and drops the one that leaves the window, so the cost
    // does not grow with the window.
    const std::size_t window = ToSamples(loudnessWindowSeconds);
    double energy = 0;
    double highest = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        energy += samples[i] * samples[i];
        if (i >= window) energy -= samples[i - window] * samples[i - window];
        highest = std::max(highest, energy);
    }
    // Dividing by the full window counts a shorter sound as if silence followed: 0.05 s at 0.4
    // measures 0.2.
    return static_cast<float>(std::sqrt(highest / static_cast<double>(window)));
}

/// Whether the step from the last sample to the first stands out from the steps around it.
bool JumpsAtSeam(std::span<const float> samples) {
    // Reads 33 samples from either end, so the loop must be at least that long.
    constexpr std::size_t neighbours = 32;
    float usual = 0;
    for (std::size_t i = 1; i <= neighbours; ++i) {
        const std::size_t back = samples.size() - i;
        usual = std::max({usual, std::abs(samples[i] - samples[i - 1]), std::abs(samples[back] - samples[back - 1])});
    }
    return std::abs(samples.front() - samples.back()) > 1.5f * usual;
}

void AppendLittleEndian(std::string& bytes, std::size_t value, int byteCount) {
    for (int i = 0; i < byteCount; ++i) bytes.push_back(static_cast<char>(value >> (8 * i)));
}

}  // namespace

Signal Master(const Recipe& recipe) {
    // Must come before make, which may draw random values, so that a sound does not depend on
    // those made earlier.
    ResetChance();
    Signal signal = recipe.make();
    // Checked before the peak, because std::max in Peak passes over a NaN.
    if (!std::ranges::all_of(signal.Samples(), [](float sample) { return std::isfinite(sample); })) {
        throw std::runtime_error(recipe.name + " is not finite");
    }
    if (signal.Peak() == 0) throw std::runtime_error(recipe.name + " is silent");

    signal.HighPass(lowestAudibleHertz);
    if (recipe.loopSeconds > 0) {
        // The short fade keeps the cut end of the tail from clicking where Wrap lays it inside the
        // loop.
        signal.Fade(0, 0.01f).Wrap(recipe.loopSeconds);
        if (JumpsAtSeam(signal.Samples())) throw std::runtime_error(recipe.name + " jumps at its seam");
    } else {
        signal.TrimTail(inaudibleShare).Fade(0.0003f, 0.01f);
    }
    // A level of -20 asks for 0.1, so a measured 0.05 wants a gain of 2. With a peak of 0.6 the
    // ceiling allows only 1.4, and the sound stays softer than asked.
    const float wanted = std::pow(10.f, recipe.loudness / 20) / Loudness(signal.Samples());
    return signal.Gain(std::min(wanted, ceiling / signal.Peak()));
}

void WriteWav(const std::filesystem::path& file, const Signal& signal) {
    constexpr std::size_t bytesPerSample = 2;
    const std::size_t dataBytes = signal.Samples().size() * bytesPerSample;

    std::string bytes = "RIFF";
    // The size leaves out the first 8 of the 44 header bytes.
    AppendLittleEndian(bytes, 36 + dataBytes, 4);
    bytes += "WAVEfmt ";
    AppendLittleEndian(bytes, 16, 4);  // length of the format chunk
    AppendLittleEndian(bytes, 1, 2);   // plain PCM
    AppendLittleEndian(bytes, 1, 2);   // channels
    AppendLittleEndian(bytes, sampleRate, 4);
    AppendLittleEndian(bytes, sampleRate * bytesPerSample, 4);
    AppendLittleEndian(bytes, bytesPerSample, 2);
    AppendLittleEndian(bytes, bytesPerSample * 8, 2);
    bytes += "data";
    AppendLittleEndian(bytes, dataBytes, 4);
    for (float sample : signal.Samples()) {
        // The cast keeps the two's complement bits, so -1 is written as FF FF.
        AppendLittleEndian(bytes, static_cast<std::uint16_t>(std::lround(sample * INT16_MAX)), bytesPerSample);
    }

    std::ofstream stream(file, std::ios::binary);
    // Flushing first brings errors of the buffered write to light before the check.
    if (!(stream << bytes).flush()) throw std::runtime_error("Cannot write " + file.string());
}

}  // namespace sounds
