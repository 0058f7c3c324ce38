#include <deque>
#include <functional>

#include "engine/Engine.h"
#include "engine/assets/Templates.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Canvases.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/RectTransform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/scene/Scene.h"
#include "engine/system/RawInput.h"
#include "engine/system/Screen.h"
#include "hunt/animals/Animal.h"
#include "hunt/animals/AnimalColliderHelper.h"
#include "hunt/cameras/CameraManager.h"
#include "hunt/cameras/PlayerPositioner.h"
#include "hunt/flows/SelectGameplayDropdown.h"
#include "hunt/hud/ManualAimHUD.h"
#include "hunt/hud/ShakeHUD.h"
#include "hunt/hud/TapZoomHUD.h"
#include "hunt/minigames/MinigameSettings.h"
#include "hunt/minigames/OrganHitInfo.h"
#include "hunt/paths/AnimalPathFollow.h"
#include "hunt/results/SummaryWindow.h"
#include "locations/Location.h"
#include "locations/LocationManager.h"
#include "meta/Common.h"
#include "meta/player/BackpackModel.h"
#include "meta/world/AnimalModel.h"
#include "tests/app/hunt/HuntFixture.h"

namespace vantel {
namespace {

class HuntTest : public HuntFixture {
protected:
    // A hunt of the kind with several animals, with one elk that stands where it is put.
    Ref<Animal> StandingElkAmongSeveral() {
        LogIn("manual_multi");
        Hunting().SetNextAnimals({"cervus_canadensis"});
        StartHunt();
        const Ref<Animal> elk = Scenes::FindAll<Animal>().at(0);
        if (elk->pathFollow) elk->pathFollow->DestroyComponent();
        Play({"seconds 1"});
        return elk;
    }
};

/// Measures, in each picture as it is drawn, how far a ring's centre stands from where it belongs: on an organ as that
/// picture shows it, reached by `share` of the way from the ring's last place at each look (1 for a ring that stands on
/// the organ itself). A ring placed only after the picture counts as behind.
class RingGap : public Owner {
public:
    RingGap(const SceneObject& hud, std::string ringName, const SceneObject& organ, float share)
        : hud(&hud), ringName(std::move(ringName)), organ(&organ), share(share) {
        Engine::On(FramePhase::Cameras).Add(this, &RingGap::Measure);
    }

    /// Pixels, at worst, over the pictures that showed the ring.
    float farthest = 0;
    int measured = 0;
    /// The organ's largest move from one picture to the next, in pixels: how fast the view moved.
    float fastest = 0;

private:
    void Measure() {
        if (!hud || !organ) return;
        const Camera& view = *Manager::m.cameraManager->CurrentMinigameCamera();
        const Vec2 seen(view.WorldToScreenPoint(organ->Position()));
        const Camera& interfaceCamera = *hud->GetComponent<Canvas>()->WorldCamera();
        Vec3 centre(0);
        for (const Vec3& corner : hud->FindDescendant(ringName)->GetComponent<RectTransform>()->WorldCorners())
            centre += corner / 4.0f;
        const Vec2 drawn(interfaceCamera.WorldToScreenPoint(centre));
        // From the first picture on, the ring's own place stands for the last look.
        belongs = belongs ? Lerp(*belongs, seen, share) : drawn;
        if (lastSeen) fastest = std::max(fastest, glm::distance(*lastSeen, seen));
        lastSeen = seen;
        if (std::ranges::none_of(Inspector::FindVisible(ringName),
                                 [&](const Ref<SceneObject>& shown) { return shown->IsWithin(*hud); }))
            return;
        farthest = std::max(farthest, glm::distance(drawn, *belongs));
        ++measured;
    }

