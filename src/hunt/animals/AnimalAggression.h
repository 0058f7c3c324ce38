#pragma once

#include <vector>

#include "core/Vantel.h"
#include "engine/math/Curve.h"

namespace vantel {

/// The sway that an animal puts on the player's aim: curves played one after another in random order, in real time.
class AnimalAggression {
public:
    void SetRandomCurveX();
    /// Another curve than X's, or the only one backwards.
    void SetRandomCurveY();
    void ResetAggression();

    float GetAggression();
    /// No longer than 1.
    Vec2 GetAggression2D();

    const Curve& CurrentCurveX() const { return aggressionCurves.at(currentCurveIdX); }
    const Curve& CurrentCurveY() const { return aggressionCurves.at(currentCurveIdY); }
    float CurrentCurveLengthX() const { return CurrentCurveX().EndTime(); }
    float CurrentCurveLengthY() const { return CurrentCurveY().EndTime(); }

    std::vector<Curve> aggressionCurves{Curve({{0, 1}, {1, 1}})};
    float aggresionTimeScale = 1;

private:
    double startCurveTimeX = 0;
    double startCurveTimeY = 0;
    int currentCurveIdX = 0;
    int currentCurveIdY = 0;
    bool yInverted = false;

    VANTEL_RECORD(AnimalAggression, aggressionCurves, aggresionTimeScale);
};

}  // namespace vantel
