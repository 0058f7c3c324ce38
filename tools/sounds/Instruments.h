#pragma once

#include <string_view>
#include <vector>

#include "tools/sounds/Signal.h"

namespace sounds {

/// Plays one note. Plucked and struck instruments may ring on past its length.
using Instrument = Signal (*)(float hertz, float seconds);

Signal Guitar(float hertz, float seconds);
Signal Bass(float hertz, float seconds);
Signal Bell(float hertz, float seconds);
Signal Marimba(float hertz, float seconds);
Signal Flute(float hertz, float seconds);
Signal Horn(float hertz, float seconds);
Signal Strings(float hertz, float seconds);
/// A low string, bowed short and hard.
Signal Cello(float hertz, float seconds);

Signal Drum(float hertz);
Signal Cymbal(float seconds);

/// The frequencies of notes written like "D3 F#4 Bb4".
std::vector<float> Pitches(std::string_view notes);
/// Plays notes in turn. "A4:1.5" lasts one and a half beats, a bare note one; "-" is a rest and "|" only helps the eye.
Signal Melody(Instrument instrument, float beatSeconds, std::string_view notes);
/// Plays notes together or, with a spread, one shortly after the other.
Signal Chord(Instrument instrument, float seconds, std::string_view notes, float spreadSeconds = 0);

}  // namespace sounds
