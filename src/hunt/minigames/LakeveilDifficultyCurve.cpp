/*
 * Makes a repeating push by choosing one of a difficulty's tables, spreading its values evenly
 * over the table's seconds and joining them with straight lines. Sign and strength are drawn once
 * in the constructor and hold for the life of the curve. The last drawn index is static and shared
 * by all difficulties, so a repeat is judged against the previous call even if that one had
 * another difficulty.
 */
#include "hunt/minigames/LakeveilDifficultyCurve.h"

#include "engine/math/Random.h"

namespace vantel {
namespace {

// Twenty-one points make twenty steps, so a table of 15 seconds has a point every 0.75 seconds. A
// row with fewer values would compile and be filled up with zeros.
constexpr int pointCount = 21;
constexpr int shapeCount = 3;
constexpr int maxRedraws = 3;
constexpr float weakestWeight = 0.6f;

/// The values are per cent, at equal steps of time.
struct Shapes {
    float seconds;
    std::array<std::array<int8_t, pointCount>, shapeCount> values;
};

// Indexed by the value of LWDifficulty, so the order must match the enum. Each row ends on the
// value it starts with, which lets the curve repeat without a jump. Peaks rise from 45 to 100 per
// cent while the duration falls from 15 to 8 seconds.
constexpr std::array<Shapes, 4> shapesByDifficulty{{
    {15,
     {{{43, 45, 34, 17, -3, -15, -8, 6, 2, -22, -43, -45, -34, -17, 3, 15, 8, -6, -2, 22, 43},
       {34, 45, 39, 12, -28, -45, -30, -10, 7, 21, 18, 5, 8, 15, 7, -7, -20, -37, -34, 0, 34},
       {-45, -21, 6, 20, 32, 19, 5, 14, 23, 36, 45, 21, -6, -20, -32, -19, -5, -14, -23, -36, -45}}}},
    {12.5f,
     {{{56, 17, -1, 29, 59, 42, 0, -29, -47, -65, -56, -17, 1, -29, -59, -42, 0, 29, 47, 65, 56},
       {59, 64, 33, 7, -34, -65, -37, 4, 10, 17, 28, 11, 2, 24, 17, -22, -38, -39, -41, 1, 59},
       {-65, -17, 14, 26, 48, 21, 2, 28, 32, 50, 65, 17, -14, -26, -48, -21, -2, -28, -32, -50, -65}}}},
    {10,
     {{{4, -21, -52, -42, -22, -15, 15, 69, 82, 33, -4, 21, 52, 42, 22, 15, -15, -69, -82, -33, 4},
       {-82, -60, -36, -23, 35, 60, 12, 1, 31, 9, -16, -4, -36, -79, -31, 38, 52, 71, 72, -12, -82},
       {-29, -6, 22, -22, -18, 13, 12, 63, 82, 33, 29, 6, -22, 22, 18, -13, -12, -63, -82, -33, -29}}}},
    {8,
     {{{-8, -53, -100, -70, 2, 16, -19, -22, 7, 10, 8, 53, 100, 70, -2, -16, 19, 22, -7, -10, -8},
       {12, 41, -14, -77, -49, -23, -13, 58, 100, 33, -19, -20, -55, -63, 8, 30, -8, 12, 40, 9, 12},
       {-23, -100, -63, 14, 6, 73, 81, -1, 34, 40, 23, 100, 63, -14, -6, -73, -81, 1, -34, -40, -23}}}},
}};

Curve LinearCurve(std::span<const Vec2> points) {
    std::vector<Curve::Key> keys;
    for (const Vec2& point : points) {
        Curve::Key key{point.x, point.y};
        // One slope serves both ends of a segment, which keeps it straight: from 0.43 to 0.45 in
        // 0.75 seconds it is about 0.027. Neighbouring points must differ in time, as the gap is
        // the divisor.
        if (!keys.empty())
            key.inSlope = keys.back().outSlope = (key.value - keys.back().value) / (key.time - keys.back().time);
        keys.push_back(key);
    }
    return Curve(std::move(keys));
}

}  // namespace

LakeveilDifficultyCurve LakeveilDifficultyCurve::CreateRandom(LWDifficulty difficulty, bool differentThanLast) {
    const Shapes& shapes = shapesByDifficulty.at(static_cast<size_t>(difficulty));
    int index = Random::Shared().Range(0, shapeCount);
    // After three redraws a repeat is accepted, so the loop is bounded and the shape may still be
    // the same. As lastIndex starts at 0, a first call with the flag set steers away from shape 0.
    for (int redraw = 0; differentThanLast && index == lastIndex && redraw < maxRedraws; ++redraw)
        index = Random::Shared().Range(0, shapeCount);
    lastIndex = index;

    std::vector<Vec2> points;
    for (const int8_t percent : shapes.values.at(index))
        points.emplace_back(shapes.seconds * static_cast<float>(points.size()) / (pointCount - 1), percent / 100.0);
    return LakeveilDifficultyCurve(points);
}

LakeveilDifficultyCurve::LakeveilDifficultyCurve(std::span<const Vec2> points)
    : curve(LinearCurve(points)),
      negative(Random::Shared().Value() > 0.5f),
      weightMultiplier(Random::Shared().Range(weakestWeight, 1.0f)) {}

float LakeveilDifficultyCurve::Evaluate(float time) const {
    // On a curve of 15 seconds, time 17 reads the value at 2. A value of 0.5 with a weight of 0.8
    // and the negative sign gives -0.4.
    return curve.Evaluate(Repeat(time, curve.EndTime())) * (negative ? -weightMultiplier : weightMultiplier);
}

}  // namespace vantel
