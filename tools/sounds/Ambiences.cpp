/*
 * Composes three background loops of 19 seconds from wind, water and bird calls. Small builders
 * make single calls, and Forest, Snow and Lakeside place them at set or random times over layers
 * of Wind. Sounds may run past the loop's length, since the recipes pass it along for the end to
 * be wrapped onto the beginning.
 */
#include "tools/sounds/Recipes.h"
#include "tools/sounds/Sources.h"

namespace sounds {
namespace {

constexpr float loopSeconds = 19;
constexpr float overlapSeconds = 2;

/// A band of noise that drifts and gusts. Its end overlaps its beginning once the loop is wrapped.
Signal Wind(const Curve& hertz, float resonance, const Curve& gusts) {
    // The noise lasts 21 seconds, so the fade-out from 19 to 21 falls on the fade-in from 0 to 2.
    // Normalizing before the gain lets `gusts` alone shape the level, however much the filters
    // removed. Curves should end on the value they start with, or the seam is heard.
    return Noise(loopSeconds + overlapSeconds)
        .BandPass(hertz, resonance)
        .LowPass(4500)
        .Normalize()
        .Gain(gusts)
        .Fade(overlapSeconds, overlapSeconds);
}

Signal Whistle(float seconds, const Curve& hertz) {
    // The fades are shares of the length: a call of 0.2 s rises for 0.06 s and dies away for 0.1
    // s.
    return Tone(seconds, hertz, {1, 0.06f}, {.waver = 0.012f}).Fade(seconds * 0.3f, seconds * 0.5f);
}

Signal Trill(int count, float hertz) {
    Signal trill;
    for (int i = 0; i < count; ++i) {
        // Notes of 55 ms every 85 ms leave gaps of 30 ms. Nine of them take 0.735 s and sink by
        // about 11 percent in pitch.
        trill.Add(Whistle(0.055f, {hertz * 1.25f, hertz, hertz * 0.85f}), static_cast<float>(i) * 0.085f);
        hertz *= 0.985f;
    }
    return trill.Gain({0.4f, 1, 0.8f});
}

Signal Warble() {
    Signal song;
    // A last note may begin just before 1.1 s, so a song can last up to 1.3 s.
    for (float time = 0; time < 1.1f;) {
        const float seconds = Between(0.07f, 0.2f);
        song.Add(Whistle(seconds, {Between(2000, 3200), Between(2400, 3800), Between(2000, 3400)}), time);
        time += seconds + Between(0.02f, 0.09f);
    }
    return song;
}

Signal Woodpecker() {
    Signal drumming;
    for (int i = 0; i < 13; ++i) drumming.Add(Knock(760), static_cast<float>(i) * 0.058f);
    return drumming.Gain({1, 0.8f, 0.2f});
}

Signal Forest() {
    Signal birds;
    for (float time : {0.6f, 4.9f, 10.3f, 15.6f}) birds.Add(Warble(), time, 0.3f);
    for (float time : {2.8f, 8.4f, 13.1f, 17.6f}) birds.Add(Trill(9, Between(3400, 4400)), time, 0.14f);
    for (float time : {6.6f, 7.6f})
        birds.Add(Whistle(0.2f, {690, 720, 700}), time, 0.12f).Add(Whistle(0.3f, {575, 565}), time + 0.32f, 0.12f);
    // The reverb comes before the wind is added, so it affects only the birds and the woodpecker.
    return birds.Add(Woodpecker(), 12, 0.16f)
        .Reverb(1.6f, 0.6f)
        .Add(Wind({320, 450, 360, 520, 320}, 0.7f, {0.6f, 0.9f, 0.5f, 1, 0.7f, 0.6f}), 0, 0.6f)
        .Add(Wind(2800, 0.8f, {0.3f, 1, 0.2f, 0.9f, 0.5f, 0.3f}), 0, 0.12f);
}

Signal Snow() {
    Signal owl;
    // The hoots at 6.75 and 7.05 overlap by 20 ms and run together as one call.
    for (float time : {6.f, 6.75f, 7.05f, 14.5f}) owl.Add(Whistle(0.32f, {350, 385, 345}), time, 0.12f);
    // The second wind has a resonance of 16 where the others have about 1; its narrow band makes
    // it whistle.
    return owl.Reverb(2, 0.7f)
        .Add(Wind({220, 380, 260, 440, 300, 220}, 0.9f, {0.5f, 1, 0.5f, 0.95f, 0.7f, 0.5f}))
        .Add(Wind({560, 820, 640, 520, 930, 700, 560}, 16, {0.2f, 0.9f, 0.4f, 0.2f, 1, 0.4f, 0.2f}), 0, 0.4f)
        .Add(Wind(3600, 1, {0.2f, 1, 0.1f, 0.9f, 0.4f, 0.2f}), 0, 0.1f);
}

Signal Lakeside() {
    Signal water;
    // NOLINTNEXTLINE(clang-analyzer-security.FloatLoopCounter): it sums random gaps, it counts no steps
    for (float time = 0; time < loopSeconds; time += Between(1.5f, 2.5f)) {
        water.Add(Swish(Between(2.2f, 3), {280, 750, 1300, 700}), time, 0.4f);
        for (int i = 0; i < 7; ++i) {
            const float hertz = Between(450, 1300);
            // Both values are drawn before the call, because C++ leaves the order in which a
            // call's arguments are evaluated open.
            const float delay = Between(0.8f, 1.9f);
            water.Add(Tone(0.06f, {hertz, hertz * 1.7f}).Decay(0.015f).Fade(0.003f, 0.02f), time + delay, 0.09f);
        }
    }
    Signal birds;
    birds.Add(Whistle(2.2f, {620, 700, 1040, 1060, 1050, 1040, 930, 900}), 4, 0.11f)
        .Add(Warble(), 11.5f, 0.1f)
        .Add(Trill(7, 3600), 16, 0.07f);
    return water.Add(birds.Reverb(2.2f, 0.8f)).Add(Wind({260, 340, 260}, 0.7f, {0.7f, 1, 0.6f, 0.7f}), 0, 0.35f);
}

}  // namespace

std::vector<Recipe> Ambiences() {
    return {
        {"ambience_forest", -27, Forest, loopSeconds},
        {"ambience_snow", -28, Snow, loopSeconds},
        {"ambience_lakeside", -28, Lakeside, loopSeconds},
    };
}

}  // namespace sounds
