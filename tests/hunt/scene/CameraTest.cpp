/*
 * Runs the hunt's camera rig in a started game and checks where the views point, what a change of
 * location takes away, and what a picture shows. The tests reach the rig, its cameras and its lean
 * through the fixture's references, which turn false once their object is gone. GoTo has to come
 * first wherever a location's camera is needed. After that a test starts a turn, an intro or a
 * touch, lets game time pass with Frames, Seconds or RunUntil, and compares angles in degrees.
 * Tests that look at pixels or count textures also make an offscreen display.
 */
#include "engine/animation/TimelineDirector.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/system/RawInput.h"
#include "hunt/cameras/AccumulativeMotionBlur.h"
#include "hunt/cameras/CameraLean.h"
#include "hunt/cameras/Intro.h"
#include "hunt/paths/Ground.h"
#include "locations/LocationManager.h"
#include "locations/batching/LocationBatcher.h"
#include "tests/hunt/scene/HuntSceneTest.h"
#include "tests/support/Finger.h"
#include "tests/support/PictureTest.h"
#include "ui/windows/WindowManager.h"

namespace vantel {
namespace {

// A window of the Main kind, which is what lets the lean react to swipes. It has to be registered
// as a component before a template that names it is used.
class LobbyWindow : public Window {
    WindowKind Kind() const override { return WindowKind::Main; }

    VANTEL_FIELDS(LobbyWindow, Window);
};

class CameraTest : public HuntSceneTest {
protected:
    // Signed, so a turn to the left reads as -170 and not as 190.
    static float YawOf(const SceneObject& object) { return SignedEuler(object.Rotation()).y; }
    float ViewYaw() const { return YawOf(cameras->locationCamera->Host()); }

    // Places the target 20 units from where the rig stands now, at the rig's own height; yaw 0 is
    // along +z. The place does not move with the rig afterwards.
    Ref<SceneObject> TargetAt(float yaw) {
        const auto target = SceneObject::Create("target");
        target->SetPosition(rig->Host().Position() + FromEuler(0, yaw, 0) * Vec3(0, 0, 20));
        return target;
    }