    Ref<const SceneObject> hud;
    std::string ringName;
    Ref<const SceneObject> organ;
    float share;
    std::optional<Vec2> belongs;
    std::optional<Vec2> lastSeen;
};

int AnimalCount() {
    return static_cast<int>(Scenes::FindAll<Animal>().size());
}

TEST_F(HuntTest, AHundredHuntsLeaveNothingBehind) {
    LogIn("follow");
    Play({"server prey cervus_canadensis", "tap huntButton", "home", "mark"});
    for (int hunt = 0; hunt < 100 && !HasFailure(); ++hunt) {
        const int binding = hunt % 7;
        Hunting().SetCurrentGameplayBindingId(binding);
        Play({"tap huntButton"});
        if (hunt % 3 == 0 && binding < 5) Play({"hunt miss"});
        Play({"home"});
        EXPECT_EQ(Time::Scale(), 1) << hunt;
        EXPECT_EQ(Time::FixedDelta(), Time::defaultFixedSeconds) << hunt;
        EXPECT_EQ(AnimalCount(), 0) << hunt;
        EXPECT_FALSE(Hunting().minigameResult) << hunt;
    }
    Play({"expect-flat", "expect-synced"});
}

TEST_F(HuntTest, TheStoredBindingIsCheckedAndOutlastsAnInstantKill) {
    LogIn("no_such_minigame");
    EXPECT_EQ(Hunting().CurrentGameplayBinding().id, "follow");
    for (const auto& [stored, read] : {std::pair(2, 2), {7, 0}, {-5, 0}, {-1, 3}}) {
        HuntingManager::SetCurrentBinding(stored);
        EXPECT_EQ(Hunting().CurrentGameplayBindingId(), read);
    }

    Play({"server instant-kill", "frames 5", "tap huntButton", "wait AutoHuntHUD", "home"});
    EXPECT_EQ(Hunting().CurrentGameplayBindingId(), 3);
    Hunting().SetCurrentGameplayBindingId(5);
    Play({"tap huntButton", "wait TestHUD", "home"});
    EXPECT_EQ(Hunting().CurrentGameplayBindingId(), 5);
}

TEST_F(HuntTest, AnInstantKillTakesThePreyThatItNamesOrElseTheFirst) {
    LogIn("follow");
    Play({"server prey sus_scrofa"});
    const auto huntWithInstantKill = [&](int index) {
        Play(
            {fmt::format(
                 R"(server push CurrentPreyInfo {{"preys_id":["sus_scrofa","sus_scrofa","sus_scrofa"],"instant_kill":{}}})",
                 index),
             "frames 5", "tap huntButton", "wait AutoHuntHUD"});
        Play({"wait SummaryWindow"});
    };
    huntWithInstantKill(2);
    Play({"expect-server last MinigameResultSubmitRequest => chosen_prey: 2", "home"});
    huntWithInstantKill(9);
    EXPECT_TRUE(errors.Take("The instant kill names prey 9"));
    Play({"home", "expect-synced"});
}

TEST_F(HuntTest, AHuntThatCannotBeginIsCalledOff) {
    LogIn("follow");
    for (const std::string_view binding : {"follow", "manual_multi"}) {
        Hunting().SetCurrentBinding(binding);
        const auto expectCalledOff = [&](std::vector<std::string> preys, std::string_view error) {
            Hunting().SetNextAnimals(preys);
            Play({"tap huntButton", "wait MainWindow 3", "seconds 2"});
            EXPECT_TRUE(errors.Take(error)) << binding << ": " << error;
            EXPECT_FALSE(Hunting().Gameplay()->IsDuringGameplay());
            EXPECT_EQ(AnimalCount(), 0);
            ASSERT_TRUE(Hunting().PeekNextAnimals());
            EXPECT_EQ(Hunting().PeekNextAnimals()->size(), preys.size());
        };
        expectCalledOff({}, "There is no prey");
        expectCalledOff({"dragon", "sus_scrofa"}, "Failed to spawn animal");

        const Ref<Location> location = Manager::m.locationManager->CurrentLocation();
        const Ref<SceneObject> paths = std::exchange(location->pathsContainer, {});
        expectCalledOff({"sus_scrofa"}, "No spawn points");
        location->pathsContainer = paths;
    }
    Hunting().SetCurrentBinding("follow");
    errors.Allow("Wrong animal model");
    Play({"tap huntButton", "hunt win"});
}

TEST_F(HuntTest, PreysBeyondTheSlotsAndTheReplyAreSurvived) {
    LogIn("manual_multi");
    Hunting().SetNextAnimals(std::vector<std::string>(9, "sus_scrofa"));
    StartHunt();
    EXPECT_TRUE(errors.Take("says nothing of prey 3"));
    EXPECT_EQ(AnimalCount(), std::ssize(Hunting().animalBundleObjects));
    for (const Ref<Animal>& animal : Scenes::FindAll<Animal>()) EXPECT_GT(Hunting().Gameplay()->GetMaxHp(animal), 0);
    Hunting().DebugSpawnAnimal(*AnimalModel::GetModel("canis_lupus"));
    EXPECT_FALSE(Hunting().PeekNextAnimals());
}

TEST_F(HuntTest, PreysFartherOutThanTheLobbyLooksCanBeAimedAt) {
    LogIn("manual_multi");
    StartHunt();
    const SceneObject& rig = Manager::m.cameraManager->playerPositioner->Host();
    for (const Ref<Animal>& animal : Scenes::FindAll<Animal>()) {
        if (animal->pathFollow) animal->pathFollow->DestroyComponent();
        const Vec3 away = FromEuler(0, -80, 0) * Vec3(0, 0, 25);
        animal->Host().SetPosition({rig.Position().x + away.x, animal->Host().Position().y, rig.Position().z + away.z});
    }
    Play({"press 0.3 0.6", "move 0.1 0.6", "seconds 3", "release", "frames 2"});
    EXPECT_THAT(DeltaAngle(0, rig.LocalEuler().y), testing::AllOf(testing::Lt(-75.0f), testing::Gt(-95.0f)));
}

TEST_F(HuntTest, AmongSeveralAnimalsTheCardNamesTheOneThatTheShotWouldHit) {
    LogIn("manual_multi");
    Hunting().SetNextAnimals({"cervus_canadensis", "sus_scrofa"});
    StartHunt();
    Ref<Animal> elk;
    Ref<Animal> boar;
    for (const Ref<Animal>& animal : Scenes::FindAll<Animal>()) {
        (animal->AnimalModel()->Id() == "sus_scrofa" ? boar : elk) = animal;
        if (animal->pathFollow) animal->pathFollow->DestroyComponent();
    }
    ASSERT_TRUE(elk && boar);
    Play({"seconds 1"});
    const SceneObject& camera = Manager::m.cameraManager->locationCamera->Host();
    const auto putLungs = [&](Animal& animal, Vec3 point) {
        animal.Host().SetRotation(LookRotation(camera.Right()));
        animal.Host().SetPosition(animal.Host().Position() + point - animal.lungs->Position());
    };
    // The boar's lungs lie right on the line of sight, but behind the elk's flank, which takes the shot.
    putLungs(*boar, camera.Position() + camera.Forward() * 30.0f);
    putLungs(*elk, camera.Position() + camera.Forward() * 14.0f + camera.Right() * 0.8f);
    Play({"frames 2", "expect Elk", "expect-no Wild Boar"});
}

TEST_F(HuntTest, ASwipeOnTheStickLeavesThePreysWithinReach) {
    LogIn("manual_multi");
    StartHunt();
    Play({"seconds 1"});
    const SceneObject& rig = Manager::m.cameraManager->playerPositioner->Host();
    const float before = rig.LocalEuler().y;
    // As one looks around in the lobby: a swipe across a tenth of the screen, held for a moment.
    Play({"press 0.3 0.6", "move 0.35 0.6", "move 0.4 0.6", "move 0.45 0.6", "seconds 0.4", "release", "frames 2"});
    EXPECT_LT(std::abs(DeltaAngle(before, rig.LocalEuler().y)), 20) << "less than the width of the scope's picture";
}

TEST_F(HuntTest, ANudgeOnTheStickLeavesTheViewWhereItWas) {
    LogIn("manual_multi");
    StartHunt();
    Play({"seconds 1"});
    const SceneObject& rig = Manager::m.cameraManager->playerPositioner->Host();
    const Vec3 before = rig.Euler();
    // A few pixels, held for a moment: inside the dead zone, so the aim does not start, and the animals walk on.
    Play({"press 0.2 0.7", "move 0.204 0.7", "seconds 0.2", "release", "frames 2"});
    EXPECT_LT(std::abs(DeltaAngle(before.y, rig.Euler().y)), 0.5f);
    EXPECT_LT(std::abs(DeltaAngle(before.x, rig.Euler().x)), 0.5f);
}

TEST_F(HuntTest, AmongSeveralAnimalsTheRingsAndTheCardStayWithAnAnimalOnTheScopesGlass) {
    const Ref<Animal> elk = StandingElkAmongSeveral();
    const SceneObject& camera = Manager::m.cameraManager->CurrentMinigameCamera()->Host();
    const ManualAimHUD& hud = *Scenes::Find<ManualAimHUD>();
    const Canvas& canvas = *hud.GetComponent<Canvas>();
    const float glass = 0.93f * canvas.PixelSize().y / canvas.ScaleFactor() / 2;
    int shown = 0;
    int beyond = 0;
    // The elk's head from the crosshair to past the edge of the screen.
    for (float aside = 0; aside < 12; aside += 0.5f) {
        const Vec3 target = camera.Position() + camera.Forward() * 20.0f + camera.Right() * aside;
        elk->Host().SetPosition(elk->Host().Position() + target - elk->head->Position());
        Play({"frames 1"});
        const float offset = glm::length(hud.RecalculateDistanceFromHead(elk));
        const bool isShown = !Inspector::FindVisible("goalRing").empty();
        EXPECT_FALSE(isShown && offset > glass) << aside << " m aside, " << offset << " from the crosshair";
        // The card names the animal that the rings are on, and only that.
        EXPECT_EQ(!Inspector::FindVisible("animalName").empty(), isShown) << aside << " m aside";
        shown += isShown;
        beyond += offset > glass;
    }
    EXPECT_GT(shown, 0);
    EXPECT_GT(beyond, 0);
}

// The rings are drawn where the picture shows the head, also while the stick turns the view and the sway moves it.
TEST_F(HuntTest, AmongSeveralAnimalsTheRingsKeepUpWithTheViewWhileItTurns) {
    const Ref<Animal> elk = StandingElkAmongSeveral();
    const SceneObject& eye = Manager::m.cameraManager->CurrentMinigameCamera()->Host();
    // Its head a little to the right of the crosshair, so that turning right brings it across the scope.
    elk->Host().SetPosition(elk->Host().Position() + eye.Position() + eye.Forward() * 20.0f + eye.Right() * 0.8f -
                            elk->head->Position());
    const float yawBefore = eye.Euler().y;
    Play({"press 0.3 0.6", "move 0.34 0.6"});
    const RingGap gap(Scenes::Find<ManualAimHUD>()->Host(), "goalRing", *elk->head, 1);
    Play({"frames 90", "release"});
    EXPECT_GT(DeltaAngle(yawBefore, eye.Euler().y), 1) << "the view turned";
    EXPECT_GT(gap.measured, 20);
    EXPECT_LT(gap.farthest, 1.5f) << "pixels between the ring and the head, at worst";
}

// The pendulum swings the view, and the shake hunt's drift moves it; the goal ring follows the lungs as each picture
// shows them, by half the way at each look in the pendulum hunt and by 0.3 of it in the shake hunt.
TEST_F(HuntTest, ThePendulumAndShakeRingsKeepUpWithTheSwayingView) {
    struct Case {
        const char* minigame;
        std::vector<std::string> start;
        float share;
        std::vector<std::string> finish;
    };
    const std::vector<Case> cases{
        {"pendulum", {"tap startButton", "seconds 1"}, 0.5f, {"hunt miss"}},
        {"shake", {"press 0.3 0.6", "move 0.42 0.6", "seconds 1", "move 0.18 0.6"}, 0.3f, {"release", "hunt miss"}},
    };
    LogIn("pendulum");
    for (const Case& hunt : cases) {
        Hunting().SetCurrentBinding(hunt.minigame);
        StartHunt();
        for (const std::string& line : hunt.start) Play({line});
        const Ref<Animal> prey = Hunting().Gameplay()->HuntedAnimal();
        ASSERT_TRUE(prey);
        {
            const RingGap gap(*TopWindow(), "goal", *prey->lungs, hunt.share);
            Play({"frames 120"});
            EXPECT_GT(gap.measured, 100) << hunt.minigame;
            EXPECT_GT(gap.fastest, 2) << hunt.minigame << ": pixels the lungs moved in a frame, at most";
            EXPECT_LT(gap.farthest, 1) << hunt.minigame << ": pixels between the ring and its place, at worst";
        }
        for (const std::string& line : hunt.finish) Play({line});
        Play({"home"});
    }
}

TEST_F(HuntTest, AmongSeveralAnimalsAPawAtTheEdgeOnlyCountsAndTheViewWaitsForThePull) {
    LogIn("manual_multi");
    // A newcomer's first hunt of this kind, as the lessons show it.
    Preferences::SetInt(AMinigame::matchNumberKey, 0);
    Hunting().SetNextAnimals({"cervus_canadensis", "vulpes_vulpes"});
    StartHunt();
    Play({"seconds 1"});
    Ref<Animal> fox;
    for (const Ref<Animal>& animal : Scenes::FindAll<Animal>())
        if (animal->AnimalModel()->Id() == "vulpes_vulpes") fox = animal;
    fox->pathFollow->DestroyComponent();
    Play({"frames 2"});
    const SceneObject& camera = Manager::m.cameraManager->locationCamera->Host();
    fox->Host().SetPosition(camera.Position() + camera.Forward() * 20.0f + camera.Right() * 30.0f);
    const SceneObject& rig = Manager::m.cameraManager->playerPositioner->Host();
    const Vec3 before = rig.Euler();
    Ref<Animal> elk;
    for (const Ref<Animal>& animal : Scenes::FindAll<Animal>())
        if (animal != fox) elk = animal;
    const Vec3 elkWas = elk->Host().Position();
    // The fox out of sight to the right has its paw at the edge; a tap on it, as on a button, turns nothing.
    Play({"frames 2", "expect-visible indicators/right/animal1", "expect A paw at the edge shows more that way",
          "press 0.79 0.39", "release", "seconds 10", "expect Press on the left and drag to aim",
          "expect-no Pick an animal"});
    // Only the sway moves it, by a degree or so: the fox stands more than 50 degrees away.
    EXPECT_LT(std::abs(DeltaAngle(before.y, rig.Euler().y)), 3);
    EXPECT_LT(std::abs(DeltaAngle(before.x, rig.Euler().x)), 3);
    // What changes meanwhile is where the animals are: they walk on, in and out of the scope.
    EXPECT_GT(glm::distance(elkWas, elk->Host().Position()), 1);
}

// The hint before the first touch and the one after it sit in the same place: the one goes before the other comes.
TEST_F(HuntTest, TheStartAndAimingHintsAreNeverDrawnTogether) {
    Owner watch;
    int together = 0;
    game.onFrame.Add(&watch, [&] {
        const auto window = Windows().GetCurrentWindow();
        const auto start = window ? window->Host().FindDescendant("start") : nullptr;
        const auto aiming = window ? window->Host().FindDescendant("aiming") : nullptr;
        if (!start || !aiming) return;
        const auto shown = [](const Ref<SceneObject>& part) {
            return part->GetComponent<CanvasGroup>()->Alpha() > 0.02f;
        };
        together += shown(start) && shown(aiming) ? 1 : 0;
    });
    // The guided first hunt, then each kind.
    Play({"home"});
    for (int binding = 0; binding < 5; ++binding) {
        Hunting().SetCurrentGameplayBindingId(binding);
        Play({"tap huntButton", "hunt win", "home"});
    }
    EXPECT_EQ(together, 0);
}

TEST_F(HuntTest, ALostIntroHuntGoesOnToTheMainWindow) {
    Play({"server instant-kill", "tap acceptButton"});
    Preferences::SetInt(AMinigame::matchNumberKey, 10);
    Play({"wait ShakeHUD", "expect Press on the left", "expect-hidden returnButton", "expect-hidden nextAnimalButton",
          "hunt miss", "wait MainWindow 5", "expect-server received MinigameResultSubmitRequest => 0"});
}

TEST_F(HuntTest, TheSpeedBuffsLastChargeStillGivesAThirdStage) {
    LogIn("pendulum");
    const auto nextZoom = [] {
        return Inspector::FindVisible("zoomGauge").at(0)->FindDescendant("next")->GetComponent<Image>()->FillAmount();
    };
    meta::Backpack().Buffs().at("Speed")->SetAmount(1);
    Play({"tap speedBuff", "tap huntButton", "expect-visible startButton", "seconds 0.5"});
    EXPECT_FLOAT_EQ(nextZoom(), 1 / 3.0f);
    Play({"hunt win", "home", "tap huntButton", "expect-visible startButton", "seconds 0.5"});
    EXPECT_FLOAT_EQ(nextZoom(), 0.5f);
}

TEST_F(HuntTest, ARerollSubscribesNothingTwice) {
    LogIn("pendulum");
    const Owner listener;
    int activations = 0;
    AMinigame::onMinigameActivation.Add(&listener, [&] { ++activations; });
    Play({"tap huntButton", "tap nextAnimalButton", "seconds 1", "tap nextAnimalButton", "seconds 1",
          "tap startButton"});
    EXPECT_EQ(activations, 1);
    EXPECT_EQ(AnimalCount(), 1);
}

TEST_F(HuntTest, ASkippedFlightEndsOnceAndAtFullSpeed) {
    LogIn("auto_hunt");
    Play({"tap huntButton", "tap skipBulletCam", "frames 2"});
    EXPECT_EQ(Time::Scale(), 1);
    Play({"wait SummaryWindow 0.6", "seconds 10"});
    EXPECT_EQ(Manager::m.windowManager->GetWindowCountInStack<SummaryWindow>(), 1);
    EXPECT_NE(Hunting().Gameplay()->HuntedAnimal()->stateSwitcher->CurrentState(), EAnimalState::DEATH);
}

TEST_F(HuntTest, TheSummaryCanPoseTheAnimalInTheLocation) {
    LogIn("auto_hunt");
    Play({"tap huntButton", "expect INSTANT KILL"});
    AGameplayFlow& flow = *Hunting().Gameplay();
    flow.StartRoutine(flow.ShowSummaryWindow());
    Play({"wait SummaryWindow 1"});
    EXPECT_EQ(Manager::m.cameraManager->CameraState(), ECameraState::SUMMARY);
    const Vec3 place = Manager::m.locationManager->CurrentLocation()->groundSummaryPosition.animalPosition->Position();
    EXPECT_LT(glm::distance(flow.HuntedAnimal()->Host().Position(), place), 0.5f);
    Play({"home"});
    EXPECT_EQ(Manager::m.cameraManager->CameraState(), ECameraState::LOBBY);
}

TEST_F(HuntTest, AShotIsJudgedByTheOrganUnderTheCrosshair) {
    LogIn("follow");
    Play({"server prey cervus_canadensis", "frames 5"});
    StartHunt();
    Animal& elk = *Hunting().Gameplay()->HuntedAnimal();
    SceneObject& camera = Manager::m.cameraManager->locationCamera->Host();
    // Broadside on, and in the clear.
    elk.Host().SetRotation(LookRotation(camera.Right()));
    const auto shootAt = [&](Vec3 point, float fromHeart) {
        camera.LookAt(point);
        const OrganHitInfo shot = OrganHitInfo::FromRaycast(elk, {fromHeart, 0}, 50);
        return std::pair(shot.NotificationId(), shot.points);
    };
    using testing::Pair;
    const Vec3 sky = elk.lungs->Position() + axis::up * 5.0f;
    EXPECT_THAT(shootAt(sky, 50), Pair("minigame_shake_heartshot", 0.3f));
    EXPECT_THAT(shootAt(sky, 51), Pair("minigame_shake_miss", 0));
    EXPECT_THAT(shootAt(elk.head->Position(), 51), Pair("minigame_shake_headshot", 1));
    EXPECT_THAT(shootAt(elk.lungs->Position(), 51), Pair("minigame_shake_lungshot", 0.3f));
    EXPECT_THAT(shootAt(elk.pelvis->Position(), 51), Pair("minigame_shake_hit", 0.3f));
}

TEST_F(HuntTest, TheMousesOtherButtonShoots) {
    LogIn("follow");
    const auto rightClick = [&] {
        for (const bool down : {true, false}) RawInput::Send(RawKey{Key::SecondaryButton, down});
        game.Frames(2);
    };
    StartHunt();
    rightClick();
    EXPECT_TRUE(Hunting().Minigame()->IsEnabled()) << "not before the player aims";
    Play({"press 0.3 0.6", "frames 20"});
    rightClick();
    EXPECT_FALSE(Hunting().Minigame()->IsEnabled());
}

TEST_F(HuntTest, TheSpaceBarShootsWhileTheMouseStillSteers) {
    LogIn("follow");
    StartHunt();
    Play({"press 0.3 0.6", "frames 20", "move 0.3 0.62"});
    // Pressed and let go within one frame, between two moves of the held button.
    RawInput::Send(RawKey{Key::Space, true});
    RawInput::Send(RawPointer{RawPointer::Phase::Move, RawPointer::mouseId, Screen::Size() * Vec2(0.3f, 0.64f)});
    RawInput::Send(RawKey{Key::Space, false});
    game.Frames(2);
    EXPECT_FALSE(Hunting().Minigame()->IsEnabled());
}

TEST_F(HuntTest, TheSummaryShowsWhatItCanOfAStrangeReply) {
    Play({R"(content {"progress": {"rewardedHuntsLimit": 0}, "minigame": {"failScreenDuration": 0},
                      "settings": {"numberOfDisplayedBadges": 2, "badges": {"NEW_ANIMAL": null}}})"});
    LogIn("follow");
    const auto show = [](const MinigameResultSubmitReply& reply) {
        Manager::m.windowManager->Push<SummaryWindow>()->Setup(reply);
    };

    MinigameResultSubmitReply reply;
    show(reply);
    Play({"expect-error has no score", "expect Daily limit reached", "expect-hidden pointsRow",
          "expect-hidden shotCaption", "tap continueButton"});

    reply.mutable_result()->set_animal_id("dragon");
    reply.mutable_result()->set_stars(40);
    reply.mutable_result()->set_score(1234);
    for (const BadgeType badge : {PLAYER_ANIMAL_RECORD, NEW_ANIMAL, WORLD_RECORD, PLAYER_RECORD})
        reply.add_badges(badge);
    show(reply);
    Play({"expect-error unknown animal dragon", "expect-error no badge 4", "expect 1,234", "expect Personal record"});
    std::vector<std::string> badges;
    for (const Ref<SceneObject>& name : Inspector::FindVisible("badgeName"))
        badges.push_back(name->GetComponent<Text>()->GetText());
    EXPECT_THAT(badges, testing::ElementsAre("World record", "Personal record"));
    Play({"tap continueButton", "tap huntButton", "tap returnButton", "wait MainWindow 4"});
}

TEST_F(HuntTest, TheSummaryCountsItsWeightAndCoinsUpFromZeroAsItsBadgeComesIn) {
    LogIn("follow");
    // An elk of 239 points after the intro's 234: a picture taken as its badge came in showed 18.8 kg and a faint +4.
    MinigameResultSubmitReply reply;
    reply.mutable_result()->set_animal_id("cervus_canadensis");
    reply.mutable_result()->set_score(239);
    reply.mutable_result()->set_stars(5);
    reply.mutable_result()->set_weight(300.2);
    reply.set_sc_reward(45);
    reply.set_rewarded_hunts(3);
    reply.add_badges(PLAYER_ANIMAL_RECORD);
    const Ref<SummaryWindow> summary = Manager::m.windowManager->Push<SummaryWindow>();
    summary->Setup(reply);

    const auto text = [](std::string_view path) { return Visible<Text>(path)->GetText(); };
    const Ref<CanvasGroup> coinsRow = summary->Host().FindDescendant("coinsRow")->GetComponent<CanvasGroup>();
    const auto coinsAlpha = [&] { return coinsRow->Alpha(); };
    ASSERT_TRUE(game.RunUntil([] { return !Inspector::FindVisible("badgeName").empty(); }, 5));
    EXPECT_EQ(text("weight"), "0.0 kg");
    EXPECT_LT(coinsAlpha(), 0.1f);
    // A tenth of a second on, both count, the coins in a row that is still fading in.
    game.Frames(12);
    const float weight = std::stof(text("weight"));
    EXPECT_THAT(weight, testing::AllOf(testing::Gt(0), testing::Lt(60))) << "of 300.2";
    EXPECT_NE(text("coins"), "+45");
    EXPECT_LT(coinsAlpha(), 1);
    EXPECT_TRUE(Inspector::FindVisible("continueButton").empty());

    ASSERT_TRUE(game.RunUntil([] { return !Inspector::FindVisible("continueButton").empty(); }, 5));
    EXPECT_EQ(text("weight"), "300.2 kg");
    EXPECT_EQ(text("coins"), "+45");
    EXPECT_EQ(coinsAlpha(), 1);
    EXPECT_THAT(Texts("badgeName"), testing::ElementsAre("Your top score for its kind"));
}

TEST_F(HuntTest, TheSummaryDarkensTheHuntBeforeItsAnimalsPictureComesIn) {
    LogIn("follow");
    // The hunt's elk still stands behind the summary: while the shade was half dark, it showed as a faint second
    // elk beside the picture of the first.
    MinigameResultSubmitReply reply;
    reply.mutable_result()->set_animal_id("cervus_canadensis");
    reply.mutable_result()->set_score(120);
    reply.mutable_result()->set_stars(3);
    const Ref<SummaryWindow> summary = Manager::m.windowManager->Push<SummaryWindow>();
    summary->Setup(reply);
    const Ref<Graphic> shade = summary->Host().FindDescendant("shade")->GetComponent<Graphic>();
    const Ref<CanvasGroup> trophy = summary->Host().FindDescendant("trophy")->GetComponent<CanvasGroup>();
    float shown = 0;
    for (int frame = 0; frame < 60; ++frame) {
        game.Frames(1);
        if (trophy->Alpha() > 0)
            EXPECT_EQ(shade->GetColor().a, 1) << "at frame " << frame << ", picture at " << trophy->Alpha();
        shown = trophy->Alpha();
    }
    EXPECT_EQ(shown, 1);
}

TEST_F(HuntTest, ABadgesSparksFlyBehindItsNameAndLeaveItReadable) {
    LogIn("follow");
    MinigameResultSubmitReply reply;
    reply.mutable_result()->set_animal_id("cervus_canadensis");
    reply.mutable_result()->set_score(120);
    reply.mutable_result()->set_stars(1);
    reply.add_badges(NEW_ANIMAL);
    const Ref<SummaryWindow> summary = Manager::m.windowManager->Push<SummaryWindow>();
    summary->Setup(reply);
    ASSERT_TRUE(game.RunUntil([] { return !Inspector::FindVisible("badgeName").empty(); }, 5));
    // The medal has landed and its sparks are in the air: stop them there.
    game.Seconds(0.45);
    Time::SetScale(0);
    const Ref<SceneObject> name = Inspector::FindVisible("badgeName").at(0);
    const Bitmap sparks = game.Screenshot();
    name->Parent()->Parent()->FindDescendant("particle")->SetActive(false);
    const Bitmap plain = game.Screenshot();
    name->SetActive(false);
    const Bitmap nameless = game.Screenshot();

    const auto differs = [](Rgba a, Rgba b, int tolerance) {
        return std::abs(a.r - b.r) > tolerance || std::abs(a.g - b.g) > tolerance || std::abs(a.b - b.b) > tolerance;
    };
    // The letters of the name are where it alone changes the lower left of the picture, where the badges are.
    int letters = 0, hidden = 0;
    for (int y = 0; y < plain.height / 3; ++y) {
        for (int x = 0; x < plain.width / 2; ++x) {
            if (!differs(plain.At(x, y), nameless.At(x, y), 80)) continue;
            ++letters;
            if (differs(sparks.At(x, y), plain.At(x, y), 40)) ++hidden;
        }
    }
    Time::SetScale(1);
    ASSERT_GT(letters, 300);
    EXPECT_LT(hidden, letters / 50) << "of " << letters << " pixels of the name's letters";
}

TEST_F(HuntTest, AtFullZoomTheAimMovesLessThanTheThumbYetReachesTheHead) {
    LogIn("follow");
    Play({"server prey cervus_canadensis", "frames 5"});
    StartHunt();
    Animal& elk = *Hunting().Gameplay()->HuntedAnimal();
    if (elk.pathFollow) elk.pathFollow->DestroyComponent();
    const Camera& eye = *Manager::m.cameraManager->CurrentMinigameCamera();
    // In heights of the screen, from the crosshair.
    const auto onScreen = [&](const SceneObject& part) {
        return (Vec2(eye.WorldToViewportPoint(part.Position())) - 0.5f) * Vec2(eye.Aspect(), 1);
    };
    const Vec2 thumb{0.2f, 0.6f};
    const auto holdThumb = [&](Vec2 from, float seconds) {
        Play({fmt::format("move {} {}", thumb.x + from.x / eye.Aspect(), thumb.y - from.y),
              fmt::format("seconds {}", seconds)});
    };
    Play({fmt::format("press {} {}", thumb.x, thumb.y)});
    holdThumb({0, 0}, 9);
    ASSERT_EQ(Manager::m.windowManager->GetWindow<ShakeHUD>()->Zoom(), 1);
    // Without the animal's sway, the view comes to rest wherever the thumb holds the stick.
    elk.aggression.aggressionCurves = {Curve({{0, 0}, {1, 0}})};
    elk.aggression.ResetAggression();
    holdThumb({0, 0}, 3);
    const Vec2 resting = onScreen(*elk.lungs);
    for (const float nudge : {0.01f, 0.02f, 0.04f}) {
        holdThumb({nudge, 0}, 3);
        EXPECT_LT(glm::length(onScreen(*elk.lungs) - resting), nudge) << nudge;
    }
    // A full pull takes the crosshair beyond the head.
    const Vec2 toHead = onScreen(*elk.head) - onScreen(*elk.lungs);
    holdThumb(Normalized(toHead) * 0.3f, 4);
    EXPECT_GT(glm::length(onScreen(*elk.lungs) - resting), glm::length(toHead));
}

TEST_F(HuntTest, TheRedRingFlashesAsTheCrosshairReachesTheHead) {
    LogIn("follow");
    // Past the tutorial ones, whose beating heart flashes the ring too.
    for (int hunt = 0; hunt < 2; ++hunt) Play({"tap huntButton", "hunt win", "home"});
    Play({"server prey cervus_canadensis", "frames 5"});
    StartHunt();
    ShakeHUD& hud = *Manager::m.windowManager->GetWindow<ShakeHUD>();
    Animal& elk = *Hunting().Gameplay()->HuntedAnimal();
    if (elk.pathFollow) elk.pathFollow->DestroyComponent();
    elk.aggression.aggressionCurves = {Curve({{0, 0}, {1, 0}})};
    elk.aggression.ResetAggression();
    const Camera& eye = *Manager::m.cameraManager->CurrentMinigameCamera();
    const auto onScreen = [&](const SceneObject& part) {
        return (Vec2(eye.WorldToViewportPoint(part.Position())) - 0.5f) * Vec2(eye.Aspect(), 1);
    };
    const Vec2 thumb{0.2f, 0.6f};
    Play({fmt::format("press {} {}", thumb.x, thumb.y), "seconds 1"});
    Play({"expect The ring flashes near the head"});
    const GameplayRing& ring = hud.gameplayRingBlinkerFollow;
    const auto isAtTheHead = [&] {
        return glm::length(hud.RecalculateDistanceFromHead()) <
               hud.gameplayRingGoal.CurrentRadius() / AGameHUD::HeartIncreaseStat();
    };
    int frame = 0;
    for (; frame < 600 && !isAtTheHead(); ++frame) {
        EXPECT_GE(ring.Value(), 1.0f) << "no flash before the head, frame " << frame;
        const Vec2 pull = ClampLength(onScreen(*elk.head) * 4.0f, 0.15f);
        Play({fmt::format("move {} {}", thumb.x + pull.x / eye.Aspect(), thumb.y - pull.y), "frames 1"});
    }
    ASSERT_TRUE(isAtTheHead()) << "the crosshair never reached the head";
    Play({fmt::format("move {} {}", thumb.x, thumb.y), "frames 3"});
    // The flash is drawn on the ring, which stays in sight.
    EXPECT_LT(ring.Value(), 1.0f);
    const Rect drawn = Canvases::ScreenRect(*RectTransform::Of(*Inspector::FindVisible("blinkerRing").at(0)));
    EXPECT_TRUE(Rect({0, 0}, Screen::Size()).Contains(drawn.Center()));
}

/// Whether a newcomer would shoot, from what was seen: the red ring's offset from the crosshair and its radius.
using ShotChoice = std::function<bool(Vec2 heart, float ringRadius)>;

/// Once the scope has zoomed, in the ring.
bool IsInTheRingAtZoom(Vec2 heart, float ringRadius) {
    return Manager::m.windowManager->GetWindow<ShakeHUD>()->Progress() > 0.5f && glm::length(heart) < 0.8f * ringRadius;
}

/// Plays the follow hunt as a newcomer who does what its screen says: presses on the left, drags the crosshair towards
/// the red ring as seen a quarter of a second before, and shoots when the choice says, counting the presses. Gives
/// whether the hunt was won.
bool PlayFollowAsANewcomer(drive::Script& script, drive::DrivenGame& game, const ShotChoice& shoots = IsInTheRingAtZoom,
                           int* presses = nullptr) {
    constexpr size_t reactionFrames = 15;
    constexpr float correction = 1.2f;
    const auto play = [&](std::string_view line) { script.Execute(line); };
    const auto rectOf = [](std::string_view path) {
        return Canvases::ScreenRect(*RectTransform::Of(*Inspector::FindVisible(path).at(0)));
    };
    const Vec2 thumb{0.2f, 0.4f};
    bool isPressed = false;
    const auto moveThumb = [&](Vec2 pixels) {
        const Vec2 at = thumb + pixels / Screen::Size();
        play(fmt::format("{} {} {}", isPressed ? "move" : "press", at.x, 1 - at.y));
        isPressed = true;
    };
    moveThumb({0, 0});
    play("expect In the red ring a shot always hits");
    std::deque<std::pair<Vec2, float>> seen;
    Vec2 steady{0};
    for (int frame = 0; frame < 60 * 30; ++frame) {
        if (!Manager::m.windowManager->GetWindow<ShakeHUD>() || !Manager::m.huntingManager->Minigame()->IsEnabled())
            break;
        const Rect ring = rectOf("blinkerRing");
        const GameplayRing& drawn = Manager::m.windowManager->GetWindow<ShakeHUD>()->gameplayRingBlinkerFollow;
        const float radius = drawn.ring->GetMaterial()->GetFloat("_DistanceMax") * ring.Width();
        seen.emplace_back(ring.Center() - rectOf("followCrosshair").Center(), radius);
        if (seen.size() <= reactionFrames) {
            play("frames 1");
            continue;
        }
        const auto [heart, ringRadius] = seen.front();
        seen.pop_front();
        steady += heart * Time::UnscaledDelta();
        moveThumb(ClampLength(steady + heart * correction, 0.2f * Screen::Size().y));
        if (shoots(heart, ringRadius)) {
            play("release");
            isPressed = false;
            play("tap shootButton");
            if (presses) ++*presses;
        }
        play("frames 1");
    }
    play("release");
    return game.RunUntil([] { return Manager::m.windowManager->GetWindow<SummaryWindow>().operator bool(); }, 10);
}

TEST_F(HuntTest, TheStickNeverComesUpOverTheCrosshair) {
    LogIn("follow");
    for (const char* size : {"size 1280x720", "size 1024x768", "size 1560x720"}) {
        Play({size, "tap huntButton"});
        AwaitMinigame();
        const Rect crosshair =
            Canvases::ScreenRect(*RectTransform::Of(*Inspector::FindVisible("followCrosshair").at(0)));
        int shown = 0;
        for (const float y : {0.3f, 0.5f, 0.65f}) {
            for (const float x : {0.1f, 0.3f, 0.4f, 0.5f, 0.6f, 0.75f}) {
                Play({fmt::format("press {} {}", x, y), "frames 2"});
                for (const Ref<SceneObject>& stick : Inspector::FindVisible("stick")) {
                    ++shown;
                    EXPECT_FALSE(Canvases::ScreenRect(*RectTransform::Of(*stick)).Overlaps(crosshair))
                        << size << " at " << x << " " << y;
                }
                Play({"release", "frames 2"});
            }
        }
        EXPECT_GT(shown, 0) << size;
        Play({"home"});
    }
}

TEST_F(HuntTest, TheRedRingLiesWithinTheHeartThatTheShotIsJudgedBy) {
    LogIn("follow");
    StartHunt();
    ShakeHUD& hud = *Manager::m.windowManager->GetWindow<ShakeHUD>();
    const auto outerEdge = [](const GameplayRing& ring) {
        return ring.ring->GetMaterial()->GetFloat("_DistanceMax") * ring.Width();
    };
    Play({"press 0.2 0.6", "move 0.2 0.62"});
    for (int frame = 0; frame < 600; frame += 5) {
        Play({"frames 5"});
        ASSERT_TRUE(hud.gameplayRingBlinkerFollow.ring->Host().IsActiveInHierarchy());
        EXPECT_LE(outerEdge(hud.gameplayRingBlinkerFollow), hud.gameplayRingGoal.CurrentRadius() + 0.01f)
            << "zoom " << hud.Zoom() << ", blink " << hud.gameplayRingBlinkerFollow.Value();
    }
    // The heart that the hints speak of is in the ring, though the tutorial's beating one is gone.
    ASSERT_GT(hud.Zoom(), 0.5f);
    EXPECT_GT(Canvases::ScreenRect(*RectTransform::Of(*hud.Host().FindDescendant("heart"))).Width(), 10);
}

TEST_F(HuntTest, AShotInTheRedRingHitsTheHeartWhileTheViewSwaysOutOnceTheStickIsLetGo) {
    LogIn("follow");
    const auto rectOf = [](std::string_view path) {
        return Canvases::ScreenRect(*RectTransform::Of(*Inspector::FindVisible(path).at(0)));
    };
    // From the crosshair to the drawn ring's centre, and the ring's radius, in screen pixels.
    const auto ringSeen = [&] {
        const Rect ring = rectOf("blinkerRing");
        const GameplayRing& drawn = Manager::m.windowManager->GetWindow<ShakeHUD>()->gameplayRingBlinkerFollow;
        return std::pair(ring.Center() - rectOf("followCrosshair").Center(),
                         drawn.ring->GetMaterial()->GetFloat("_DistanceMax") * ring.Width());
    };
    const auto steerIntoTheRingAtFullZoom = [&] {
        Play({"server prey cervus_canadensis", "frames 5", "tap huntButton"});
        AwaitMinigame();
        Play({"press 0.2 0.6", "move 0.2 0.61"});
        for (int frame = 0; frame < 900; ++frame) {
            Play({"frames 1"});
            const auto [heart, radius] = ringSeen();
            if (Manager::m.windowManager->GetWindow<ShakeHUD>()->Progress() > 0.97f && glm::length(heart) < radius / 2)
                return true;
            const Vec2 pull = ClampLength(heart / Screen::Size().y * 3.0f, 0.15f);
            Play({fmt::format("move {} {}", 0.2f + pull.x, 0.6f - pull.y)});
        }
        return false;
    };
    // Fired from inside the ring, with the thumb still on the stick, it strikes the heart.
    ASSERT_TRUE(steerIntoTheRingAtFullZoom());
    Play({"key space"});
    ASSERT_TRUE(AMinigame::LastShot());
    EXPECT_EQ(AMinigame::LastShot()->type, OrganHitType::Heart);
    Play({"release", "home"});
    // Let go at ten times, the view sways: a second later the crosshair is out of the ring, and a shot fired
    // from what the screen showed then goes where the crosshair now is.
    ASSERT_TRUE(steerIntoTheRingAtFullZoom());
    Play({"release", "seconds 1"});
    const auto [heart, radius] = ringSeen();
    EXPECT_GT(glm::length(heart), radius);
    Play({"key space"});
    ASSERT_TRUE(AMinigame::LastShot());
    EXPECT_NE(AMinigame::LastShot()->type, OrganHitType::Heart);
    Play({"home"});
}

TEST_F(HuntTest, TheFollowHuntsBottomLinesStayClearOfTheShootShortcutInEitherLanguageAndShape) {
    LogIn("follow");
    for (const auto& [isGerman, size] : {std::pair(false, "1280x720"), std::pair(false, "1024x768"),
                                         std::pair(true, "1280x720"), std::pair(true, "1024x768")}) {
        SCOPED_TRACE(fmt::format("{} at {}", isGerman ? "German" : "English", size));
        if (isGerman) Play({"tap settingsButton", "tap changeLanguageButton", "tap lang_de", "home"});
        Play({fmt::format("size {}", size)});
        StartHunt();
        Play({"press 0.2 0.6", "move 0.2 0.58", "seconds 1", "expect-visible followHint"});
        const SceneObject& hud = Manager::m.windowManager->GetWindow<ShakeHUD>()->Host();
        const auto rectOf = [&](std::string_view name) {
            return Canvases::ScreenRect(*RectTransform::Of(*hud.FindDescendant(name)));
        };
        const Rect shortcut = rectOf("shortcutHint");
        for (const char* line : {"startHint", "followHint"}) {
            EXPECT_FALSE(rectOf(line).Overlaps(shortcut)) << line;
            Text& text = *hud.FindDescendant(line)->GetComponent<Text>();
            EXPECT_GE(text.Arranged().fontSize, 0.85f * text.FontSize()) << line << " shrinks to fit";
        }
        Play({"release", "home"});
    }
}

TEST_F(HuntTest, TheSummaryNamesTheShotBesideThePointsAndTheStarsGoWithTheWeight) {
    LogIn("follow");
    const std::map<OrganHitType, std::string> captions = {{OrganHitType::Head, "Head shot: every point it was worth"},
                                                          {OrganHitType::Heart, "Heart shot: a head shot scores more"},
                                                          {OrganHitType::Lungs, "Lung shot: a head shot scores more"},
                                                          {OrganHitType::Body, "Body hit: a head shot scores more"}};
    for (int hunt = 0; hunt < 3; ++hunt) {
        Play({"tap huntButton", "hunt win", "wait SummaryWindow"});
        const auto& shot = AMinigame::LastShot();
        ASSERT_TRUE(shot && shot->hit);
        EXPECT_THAT(Texts("shotCaption"), testing::ElementsAre(captions.at(shot->type)));
        Play({"seconds 4"});
        EXPECT_THAT(Texts("sizeCaption"), testing::ElementsAre("Its stars: how big it is for its kind"));
        Play({"home"});
    }
}

TEST_F(HuntTest, TheShakeHuntSaysThatItsShotIsNotReadyWhenPressedTooEarly) {
    LogIn("shake");
    StartHunt();
    Play({"press 0.3 0.6", "move 0.3 0.58", "frames 5"});
    const Vec2 button = Canvases::ScreenRect(*RectTransform::Of(*Inspector::FindVisible("shootButton").at(0))).Center();
    const std::vector<std::function<void(bool)>> presses{
        [](bool down) {
            RawInput::Send(RawKey{Key::Space, down});
        },
        [](bool down) {
            RawInput::Send(RawKey{Key::SecondaryButton, down});
        },
        // A second thumb on the dimmed button itself.
        [&](bool down) {
            RawInput::Send(RawPointer{down ? RawPointer::Phase::Down : RawPointer::Phase::Up, 1, button});
        },
    };
    for (const auto& press : presses) {
        Play({"seconds 1.5", "expect-no NOT YET"});
        press(true);
        Play({"frames 3", "expect NOT YET: FILL THE RING FIRST"});
        press(false);
        Play({"frames 3"});
        EXPECT_TRUE(Hunting().Minigame()->IsEnabled());
    }
}

TEST_F(HuntTest, AfterTheShakeShotTheFadingRingStaysOnTheHeart) {
    struct Case {
        std::vector<std::string> aim;
        const char* says;
    };
    // Off the animal, the view moves on as the animal runs; on the heart, the bullet's camera takes over.
    const std::vector<Case> cases{
        {{"move 0.3 0.1", "seconds 1"}, "expect MISS"},
        {{}, "expect-no MISS"},
    };
    LogIn("shake");
    Play({"server prey cervus_canadensis", "frames 5"});
    for (const Case& shot : cases) {
        StartHunt();
        Play({"press 0.3 0.6", "move 0.3 0.58", "seconds 14"});
        for (const std::string& line : shot.aim) Play({line});
        Play({"release"});
        const Ref<Animal> prey = Hunting().Gameplay()->HuntedAnimal();
        ASSERT_TRUE(prey);
        {
            const RingGap gap(*TopWindow(), "goal", *prey->lungs, 0.3f);
            Play({"tap shootButton", shot.says, "frames 30"});
            EXPECT_FALSE(Hunting().Minigame()->IsEnabled());
            // The display fades out over a few pictures while the view goes on: the ring went on standing where it
            // was.
            EXPECT_GT(gap.measured, 3) << shot.says;
            EXPECT_GT(gap.fastest, 2) << shot.says << ": pixels the lungs moved in a frame, at most";
            EXPECT_LT(gap.farthest, 1) << shot.says << ": pixels between the ring and its place, at worst";
        }
        Play({"home"});
    }
}

TEST_F(HuntTest, TheShakeHuntsHintGivesTheSecondsOfItsSettingsAndNoneInTheLessons) {
    LogIn("shake");
    Hunting().Gameplay()->SettingsAs<ShakeGameplaySettings>()->timeToShoot = 9;
    StartHunt();
    Play({"press 0.3 0.6", "move 0.3 0.58", "frames 5", "expect Keep the crosshair in the ring until it is full,",
          "expect then shoot within 9 s", "hunt miss", "home"});

    Preferences::SetInt(AMinigame::matchNumberKey, 0);
    StartHunt();
    Play({"press 0.3 0.6", "move 0.3 0.58", "frames 5", "expect Keep the crosshair in the ring until it is full,",
          "expect then shoot", "expect-no seconds"});
}

TEST_F(HuntTest, TheDuelsCountdownOverAHuntLeavesTheHuntsOwnDisplaysClear) {
    LogIn("follow");
    Play({"server set trophies 80", "server duel win", "server duel match", "home", "tap weightBuff", "tap sonarBuff",
          "tap duelButton", "wait SelectDuelAnimalWindow", "tap pickCard2", "wait DuelWindow 8", "tap huntButton",
          "expect-visible coveredCountdown", "expect-visible buffTraits/buffs", "expect-visible sonarPointsRange"});
    const auto rectOf = [](std::string_view path) {
        return Canvases::ScreenRect(*RectTransform::Of(*Inspector::FindVisible(path).at(0)));
    };
    const auto expectClear = [&](std::vector<const char*> covering, std::vector<const char*> others) {
        for (const char* size : {"size 1280x720", "size 1024x768"}) {
            Play({size, "frames 2"});
            for (const char* mine : covering) {
                for (const char* other : others) {
                    for (const Ref<SceneObject>& shown : Inspector::FindVisible(other)) {
                        EXPECT_FALSE(rectOf(mine).Overlaps(Canvases::ScreenRect(*RectTransform::Of(*shown))))
                            << mine << " over " << other << " at " << size;
                    }
                }
            }
        }
    };
    expectClear({"coveredCountdown"}, {"buffTraits/buffs", "info/sonar", "info/prey", "ftueLabelContainer",
                                       "nextAnimalButton", "returnButton"});
    // Once the time is up, beside the shot's banner, which the bullet camera leaves standing.
    Manager::m.windowManager->GetWindow<ShakeHUD>()->ShowNotification("minigame_shake_heartshot");
    Play({"skip 900", "frames 30", "expect-visible coveredTimeUp", "expect-visible notification"});
    expectClear({"coveredCountdown", "coveredTimeUp"},
                {"notification", "info/prey", "info/sonar", "ftueLabelContainer", "nextAnimalButton", "returnButton"});
}

TEST_F(HuntTest, TheBalanceHuntsSummarySaysHowLongThePointerWasInTheGreen) {
    LogIn("balance");
    Play({"tap huntButton", "hunt win", "wait SummaryWindow"});
    const auto hold = AMinigame::LastHold();
    ASSERT_TRUE(hold);
    EXPECT_FALSE(AMinigame::LastShot());
    EXPECT_THAT(Texts("shotCaption"),
                testing::ElementsAre(fmt::format("Points from its size; {}% in the green, 100% keeps them all",
                                                 RoundToInt(*hold * 100))));
}

TEST_F(HuntTest, ANewcomerWinsACommonAnimalByWhatTheScreenSaysWithinThreeTries) {
    LogIn("follow");
    int tries = 0;
    bool isWon = false;
    while (!isWon && tries < 3) {
        ++tries;
        Play({"server prey cervus_canadensis", "frames 5", "tap huntButton"});
        AwaitMinigame();
        Play({"expect Press on the left and aim at the heart"});
        isWon = PlayFollowAsANewcomer(script, game);
        if (isWon) Play({"expect COMMON"});
        Play({"home"});
    }
    EXPECT_TRUE(isWon) << "in " << tries << " tries";
}

TEST_F(HuntTest, ATutorialShotBesideTheAnimalSaysWhyAndTheOneThatItCallsForLands) {
    LogIn("follow");
    Preferences::SetInt(AMinigame::matchNumberKey, 0);
    Play({"server prey cervus_canadensis", "frames 5", "tap huntButton"});
    AwaitMinigame();
    ASSERT_TRUE(AMinigame::IsTutorial());
    Play({"press 0.3 0.6", "move 0.3 0.1", "seconds 1.5", "release", "tap shootButton",
          "expect Nothing was fired: from there the shot would have missed",
          "expect-server received MinigameResultSubmitRequest => 0"});
    // From then on the newcomer shoots only when the top line says so.
    int presses = 1;
    const auto isCalledFor = [](Vec2, float) {
        const auto label = Inspector::FindVisible("ftueLabel");
        return !label.empty() &&
               label.front()->GetComponent<Text>()->VisibleText().find("shoot now") != std::string::npos;
    };
    EXPECT_TRUE(PlayFollowAsANewcomer(script, game, isCalledFor, &presses));
    EXPECT_LE(presses, 3);
}

TEST_F(HuntTest, TheRedRingStaysOnTheSmallAnimalsAtFullZoom) {
    LogIn("follow");
    for (const char* id : {"vulpes_vulpes", "canis_latrans", "lynx_lynx"}) {
        SCOPED_TRACE(id);
        Play({fmt::format("server prey {}", id), "frames 5", "tap huntButton"});
        AwaitMinigame();
        ShakeHUD& hud = *Manager::m.windowManager->GetWindow<ShakeHUD>();
        Animal& prey = *Hunting().Gameplay()->HuntedAnimal();
        const Camera& eye = *Manager::m.cameraManager->CurrentMinigameCamera();
        Play({"press 0.2 0.6", "move 0.2 0.61", "seconds 14"});
        ASSERT_GT(hud.Zoom(), 0.9f);
        int missed = 0;
        for (int frame = 0; frame < 120; frame += 10) {
            Play({"frames 10"});
            const GameplayRing& drawn = hud.gameplayRingBlinkerFollow;
            const Rect ring = Canvases::ScreenRect(*RectTransform::Of(drawn.ring->Host()));
            const float radius = drawn.ring->GetMaterial()->GetFloat("_DistanceMax") * ring.Width();
            for (int step = 0; step < 16; ++step) {
                const float angle = glm::two_pi<float>() * static_cast<float>(step) / 16;
                const Vec2 point = ring.Center() + radius * Vec2(std::cos(angle), std::sin(angle));
                if (!prey.ColliderHelper()->Raycast(eye.ScreenPointToRay(point))) ++missed;
            }
        }
        EXPECT_EQ(missed, 0) << "points of the ring's rim beside the animal";
        Play({"release", "home"});
    }
}

TEST_F(HuntTest, TheRingHuntsPromptsGoWithTheShot) {
    LogIn("pendulum");
    Preferences::SetInt(AMinigame::matchNumberKey, 0);
    Play({"tap huntButton", "tap startButton"});
    // The tutorial says when to tap, and takes only the taps that it asks for.
    for (int frame = 0; frame < 60 * 60 && Hunting().Minigame()->IsEnabled(); ++frame) {
        Play({"frames 1"});
        if (!Inspector::FindVisible("tapNow").empty()) Play({"press 0.6 0.5", "release"});
    }
    ASSERT_FALSE(Hunting().Minigame()->IsEnabled());
    // A quarter of a second into the bullet's flight, only the verdict stands over it.
    Play({"frames 15"});
    ASSERT_TRUE(Inspector::IsOnTop("TapZoomHUD"));
    EXPECT_THAT(Inspector::FindVisible("notification"), testing::SizeIs(1));
    for (const char* prompt : {"tapNow", "shootPrompt", "aimingHint"})
        EXPECT_THAT(Inspector::FindVisible(prompt), testing::IsEmpty()) << prompt;
}

TEST_F(HuntTest, AnAimedShotIsNamedAsTheGaugeReadWhenItWasFired) {
    // The gauge reads how near the crosshair is to the heart's ring, and is full only inside it, where a shot is a
    // heart shot. A player behind the screen may fire after the sway has taken the crosshair out, but then the gauge of
    // the frame in which the shot goes, the last that the player could have seen, says so.
    for (const std::string minigame : {"shake", "pendulum"}) {
        LogIn(minigame);
        for (const char* prey : {"cervus_canadensis", "vulpes_vulpes", "ursus_arctos", "vulpes_vulpes"}) {
            SCOPED_TRACE(minigame + " " + prey);
            const Owner listener;
            std::optional<std::string> gauge;
            AMinigame::onMinigameFinished.Add(&listener, [&](bool) {
                const auto shown = Inspector::FindVisible("comboGauge/number");
                if (!shown.empty()) gauge = shown.front()->GetComponent<Text>()->GetText();
            });
            // It acts on what the screen showed a quarter of a second before.
            Play({fmt::format("server prey {}", prey), "frames 5", "tap huntButton", "hunt win"});
            const auto& shot = AMinigame::LastShot();
            ASSERT_TRUE(shot && gauge);
            EXPECT_EQ(shot->type == OrganHitType::Heart, *gauge == "100%") << *gauge << " " << shot->NotificationId();
            Play({"home"});
        }
    }
}

TEST_F(HuntTest, TheRingHuntsRedRingStaysOnTheAnimalAtFullZoom) {
    // In the red ring a shot strikes the heart, and so the ring says where the animal is: its rim stood out over the
    // back at ten times, so that a crosshair just out of it, still seen in it, missed the animal.
    LogIn("pendulum");
    for (const char* size : {"1280x720", "1024x768"}) {
        for (const char* id : {"cervus_canadensis", "vulpes_vulpes", "canis_latrans", "lynx_lynx"}) {
            SCOPED_TRACE(fmt::format("{} {}", size, id));
            // The lessons say when to tap, so that both taps zoom in all the way.
            Preferences::SetInt(AMinigame::matchNumberKey, 0);
            Play({fmt::format("size {}", size), fmt::format("server prey {}", id), "frames 5", "tap huntButton",
                  "tap startButton"});
            for (int frame = 0; frame < 60 * 30 && Inspector::FindVisible("shootPrompt").empty(); ++frame) {
                Play({"frames 1"});
                if (!Inspector::FindVisible("tapNow").empty()) Play({"press 0.5 0.5", "release"});
            }
            Play({"seconds 1"});
            ASSERT_EQ(Inspector::FindVisible("zoomGauge/number").at(0)->GetComponent<Text>()->GetText(), "10.0x");
            Animal& prey = *Hunting().Gameplay()->HuntedAnimal();
            const Camera& eye = *Manager::m.cameraManager->CurrentMinigameCamera();
            int missed = 0;
            for (int frame = 0; frame < 240; frame += 10) {
                Play({"frames 10"});
                const Ref<SceneObject> fill = Inspector::FindVisible("fillRing").at(0);
                const Rect ring = Canvases::ScreenRect(*RectTransform::Of(*fill));
                const float radius =
                    fill->GetComponent<Image>()->GetMaterial()->GetFloat("_DistanceMax") * ring.Width();
                for (int step = 0; step < 16; ++step) {
                    const float angle = glm::two_pi<float>() * static_cast<float>(step) / 16;
                    const Vec2 point = ring.Center() + radius * Vec2(std::cos(angle), std::sin(angle));
                    if (!prey.ColliderHelper()->Raycast(eye.ScreenPointToRay(point))) ++missed;
                }
            }
            EXPECT_EQ(missed, 0) << "points of the ring's rim beside the animal";
            Preferences::SetInt(AMinigame::matchNumberKey, 10);
            Play({"home"});
        }
    }
}

TEST_F(HuntTest, AmongSeveralAnimalsTheStickTurnsTheViewByHowFarItIsPushed) {
    // Pushes of 20 and 30 pixels in a window of 1280 x 720 turned 0.6 and 1.4 degrees a second, and one of 60 only 3.
    // The animals stand behind, so that the view does not zoom in on any of them.
    LogIn("manual_multi");
    const auto degreesASecond = [&](float pixels, float seconds = 4) {
        StartHunt();
        const SceneObject& camera = Manager::m.cameraManager->locationCamera->Host();
        for (const Ref<Animal>& animal : Scenes::FindAll<Animal>()) {
            if (animal->pathFollow) animal->pathFollow->DestroyComponent();
            animal->Host().SetPosition(camera.Position() - camera.Forward() * 40.0f);
        }
        const SceneObject& rig = Manager::m.cameraManager->playerPositioner->Host();
        const float x = 0.2f + pixels / Screen::Size().x;
        Play({"press 0.2 0.6", fmt::format("move {} 0.6", (0.2f + x) / 2), fmt::format("move {} 0.6", x), "frames 5"});
        const float before = rig.LocalEuler().y;
        Play({fmt::format("seconds {}", seconds)});
        const float turned = DeltaAngle(before, rig.LocalEuler().y) / seconds;
        Play({"release", "home"});
        return turned;
    };
    ASSERT_EQ(Screen::Size(), Vec2(1280, 720));
    EXPECT_GT(degreesASecond(20), 1) << "a small push";
    EXPECT_GT(degreesASecond(30), 2);
    const float middle = degreesASecond(60);
    EXPECT_GT(middle, 8);
    EXPECT_LT(middle, 25);
    EXPECT_LT(degreesASecond(200, 1), 36) << "the farthest pull";
}

TEST_F(HuntTest, AmongSeveralAnimalsTheScreenSaysWhichWayTheHerdIsWhenItIsAboveOrBelowTheView) {
    // Looking into the sky, no side indicator shows, and turning left and right never brought an animal back.
    LogIn("manual_multi");
    StartHunt();
    Play({"seconds 1", "press 0.2 0.6", "move 0.2 0.5", "move 0.2 0.4", "seconds 3", "release", "frames 2",
          "expect The animals are below the view: drag down"});
    const Camera& camera = *Manager::m.cameraManager->locationCamera;
    const auto isOneInSight = [&] {
        return std::ranges::any_of(Scenes::FindAll<Animal>(), [&](const Ref<Animal>& animal) {
            const Vec3 seen = camera.WorldToViewportPoint(animal->lungs->Position());
            return seen.z > 0 && seen.x >= 0 && seen.x <= 1 && seen.y >= 0 && seen.y <= 1;
        });
    };
    ASSERT_FALSE(isOneInSight());
    // Doing as it says, with a moderate push, brings the herd back within a few seconds.
    Play({"press 0.2 0.4", "move 0.2 0.43", "move 0.2 0.46"});
    EXPECT_TRUE(game.RunUntil(isOneInSight, 4));
    Play({"release", "frames 2", "expect-no The animals are below", "home"});
}

TEST_F(HuntTest, InTheGuidedFirstHuntTheHeartStaysNearAStillThumbAtFullZoom) {
    // At ten times, with the thumb held still on the stick, the elk's pull swung the heart 85 pixels from the
    // crosshair on average and up to 125, in a window of 1280 x 720, around a red ring of 29.
    Play({"tap acceptButton", "wait ShakeHUD 120", "seconds 2", "press 0.2 0.6", "move 0.2 0.61"});
    const ShakeHUD& hud = *Manager::m.windowManager->GetWindow<ShakeHUD>();
    ASSERT_TRUE(game.RunUntil([&] { return hud.Zoom() > 0.95f; }, 30));
    const Animal& elk = *Hunting().Gameplay()->HuntedAnimal();
    const Camera& camera = *Manager::m.cameraManager->CurrentMinigameCamera();
    float farthest = 0;
    float sum = 0;
    constexpr int frames = 60 * 5;
    for (int frame = 0; frame < frames; ++frame) {
        Play({"frames 1"});
        const Vec2 seen = Vec2(camera.WorldToViewportPoint(elk.lungs->Position())) * Screen::Size();
        const float apart = glm::distance(seen, Screen::Size() / 2.0f);
        farthest = std::max(farthest, apart);
        sum += apart;
    }
    ASSERT_EQ(Screen::Size(), Vec2(1280, 720));
    EXPECT_LT(sum / frames, 50);
    EXPECT_LT(farthest, 80);
    Play({"release"});
}

class HuntDebugTest : public HuntFixture {
protected:
    HuntDebugTest() : HuntFixture({.debug = true}) {}
};

TEST_F(HuntDebugTest, EveryKindOfControlSteers) {
    LogIn("follow");
    StartHunt();
    const Ref<ShakeHUD> hud = Manager::m.windowManager->GetWindow<ShakeHUD>();
    Hunting().Minigame()->SetEnabled(false);
    Play({"seconds 0.5"});

    struct Case {
        std::string name;
        /// At the end of a swipe up and to the right, and after the finger has rested there for a second.
        bool readsWhileMoving;
        bool readsAtRest;
    };
    for (const Case& control : std::vector<Case>{{"hiddenStick", true, true},
                                                 {"fixedStick", true, true},
                                                 {"dynamicStick", true, true},
                                                 {"hiddenDynamicStick", true, true},
                                                 {"invisibleStick", true, true},
                                                 {"swipe", true, false},
                                                 {"swipeBar", true, false},
                                                 {"drag", false, false},
                                                 {"hold", true, true},
                                                 {"horizontalSlider", true, true},
                                                 {"verticalSlider", true, true},
                                                 {"diagonalSlider", true, true}}) {
        SCOPED_TRACE(control.name);
        const Ref<MinigameInput> input = hud->Host().FindDescendant(control.name)->GetComponent<MinigameInput>();
        ASSERT_TRUE(input->IsActiveAndEnabled());
        const Owner listener;
        std::vector<bool> presses;
        float longest = 0;
        input->RegisterListener({&listener, [&](bool pressed) { presses.push_back(pressed); }},
                                {&listener, [&](Vec2 vector) { longest = std::max(longest, glm::length(vector)); }});

        Play({"press 0.14 0.76", "move 0.15 0.74", "move 0.17 0.7", "move 0.2 0.66", "move 0.24 0.6"});
        EXPECT_EQ(hud->GetPlayerInputVector2().x > 0.1f && hud->GetPlayerInputVector2().y > 0.1f,
                  control.readsWhileMoving);
        Play({"seconds 1"});
        EXPECT_EQ(glm::length(hud->GetPlayerInputVector2()) > 0.1f, control.readsAtRest);
        Play({"release", "seconds 1"});
        EXPECT_LT(glm::length(hud->GetPlayerInputVector2()), 0.1f);
        EXPECT_THAT(presses, testing::ElementsAre(true, false));
        EXPECT_THAT(longest, testing::AllOf(testing::Gt(0.1f), testing::Le(2.001f)));
        Play({"tap changeInputButton"});
    }
}

TEST_F(HuntDebugTest, AnArmedShakeShotSaysWhereToShootAndWhetherItWouldStrikeTheHeart) {
    LogIn("shake");
    Play({"server prey cervus_canadensis", "frames 5"});
    StartHunt();
    Play({"press 0.3 0.6", "move 0.3 0.58", "frames 5"});
    // K fills the ring at once.
    for (const bool down : {true, false}) RawInput::Send(RawKey{Key::K, down});
    Play({"frames 5", "expect READY", "expect Put the crosshair on the heart and shoot: 6 s left", "seconds 0.9"});
    // While the banner still stands, the seconds that count down on the heart stay clear of it.
    const auto rectOf = [](std::string_view path) {
        return Canvases::ScreenRect(*RectTransform::Of(*Inspector::FindVisible(path).at(0)));
    };
    EXPECT_FALSE(rectOf("notification").Overlaps(rectOf("zoomLabel")));
    Play({"expect 5 s left"});

    // A pull to the top drags the view off the animal: neither the crosshair nor the gauge may say that it is on
    // target.
    Play({"move 0.3 0.1", "seconds 1.5"});
    const Image& crosshair = *Inspector::FindVisible("shakeCrosshair").at(0)->GetComponent<Image>();
    EXPECT_GT(crosshair.GetColor().r, crosshair.GetColor().g);
    EXPECT_THAT(Inspector::FindVisible("comboGauge").at(0)->FindDescendant("number")->GetComponent<Text>()->GetText(),
                testing::Not(testing::StartsWith("100")));
}

TEST_F(HuntDebugTest, ATutorialShakeShotNeverWarnsThatItsTimeRunsOut) {
    LogIn("shake");
    Preferences::SetInt(AMinigame::matchNumberKey, 0);
    StartHunt();
    Play({"press 0.3 0.6", "move 0.3 0.58", "frames 5"});
    for (const bool down : {true, false}) RawInput::Send(RawKey{Key::K, down});
    Play({"frames 5", "expect READY", "release", "seconds 8"});
    const Ref<ShakeHUD> hud = Manager::m.windowManager->GetWindow<ShakeHUD>();
    EXPECT_TRUE(Hunting().Minigame()->IsEnabled());
    EXPECT_EQ(hud->Host().FindDescendant("vignette")->GetComponent<CanvasGroup>()->Alpha(), 0);
}

TEST_F(HuntDebugTest, ATesterChoosesTheVariantAndTheAnimal) {
    LogIn("balance");
    const Ref<SceneObject> mainWindow = &Manager::m.windowManager->GetCurrentWindow()->Host();
    Templates::Load("Gui/Elements/SelectGameplayDropdown")->Clone(mainWindow);
    Play({"tap SelectGameplayDropdown", "tap \"Shake\"", "tap submitButton"});
    EXPECT_EQ(Hunting().CurrentGameplayBinding().id, "shake");

    StartHunt();
    Hunting().DebugSpawnAnimal(*AnimalModel::GetModel("ursus_arctos"));
    AwaitMinigame();
    EXPECT_EQ(Hunting().Gameplay()->HuntedAnimal()->Id(), "ursus_arctos");
}

}  // namespace
}  // namespace vantel
