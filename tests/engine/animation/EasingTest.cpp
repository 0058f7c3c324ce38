/*
 * Compares easing curves with known values at single points, then checks the properties that the
 * curves share: exact ends, clamping and a constant result between equal ends.
 */
#include "engine/animation/Easing.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// The points can be checked by hand: OutQuad at 0.25 is 1 - 0.75 * 0.75 = 0.4375, and InOutBounce
// at 0.25 is (1 - 0.765625) / 2. The Back and Elastic curves leave the range from 0 to 1.
TEST(Easing, CurvesGiveTheirPublishedValues) {
    using enum EaseType;
    const struct {
        EaseType type;
        float progress, expected;
    } cases[] = {
        {Lerp, 0.3f, 0.3f},
        {OutQuad, 0.25f, 0.4375f},
        {InOutCubic, 0.75f, 0.9375f},
        {InQuart, 0.5f, 0.0625f},
        {OutQuint, 0.5f, 0.96875f},
        {OutSine, 0.5f, 0.70710677f},
        {InOutSine, 0.25f, 0.146447f},
        {InOutExpo, 0.5f, 0.5f},
        {OutCirc, 0.5f, 0.866025f},
        {OutElastic, 0.15f, 1.353553f},
        {InOutElastic, 0.6f, 1.1174615f},
        {InBack, 0.5f, -0.0876975f},
        {InOutBack, 0.25f, -0.099682f},
        {OutBounce, 0.5f, 0.765625f},
        {InOutBounce, 0.25f, 0.1171875f},
    };
    for (const auto& [type, progress, expected] : cases) {
        EXPECT_NEAR(Easing::Ease(type, progress), expected, 1e-5f) << EnumName(type);
    }
}

TEST(Easing, EndsAreExactAndClampingIsOptional) {
    // Runs by number up to InOutBounce, so a type added after that one would not be covered.
    for (int index = 0; index <= static_cast<int>(EaseType::InOutBounce); ++index) {
        const auto type = static_cast<EaseType>(index);
        EXPECT_EQ(Easing::Ease(type, 0.1f, 0.7f, 0), 0.1f);
        EXPECT_EQ(Easing::Ease(type, 0.1f, 0.7f, 1.7f), 0.7f);
        EXPECT_EQ(Easing::Ease(type, 2, 2, 0.4f), 2);
    }
    // Without clamping, progress 1.7 overshoots: 1 + 2 * 1.7 = 4.4.
    EXPECT_FLOAT_EQ(Easing::Ease(EaseType::Lerp, 1, 3, 1.7f, false), 4.4f);
    EXPECT_NEAR(Easing::Ease(EaseType::OutBounce, 0, 1, 0.5f, true, 1, 2), Easing::Ease(EaseType::OutBounce, 0.25f),
                1e-6f);
}

}  // namespace
}  // namespace engine
