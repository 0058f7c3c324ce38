/*
 * Plays the shot from aiming to the end of a hunt and checks the weapon, the scope, the bullet's
 * flight, the miss and the sway. Most tests begin with GoTo and TakeAim, then start a flight on
 * the bullet or a miss on the fail controller and let time pass. EndHunt puts the shared weapon,
 * scope and cameras back, so that a second hunt in the same test starts from a clean state.
 * Results arrive as events, which the tests count or list in order. The last tests build a small
 * object of their own to look at one sway component apart from the rig.
 */
#include "core/audio/AudioManager.h"
#include "engine/animation/AnimatedProperty.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/effects/ParticleSystem.h"
#include "hunt/HuntEvents.h"
#include "hunt/animals/AnimalColliderHelper.h"
#include "hunt/weapons/ScopeShakers.h"
#include "hunt/weapons/WeaponShakers.h"
#include "tests/hunt/scene/HuntSceneTest.h"
#include "tests/support/PictureTest.h"

namespace vantel {
namespace {

using enum ECameraState;

class ShotTest : public HuntSceneTest {
protected:
    // Looked up at each call and not stored, because the weapon changes with the location.
    Weapon& Rifle() const { return *m.equipmentManager->Weapon(); }
    Scope& Sight() const { return *m.equipmentManager->Scope(); }

    /// What a flow does at the end of a hunt.
    void EndHunt() {
        Sight().DisableBlur();
        m.equipmentManager->Bullet()->Host().SetActive(false);
        // Switching the weapon off and on again clears the aim from its animator, which then
        // stands in Idle. The bullet camera is finished in between, while the weapon is off.
        Rifle().Host().SetActive(false);
        cameras->FinishBulletCam2();
        Rifle().Host().SetActive(true);
        // Takes back what the zoom handler of StartTurn did when it hid the weapon and switched
        // off the scope.
        cameras->SetWeaponVisibility(true);
        Sight().SetEnabled(true);
        GameplayEvents::onGameplayEnd();
    }

    static bool IsHeard(std::string_view clip) {
        // Searches every source in the scenes, so a test need not know which object plays the
        // clip.
        return std::ranges::any_of(Scenes::FindAll<AudioSource>(), [&](const auto& source) {
            return source->IsPlaying() && source->Clip() == Resources::Require<AudioClip>(std::string(clip));
        });
    }

