/*
 * Puts animals from the game's content into a hunt scene and checks hits, states, death, flight,
 * footing, tracks and removal. The tests steer an animal through its state switcher or its own
 * methods, let frames or seconds pass so that states and animations can take effect, and then read
 * the animator, positions or the drawn picture.
 */
#include "core/settings/SettingsManager.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "hunt/animals/AnimalColliderHelper.h"
#include "hunt/paths/AnimalPathFollow.h"
#include "hunt/paths/Ground.h"
#include "locations/HuntView.h"
#include "meta/world/AnimalModel.h"
#include "tests/hunt/scene/HuntSceneTest.h"
#include "tests/support/PictureTest.h"

namespace vantel {
namespace {

using enum EAnimalState;
using AnimalTest = HuntSceneTest;

TEST_F(AnimalTest, EveryAnimalOfTheContentCanBeHitAndPlaysEveryState) {
    // Without a fixed count, the loop below would pass on an empty table without testing anything.
    ASSERT_EQ(AnimalModel::All().size(), 15);
    for (const auto& [id, model] : AnimalModel::All()) {
        SCOPED_TRACE(id);
        const auto animal = Put(model->AssetModel().assetName, {0, 0, 20}, 90);
        AnimalStateSwitcher& states = *animal->stateSwitcher;
        Frames();
        const Ray shot{{0, 2, 0}, animal->lungs->Position() - Vec3(0, 2, 0)};
        EXPECT_LT(glm::distance(animal->ColliderHelper()->Raycast(shot).value().point, animal->lungs->Position()),
                  0.6f);
        EXPECT_EQ(Physics::Raycast(shot, LayerMask::Of("HitTest")).value().collider->GetComponentInParent<Animal>(),
                  animal);
        // Rising 1 in 5 from a height of 2, this ray is at 6 when it passes over the animal 20
        // away.
        EXPECT_FALSE(animal->ColliderHelper()->Raycast({shot.origin, {0, 1, 5}}));

        states.SetState(WALK, true);
        // TROT, SNEAK and RUN are each entered from WALK and left for it again.
        for (const EAnimalState gait : {TROT, WALK, SNEAK, WALK, RUN, WALK, IDLE}) {
            states.SetState(gait, false);
            ASSERT_TRUE(Reaches(animal, gait, 0.1)) << EnumName(gait);
        }
        EXPECT_TRUE(states.IsTransitioning()) << "a single idle asks for the walk at once";
        ASSERT_TRUE(Reaches(animal, WALK, 6));

        const float standing = animal->lungs->Position().y;
        states.Die();
        ASSERT_TRUE(Reaches(animal, DEATH, 0.1));
        Seconds(2);
        EXPECT_LT(animal->lungs->Position().y, 0.7f * standing);
        // The next animal stands on the same spot, so this one must not stay in the way of its
        // rays.
        animal->Host().Destroy();
    }
}

TEST_F(AnimalTest, ItFallsAwayFromThePlayerAndRearsOnlyOutOfItsSpecialIdle) {
    // Turned 20 or 170 degrees, the animal stands nearly along the player's line of sight and
    // DieId is 0. Side-on it is 1 or -1, depending on the flank, and 60 degrees already counts as
    // side-on.
    for (const auto& [yaw, dieId] : {std::pair{20.0f, 0.0f}, {170.0f, 0.0f}, {-90.0f, 1.0f}, {60.0f, -1.0f}}) {
        const auto animal = Put("cervus_canadensis", {0, 0, 20}, yaw);
        // Setting the number is not enough for the special death, as the animal has not gone into
        // that idle.
        animal->animator->SetFloat("IdleId", 3);
        animal->OnHitAnimal(false);
        EXPECT_EQ(animal->animator->GetFloat("DieId"), dieId);
        EXPECT_FALSE(animal->animator->GetBool("UseSpecialDeath"));
    }
    const auto idler = Put("cervus_canadensis", {0, 0, 20});
    idler->ForceStop();
    ASSERT_TRUE(RunUntil([&] { return idler->animator->GetFloat("IdleId") == 3; }));
    Frames(2);
    idler->OnHitAnimal(false);
    EXPECT_TRUE(idler->animator->GetBool("UseSpecialDeath"));
    EXPECT_TRUE(Reaches(idler, DEATH, 0.1));
}

TEST_F(AnimalTest, OnShowItIdlesThroughEveryVariantButGrazing) {
    const auto animal = Put("bison_bison", Vec3(0));
    animal->OnSummaryWindow();
    Seconds(1);
    std::multiset<float> variants;
    for (int idle = 0; idle < 8; ++idle, Seconds(4)) variants.insert(animal->animator->GetFloat("IdleId"));
    // A multiset sorts what it holds, so this fixes how often each variant comes up in eight
    // idles, not in what order.
    EXPECT_THAT(variants, testing::ElementsAre(1, 1, 2, 2, 3, 3, 4, 4));
    EXPECT_EQ(animal->Host().Position(), Vec3(0));
}

TEST_F(AnimalTest, BloodObeysTheSettingAndTheSkipAndGoesAway) {
    GoTo();
    // The case with blood comes last because the checks after the loop need the particles it
    // leaves.
    for (const auto& [setting, skipped] : {std::pair{false, false}, {true, true}, {true, false}}) {
        m.settingsManager->settings.SetBloodEnabled(setting);
        const auto animal = Put("ursus_arctos", {15, 0, 10});
        animal->OnHitAnimal(skipped);
        Frames(3);
        EXPECT_EQ(hunt->bloodParticles->IsActive(), setting && !skipped);
        EXPECT_EQ(animal->stateSwitcher->CurrentState() == DEATH, !skipped);
        EXPECT_FALSE(animal->pathFollow);
    }
    // The camera looks past the bear, so the line to its lungs stands in.
    EXPECT_LT(glm::distance(hunt->bloodParticles->Position(), Vec3(15, 1, 10)), 1);
    Seconds(1.5);
    EXPECT_FALSE(hunt->bloodParticles->IsActive());
}

TEST_F(AnimalTest, AStartledIdlerFleesOverTheGroundAndBeyondItWithoutJumping) {
    GoTo();
    const auto animal = Put("cervus_canadensis", {0, 0, 70});
    animal->stateSwitcher->SetState(IDLE, false);
    Seconds(1);
    const int objects = Scenes::ObjectCount();
    animal->StartDetectedBehaviour();
    animal->stateSwitcher->Detected();
    animal->stateSwitcher->SetState(RUN, false);
    Seconds(2);
    EXPECT_NEAR(animal->Host().Position().z, 84, 1.5f);
    EXPECT_NEAR(animal->Host().Position().y, Ground::At(animal->Host().Position()).y, 0.05f);
    Seconds(6);
    EXPECT_FALSE(Ground::Below(animal->Host().Position() + Vec3(0, 100, 0)));
    // It covered about 14 units in the first 2 seconds. At that pace 6 more bring it to about 126,
    // past the end of the ground.
    EXPECT_GT(animal->Host().Position().z, 120);

    animal->stateSwitcher->Die();
    Seconds(2);
    EXPECT_EQ(Scenes::ObjectCount(), objects) << "the dust is gone";
}

TEST_F(AnimalTest, FeetMeetASlopeAndStayThere) {
    MeshData slope;
    slope.AddQuad({{-9, -2.7f, -9}}, {{-9, -2.7f, 9}}, {{9, 2.7f, 9}}, {{9, 2.7f, -9}});
    Spawn("<Object layer='Terrain'><MeshCollider/></Object>")->GetComponent<MeshCollider>()->mesh =
        std::make_shared<Mesh>(slope);
    const auto onSlope = Put("alces_alces", Vec3(0));
    const auto onLevel = Put("alces_alces", {0, 0, 50});
    for (const auto& animal : {onSlope, onLevel}) animal->stateSwitcher->Detected();
    Seconds(5);
    const Vec3 uphill = onSlope->brBone->Position();
    // At an x of 0 the slope is as high as level ground and would prove nothing. At 0.1 it is 0.03
    // higher, three times the tolerance below.
    EXPECT_GT(uphill.x, 0.1f);
    EXPECT_NEAR(uphill.y - Ground::At(uphill).y, onLevel->brBone->Position().y, 0.01f);
}

TEST_F(AnimalTest, AnUnseenAnimalCanRemoveItself) {
    GoTo();
    const auto seen = Put("alces_alces", {0, 0, 12});
    const auto unseen = Put("alces_alces", {0, 0, -12});
    for (const auto& animal : {seen, unseen}) animal->DespawnWhenOutsideCameraFrustum();
    // This stops just short of 2 seconds and the next wait goes just past them, which pins down
    // the moment of removal.
    Seconds(1.9);
    EXPECT_TRUE(unseen);
    Seconds(0.2);
    EXPECT_FALSE(unseen);
    EXPECT_TRUE(seen);
}

TEST_F(AnimalTest, AggressionRunsInRealTimeWithinTheUnitCircle) {
    AnimalAggression aggression;
    aggression.aggressionCurves = {Curve::Parse("0:0 2:1")};
    aggression.ResetAggression();
    Time::SetScale(0.1f);
    Seconds(0.5);
    // Half a real second on a curve that rises by 0.5 a second gives 0.25. Scaled time would give
    // 0.025.
    EXPECT_NEAR(glm::distance(aggression.GetAggression2D(), Vec2(0.25f, 0.75f)), 0, 1e-3f);
    Seconds(1.6);
    // About 2.1 seconds have passed on a curve of 2. A new curve counted from the old one's end
    // would read 0.05 by now, so it begins with this reading.
    EXPECT_EQ(aggression.GetAggression(), 0) << "a new curve has begun";

    aggression.aggressionCurves = {Curve::Parse("0:3 1:3"), Curve::Parse("0:-4 1:-4")};
    for (int draw = 0; draw < 20; ++draw) {
        aggression.ResetAggression();
        const Vec2 sway = aggression.GetAggression2D();
        // One axis takes 3 and the other -4. Their length of 5 is brought down to 1, giving 0.6
        // and -0.8 in either order. Had both taken the same curve, the product would be positive.
        EXPECT_NEAR(sway.x * sway.y, -0.48f, 1e-4f);
    }
}

TEST_F(AnimalTest, AnAnimalThatWasToldToGoOnStandingStillFlees) {
    GoTo();
    const auto animal = Put("cervus_canadensis", {0, 0, 30});
    animal->stateSwitcher->SetState(IDLE, false);
    Seconds(1);
    animal->ForceStop();
    Frames(2);
    animal->StartDetectedBehaviour();
    animal->stateSwitcher->Detected();
    Seconds(0.4);
    animal->stateSwitcher->SetState(RUN, false);
    Seconds(2);
    EXPECT_TRUE(animal->animator->IsInState("Run Cycle"));
}

TEST_F(AnimalTest, TracksOfFramesThatWereNotDrawnReachTheNextPicture) {
    Display display({.width = 640, .height = 360, .offscreen = true});
    m.settingsManager->settings.SetGraphicsPresetId(SettingsState::highPresetId);
    GoTo("location_snow");
    Camera& eye = *cameras->locationCamera;
    // Only ground and snow are drawn, so the animal's own body cannot account for a difference.
    // Time is stopped as well, to keep the pictures comparable.
    eye.cullingMask = LayerMask::Parse("Terrain Snow");
    Time::SetScale(0);
    Frames();
    DrawPicture(display);
    const Bitmap fresh = DrawPicture(display);

    const auto animal = Put("rangifer_tarandus", Ground::At({0, 0, 16}), 90);
    // No picture is drawn between these frames, so their tracks have to be kept until the next one
    // is.
    Frames(12);
    DrawPicture(display);
    animal->Host().DestroyNow();
    const Bitmap trodden = DrawPicture(display);
    EXPECT_GT(CountDifferences(trodden, fresh), 10);

    HuntView::Get().onCameraStateChanged(ECameraState::SUMMARY);
    HuntView::Get().onCameraStateChanged(ECameraState::LOBBY);
    Frames(2);
    DrawPicture(display);
    EXPECT_LT(CountDifferences(DrawPicture(display), fresh), 5);
}

TEST_F(AnimalTest, TheNearestCornerOfItsBoxLiesOnTheSideThatTheViewPasses) {
    const auto animal = Put("bison_bison", {0, 0, 20}, 90);
    Frames();
    for (const float side : {-1.0f, 1.0f}) {
        const auto corner =
            animal->ColliderHelper()->CalculateSmallestBBoxAngle(FromEuler(0, 20 * side, 0) * axis::forward);
        EXPECT_GT(corner.point.x * side, 0.5f);
        // The corner lies about 5 degrees off straight ahead and the view is turned 20 the same
        // way. That leaves 15 back towards the middle, hence the opposite sign.
        EXPECT_NEAR(corner.angle, -15 * side, 4);
    }
}

}  // namespace
}  // namespace vantel
