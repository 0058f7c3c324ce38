/*
 * Plays randomly drawn curves back to back on two axes and reads them as one sway value or as a
 * vector. Both axes keep their own curve index and start time. A getter that finds its curve
 * played out draws the next one before reading, so the sway follows the clock and not the number
 * of calls.
 */
#include "hunt/animals/AnimalAggression.h"

#include "engine/math/Random.h"

namespace vantel {
namespace {

float SecondsSince(double start) {
    return static_cast<float>(Time::Real() - start);
}

}  // namespace

void AnimalAggression::SetRandomCurveX() {
    currentCurveIdX = Random::Shared().Range(0, static_cast<int>(aggressionCurves.size()));
    startCurveTimeX = Time::Real();
}

void AnimalAggression::SetRandomCurveY() {
    const int count = static_cast<int>(aggressionCurves.size());
    yInverted = count <= 1;
    // The offset is at least 1 and below the count, so Y cannot land on X's current curve: with
    // four curves and X on 2, offsets 1 to 3 give 3, 0 and 1. X has to be drawn first.
    currentCurveIdY = yInverted ? currentCurveIdX : (currentCurveIdX + Random::Shared().Range(1, count)) % count;
    startCurveTimeY = Time::Real();
}

void AnimalAggression::ResetAggression() {
    SetRandomCurveX();
    SetRandomCurveY();
}

float AnimalAggression::GetAggression() {
    if (SecondsSince(startCurveTimeX) * aggresionTimeScale > CurrentCurveLengthX()) SetRandomCurveX();
    return CurrentCurveX().Evaluate(SecondsSince(startCurveTimeX) * aggresionTimeScale);
}

Vec2 AnimalAggression::GetAggression2D() {
    const float x = GetAggression();
    if (SecondsSince(startCurveTimeY) * aggresionTimeScale > CurrentCurveLengthY()) SetRandomCurveY();
    const float elapsed = SecondsSince(startCurveTimeY);
    const Vec2 sway(
        x, CurrentCurveY().Evaluate((yInverted ? CurrentCurveLengthY() - elapsed : elapsed) * aggresionTimeScale));
    // Only longer vectors are shortened: (1, 1) becomes about (0.71, 0.71), while (0.3, 0.4) stays
    // as it is.
    return glm::length(sway) > 1 ? Normalized(sway) : sway;
}

}  // namespace vantel
