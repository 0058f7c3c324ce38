/*
 * Builds animal calls from two voices: Voice, a rough throat sound shaped by resonances, and Howl,
 * a clear tone with few harmonics. Repeated strings several cries together, and Call wraps each
 * maker in a recipe with the same level and reverb. The recipes hold functions, so no sound is
 * made until one is run.
 */
#include "tools/sounds/Recipes.h"
#include "tools/sounds/Sources.h"

namespace sounds {
namespace {

/// One cry: a buzzing throat, coloured by the resonances of a mouth that opens and closes.
struct Cry {
    float seconds;
    Curve hertz;
    Curve mouthHertz;
    // A second resonance that stays fixed while the mouth's moves.
    float throatHertz;
    /// From a clear voice at 0 to a hoarse one at 1.
    float rasp;
    // Its depth follows the rasp, so it has no effect on a clear voice.
    float flutterHertz = 30;
};

Signal Voice(const Cry& cry) {
    // Rasp drives three things at once: an unsteady pitch, added breath and flutter. A rasp of 0.5
    // gives a waver of 0.07, noise at 0.35 and a flutter depth of 0.4.
    const Signal source = Tone(cry.seconds, cry.hertz, Harmonics(48, 0.9f), {.waver = 0.01f + 0.12f * cry.rasp})
                              .Add(Noise(cry.seconds), 0, 0.7f * cry.rasp)
                              .Tremolo(cry.flutterHertz, 0.8f * cry.rasp);
    // Each filter starts from its own copy of the source, so the mouth, the throat and the low
    // chest sound are layers of the same cry. Normalizing last gives callers a known level for
    // their gains.
    return Signal(source)
        .BandPass(cry.mouthHertz, 3.5f)
        .Add(Signal(source).BandPass(cry.throatHertz, 5), 0, 0.7f)
        .Add(Signal(source).LowPass(300), 0, 0.3f)
        .Fade(cry.seconds * 0.18f, cry.seconds * 0.45f)
        .Normalize();
}

/// The same cry several times, never quite alike and ever softer.
Signal Repeated(const Cry& cry, int count, float intervalSeconds) {
    Signal cries;
    float time = 0;
    float gain = 1;
    for (int i = 0; i < count; ++i) {
        // Voice runs anew for each cry, so its noise differs. Gains go 1, 0.85, 0.72 and so on.
        cries.Add(Voice(cry), time, gain);
        time += intervalSeconds * Between(0.9f, 1.15f);
        gain *= 0.85f;
    }
    return cries;
}

Signal Howl(float seconds, const Curve& hertz) {
    return Tone(seconds, hertz, {1, 0.35f, 0.12f, 0.04f}, {5, 0.004f, 0.01f}).Fade(seconds * 0.2f, seconds * 0.35f);
}

Signal Elk() {
    // The rough voice lasts as long as the howl and lies beneath it; two short grunts follow 50 ms
    // after both end.
    return Howl(1.6f, {420, 760, 1150, 1480, 1520, 1500, 1440, 900, 480})
        .Add(Voice({1.6f, {120, 160, 175, 170, 110}, {450, 750, 500}, 1500, 0.35f}), 0, 0.6f)
        .Add(Repeated({0.15f, {330, 170}, {800, 500}, 1400, 0.4f}, 2, 0.24f), 1.65f, 0.7f);
}

Signal Coyote() {
    // At the longest intervals the third bark ends near 0.51 s, just before the howl starts at
    // 0.55 s.
    return Repeated({0.12f, {650, 1050, 700}, 1200, 2200, 0.15f}, 3, 0.17f)
        .Add(Howl(1.1f, {620, 980, 1040, 960, 1020, 700}), 0.55f, 0.8f);
}

Recipe Call(std::string name, std::function<Signal()> make) {
    // The lambda owns the maker, so the recipe stays valid after Call returns.
    return {std::move(name), -18, [make = std::move(make)] { return make().Reverb(1, 0.3f); }};
}

}  // namespace

std::vector<Recipe> AnimalCalls() {
    return {
        Call("call_elk", Elk),
        Call("call_deer",
             [] {
                 return Repeated({0.3f, {130, 150, 105}, {500, 700, 450}, 1450, 0.45f}, 2, 0.45f);
             }),
        Call("call_moose",
             [] {
                 return Voice({1.2f, {115, 160, 165, 150, 95}, {320, 560, 600, 340}, 1000, 0.2f});
             }),
        Call("call_boar",
             [] {
                 return Repeated({0.18f, {70, 95, 55}, {380, 560, 330}, 1250, 0.85f, 38}, 4, 0.24f);
             }),
        Call("call_fox",
             [] {
                 return Repeated({0.22f, {620, 900, 800, 520}, {1000, 1600, 900}, 2600, 0.45f, 70}, 3, 0.36f);
             }),
        Call("call_wolf",
             [] {
                 return Howl(2.4f, {270, 420, 470, 480, 475, 465, 400, 385, 290});
             }),
        Call("call_coyote", Coyote),
        Call("call_bear",
             [] {
                 return Voice({1.4f, {65, 105, 115, 95, 58}, {300, 620, 680, 520, 280}, 1100, 0.9f, 26}).Saturate(2);
             }),
        Call("call_sheep",
             [] {
                 // The slow tremolo at 9 Hz makes the bleat; it comes on top of the faint default
                 // flutter inside Voice.
                 return Voice({0.9f, {200, 235, 228, 195}, {550, 820, 780}, 1750, 0.25f}).Tremolo(9, 0.65f);
             }),
        Call("call_cat",
             [] {
                 return Voice({1, {230, 430, 460, 330, 170}, {700, 1500, 1200, 550}, 2400, 0.7f, 42}).Saturate(1.5f);
             }),
        Call("call_bison",
             [] {
                 return Voice({1.3f, {58, 78, 74, 52}, {240, 420, 260}, 820, 0.55f, 19});
             }),
    };
}

}  // namespace sounds
