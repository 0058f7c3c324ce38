#pragma once

#include <span>

#include "core/Vantel.h"
#include "engine/math/Curve.h"

namespace vantel {

enum class LWDifficulty { Common, Rare, Epic, Mythical };

/// A repeating push between -1 and 1, drawn from the shapes of a difficulty at a random strength and sign.
class LakeveilDifficultyCurve {
public:
    /// With `differentThanLast` it tries a few times to avoid the shape that the last call drew.
    static LakeveilDifficultyCurve CreateRandom(LWDifficulty difficulty, bool differentThanLast);
    /// The points are times and values, joined by straight lines.
    explicit LakeveilDifficultyCurve(std::span<const Vec2> points);

    float Evaluate(float time) const;

private:
    static inline int lastIndex = 0;

    Curve curve;
    bool negative;
    float weightMultiplier;
};

}  // namespace vantel
