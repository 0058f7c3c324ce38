/*
 * Checks small helpers that share no state: text ids for enumeration members, a search through
 * child objects, delayed calls, opening of links and Bezier curves. Most run inside the game
 * fixture for its scene, clock, log and recorded device; the curve test is plain arithmetic.
 */
#include "core/util/ExtensionMethods.h"

#include "core/content/SharedRecords.h"
#include "core/util/BezierHelper.h"
#include "core/util/Links.h"
#include "tests/support/GameTest.h"

namespace vantel {
namespace {

using Helpers = GameTest;

TEST_F(Helpers, NameEnumerationMembersAsTextIds) {
    EXPECT_EQ(GetLocalizerId(Rarity::EPIC), "Rarity_EPIC");
    // A value without a member falls back to its number.
    EXPECT_EQ(GetLocalizerId(static_cast<Rarity>(9)), "Rarity_9");
    EXPECT_EQ(GetLocalizerId(HUNTED_ANIMALS), "PlayerStatType_HuntedAnimals");
}

TEST_F(Helpers, SearchAChildsSubtreeBeforeItsSibling) {
    const auto root =
        Spawn(R"(<Object><Object name="arm"><Object name="Bone"/></Object><Object name="bone"/></Object>)");
    // With false the case is ignored, so Bone inside arm is met before the sibling bone; the exact
    // search skips it.
    EXPECT_EQ(FindChildRecursively(*root, "bone", false), root->FindChild("arm/Bone"));
    EXPECT_EQ(FindChildRecursively(*root, "bone"), root->FindChild("bone"));
}

TEST_F(Helpers, ADelayInRealTimeIgnoresTheTimeScale) {
    StartGame();
    std::string heard;
    // At this scale one second moves the scaled clock by only 0.1, short of the 0.5 that the first
    // action waits for.
    Time::SetScale(0.1f);
    DelayedAction(*Game::Instance(), {this, [&] { heard += "scaled"; }}, 0.5f);
    DelayedAction(*Game::Instance(), {this, [&] { heard += "real"; }}, 0.5f, true);
    Seconds(1);
    EXPECT_EQ(heard, "real");
}

TEST_F(Helpers, OpenOnlyWebAndMailAddressesThatCameWithTexts) {
    ExpectError("is no web or mail address");
    for (const char* address : {"file:///etc/passwd", "javascript:alert(1)", "/usr/bin/true", "intent://x", ""})
        OpenLink(address);
    for (const char* address : {"https://vantel.example/support", "HTTP://a.example", "mailto:help@vantel.example"})
        OpenLink(address);
    // Each refused address, the empty one included, logs its own error and never reaches the
    // device.
    EXPECT_EQ(log.Count("is no web or mail address"), 5);
    EXPECT_EQ(device->openedAddresses, (std::vector<std::string>{"https://vantel.example/support", "HTTP://a.example",
                                                                 "mailto:help@vantel.example"}));
}

TEST(BezierHelper, TangentsAreTheSlopesOfTheirCurves) {
    using namespace BezierHelper;
    const Vec3 a(0, 0, 0), b(1, 3, 0), c(4, 2, 1), d(5, -1, 2);
    const float t = 0.3f, step = 0.01f;
    // The central difference over a small step approximates the slope, so it needs a tolerance
    // rather than equality.
    const Vec3 cubic = (GetPoint(a, b, c, d, t + step) - GetPoint(a, b, c, d, t - step)) / (2 * step);
    const Vec3 quadratic = (GetPoint(a, b, c, t + step) - GetPoint(a, b, c, t - step)) / (2 * step);
    EXPECT_LT(glm::distance(cubic, GetFirstDerivative(a, b, c, d, t)), 0.01f);
    EXPECT_LT(glm::distance(quadratic, GetFirstDerivative(a, b, c, t)), 0.01f);
    // Beyond 1 the parameter is held at the end of the curve, so 1.5 gives d.
    EXPECT_EQ(GetPoint(a, b, c, d, 1.5f), d);
}

}  // namespace
}  // namespace vantel
