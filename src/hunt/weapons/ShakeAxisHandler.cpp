/*
 * Builds the sway of one axis from half sine waves: Reset draws the first, and GetValue advances
 * the clock and, once a wave has run out, has ChangeValues draw the next from the pace just
 * reached.
 */
#include "hunt/weapons/ShakeAxisHandler.h"

#include "core/Vantel.h"
#include "engine/math/Random.h"

namespace vantel {
namespace {

constexpr float largestSpeedChange = 0.12f;

float RandomSpeed() {
    return Random::Shared().Range(0.25f, 1.0f);
}

}  // namespace

void ShakeAxisHandler::Reset() {
    endSpeed = RandomSpeed();
    duration = currentTime = 0;
    ChangeValues();
    dirModifier = Random::Shared().Value() > 0.5f ? 1 : -1;
}

void ShakeAxisHandler::ChangeValues() {
    startSpeed = endSpeed;
    endSpeed = Clamp(RandomSpeed(), startSpeed - largestSpeedChange, startSpeed + largestSpeedChange);
    dirModifier = -dirModifier;
    varianceFactor = Random::Shared().Range(0.5f, 1.0f);
    currentTime -= duration;
    // The time in which a pace that changes steadily covers one unit.
    const float change = endSpeed - startSpeed;
    // From 0.5 to 0.62 the change is 0.12, and (sqrt(0.25 + 0.24) - 0.5) / 0.12 gives about 1.67.
    // The floor of 0 is for a falling pace: from 0.3 to 0.25 the root would be of 0.09 - 0.1.
    duration = change == 0 ? startSpeed
                           : (std::sqrt(std::max(0.0f, startSpeed * startSpeed + 2 * change)) - startSpeed) / change;
}

float ShakeAxisHandler::GetValue(float timeScale) {
    currentTime += (unscaled ? Time::UnscaledDelta() : Time::Delta()) * timeScale;
    if (currentTime > duration) ChangeValues();
    // Divided by the whole way, the phase ends at 1, where the sine is 0 again, so the change of
    // sign makes no jump.
    const float phase = GetProgress(InverseLerp(0, duration, currentTime)) / GetProgress(1);
    return std::sin(phase * pi) * varianceFactor * dirModifier;
}

}  // namespace vantel
