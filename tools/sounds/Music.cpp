/*
 * Composes the background music, as looping songs and one intro that plays once. A Song is plain
 * data; Perform lays its tune over one Accompany bar per chord, and places the bars by the same
 * beat length that Melody uses, so tune and chords stay together only if the beats written in the
 * tune match the bars. LocationMusic and Music wrap this in recipes whose loop length is
 * Song::Seconds. Reverb and ringing notes run past that length and are folded back onto the start
 * by Master.
 */
#include "tools/sounds/Instruments.h"
#include "tools/sounds/Recipes.h"
#include "tools/sounds/Sources.h"

namespace sounds {
namespace {

/// A tune over a picked accompaniment, held strings and a bass.
struct Song {
    float beatsPerMinute;
    /// One chord a bar, its bass note first.
    std::vector<std::string_view> chords;
    /// Which note of the chord is picked on each half beat of a bar.
    std::vector<std::size_t> picking;
    Instrument picker;
    Instrument singer;
    std::string_view tune;
    float stringsGain;
    float roomSeconds;

    float BeatSeconds() const { return 60 / beatsPerMinute; }
    // The picking pattern sets the metre, as it has one entry per half beat. Six entries make
    // three beats, which at 84 beats per minute last about 2.14 s; eight make four. Changing its
    // length thus changes the bar and the loop.
    float BarSeconds() const { return BeatSeconds() * static_cast<float>(picking.size()) / 2; }
    float Seconds() const { return BarSeconds() * static_cast<float>(chords.size()); }
};

// The order of notes in a chord matters. Note 0 goes to the bass, notes from 2 on are held by the
// strings, and note 1 is heard only when picking names it. An index in picking beyond the chord
// throws through at, so a chord needs as many notes as the pattern reaches for.
Signal Accompany(const Song& song, std::string_view chord) {
    const std::vector<float> pitches = Pitches(chord);
    Signal bar = Bass(pitches.front(), song.BarSeconds()).Gain(0.26f);
    for (std::size_t i = 2; i < pitches.size(); ++i)
        bar.Add(Strings(pitches[i], song.BarSeconds()), 0, song.stringsGain);

    const float stepSeconds = song.BeatSeconds() / 2;
    for (std::size_t step = 0; step < song.picking.size(); ++step) {
        // No hand is perfectly even, in time or in strength.
        const float time = static_cast<float>(step) * stepSeconds + Between(0, 0.01f);
        // Steps that fall on a beat are stronger than those between, which lets the pulse be heard
        // through the random touch.
        const float gain = (step % 2 == 0 ? 0.34f : 0.26f) * Between(0.85f, 1);
        // A picked note lasts one and a half steps, so it overlaps the next and the line does not
        // sound chopped.
        bar.Add(song.picker(pitches.at(song.picking[step]), stepSeconds * 1.5f), time, gain);
    }
    return bar;
}

Signal Perform(const Song& song) {
    // The tune is scaled before the bars are added, so its gain leaves the accompaniment alone.
    // Reverb follows the last bar, so that echoes cross from one bar into the next.
    Signal music = Melody(song.singer, song.BeatSeconds(), song.tune).Gain(0.32f);
    for (std::size_t bar = 0; bar < song.chords.size(); ++bar) {
        music.Add(Accompany(song, song.chords[bar]), static_cast<float>(bar) * song.BarSeconds());
    }
    return music.Reverb(song.roomSeconds, 0.35f);
}

// The tune fills 15 of the 16 bars, 45 of 48 beats, and leaves the last one to the accompaniment
// before the loop begins again.
Song ForestWaltz() {
    constexpr std::string_view d = "D2 D3 A3 D4 F#4";
    constexpr std::string_view g = "G2 G3 B3 D4 G4";
    constexpr std::string_view a = "A2 E3 A3 C#4 E4";
    constexpr std::string_view bMinor = "B2 F#3 B3 D4 F#4";
    constexpr std::string_view eMinor = "E2 E3 B3 E4 G4";
    return {
        .beatsPerMinute = 84,
        .chords = {d, a, bMinor, g, d, g, eMinor, a, bMinor, g, d, a, g, a, d, d},
        .picking = {1, 2, 3, 4, 3, 2},
        .picker = Guitar,
        .singer = Flute,
        .tune =
            "F#4 A4 D5 | C#5:2 A4 | B4:1.5 A4:0.5 F#4 | G4:2 - | F#4 A4 D5 | E5:1.5 D5:0.5 B4 | G4 B4 D5 | C#5:2 - | "
            "D5 E5 F#5 | G5:1.5 F#5:0.5 D5 | F#5:2 D5 | E5:2 - | D5 B4 G4 | A4 C#5 E5 | D5:3",
        .stringsGain = 0.05f,
        .roomSeconds = 2};
}

// Eight bars of four beats at one beat a second make a loop of 32 s, and the tune fills all 32
// beats.
Song SnowLullaby() {
    constexpr std::string_view bMinor = "B1 B2 F#3 D4 F#4";
    constexpr std::string_view g = "G2 D3 B3 D4 F#4";
    constexpr std::string_view d = "D2 D3 A3 E4 F#4";
    constexpr std::string_view a = "A2 E3 A3 C#4 E4";
    constexpr std::string_view eMinor = "E2 E3 B3 D4 G4";
    constexpr std::string_view fSharpMinor = "F#2 F#3 A3 C#4 E4";
    return {.beatsPerMinute = 60,
            .chords = {bMinor, g, d, a, eMinor, bMinor, g, fSharpMinor},
            .picking = {1, 2, 3, 4, 2, 3, 4, 3},
            .picker = Marimba,
            .singer = Bell,
            .tune =
                "F#5:1.5 B5:0.5 D6 C#6 | B5:3 F#5 | A5:1.5 F#5:0.5 E5 D5 | E5:4 | "
                "G5:1.5 B5:0.5 E6 D6 | D6 C#6:0.5 B5:0.5 F#5:2 | G5 B5 D6 B5 | C#6:2 A5:2",
            .stringsGain = 0.08f,
            .roomSeconds = 3.2f};
}

Song LakesideBallad() {
    constexpr std::string_view g = "G2 D3 G3 B3 D4";
    constexpr std::string_view c = "C2 C3 G3 D4 E4";
    constexpr std::string_view d = "D2 D3 A3 D4 F#4";
    constexpr std::string_view eMinor = "E2 E3 G3 B3 E4";
    constexpr std::string_view aMinor = "A2 E3 A3 C4 E4";
    // The singer is a lambda without captures, since only such a lambda converts to the plain
    // function pointer of Instrument. It doubles the guitar's note length to let it sing on, and
    // lays a bell of normal length over it.
    return {.beatsPerMinute = 88,
            .chords = {g, c, g, d, eMinor, c, g, d, c, eMinor, aMinor, d},
            .picking = {1, 3, 2, 4, 1, 3, 2, 3},
            .picker = Guitar,
            .singer = [](float hertz,
                         float seconds) { return Guitar(hertz, seconds * 2).Add(Bell(hertz, seconds), 0, 0.6f); },
            .tune =
                "B4 D5:0.5 E5:0.5 D5:2 | E5:1.5 D5:0.5 C5 G4 | B4:1.5 A4:0.5 G4 B4 | A4:4 | "
                "B4 E5:0.5 F#5:0.5 G5:2 | G5:1.5 E5:0.5 D5 C5 | D5:1.5 B4:0.5 G4 B4 | A4:3 D5 | "
                "E5:1.5 G5:0.5 E5 D5 | B4:3 G4 | A4 C5 E5 C5 | D5:2 A4:2",
            .stringsGain = 0.04f,
            .roomSeconds = 1.8f};
}

// At 120 beats per minute a bar lasts 2 s and the loop 16 s. WarDrums takes its tempo and number
// of bars from this song too.
Song DuelMarch() {
    constexpr std::string_view dMinor = "D2 D3 A3 D4 F4";
    constexpr std::string_view bFlat = "Bb1 Bb2 F3 Bb3 D4";
    constexpr std::string_view c = "C2 C3 G3 C4 E4";
    constexpr std::string_view gMinor = "G2 G2 G3 Bb3 D4";
    constexpr std::string_view a = "A1 A2 E3 A3 C#4";
    return {.beatsPerMinute = 120,
            .chords = {dMinor, dMinor, bFlat, c, dMinor, bFlat, gMinor, a},
            .picking = {1, 1, 2, 1, 1, 2, 3, 2},
            .picker = Cello,
            .singer = Horn,
            .tune =
                "D4:1.5 A4:2.5 | G4:0.5 F4:0.5 E4 D4:2 | F4:1.5 Bb4:2.5 | A4 G4 E4:2 | "
                "A4:1.5 D5:2.5 | C5:0.5 Bb4:0.5 A4 F4:2 | G4:1.5 Bb4:1.5 D5 | C#5:2 A4:2",
            .stringsGain = 0.06f,
            .roomSeconds = 1.3f};
}

Signal WarDrums(const Song& song) {
    const float beat = song.BeatSeconds();
    // The cymbal sounds once, at the start of the loop, not in every bar.
    Signal drums = Cymbal(2).Gain(0.25f);
    for (std::size_t bar = 0; bar < song.chords.size(); ++bar) {
        const float start = static_cast<float>(bar) * song.BarSeconds();
        // The beat positions in here run from 0 up to 4, so the pattern fits only a song with four
        // beats to the bar.
        for (float time : {0.f, 1.5f, 2.f}) drums.Add(Drum(62), start + time * beat);
        for (float time : {1.f, 3.f}) drums.Add(Burst(1900, 0.04f).Add(Thump(170, 0.03f)), start + time * beat, 0.4f);
        for (float time : {0.5f, 1.5f, 2.5f, 3.5f}) drums.Add(Burst(6500, 0.018f), start + time * beat, 0.18f);
        // Every fourth bar, here bars 3 and 7 counted from 0, ends in a fill of three drums that
        // fall from 122 to 106 to 90 Hz and lead into the next bar.
        if (bar % 4 != 3) continue;
        for (float time : {3.25f, 3.5f, 3.75f}) drums.Add(Drum(330 - time * 64), start + time * beat, 0.55f);
    }
    return drums.Reverb(1, 0.2f);
}

/// Dawn in the forest: a distant horn over strings, ending on an open chord that hands over to the hunt.
Signal Intro() {
    // A bar has four beats of 0.7 s. The tune and the chords are timed separately from this one
    // value, and meet at 4 * 2.8 = 11.2 s, where the last D4 falls on the closing chord.
    constexpr float barSeconds = 2.8f;
    Signal intro =
        Melody(Horn, barSeconds / 4, "-:2 A3 D4 | F#4:2 E4 D4 | G4:1.5 A4:0.5 B4:2 | A4:2 E4:2 | D4:3").Gain(0.4f);
    float time = 0;
    for (std::string_view chord : {"D2 A2 D3 A3", "B2 F#3 B3 D4", "G2 D3 B3 G4", "A2 E3 C#4 E4"}) {
        // The strings sound the chord at once, while the guitar spreads its four notes over 3 *
        // 0.175 = 0.525 s.
        intro.Add(Chord(Strings, barSeconds, chord), time, 0.5f).Add(Chord(Guitar, 1, chord, 0.175f), time, 0.35f);
        // The drum grows with time, from 0.15 in the first bar to about 0.40 in the fourth, and
        // then 0.6 on the final chord.
        intro.Add(Drum(60), time, 0.15f + time * 0.03f);
        time += barSeconds;
    }
    return intro.Add(Chord(Strings, 1.4f, "D2 A2 D3 A3"), time, 0.5f)
        .Add(Drum(60), time, 0.6f)
        .Add(Cymbal(2), time, 0.08f)
        .Reverb(2, 0.4f);
}

Recipe LocationMusic(std::string name, const Song& song) {
    // The lambda holds its own copy of the song, because the recipe outlives the temporary passed
    // in. The string views inside stay valid, as they point to literals.
    return {std::move(name), -21, [song] { return Perform(song); }, song.Seconds()};
}

}  // namespace

std::vector<Recipe> Music() {
    // One march feeds the tune, the drums and the loop length, so the three cannot drift apart.
    // Both lambdas' worth of data is copied into the recipe.
    const Song march = DuelMarch();
    return {
        LocationMusic("music_forest", ForestWaltz()),
        LocationMusic("music_snow", SnowLullaby()),
        LocationMusic("music_lakeside", LakesideBallad()),
        {"music_duel", -18, [march] { return Perform(march).Add(WarDrums(march), 0, 0.45f); }, march.Seconds()},
        {"music_intro", -17, Intro},
    };
}

}  // namespace sounds