    Ref<Animal> AimAtABoar() {
        GoTo();
        const auto boar = SpawnOnPath("sus_scrofa");
        TakeAim(boar);
        return boar;
    }
};

TEST_F(ShotTest, EachLocationsWeaponBringsItsScopeFullyUpAndDownAgain) {
    std::vector<ECameraState> states;
    cameras->onCameraStateChanged.Add(this, [&](ECameraState state) { states.push_back(state); });
    for (const char* id : {"location_forest", "location_snow", "location_lakeside"}) {
        GoTo(id);
        // Read before aiming, since the zoom changes it and the way back has to restore exactly
        // this value.
        const float lobbyFov = cameras->locationCamera->fieldOfView;
        TakeAim(SpawnOnPath("sus_scrofa"));
        Frames();
        EXPECT_EQ(Sight().fov, 1);
        EXPECT_EQ(Sight().blurFactor, 1);
        EXPECT_EQ(cameras->locationCamera->fieldOfView, hunt->settings.scopeFieldOfView);
        EXPECT_FALSE(Rifle().simpleScope->IsActive());
        // The flash belongs to the hunt, not the weapon, so it has to be moved to the muzzle of
        // each new weapon.
        EXPECT_TRUE(hunt->muzzleFlashScope->Host().IsWithin(*Rifle().bulletExit));

        Rifle().StopAiming();
        // The zoom has switched the scope off; it has to run again to come down and restore the
        // field of view.
        Sight().SetEnabled(true);
        Seconds(1);
        EXPECT_EQ(cameras->locationCamera->fieldOfView, lobbyFov);
        EXPECT_FALSE(Sight().Host().IsActive());
        EXPECT_TRUE(Rifle().simpleScope->IsActive());
        // Takes the list and leaves an empty one, so each location is checked for its own two
        // changes.
        EXPECT_THAT(std::exchange(states, {}), testing::ElementsAre(SCOPE, LOBBY));
        EndHunt();
    }
}

TEST_F(ShotTest, EveryFlightHitsOnceShowsTheAnimalAndEndsAtFullSpeed) {
    GoTo();
    // A layer is removed from the location's camera to see below that the flight's camera takes
    // over the same mask.
    cameras->locationCamera->cullingMask = cameras->locationCamera->cullingMask.Without(Layer::Named("FX"));
    const auto bullet = m.equipmentManager->Bullet();
    std::vector<std::string> events;
    bullet->onHitAnimal.Add(this, [&] { events.emplace_back("hit"); });
    bullet->onShowAnimalDust.Add(this, [&] { events.emplace_back("dust"); });
    bullet->onBulletCamEnd.Add(this, [&] { events.emplace_back("end"); });
    // Runs over a copy, because the body replaces the list of bindings.
    for (const BulletCamBinding& flight : std::vector(hunt->settings.bulletCamBindings)) {
        SCOPED_TRACE(flight.triggerName);
        // Leaves the flight under test beside an entry with 0, so this flight is the one that
        // plays.
        hunt->settings.bulletCamBindings = {flight, {"Unlikely", 0}};
        const auto animal = SpawnOnPath("vulpes_vulpes");
        TakeAim(animal);
        cameras->SwitchToBulletCam();
        bullet->StartBulletCamAnim(animal);
        Frames();
        EXPECT_LT(Time::Scale(), 0.11f);
        EXPECT_FALSE(cameras->CurrentMinigameCamera()->cullingMask.Contains(Layer::Named("FX")));
        EXPECT_LT(glm::distance(bullet->Host().Position(), Rifle().bulletExit->Position()), 0.05f);

        // The list is empty before each flight, so the wait ends with the first event, the hit.
        // The bullet has to be at the lungs at that moment, with the lungs near the middle of the
        // picture.
        ASSERT_TRUE(RunUntil([&] { return !events.empty(); }));
        EXPECT_LT(glm::distance(bullet->Host().Position(), animal->lungs->Position()), 0.01f);
        const Vec3 seen = cameras->CurrentMinigameCamera()->WorldToViewportPoint(animal->lungs->Position());
        EXPECT_LT(glm::distance(Vec2(seen), Vec2(0.5f)), 0.1f);
        Seconds(4);
        // The exact list also shows that no event came twice. Emptying it is what makes the wait
        // for the next flight work.
        EXPECT_THAT(std::exchange(events, {}), testing::ElementsAre("hit", "dust", "end"));
        EXPECT_EQ(Time::Scale(), 1);

        EndHunt();
        Seconds(1);
        EXPECT_EQ(cameras->CurrentMinigameCamera(), cameras->locationCamera);
        EXPECT_TRUE(Rifle().animator->IsInState("Idle")) << "deactivation has cleared the aim";
    }
}

TEST_F(ShotTest, AFlightToTheSkinThatTheAimingRayMissedGoesToTheLungs) {
    const auto boar = AimAtABoar();
    // Called for its effect: after it the animal has the Collider child that is shrunk next.
    boar->ColliderHelper();
    // The baked body shrinks to a point on the ground, below the line to the lungs.
    boar->Host().FindChild("Collider")->SetLocalScale(Vec3(0.001f));
    const Vec3 eye = cameras->locationCamera->Host().Position();
    // Makes sure that the ray really misses, as the case would otherwise prove nothing.
    ASSERT_FALSE(boar->ColliderHelper()->Raycast({eye, boar->lungs->Position() - eye}));
    const auto bullet = m.equipmentManager->Bullet();
    const PropertyPath toTheSkin{.field = "Bullet.followLungs"};
    // Written by its property path, as an animation would do it; 0 asks for a flight to the skin
    // in place of the lungs.
    AnimatedProperty(bullet->Host(), toTheSkin).Write(Vec4(0));
    cameras->SwitchToBulletCam();
    bullet->StartBulletCamAnim(boar);
    Frames();
    // With no point on the skin to aim at, the target falls back to the lungs.
    EXPECT_LT(glm::distance(bullet->TargetPosition(), boar->lungs->Position()), 0.05f);
}

TEST_F(ShotTest, ASkippedFlightIsOverAndTheNextOneStartsAfresh) {
    const auto boar = AimAtABoar();
    const auto bullet = m.equipmentManager->Bullet();
    int hits = 0;
    bullet->onHitAnimal.Add(this, [&] { ++hits; });
    bullet->StartBulletCamAnim(boar);
    Seconds(1);
    EXPECT_TRUE(IsHeard("bullet_flight"));
    // Disabling the bullet is the skip: the sound must stop at once, and no hit may follow later.
    bullet->SetEnabled(false);
    EXPECT_FALSE(IsHeard("bullet_flight"));
    Seconds(5);
    EXPECT_EQ(hits, 0);

    EndHunt();
    bullet->StartBulletCamAnim(boar);
    // A flight hits between 1.5 and 2.5 seconds after its start. Had this one gone on from the
    // second already flown before the skip, its hit would have come by now.
    Seconds(1.5);
    EXPECT_EQ(hits, 0);
    Seconds(1);
    EXPECT_EQ(hits, 1);
}

TEST_F(ShotTest, AMissKicksTheViewRoutsTheAnimalAndLeavesEverythingStraight) {
    const auto boar = AimAtABoar();
    const SceneObject& camera = cameras->locationCamera->Host();
    const Vec3 scopePlace = Sight().Host().LocalPosition();
    // Two misses in a row show that the kick and the sway leave nothing that adds up.
    for (int miss = 0; miss < 2; ++miss) {
        bool ended = false;
        hunt->failController->onAnimationEnd.Add(this, [&] { ended = true; });
        hunt->failController->StartFailAnimation({boar});
        boar->StartDetectedBehaviour();
        cameras->SwitchToFailCam();
        Frames(4);
        // The kick has turned the camera by more than 2 degrees within four frames.
        EXPECT_LT(SignedEuler(camera.LocalRotation()).x, -2);
        EXPECT_TRUE(hunt->muzzleFlashWeapon->GetComponentsInChildren<ParticleSystem>().back()->IsPlaying());

        ASSERT_TRUE(RunUntil([&] { return ended; }, 3));
        EXPECT_EQ(boar->stateSwitcher->CurrentState(), EAnimalState::RUN);
        // Exactly no rotation, not nearly none: a small rest would remain in the view for the next
        // hunt.
        EXPECT_EQ(camera.LocalRotation(), Quat());
        EXPECT_EQ(Sight().Host().LocalPosition(), scopePlace);
        EXPECT_FALSE(cameras->weaponShaker->IsEnabled());
        // The handler refers to a variable of this loop pass and must be gone before the pass
        // ends.
        hunt->failController->onAnimationEnd.RemoveAll(this);

        const Vec3 forward = camera.Forward();
        Frames();
        EXPECT_LT(Angle(camera.Forward(), forward), 0.1f) << "the view stays where the sway had left it";
    }
}

TEST_F(ShotTest, TheWeaponReloadsOnceAfterEitherShot) {
    GoTo();
    const auto helper = Rifle().GetComponent<WeaponAnimatorHelper>();
    // Counts entries into the Reload state, not frames spent in it: no, yes, yes, no gives 1. The
    // last line of the loop is needed because the exchange is skipped when the state is not
    // Reload.
    const auto reloadsIn = [&](int frames) {
        int count = 0;
        for (bool was = false; frames-- > 0; Frames()) {
            const bool is = Rifle().animator->IsInState("Reload");
            count += is && !std::exchange(was, is) ? 1 : 0;
            was = is;
        }
        return count;
    };
    helper->SetEnabled(false);
    // The first way: the wish is noted while the helper is off and carried out once it is enabled,
    // after the weapon has been off and on.
    helper->shouldReload = true;
    EndHunt();
    helper->SetEnabled(true);
    EXPECT_EQ(reloadsIn(300), 1);
    helper->SetEnabled(false);
    // The second way: a forced reload has to work even with the helper disabled.
    helper->ForceReload();
    EXPECT_EQ(reloadsIn(300), 1);
}

TEST_F(ShotTest, TheSwayStaysNearTheAnimalAndCalmsWithTheFill) {
    const auto boar = AimAtABoar();
    // Gives the largest angle, over 600 frames, between the rig's view and the line to the lungs
    // at the given fill.
    const auto widestMiss = [&](float fill) {
        MinigameEvents::onProgressUpdate(fill, false);
        float widest = 0;
        for (int frame = 0; frame < 600; ++frame) {
            Frames();
            widest = std::max(widest, Angle(rig->Host().Forward(), boar->lungs->Position() - rig->Host().Position()));
        }
        return widest;
    };
    // The lower bound matters too: without it a sway that does not move at all would pass.
    EXPECT_THAT(widestMiss(0), testing::AllOf(testing::Gt(0.5f), testing::Lt(1.4f)));
    EXPECT_LT(widestMiss(1), 0.35f);
}

TEST_F(ShotTest, TheMinigamesShakerMovesAtALimitedPaceAndGivesTheViewBack) {
    GoTo();
    const auto shaker = rig->GetComponent<WeaponShakerLW>();
    // The rig would otherwise turn its own object, and the angle measured below would not be the
    // shaker's alone.
    rig->SetEnabled(false);
    shaker->mode = WeaponShakerLW::Mode::SET;
    // Set up twice on purpose, to show that the second call does not add a second listener.
    for (int reroll = 0; reroll < 2; ++reroll) shaker->Setup(Curve::Parse("0:1"));
    const size_t listeners = MinigameEvents::onProgressUpdate.Count();
    for (int frame = 0; frame < 15; ++frame, Frames()) shaker->UpdateConfig({1, 0});
    // 15 updates toward a full deflection move the view by just a quarter of maxDiffPerUpdate, so
    // the pace is limited.
    EXPECT_NEAR(rig->Host().Euler().y, m.contentManager->Content().settings.maxDiffPerUpdate / 4, 0.01f);
    shaker->ForceStop();
    Frames();
    EXPECT_EQ(rig->Host().Rotation(), Quat());
    MinigameEvents::onMinigameFinished(true);
    // One listener fewer than after the two setups: a doubled registration would take away two
    // here or leave one behind.
    EXPECT_EQ(MinigameEvents::onProgressUpdate.Count(), listeners - 1);
}

TEST_F(ShotTest, AScopeThatDriftedAndTrembledIsBackInPlaceAfterTheHunt) {
    AimAtABoar();
    // The settings are the hunt's own copy, so the change does not reach the shared resource.
    hunt->settings.scopeShakeParams.isEnabled = true;
    // Kept before the shaker is set up, while the scope is still in its proper place.
    const Vec3 place = Sight().Host().LocalPosition();
    rig->GetComponent<ScopeShakerPerlin>()->Setup(hunt->settings.scopeShakeParams, {});
    MinigameEvents::onMinigameActivation();
    MinigameEvents::onPointerUpdate(0);
    for (int frame = 0; frame < 10; ++frame, Frames()) MinigameEvents::onProgressUpdate(0.5f, false);
    // Both have to have moved, or the return checked at the end would mean nothing.
    EXPECT_NE(Sight().Host().LocalPosition(), place);
    EXPECT_NE(cameras->locationCamera->Host().LocalRotation(), Quat());

    MinigameEvents::onMinigameFinished(true);
    EndHunt();
    EXPECT_EQ(Sight().Host().LocalPosition(), place);
    EXPECT_EQ(cameras->locationCamera->Host().LocalRotation(), Quat());
}

TEST_F(ShotTest, TheWeaponKeepsItsSizeWhileTheCameraZoomsAndTheScopeFramesThePicture) {
    Display display({.width = 320, .height = 180, .offscreen = true});
    GoTo();
    Seconds(1);
    Camera& camera = *cameras->locationCamera;
    // Draws the weapon alone, so a difference between pictures can come from nothing else. The
    // full mask is kept for the second half.
    const LayerMask everything = std::exchange(camera.cullingMask, LayerMask::Of("Weapon"));
    const Bitmap wide = DrawPicture(display);
    camera.fieldOfView = 10;
    // The zoom to 10 degrees may change a few pixels at the edges, but not the size of the weapon.
    EXPECT_LT(CountDifferences(wide, DrawPicture(display), 30), 60);
    cameras->SetWeaponVisibility(false);
    // Proves that the weapon was in the pictures at all; two empty ones would have passed the
    // check before.
    EXPECT_GT(CountDifferences(wide, DrawPicture(display)), 1500);

    camera.cullingMask = everything;
    TakeAim(SpawnOnPath("sus_scrofa"));
    Seconds(1);
    const Bitmap scoped = DrawPicture(display);
    EXPECT_LT(Brightness(Probe(scoped, 0.79f, 0.45f)), 25) << "the housing";
    EXPECT_GT(Brightness(Probe(scoped, 0.6f, 0.35f)), 70) << "the glass";
}

TEST_F(ShotTest, EvenTheSmallAnimalsHaveLeftThePictureWhenAMissEnds) {
    GoTo();
    bool ended = false;
    hunt->failController->onAnimationEnd.Add(this, [&] { ended = true; });
    for (const char* id : {"sus_scrofa", "vulpes_vulpes"}) {
        const auto animal = SpawnOnPath(id);
        TakeAim(animal);
        hunt->failController->StartFailAnimation({animal});
        animal->StartDetectedBehaviour();
        cameras->SwitchToFailCam();
        // Cleared for each animal, since the one handler serves both misses and the first has left
        // it true.
        ended = false;
        ASSERT_TRUE(RunUntil([&] { return ended; }, 3));
        const Vec3 seen = cameras->locationCamera->WorldToViewportPoint(animal->lungs->Position());
        // More than 0.5 from the middle is outside the picture on either side: x = 1.2 passes, x =
        // 0.9 does not.
        EXPECT_GT(std::abs(seen.x - 0.5f), 0.5f) << id;
        EndHunt();
    }
}

TEST_F(ShotTest, TheWeaponCatchesUpAQuarterOfATurnEachFrameUnlessTheSwayHoldsIt) {
    const auto holder =
        Spawn(R"(<Object><WeaponShaker enabled="false"/><Object><WeaponRotationDelay/></Object></Object>)");
    const auto delay = holder->GetComponentInChildren<WeaponRotationDelay>();
    holder->SetEuler({0, 40, 0});
    // A quarter of what is left each frame: 40 / 4 is 10, then 10 + 30 / 4 is 17.5.
    for (const float yaw : {10.0f, 17.5f}) {
        Frames();
        EXPECT_NEAR(delay->Host().Euler().y, yaw, 0.01f);
    }
    const auto shaker = holder->GetComponent<WeaponShaker>();
    shaker->SetEnabled(true);
    // At full damping the next call goes the whole way to 40 at once.
    shaker->shakeDamping = 1;
    delay->Follow();
    EXPECT_NEAR(delay->Host().Euler().y, 40, 0.01f);
}

TEST_F(ShotTest, TheRadialSwayCirclesTheAimUntilTheMinigameEnds) {
    const auto holder = Spawn(R"(<Object><WeaponShakerRadial angleSpeedCurve="0:1 1:1"/></Object>)");
    const auto shaker = holder->GetComponent<WeaponShakerRadial>();
    // The holder is set straight before each frame, so the result is the sway of that frame alone.
    const auto nextSway = [&] {
        holder->SetRotation(Quat());
        Frames();
        return Vec2(SignedEuler(holder->Rotation()));
    };
    // The last value is 90 degrees in radians, a quarter of the circle per frame. Before Setup it
    // has no effect yet.
    shaker->UpdateConfig(1, 1, 90 / radToDeg);
    EXPECT_EQ(nextSway(), Vec2(0));
    shaker->Setup();
    const Vec2 first = nextSway();
    EXPECT_GT(glm::length(first), 0.01f);
    // Each call of nextSway runs a frame, so the order counts. One frame after the first the sway
    // is at a right angle to it, and after two it is opposite, so their sum is 0.
    EXPECT_NEAR(glm::dot(first, nextSway()), 0, 0.01f);
    EXPECT_LT(glm::length(first + nextSway()), 0.01f);
    MinigameEvents::onMinigameFinished(true);
    EXPECT_EQ(nextSway(), Vec2(0));
}

}  // namespace
}  // namespace vantel
