/*
 * Turns note names into frequencies, shapes tones, strikes and noise into instruments, and
 * arranges these in time. Words splits a line of notes, Pitch gives the hertz, and Melody or Chord
 * hands that to an Instrument pointer and mixes the returned Signal in at its start time. Drum and
 * Cymbal take a single argument, so they cannot be passed as an Instrument and are added directly.
 * Section and Melody draw random values through Between, so their results depend on the draws made
 * before.
 */
#include "tools/sounds/Instruments.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string>

#include "tools/sounds/Sources.h"

namespace sounds {
namespace {

std::vector<std::string> Words(std::string_view text) {
    std::istringstream stream{std::string(text)};
    std::vector<std::string> words;
    for (std::string word; stream >> word;) {
        if (word != "|") words.push_back(word);
    }
    return words;
}

// A letter's index in the string is its distance from C in semitones, which is why E and F touch.
// F#4 gives 5 + 1 + 48 = 54, three below concert A at 57, so about 370 Hz. std::stoi stops at a
// colon, so Melody can pass "A4:1.5" whole. A note without an octave throws.
float Pitch(const std::string& note) {
    constexpr std::string_view semitones = "C D EF G A B";
    constexpr int concertA = 4 * 12 + 9;  // semitones above C0
    const std::size_t letter = semitones.find(note.at(0));
    if (letter == std::string_view::npos) throw std::invalid_argument("Not a note: " + note);
    const int accidental = note.at(1) == '#' ? 1 : note.at(1) == 'b' ? -1 : 0;
    const int octave = std::stoi(note.substr(accidental == 0 ? 1 : 2));
    return 440 * std::exp2(static_cast<float>(octave * 12 + static_cast<int>(letter) + accidental - concertA) / 12);
}

/// Two players, slightly out of tune with each other, sound like a section.
Signal Section(float hertz, float seconds, float falloff) {
    const std::vector<float> harmonics = Harmonics(14, falloff);
    return Tone(seconds, hertz * 0.9985f, harmonics, {Between(4.4f, 5), 0.002f})
        .Add(Tone(seconds, hertz * 1.002f, harmonics, {Between(5.1f, 5.7f), 0.0025f}), 0, 0.55f)
        .Gain(0.65f);
}

}  // namespace

Signal Guitar(float hertz, float seconds) {
    constexpr float pluckPoint = 0.17f;  // share of the string's length
    // Higher strings die away sooner: 0.9 s at 200 Hz, about 0.71 s at 400 Hz, and never longer
    // than the note.
    const float sustain = std::min(seconds, 0.9f * std::pow(200 / hertz, 0.35f));
    std::vector<Partial> partials;
    for (int harmonic = 1; harmonic <= 14; ++harmonic) {
        const auto number = static_cast<float>(harmonic);
        const float stiffness = 1 + 0.00005f * number * number;
        // A harmonic with a node near the pluck point is hardly excited: the sixth gets sin(1.02
        // pi), about -0.06, before the division.
        const float gain = std::sin(fullTurn / 2 * number * pluckPoint) / std::pow(number, 1.45f);
        partials.push_back({number * stiffness, gain, sustain / (0.7f + 0.3f * std::pow(number, 1.3f))});
    }
    return Strike(hertz, partials).Add(Burst(1800, 0.004f), 0, 0.05f).Fade(0.003f, 0);
}

Signal Bass(float hertz, float seconds) {
    return Tone(seconds + 0.1f, hertz, {1, 0.5f, 0.2f, 0.07f}).Decay(1.1f).Fade(0.015f, 0.2f);
}

Signal Bell(float hertz, float seconds) {
    // A note of 0.1 s still rings with 0.18, and one beyond 1.5 s stays at 0.9.
    const float sustain = std::clamp(seconds * 0.6f, 0.18f, 0.9f);
    return Strike(hertz,
                  {{1, 1, sustain}, {2, 0.22f, sustain * 0.5f}, {3, 0.08f, sustain * 0.3f}, {5.4f, 0.1f, 0.04f}});
}

Signal Marimba(float hertz, float seconds) {
    const float sustain = std::clamp(seconds * 0.5f, 0.06f, 0.4f);
    return Strike(hertz, {{1, 1, sustain}, {4, 0.25f, sustain * 0.2f}, {9.9f, 0.05f, 0.012f}});
}

Signal Flute(float hertz, float seconds) {
    const float length = seconds + 0.08f;
    return Tone(length, hertz, {1, 0.28f, 0.12f, 0.04f}, {5, 0.0035f, 0.002f})
        .Add(Noise(length).BandPass(hertz * 2, 4), 0, 0.12f)
        .Gain({0.85f, 1, 0.9f, 0.7f})
        .Fade(0.07f, 0.16f);
}

Signal Horn(float hertz, float seconds) {
    return Section(hertz, seconds + 0.08f, 1)
        .LowPass({hertz * 2.6f, hertz * 4.5f, hertz * 3.6f, hertz * 2})
        .Fade(0.035f, std::max(0.1f, seconds * 0.4f));
}

Signal Strings(float hertz, float seconds) {
    // The chord outlasts its length by exactly one fade, so its fade-out lies over the fade-in of
    // a chord that starts when this one is due to end.
    constexpr float overlapSeconds = 0.7f;
    return Section(hertz, seconds + overlapSeconds, 1.3f).LowPass(1500).Fade(overlapSeconds, overlapSeconds);
}

Signal Cello(float hertz, float seconds) {
    return Section(hertz, seconds, 0.9f).LowPass({2400, 1100, 600}).Decay(seconds).Fade(0.008f, 0.05f);
}

Signal Drum(float hertz) {
    return Thump(hertz, 0.13f).Add(Burst(hertz * 5, 0.03f), 0, 0.4f).Add(Burst(2200, 0.006f), 0, 0.15f);
}

Signal Cymbal(float seconds) {
    return Noise(seconds).HighPass(4200).Decay(seconds / 4).Fade(0.004f, seconds / 3);
}

std::vector<float> Pitches(std::string_view notes) {
    std::vector<float> pitches;
    for (const std::string& note : Words(notes)) pitches.push_back(Pitch(note));
    return pitches;
}

Signal Melody(Instrument instrument, float beatSeconds, std::string_view notes) {
    Signal melody;
    float time = 0;
    for (const std::string& note : Words(notes)) {
        const std::size_t colon = note.find(':');
        const float seconds = beatSeconds * (colon == std::string::npos ? 1 : std::stof(note.substr(colon + 1)));
        // Drawn for rests too, so turning a note into a rest leaves the later touches as they
        // were.
        const float touch = Between(0.85f, 1);
        // Only the first character marks a rest, so "-:2" is silent for two beats. Time moves on
        // either way.
        if (note.front() != '-') melody.Add(instrument(Pitch(note), seconds), time, touch);
        time += seconds;
    }
    return melody;
}

Signal Chord(Instrument instrument, float seconds, std::string_view notes, float spreadSeconds) {
    Signal chord;
    float time = 0;
    for (float hertz : Pitches(notes)) {
        chord.Add(instrument(hertz, seconds), time);
        time += spreadSeconds;
    }
    // Brings the peak to 1 however many notes overlap, so callers can set gains without regard to
    // the size of the chord.
    return chord.Normalize();
}

}  // namespace sounds