    Finger finger{[this] { Frames(); }};
};

TEST_F(CameraTest, TheRigCarriesOneLocationsCameraAtATimeAndHidesWithIt) {
    GoTo();
    // Held across the change on purpose: the reference reads false as soon as the old location's
    // camera is destroyed.
    const Ref<Camera> forest = cameras->locationCamera;
    GoTo("location_snow");
    EXPECT_FALSE(forest);
    EXPECT_EQ(cameras->locationCamera->Host().Position(), m.locationManager->CurrentLocation()->playerPosition);
    EXPECT_TRUE(cameras->bulletCamera);
    m.locationManager->SetLocationVisible(false);
    // The bullet camera exists but is not in the list either, so with the location hidden the
    // interface camera remains alone.
    EXPECT_THAT(Camera::All(), testing::ElementsAre(cameras->uiCamera));
}

TEST_F(CameraTest, ATurnGoesTheLongWayAimsOnceAndEndsOnItsTarget) {
    GoTo();
    // From 170 to -170 the short way is 20 degrees through 180. The rig must take the 340 degrees
    // through 0 instead, which is why the view is near 0 at half time.
    rig->SetPreviousRotation(FromEuler(0, 170, 0));
    cameras->locationCamera->lensShift = {0.2f, 0};
    Frames();
    // With game time stopped the turn still has to finish, so it must not depend on the time
    // scale.
    Time::SetScale(0);
    int aims = 0;
    int arrivals = 0;
    rig->TransitionToAnimal(TargetAt(-170), {this, [&] { ++aims; }}, {this, [&] { ++arrivals; }});
    Seconds(hunt->settings.transitionToAnimalCurve.EndTime() / 2);
    EXPECT_NEAR(ViewYaw(), 0, 8);
    EXPECT_EQ(aims, 0);
    Seconds(2);
    EXPECT_NEAR(ViewYaw(), -170, 0.01f);
    // The shift of 0.2 set before the turn has to be gone by its end.
    EXPECT_EQ(cameras->locationCamera->lensShift, Vec2(0));
    EXPECT_EQ(aims, 1);
    EXPECT_EQ(arrivals, 1);
}

TEST_F(CameraTest, TheRigFollowsWithItsOffsetAndLetsGoOfADestroyedTarget) {
    GoTo();
    const auto target = TargetAt(40);
    rig->TransitionToAnimal(target, {}, {this, [&] { rig->FollowPoint(target); }});
    // Dropping the turn early installs the follower all the same.
    rig->StopCurrentBehaviour();
    rig->SetOffset(2, 2, 0.5f);
    Seconds(1);
    const Vec3 view = rig->Host().Forward();
    // With the offset set, the view settles 2 degrees beside the target instead of on it.
    EXPECT_NEAR(Angle(view, target->Position() - rig->Host().Position()), 2, 0.02f);
    target->Destroy();
    Seconds(1);
    // Once its target is destroyed, the rig must hold the last view and not swing to some default.
    EXPECT_LT(glm::distance(rig->Host().Forward(), view), 1e-3f);
}

TEST_F(CameraTest, TheLookAroundStopsAtItsLimitsAndPassesTheViewToTheRigAndBack) {
    GoTo();
    CameraLean& lean = *cameras->cameraLean;
    lean.Activate({.swipeSensitivity = 0.1f, .maxLeanLeft = 5, .maxLeanRight = 20, .maxLeanUp = 5, .maxLeanDown = 5});
    finger.Fling({100, 100}, {200, 100});
    EXPECT_EQ(ViewYaw(), 0) << "only under certain windows";

    // Order matters here: the type is registered, then the window manager is spawned, then the
    // template that uses both is written and pushed.
    ComponentTypes::Add<LobbyWindow>();
    Spawn("<Object use='Managers/Interface'/>");
    WriteAsset("templates/Lobby.xml", "<Object use='Kit/Screen'><LobbyWindow/></Object>");
    Game::Get<WindowManager>()->Push(Templates::Require("Lobby")->GetComponent<LobbyWindow>());
    finger.Press({100, 100});
    finger.MoveTo({600, 100}, 5);
    // 500 units at 0.1 would be 50 degrees, which the limit cuts to 20. The excess is not stored:
    // moving back by 50 units takes off 5 degrees at once and leaves 15.
    EXPECT_NEAR(ViewYaw(), 20, 0.01f);
    finger.MoveTo({550, 100}, 5);
    finger.Release();
    EXPECT_NEAR(ViewYaw(), 15, 0.01f);

    // The lean gives its 15 degrees to the rig, and the view must not jump while it does so.
    lean.StartDamping(*rig);
    Frames(2);
    EXPECT_NEAR(YawOf(rig->Host()), 15, 0.01f);
    EXPECT_NEAR(ViewYaw(), 15, 0.01f);
    lean.SetDamping(1);
    // Now the way back: the rig returns to 0 and the lean carries the 15 degrees again.
    cameras->ResetLocationCamera(false);
    Frames(2);
    EXPECT_EQ(YawOf(rig->Host()), 0);
    EXPECT_NEAR(ViewYaw(), 15, 0.01f);

    // Turning the device to the left is a positive turn about its up axis.
    RawInput::Send(RawGyro{{0, 1, 0}});
    Seconds(1);
    // 0.15 radians are about 8.6 degrees, so the view ends near 6.4.
    EXPECT_NEAR(ViewYaw(), 15 - 0.15f * radToDeg, 0.3f);
}

TEST_F(CameraTest, TheIntroHandsItsViewToTheRigAndThenSignalsTheHunt) {
    GoTo();
    const auto intro = Templates::Instantiate("location_forest@intro")->GetComponent<StaticIntro>();
    const auto batcher = m.locationManager->CurrentLocation()->vegetationBatcher;
    // The search includes inactive objects, so the camera is found even before the director plays.
    const auto camera = intro->GetComponentInChildren<IntroCamera>(Search::WithInactive);
    int signals = 0;
    intro->signalStartMinigame.Add(this, [&] { ++signals; });
    Seconds(5);
    intro->director->Play();
    intro->huntAnimal->animator->SetController(intro->huntAnimalAnimatorController);
    Seconds(1);
    // While the intro plays, the location's own camera and the batching of its plants are off; the
    // signal has to find the batching on again.
    EXPECT_FALSE(cameras->locationCamera->IsActiveAndEnabled());
    EXPECT_FALSE(batcher->IsEnabled());

    ASSERT_TRUE(RunUntil([&] { return signals == 1; }));
    EXPECT_TRUE(batcher->IsEnabled());
    const SceneObject& view = cameras->locationCamera->Host();
    EXPECT_EQ(view.Position(), camera->Host().Position());
    EXPECT_LT(Angle(view.Rotation(), camera->Host().Rotation()), 0.1f);
    EXPECT_LT(Angle(view.Forward(), intro->huntAnimal->lungs->Position() - view.Position()), 8);
    // A normal turn must work from the view that the intro has left behind.
    TakeAim(intro->huntAnimal);
}

TEST_F(CameraTest, EveryLocationsIntroStaysAboveTheGroundAndShowsTheWholeElk) {
    for (const std::string id : {"location_forest", "location_snow", "location_lakeside"}) {
        GoTo(id);
        const auto intro = Templates::Instantiate(id + "@intro")->GetComponent<StaticIntro>();
        intro->director->Play();
        const auto camera = intro->GetComponentInChildren<Camera>();
        // Time advances in the loop's own step, so the continue below does not skip it. 120 steps
        // of 0.1 seconds cover 12 seconds.
        for (int tenth = 0; tenth < 120; ++tenth, Seconds(0.1)) {
            const Vec3 eye = camera->Host().Position();
            EXPECT_GT(eye.y, Ground::At(eye).y + 0.4f) << id << ' ' << tenth;
            if (tenth < 60) continue;
            // From the sixth second on, the elk's feet must be above the lower edge of the
            // picture, which is at 0.
            EXPECT_GT(camera->WorldToViewportPoint(intro->huntAnimal->Host().Position()).y, 0) << id << ' ' << tenth;
        }
        intro->Host().DestroyNow();
    }
}

TEST_F(CameraTest, TheLakeMirrorsTheIntroAndAChangeOfLocationInItBringsTheRigBack) {
    Display display({.width = 320, .height = 180, .offscreen = true});
    GoTo("location_lakeside");
    SceneObject& place = m.locationManager->CurrentLocation()->Host();
    const auto intro = Templates::Instantiate("location_lakeside@intro", &place);
    intro->GetComponent<StaticIntro>()->director->Play();
    Seconds(1);
    DrawPicture(display);
    const SceneObject& mirror = *place.FindChild("ReflectCamera");
    const Vec3 eye = intro->GetComponentInChildren<IntroCamera>()->Host().Position();
    // The mirror plane lies at y = -3: an eye at height 1 has its image at -7.
    EXPECT_LT(glm::distance(mirror.Position(), Vec3(eye.x, -6 - eye.y, eye.z)), 0.01f);

    // The location is left in mid-intro, so the camera has to come back without the intro having
    // ended.
    GoTo("location_snow");
    EXPECT_TRUE(cameras->locationCamera->IsActiveAndEnabled());
}

// With the real gear, the rig, an animal and drawn pictures, whose targets and copies the cameras make.
TEST_F(CameraTest, FiftyChangesOfLocationLeaveNothingBehind) {
    Display display({.width = 320, .height = 180, .offscreen = true});
    const auto counts = [] { return std::tuple(Scenes::ObjectCount(), Mesh::LiveCount(), Texture::LiveCount()); };
    std::optional<std::tuple<int, int, int>> afterFirstRound;
    // 17 rounds of three locations are 51 changes.
    for (int round = 0; round < 17; ++round) {
        for (const char* id : {"location_forest", "location_snow", "location_lakeside"}) {
            GoTo(id);
            SpawnOnPath("sus_scrofa");
            // Draws in rounds 0 and 16, the first and the last, so both counts include what
            // drawing creates.
            if (round % 16 == 0) DrawPicture(display);
        }
        // The baseline is taken after a full round, when whatever is loaded once and kept is
        // already there.
        if (!afterFirstRound) afterFirstRound = counts();
    }
    EXPECT_EQ(counts(), afterFirstRound);
}

TEST_F(CameraTest, ARestartInTheMiddleOfTheIntroIsQuiet) {
    GoTo();
    Templates::Instantiate("location_forest@intro")->GetComponent<StaticIntro>()->director->Play();
    Seconds(1);
    RestartGame();
    // The restart has destroyed the rig, so the fixture's reference must not be used from here on.
    EXPECT_FALSE(cameras);
}

TEST_F(CameraTest, ALocationByItselfGetsAHarnessWithTwoViewsAndSwitches) {
    Scenes::LoadSingle("location_forest");
    Frames(3);
    const auto location = Scenes::Find<Location>();
    const SceneObject& camera = location->locationCamera->Host();
    // The first press goes to the summary view and the second returns to the player's.
    for (const bool summary : {true, false}) {
        RawInput::Send(RawKey{Key::Escape});
        Frames(2);
        // A repeat of a held key must not switch again; if it did, the view checked below would be
        // the other one.
        RawInput::Send(RawKey{.key = Key::Escape, .repeat = true});
        Frames(2);
        EXPECT_EQ(location->vegetationBatcher->inSummary, summary);
        EXPECT_EQ(camera.Position(),
                  summary ? location->groundSummaryPosition.cameraPosition->Position() : location->playerPosition);
    }
    finger.Tap(*location->Host().FindDescendant("showButton"));
    Frames(2);
    finger.Tap(*location->Host().FindDescendant("submitButton"));
    EXPECT_FALSE(location->Host().FindDescendant("Trees")->IsActive());
}

TEST_F(CameraTest, MotionBlurKeepsATraceOfEarlierPictures) {
    Display display({.width = 64, .height = 36, .offscreen = true});
    // The empty mask leaves nothing to draw but the background colour.
    const auto object = Spawn(R"(<Object><Camera clearFlags="SolidColor" backgroundColor="#fff" cullingMask=""/>
        <AccumulativeMotionBlur camera="@." material="Hunt/MotionBlur"/></Object>)");
    EXPECT_TRUE(IsColor(Probe(DrawPicture(display), 0.5f, 0.5f), "#fff"));
    object->GetComponent<Camera>()->backgroundColor = Color::Black();
    // The white picture before this one still gives about 55 percent of full brightness, 140 of
    // 255, although the background is now black. With a factor of 0 the black shows at once.
    EXPECT_NEAR(Brightness(Probe(DrawPicture(display), 0.5f, 0.5f)), 140, 5);
    object->GetComponent<AccumulativeMotionBlur>()->SetFactor(0);
    EXPECT_TRUE(IsColor(Probe(DrawPicture(display), 0.5f, 0.5f), "#000"));
}

}  // namespace
}  // namespace vantel
