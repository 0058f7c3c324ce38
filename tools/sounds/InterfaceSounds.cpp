/*
 * Builds the sounds of the interface by layering short instruments and noises at fixed offsets,
 * and lists them as recipes. InterfaceSounds only stores the makers; nothing is synthesised until
 * Master calls one, which then also sets the level, so gains in here matter only relative to each
 * other. Longer sounds have their own functions, and Sparkle and Fanfare are shared between
 * several. Reverb comes last in a chain, so that all the layers before it ring in the same room.
 */
#include "tools/sounds/Instruments.h"
#include "tools/sounds/Recipes.h"
#include "tools/sounds/Sources.h"

// Everything with a pitch is in D major, so that sounds which overlap agree with each other.
namespace sounds {
namespace {

Signal Coins() {
    Signal coins;
    // NOLINTNEXTLINE(clang-analyzer-security.FloatLoopCounter): it sums random gaps, it counts no steps
    for (float time = 0; time < 0.5f; time += Between(0.025f, 0.07f)) {
        const Signal coin = Clink(Between(2300, 3500));
        coins.Add(coin, time, Between(0.5f, 1) * (1 - time));
    }
    return coins;
}

Signal Sparkle() {
    // The last of the eight bells starts at 7 * 0.055 = 0.385 s. The gain curve then slopes over
    // the whole sound, ring included, down to half.
    return Chord(Bell, 0.3f, "D6 A6 F#6 B6 A6 D7 E7 F#7", 0.055f).Gain({1, 0.5f});
}

// The signal ends with the last knock, not a full interval later. A loop therefore has to state
// its length as count * intervalSeconds, such as 8 * 0.06 = 0.48 s, and Wrap fills the gap. An
// even count keeps high and low ticks alternating across the seam.
Signal Ticks(int count, float intervalSeconds, float hertz) {
    Signal ticks;
    for (int i = 0; i < count; ++i) {
        ticks.Add(Knock(i % 2 == 0 ? hertz : hertz * 1.12f), static_cast<float>(i) * intervalSeconds);
    }
    return ticks;
}

Signal PackOpen() {
    // The drum and the bell chord share 0.28 s as the moment of opening. What comes before leads
    // up to it, and the sparkle follows at 0.36 s.
    return Knock(520)
        .Add(Tone(0.25f, {70, 110, 90}, Harmonics(40, 0.3f), {.waver = 0.15f}).BandPass(900, 3).Fade(0.04f, 0.1f),
             0.03f)
        .Add(Swish(0.55f, {400, 1500, 4500}), 0.05f, 0.6f)
        .Add(Drum(80), 0.28f, 0.8f)
        .Add(Chord(Bell, 0.6f, "D5 F#5 A5 D6", 0.02f), 0.28f)
        .Add(Sparkle(), 0.36f, 0.45f)
        .Reverb(0.9f, 0.25f);
}

/// A horn call that lands on a full chord.
Signal Fanfare(std::string_view call, float landingSeconds) {
    // A beat is 0.13 s, and landingSeconds must be the start of the call's last note, or chord and
    // drum miss it. Five single beats before that note give 0.65 s, three give 0.39 s.
    return Melody(Horn, 0.13f, call)
        .Add(Chord(Horn, 1, "D3 A3 F#4 A4"), landingSeconds, 1.2f)
        .Add(Drum(73), landingSeconds, 0.8f)
        .Add(Cymbal(1.2f), landingSeconds, 0.22f)
        .Add(Sparkle(), landingSeconds, 0.35f)
        .Reverb(1.1f, 0.3f);
}

Signal Lose() {
    // Three notes of 0.26 s put the long D3 at 0.78 s, where the guitar chord joins it.
    return Melody(Horn, 0.26f, "A3 G3 F3 D3:4")
        .Add(Chord(Guitar, 0.4f, "D2 A2 F3", 0.04f), 0.78f, 0.8f)
        .Reverb(1.1f, 0.3f);
}

Signal DuelStart() {
    // The swish and the first drum lead to 0.3 s, where the deep drum, horns, clink and cymbal
    // strike together. Move these offsets as one.
    return Swish(0.4f, {300, 2500})
        .Add(Drum(90), 0.12f, 0.7f)
        .Add(Drum(65), 0.3f)
        .Add(Chord(Horn, 0.7f, "D3 A3 D4"), 0.3f)
        .Add(Clink(1760), 0.3f, 0.4f)
        .Add(Cymbal(0.9f), 0.3f, 0.3f)
        .Reverb(1, 0.3f);
}

}  // namespace

std::vector<Recipe> InterfaceSounds() {
    // A row without a fourth value keeps loopSeconds at 0, and Master then trims it as a sound
    // that plays once. For a loop that value must match the rhythm: stars_loop has eight notes of
    // 0.15 s and so 1.2 s. Bells that ring past it are folded onto the start.
    return {
        {"click", -24, [] { return Knock(880).Add(Thump(260, 0.014f), 0, 0.6f); }},
        {"click_back", -25, [] { return Knock(587).Add(Thump(190, 0.016f), 0, 0.6f); }},
        {"toggle", -25, [] { return Knock(740).Add(Knock(1109), 0.05f); }},
        {"denied", -20, [] { return Melody(Cello, 0.12f, "F3 D3:1.6"); }},
        {"window_open", -26,
         [] {
             return Swish(0.22f, {450, 1900}).Add(Marimba(587, 0.1f), 0.1f, 0.25f);
         }},
        {"window_close", -28,
         [] {
             return Swish(0.18f, {1600, 400}).Add(Marimba(440, 0.1f), 0.08f, 0.2f);
         }},
        {"whoosh", -22,
         [] {
             return Swish(0.5f, {300, 1700, 500});
         }},
        {"notify", -20, [] { return Melody(Marimba, 0.11f, "A5 D6:2").Reverb(0.5f, 0.2f); }},
        {"coins", -20, Coins},
        {"gems", -21, [] { return Sparkle().Reverb(0.6f, 0.3f); }},
        {"purchase", -18, [] { return Coins().Add(Knock(400)).Add(Melody(Bell, 0.09f, "A5 D6:4"), 0.08f); }},
        {"reward", -17,
         [] {
             return Chord(Bell, 0.4f, "D5 F#5 A5 D6", 0.08f)
                 .Add(Chord(Guitar, 0.25f, "D3 A3 F#4", 0.03f), 0, 0.6f)
                 .Reverb(0.8f, 0.25f);
         }},
        {"tick", -28, [] { return Knock(1480); }},
        {"count_loop", -27, [] { return Ticks(8, 0.06f, 1480); }, 0.48f},
        {"count_end", -22, [] { return Bell(1175, 0.3f).Add(Knock(1175), 0, 0.5f); }},
        {"roll_loop", -24, [] { return Ticks(6, 0.08f, 660); }, 0.48f},
        {"card_flip", -24,
         [] {
             return Swish(0.13f, {1200, 4200}).Add(Burst(2000, 0.01f), 0.1f).Add(Thump(200, 0.015f), 0.1f, 0.5f);
         }},
        {"card_new", -17,
         [] {
             return Chord(Bell, 0.5f, "A4 D5 E5 A5 D6", 0.05f)
                 .Add(Sparkle(), 0.25f, 0.5f)
                 .Add(Cymbal(0.9f), 0.2f, 0.1f)
                 .Reverb(0.9f, 0.3f);
         }},
        {"pack_drop", -17,
         [] { return Thump(85, 0.07f).Add(Knock(260)).Add(Knock(330), 0.11f, 0.4f).Add(Clink(1900), 0.02f, 0.12f); }},
        {"pack_open", -15, PackOpen},
        {"star", -19, [] { return Chord(Bell, 0.3f, "A5 E6", 0.03f).Add(Thump(180, 0.03f), 0, 0.5f); }},
        {"stars_loop", -22, [] { return Melody(Bell, 0.15f, "D5 F#5 A5 B5 D6 E6 F#6 A6"); }, 1.2f},
        {"upgrade", -17,
         [] {
             return Chord(Marimba, 0.2f, "D4 A4 D5 F#5 A5", 0.06f)
                 .Add(Swish(0.45f, {500, 4000}), 0, 0.3f)
                 .Add(Chord(Bell, 0.4f, "D6 F#6"), 0.32f, 0.8f)
                 .Reverb(0.7f, 0.25f);
         }},
        {"level_up", -14, [] { return Fanfare("D4 F#4 A4 B4 C#5 D5:8", 0.65f); }},
        {"win", -15, [] { return Fanfare("A4 A4 A4 D5:8", 0.39f); }},
        {"lose", -18, Lose},
        {"search_loop", -25,
         [] {
             // Eight notes of 0.25 s and four ticks 0.5 s apart both fill the 2 s of the loop, so
             // the two rhythms stay together when it repeats.
             return Melody(Marimba, 0.25f, "D4 A4 E4 A4 D4 A4 G4 A4")
                 .Add(Ticks(4, 0.5f, 1100), 0, 0.25f)
                 .Reverb(0.8f, 0.3f);
         },
         2},
        {"duel_start", -14, DuelStart},
    };
}

}  // namespace sounds
