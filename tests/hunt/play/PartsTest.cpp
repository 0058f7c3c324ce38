/*
 * Tries single parts of the hunt on their own: the combo, the ring, the gauges, the curves and the
 * event dispatcher. Some are plain objects, others are laid out on the test canvas or cloned from
 * a template of the game, which is why the component types are registered before each test.
 */
#include "engine/render/Material.h"
#include "hunt/HuntComponents.h"
#include "hunt/hud/GameplayRing.h"
#include "hunt/hud/PlainHUDs.h"
#include "hunt/minigames/AMinigame.h"
#include "hunt/minigames/Combo.h"
#include "hunt/minigames/LakeveilDifficultyCurve.h"
#include "hunt/minigames/MinigameEventDispatcher.h"
#include "hunt/minigames/MinigameSettings.h"
#include "tests/support/CanvasTest.h"
#include "tests/support/GameTest.h"
#include "ui/UiComponents.h"

namespace vantel {
namespace {

class HuntPartsTest : public CanvasTestOn<GameTest> {
protected:
    HuntPartsTest() {
        RegisterUiComponents();
        RegisterHuntComponents();
    }
};

TEST_F(HuntPartsTest, TheComboFillsOnlyInTheZoneAndSurvivesMissingHitPoints) {
    ComboCalculator combo;
    const auto afterOneSecond = [&](bool isInZone, float hitPoints) {
        for (int frame = 0; frame < Time::framesPerSecond; ++frame) combo.Step(isInZone, hitPoints);
        return combo.ComboPercent();
    };
    EXPECT_NEAR(afterOneSecond(true, 6), 0.5f, 1e-4);
    EXPECT_NEAR(afterOneSecond(false, 6), 0.5f, 1e-4);
    combo.StartCombo(true);
    // The same second in the zone ends 0.0833 higher than after a plain start. Another half would
    // make 1.0833, so the value is held at 1.
    EXPECT_NEAR(afterOneSecond(true, 6), 0.5833f, 1e-4);
    EXPECT_EQ(afterOneSecond(true, 6), 1);

    combo.StartCombo(false);
    // No time over no hit points must leave the combo at 0 and not turn it into something that is
    // no number. Step is not handed a time, so a frame runs after each change of scale to bring
    // the new one into effect.
    Time::SetScale(0);
    Frames();
    EXPECT_EQ(afterOneSecond(true, 0), 0);
    Time::SetScale(1);
    Frames();
    combo.Step(true, 0);
    EXPECT_EQ(combo.ComboPercent(), 1);
}

TEST_F(HuntPartsTest, ARingStaysInsideItsImageAndASnapshotKeepsItsLook) {
    Show(R"(<Object name="ring" use="Gui/Hunt/Parts/Ring" size="200"/>)");
    GameplayRing ring;
    ring.ring = &The<Image>("ring");
    ring.Setup(
        {.segmentDistanceMinMax = {0.1f, 0.9f}, .segmentWidthMinMax = Vec2(0.04f), .outlineSegmentWidth = 0.01f});
    ring.SetValue(1);
    // Half the image's size of 200 is 100, and the largest distance of 0.9 makes 90 of it.
    EXPECT_FLOAT_EQ(ring.CurrentRadius(), 90);
    EXPECT_LT(Resources::Require<Material>("Canvas/Ring")->GetFloat("_DistanceMax"), 0) << "it draws on its own copy";

    ring.SetValue(0.25f);
    ring.Setup(ring.GetSnapshotConfig());
    ring.SetValue(1);
    EXPECT_FLOAT_EQ(ring.CurrentRadius(), 60);
}

TEST_F(HuntPartsTest, TheGaugesReadAsTheyShould) {
    EXPECT_FLOAT_EQ(ZoomGauge::Magnification(0.1f), 1.6f);
    EXPECT_FLOAT_EQ(ZoomGauge::Magnification(0.5f), 5);
    EXPECT_FLOAT_EQ(Closeness({0, 110}, 80), 0.7f);
    // The heart's lamp and a full gauge mean a heart shot: on the rim it is one, and just outside it is not.
    EXPECT_EQ(Closeness({0, 80}, 80), 1);
    // Closeness drops at the rim instead of sliding down evenly. A straight line from 1 at 80 to
    // 0.7 at 110 would still give 0.98 here.
    EXPECT_LT(Closeness({0, 82}, 80), 0.945f);

    const Ref<SceneObject> hud = Templates::Load("Gui/Hunt/GameHUD");
    const Ref<SceneObject> arrows = hud->FindDescendant("progress")->Clone(Show(""));
    // Half of three arrows is one and a half, so the second is half full.
    arrows->GetComponent<ProgressDisplay>()->SetProgress(0.5f);
    for (const auto& [arrow, fill] : {std::pair("arrow1", 1.0f), {"arrow2", 0.5f}, {"arrow3", 0.0f}})
        EXPECT_FLOAT_EQ(Named(arrow).FindChild("fill")->GetComponent<Image>()->FillAmount(), fill);
}

TEST_F(HuntPartsTest, TimeStartsAtFullSpeedAndNeverStops) {
    for (const std::string_view name : {"Gameplay/Shake", "Gameplay/Follow"}) {
        const auto settings =
            std::dynamic_pointer_cast<ShakeGameplaySettings>(Resources::Require<GameplaySettings>(name));
        ASSERT_TRUE(settings) << name;
        EXPECT_EQ(settings->progressToTimeScale.Evaluate(0), 1) << name;
        for (const Curve::Key& key : settings->progressToTimeScale.Keys()) EXPECT_GT(key.value, 0) << name;
    }
}

TEST_F(HuntPartsTest, ADifficultyCurveJoinsItsPointsAndRepeats) {
    const LakeveilDifficultyCurve ramp(std::vector<Vec2>{{0, 0}, {2, 1}, {4, 0}});
    EXPECT_GE(std::abs(ramp.Evaluate(2)), 0.6f);
    // 0.5 lies a quarter of the way to the point at 2, so a straight join gives a quarter of its
    // height. That height is read from the curve, as the test counts only on its size being at
    // least 0.6.
    EXPECT_FLOAT_EQ(ramp.Evaluate(0.5f), ramp.Evaluate(2) / 4);
    // The points span 4, so -2 and 6 both fall on 2.
    EXPECT_FLOAT_EQ(ramp.Evaluate(-2), ramp.Evaluate(6));

    const auto wild = LakeveilDifficultyCurve::CreateRandom(LWDifficulty::Mythical, true);
    for (int tenth = 0; tenth < 100; ++tenth) EXPECT_LE(std::abs(wild.Evaluate(static_cast<float>(tenth) / 10)), 1);
}

TEST_F(HuntPartsTest, TheDispatcherCallsWhatIsRegisteredForAType) {
    using Dispatcher = MinigameEventDispatcher;
    const Owner owner;
    int calls = 0;
    Dispatcher::Register(Dispatcher::EventType::SHOT, {&owner, [&] { ++calls; }});
    // Nothing is registered for ATTACK, so this adds no call, and only the SHOT before Deregister
    // counts.
    Dispatcher::Call(Dispatcher::EventType::ATTACK);
    Dispatcher::Call(Dispatcher::EventType::SHOT);
    Dispatcher::Deregister(Dispatcher::EventType::SHOT);
    Dispatcher::Call(Dispatcher::EventType::SHOT);
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace vantel
