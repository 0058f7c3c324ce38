/*
 * Fixes the conventions of the math helpers with small worked values: axes, angle ranges,
 * rounding, curve ends and random ranges. Vector results go through Near, which allows a distance
 * below 0.001 because float rotations are inexact. Inputs without a natural answer, such as a zero
 * direction or NaN, have a defined result too.
 */
#include "engine/math/Math.h"

#include "engine/math/Curve.h"
#include "engine/math/Random.h"

namespace engine {
namespace {

testing::AssertionResult Near(Vec3 actual, Vec3 expected) {
    if (glm::distance(actual, expected) < 1e-3f) return testing::AssertionSuccess();
    return testing::AssertionFailure() << actual.x << " " << actual.y << " " << actual.z;
}

TEST(Math, SpaceIsLeftHandedWithEulerAnglesInZxyOrder) {
    EXPECT_TRUE(Near(FromEuler(0, 90, 0) * axis::forward, axis::right));
    EXPECT_TRUE(Near(FromEuler(90, 0, 0) * axis::forward, -axis::up));
    // Roll comes first, then pitch, then yaw: right goes to up, up to forward, and forward back to
    // right.
    EXPECT_TRUE(Near(FromEuler(90, 90, 90) * axis::right, axis::right));
    EXPECT_TRUE(Near(ToEuler(FromEuler(-20, -100, 30)), {340, 260, 30}));
    // At a pitch of 90, yaw and roll turn about the same line, so the whole turn is reported as
    // yaw.
    EXPECT_TRUE(Near(ToEuler(FromEuler(90, 40, 0)), {90, 40, 0}));
    EXPECT_NEAR(SignedAngle(axis::forward, -axis::right, axis::up), -90, 1e-4);
}

TEST(Math, RotationsCopeWithDegenerateDirections) {
    for (const Vec3& direction : {Vec3(1, 2, 3), axis::up, -axis::up, -axis::forward}) {
        EXPECT_TRUE(Near(LookRotation(direction) * axis::forward, Normalized(direction)));
        EXPECT_TRUE(Near(FromToRotation(axis::forward, direction) * axis::forward, Normalized(direction)));
    }
    EXPECT_EQ(LookRotation({}), Quat());
    EXPECT_EQ(Angle(Vec3(), axis::up), 0);
    // Direction and length are blended apart: the direction is at 45 degrees, and halfway from 1
    // to 3 is 2.
    EXPECT_TRUE(Near(Slerp(axis::forward, axis::right * 3.0f, 0.5f), Normalized(Vec3(1, 0, 1)) * 2.0f));
}

TEST(Math, RoundingGoesToEvenAndIsDefinedEverywhere) {
    EXPECT_EQ(RoundToInt(0.5), 0);
    EXPECT_EQ(RoundToInt(1.5), 2);
    EXPECT_EQ(RoundToInt(-2.5), -2);
    EXPECT_EQ(RoundToInt(std::nan("")), 0);
    // A plain cast of a value beyond int is undefined in C++, so the result must be clamped.
    EXPECT_EQ(FloorToInt(1e30), std::numeric_limits<int>::max());
}

TEST(Math, CurvesAndGradientsClampAtTheirEnds) {
    const Curve straight = Curve::Parse("1:2 3:6 4:0");
    EXPECT_EQ(straight.Evaluate(0), 2);
    EXPECT_FLOAT_EQ(straight.Evaluate(1.5f), 3);
    EXPECT_EQ(straight.Evaluate(9), 0);

    const Curve smooth = Curve::Parse("smooth 0:0 0.1:0.9 1:1");
    for (int step = 0; step <= 100; ++step) EXPECT_LE(smooth.Evaluate(static_cast<float>(step) / 100), 1);
    EXPECT_THROW(Curve::Parse("1:0 0:1"), std::invalid_argument);

    const Gradient gradient = Gradient::Parse("0:#f00 1:#0000ff00");
    EXPECT_EQ(gradient.Evaluate(0.5f), (Color{0.5f, 0, 0.5f, 0.5f}));
    EXPECT_EQ(gradient.Evaluate(-1).ToHex(), "#ff0000ff");
}

TEST(Math, ChanceStaysInItsRange) {
    Random random(1);
    std::set<int> seen;
    // The upper end is left out, except that an empty range gives its start.
    for (int draw = 0; draw < 200; ++draw) seen.insert(random.Range(-1, 2));
    EXPECT_EQ(seen, (std::set{-1, 0, 1}));
    EXPECT_EQ(random.Range(4, 4), 4);
}

}  // namespace
}  // namespace engine
