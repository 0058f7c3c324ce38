/*
 * Makes the sounds of a hunt, from the shot and the rifle's bolt to hits, misses and short
 * signals, by layering bursts, thumps, noise and tones at set delays. Latch and Heartbeat are
 * building blocks that other sounds reuse. The recipes for the heartbeat and for aiming also carry
 * a loop length, derived from the shared pulse so that both keep the same beat.
 */
#include "tools/sounds/Instruments.h"
#include "tools/sounds/Recipes.h"
#include "tools/sounds/Sources.h"

namespace sounds {
namespace {

// Heartbeat has to fit its second thump, at 0.24 s, well within this time.
constexpr float pulseSeconds = 0.8f;
constexpr int pulsesPerBreath = 4;

/// The crack of the bullet, the blast of the muzzle, and both coming back from the hills.
Signal Shot(float boomHertz, float blastSeconds, float echoSeconds) {
    // Several layers start together: a crack that dies within milliseconds, a longer blast whose
    // filter closes, and two low bodies tuned from boomHertz. At 82 Hz the burst is at 574 Hz.
    // Saturating the sum fuses them into one report.
    const Signal report = Noise(0.06f)
                              .Decay(0.009f)
                              .Add(Noise(0.6f).LowPass({5000, 1200, 600, 400, 300}).Decay(blastSeconds), 0, 1.4f)
                              .Add(Burst(boomHertz * 7, blastSeconds * 0.6f), 0, 0.6f)
                              .Add(Thump(boomHertz, blastSeconds), 0, 0.6f)
                              .Saturate(3.5f);
    // A duller copy with a softened start, as if from afar. With echoSeconds at 0.32 it returns at
    // 0.32 s and, weaker, at about 0.67 s.
    const Signal echo = Signal(report).LowPass(1300).Fade(0.03f, 0);
    // Normalizing before the decay makes the rumble's share independent of how much the low-pass
    // removes.
    const Signal rumble = Noise(1.8f).LowPass({900, 350, 180}).Normalize().Decay(0.4f).Fade(0.06f, 0.5f);
    return Signal(report)
        .Add(rumble, 0, 0.3f)
        .Add(echo, echoSeconds, 0.16f)
        .Add(echo, echoSeconds * 2.1f, 0.06f)
        .Reverb(1.2f, 0.16f)
        .Saturate(1.8f);
}

Signal Latch(float hertz) {
    return Clink(hertz).Decay(0.02f).Add(Burst(hertz * 1.4f, 0.007f)).Add(Knock(hertz / 4), 0, 0.6f);
}

Signal Bolt() {
    // Each slide ends as the next latch strikes: the first runs from 0.07 to 0.21 s with a latch
    // at 0.19, the second from 0.34 to 0.46 s with a latch at 0.45.
    return Latch(1900)
        .Add(Swish(0.14f, {1800, 3200}), 0.07f, 0.4f)
        .Add(Latch(1400), 0.19f)
        .Add(Swish(0.12f, {3000, 1700}), 0.34f, 0.4f)
        .Add(Latch(1650), 0.45f, 1.1f)
        .Add(Latch(1150), 0.55f, 0.8f)
        .Add(Clink(3300), 0.68f, 0.15f);
}

Signal Heartbeat() {
    // The low-pass comes last to remove the overtones that saturation adds.
    return Thump(62, 0.045f)
        .Add(Burst(140, 0.025f), 0, 0.35f)
        .Add(Thump(76, 0.035f), 0.24f, 0.7f)
        .Saturate(1.8f)
        .LowPass(420);
}

Signal Aiming() {
    Signal aiming;
    // Beats fall at 0, 0.8, 1.6 and 2.4 s, so the loop of 3.2 s continues the pulse. The two
    // breaths end by 3.15 s, before it repeats.
    for (int i = 0; i < pulsesPerBreath; ++i) aiming.Add(Heartbeat(), static_cast<float>(i) * pulseSeconds);
    return aiming.Add(Swish(1.3f, {900, 1400}), 0.1f, 0.1f).Add(Swish(1.7f, {950, 550}), 1.45f, 0.12f);
}

Signal BulletFlight() {
    // Noise and tone both dip in the middle and rise again. The noise is normalized first, so the
    // tone's gain of 0.25 is relative to a known level.
    return Noise(1.8f)
        .BandPass({2600, 1100, 800, 950, 1700}, 2.5f)
        .Normalize()
        .Add(Tone(1.8f, {190, 120, 105, 115, 160}, Harmonics(6, 1.4f)), 0, 0.25f)
        .Tremolo(17, 0.45f)
        .Gain({0.8f, 0.6f, 0.7f, 1})
        .Fade(0.08f, 0.35f);
}

Signal BodyFall() {
    return Thump(62, 0.09f)
        .Add(Burst(300, 0.07f), 0, 0.7f)
        .Add(Thump(75, 0.05f), 0.2f, 0.45f)
        .Add(Swish(0.55f, {2800, 1600}).Tremolo(23, 0.6f), 0, 0.18f);
}

Signal Ricochet() {
    return Burst(900, 0.03f)
        .Add(Tone(0.5f, {3100, 2000, 1500, 1250}, {1, 0.2f}, {55, 0.025f, 0.02f}).Decay(0.14f).Fade(0.02f, 0.1f), 0.02f,
             0.4f)
        .Reverb(0.6f, 0.2f);
}

Signal LureCall() {
    const auto blow = [](float seconds, const Curve& hertz) {
        return Tone(seconds, hertz, {1, 0.2f, 0.4f, 0.1f, 0.15f}, {.waver = 0.01f}).Fade(0.04f, 0.1f);
    };
    return blow(0.22f, {520, 660, 670}).Add(blow(0.55f, {600, 880, 890, 860, 620}), 0.27f).Reverb(1, 0.35f);
}

}  // namespace

std::vector<Recipe> HuntSounds() {
    return {
        {"shot", -10, [] { return Shot(82, 0.07f, 0.32f); }},
        {"bolt", -22, Bolt},
        {"scope_in", -25,
         [] {
             // The swish rises and the latch closes it at 0.24 s. Scoping out mirrors this: the
             // latch comes first and the swish falls.
             return Swish(0.3f, {400, 1500}).Add(Latch(2100), 0.24f, 0.4f);
         }},
        {"scope_out", -27,
         [] {
             return Swish(0.26f, {1400, 380}).Add(Latch(1700), 0, 0.3f);
         }},
        {"heartbeat", -17, Heartbeat, pulseSeconds},
        {"aiming", -20, Aiming, pulseSeconds * pulsesPerBreath},
        {"bullet_flight", -18, BulletFlight},
        {"hit", -14,
         [] { return Thump(95, 0.06f).Add(Burst(600, 0.03f)).Add(Burst(2400, 0.008f), 0, 0.6f).Saturate(2); }},
        {"miss", -21, Ricochet},
        {"body_fall", -17, BodyFall},
        {"combo", -19, [] { return Melody(Marimba, 0.06f, "D5 A5 D6:3").Add(Bell(2349, 0.2f), 0.12f, 0.2f); }},
        {"combo_lost", -21, [] { return Melody(Marimba, 0.09f, "F4 C#4:3").Add(Thump(110, 0.04f), 0.09f, 0.5f); }},
        {"sonar", -21, [] { return Bell(1319, 0.2f).Add(Bell(1319, 0.2f), 0.36f, 0.25f).Reverb(1.1f, 0.5f); }},
        {"lure", -20, LureCall},
    };
}

}  // namespace sounds
