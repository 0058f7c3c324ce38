/*
 * Plays a hunt through touches, to win or to miss, with the delay of a human player. On each frame
 * Look records what is on the screen, Play holds that sight back for the reaction time, and Act
 * steers by the delayed sights, using Expected to reckon from them to the present. The left thumb
 * holds the slider or stick and the right one taps. Places and radii are mostly in heights of the
 * screen from its middle, where the crosshair is.
 */
#include "tools/drive/Hunter.h"

#include "engine/canvas/Canvases.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/system/RawInput.h"
#include "engine/system/Screen.h"
#include "hunt/animals/Animal.h"
#include "hunt/animals/AnimalColliderHelper.h"
#include "hunt/cameras/CameraManager.h"
#include "hunt/flows/AGameplayFlow.h"
#include "hunt/flows/HuntingManager.h"
#include "hunt/hud/NewGameHUD.h"
#include "hunt/hud/ShakeHUD.h"
#include "hunt/hud/TapZoomHUD.h"
#include "hunt/input/MinigameInput.h"
#include "hunt/minigames/FollowMinigame.h"
#include "hunt/minigames/ManualAimMinigame.h"
#include "meta/Common.h"
#include "tools/drive/Inspector.h"

namespace vantel::drive {
namespace {

// A sight is this many frames old when Act gets it, a quarter of a second at sixty frames.
constexpr size_t reactionFrames = 15;
/// Motion is judged over this many.
constexpr size_t rememberedFrames = 4;
constexpr int framesBetweenTaps = 20;
constexpr float patientFrames = 300;
constexpr double longestHuntSeconds = 180;
// In heights of the screen.
constexpr float onTargetRadius = 0.03f;
constexpr float stickReach = 0.09f;
/// Where the left thumb comes down, in shares of the screen.
const Vec2 stickPlace{0.3f, 0.45f};

Ref<Window> Display() {
    return Manager::m.windowManager->GetCurrentWindow();
}

Ref<AMinigame> CurrentMinigame() {
    return Manager::m.huntingManager->Minigame();
}

Ref<SceneObject> Part(std::string_view name) {
    return Display()->Host().FindDescendant(name);
}

Rect RectOf(const SceneObject& object) {
    return Canvases::ScreenRect(*RectTransform::Of(object));
}

// Zero stands for a ring that is missing or inactive, and Look tells the phases of the tap zoom
// apart by it. The shader's distances are shares of the width: 0.4 and 0.5 on a ring 200 wide, on
// a screen 500 high, give 0.45 * 200 / 500 = 0.18.
float RingRadius(std::string_view name) {
    const Ref<SceneObject> found = Part(name);
    if (!found || !found->IsActive()) return 0;
    const SceneObject& ring = *found;
    const Material& material = *ring.GetComponent<Image>()->GetMaterial();
    const float distance = (material.GetFloat("_DistanceMin") + material.GetFloat("_DistanceMax")) / 2;
    return distance * RectOf(ring).Width() / Screen::Size().y;
}

Camera& Eye() {
    return *Manager::m.cameraManager->CurrentMinigameCamera();
}

/// In heights of the screen, from its middle.
Vec2 OnScreen(Vec3 point) {
    const Camera& eye = Eye();
    // Viewport coordinates run from 0 to 1 on both axes, so x is stretched by the aspect to make
    // distances equal in all directions. At an aspect of 2 the right edge lies at 1, the top at
    // 0.5.
    return (Vec2(eye.WorldToViewportPoint(point)) - 0.5f) * Vec2(eye.Aspect(), 1);
}

/// Whether a crosshair at that place would miss every animal, and would still miss if it were a little off: the edge of
/// an outline, and legs that swing, are no place to aim a miss.
bool IsClearAt(Vec2 place, float heartRadius) {
    constexpr float room = 0.04f;
    constexpr int around = 8;
    const Camera& eye = Eye();
    for (const Ref<Animal>& animal : Scenes::FindAll<Animal>()) {
        if (glm::length(OnScreen(animal->lungs->Position()) - place) < heartRadius + room) return false;
        // Step 0 tests the place itself, 1 to 8 a ring at 0.04 around it and 9 to 16 one at 0.02,
        // so 17 rays for an animal that is not hit.
        for (int step = 0; step <= 2 * around; ++step) {
            const float angle = glm::two_pi<float>() * static_cast<float>(step) / around;
            const float reach = step == 0 ? 0 : step <= around ? room : room / 2;
            const Vec2 point = place + reach * Vec2(std::cos(angle), std::sin(angle));
            // Turns the place back into viewport coordinates, the reverse of OnScreen.
            const Ray ray = eye.ViewportPointToRay(point / Vec2(eye.Aspect(), 1) + 0.5f);
            if (animal->ColliderHelper()->Raycast(ray)) return false;
        }
    }
    return true;
}

}  // namespace

void Hunter::Thumb::HoldAt(Vec2 point) {
    // The first call puts the thumb down and later ones move it, until Lift clears the place.
    RawInput::Send(RawPointer{place ? RawPointer::Phase::Move : RawPointer::Phase::Down, id, point});
    place = point;
}

void Hunter::Thumb::Lift() {
    if (place) RawInput::Send(RawPointer{RawPointer::Phase::Up, id, *place});
    place.reset();
}

void Hunter::Thumb::Tap(Vec2 point) {
    // A tap during the rest is dropped, not kept for later.
    if (restingFrames > 0) return;
    HoldAt(point);
    restingFrames = framesBetweenTaps;
}

void Hunter::Thumb::Step() {
    if (restingFrames == 0) return;
    // Play calls this before Act, so a tap stays down for one frame and the next one can come 20
    // frames after it.
    --restingFrames;
    Lift();
}

bool Hunter::IsHunting() {
    return Inspector::IsOnTop("AGameHUD");
}

bool Hunter::IsTutorial() {
    const bool refusesWrongTaps =
        AMinigame::MinigameNumber() < meta::Content().minigame.pendulumFtueMinigameNoFailCount;
    return Display().As<TapZoomHUD>() ? refusesWrongTaps : AMinigame::IsTutorial();
}

void Hunter::Play() {
    // The frame runs in the loop's last part, so the continue below still lets time pass.
    for (const double start = Time::Real(); IsHunting(); game.Frames()) {
        if (Time::Real() - start > longestHuntSeconds) throw Failure("the hunt does not end");
        right.Step();
        unseen.push_back(Look());
        taken.push_back(unseen.back());
        if (taken.size() > 3) taken.pop_front();
        // The 16th sight releases the first, which is then 15 frames old.
        if (unseen.size() <= reactionFrames) continue;
        sights.push_back(unseen.front());
        unseen.pop_front();
        if (sights.size() > rememberedFrames) sights.pop_front();
        Act();
    }
    left.Lift();
    right.Lift();
}

Hunter::Sight Hunter::Look() {
    const Ref<AMinigame> minigame = CurrentMinigame();
    if (!minigame->IsEnabled()) {
        // Turns seen before a pause would give a false beat afterwards.
        turns.clear();
        return {};
    }

    Sight sight{.isAiming = true, .frame = Time::Frame()};
    const Ref<ManualAimMinigame> amongSeveral = minigame.As<ManualAimMinigame>();
    const Ref<Animal> animal =
        amongSeveral ? amongSeveral->GetClosestAnimal() : Manager::m.huntingManager->Gameplay()->HuntedAnimal();
    sight.heart = OnScreen(animal->lungs->Position());
    if (const Ref<SceneObject> gauge = Part("zoomGauge"))
        sight.zoom = gauge->FindDescendant("fill")->GetComponent<Image>()->FillAmount();
    if (Display().As<NewGameHUD>()) sight.pointer = RectTransform::Of(*Part("pointer"))->AnchorMin().x;
    if (Display().As<TapZoomHUD>()) {
        sight.playerRing = RingRadius("playerRing");
        sight.goalRing = RingRadius("goalRing");
        // While the player's ring shows there is no swing to follow, so its turns are forgotten.
        if (sight.playerRing > 0) turns.clear();
        if (sight.playerRing == 0) ForeseeTurn(sight);
    } else if (aim == Aim::Miss && !Display().As<NewGameHUD>()) {
        sight.isClear = IsClearAt({0, 0}, RingRadius("goalRing"));
    }
    return sight;
}

void Hunter::ForeseeTurn(Sight& sight) {
    // The swing runs at an even pace from one side to the other and turns back sharply; the turns keep a beat.
    constexpr uint64_t steadyBeat = 2;
    if (taken.size() < 2 || taken.back().playerRing > 0 || taken.front().playerRing > 0) return;
    const Vec2 before = taken.back().heart - taken[taken.size() - 2].heart;
    const Vec2 velocity = sight.heart - taken.back().heart;
    // Look runs before its result is stored, so the back of taken is the frame before. A heart at
    // 0.10, 0.12 and now 0.11 has moved by 0.02 and then -0.01: the product is negative, and the
    // turn was on the middle frame.
    if (glm::dot(before, velocity) < 0) turns.push_back(taken.back().frame);
    if (turns.size() < 3) return;
    const uint64_t beat = turns.back() - turns[turns.size() - 2];
    const uint64_t lastBeat = turns[turns.size() - 2] - turns[turns.size() - 3];
    // Turns at 100, 140 and 181 give beats of 40 and 41, near enough to expect the next at 222. A
    // beat within the reaction time is of no use, since the turn would be over before Act heard of
    // it. The larger minus the smaller keeps the unsigned difference from wrapping.
    if (std::max(beat, lastBeat) - std::min(beat, lastBeat) > steadyBeat || beat <= reactionFrames) return;
    const uint64_t turn = turns.back() + beat;
    if (turn <= sight.frame) return;
    sight.turnFrame = turn;
    // Until the turn the crosshair goes on as it goes, and the animal, which hardly moves against the heart, stays as
    // it is in this picture.
    const Vec2 pace = (sight.heart - taken[taken.size() - 2].heart) / 2.0f;
    // The crosshair moves against the heart. If the heart goes left by 0.01 a frame and the turn
    // is 20 frames off, the crosshair will then stand 0.2 to the right in this picture.
    sight.isTurnClear = IsClearAt(-pace * static_cast<float>(turn - sight.frame), RingRadius("fillRing"));
}

template <class T>
T Hunter::Expected(T Sight::*thing) const {
    // Four sights span three frames, so their change is carried on 15 / 3 = 5 times. A pointer
    // that went from 0.50 to 0.53 is expected at 0.53 + 5 * 0.03 = 0.68.
    constexpr float ahead = static_cast<float>(reactionFrames) / (rememberedFrames - 1);
    return Seen().*thing + (Seen().*thing - sights.front().*thing) * ahead;
}

void Hunter::Act() {
    // Both ends must show aiming, because Expected would otherwise reckon with the empty values of
    // a pause.
    if (!sights.front().isAiming || !Seen().isAiming) {
        framesAiming = 0;
        return left.Lift();
    }
    ++framesAiming;
    // Comes before the minigames, so in a tutorial a miss goes through the return button whenever
    // that is visible.
    if (aim == Aim::Miss && IsTutorial() && !Inspector::FindVisible("returnButton").empty()) {
        TapButton("returnButton");
    } else if (Display().As<NewGameHUD>()) {
        PlayBalance();
    } else if (Display().As<TapZoomHUD>()) {
        PlayTapZoom();
    } else if (CurrentMinigame().As<ManualAimMinigame>()) {
        PlayWithStick(4, 0.5f);
    } else if (CurrentMinigame().As<FollowMinigame>()) {
        PlayWithStick(5, 0.8f);
    } else if (Display().As<ShakeHUD>()) {
        PlayWithStick(7, 1);
    }
}

// True says that the button can be reached, even if the thumb is still resting and drops the tap.
// PlayTapZoom relies on this to hold back until the start button is gone.
bool Hunter::TapButton(std::string_view name) {
    const Ref<SceneObject> button = Part(name);
    const auto point = button->IsActiveInHierarchy() ? Inspector::TapPoint(*button) : std::nullopt;
    if (point) right.Tap(*point);
    return point.has_value();
}

void Hunter::PlayBalance() {
    constexpr float restingValue = 0.5f;
    constexpr float gain = 1.2f;
    // For the first 30 frames of aiming the error counts as zero and the slider rests in the
    // middle.
    const float error = framesAiming > 2 * static_cast<int>(reactionFrames) ? 0.5f - Expected(&Sight::pointer) : 0;
    // A pointer expected at 0.3 is off by 0.2 and moves the slider to 0.5 + 1.2 * 0.2 = 0.74. To
    // miss, it goes to the far end for one frame and then stays at the near one.
    const float value = aim == Aim::Win ? Clamp01(restingValue + gain * error) : static_cast<float>(framesAiming == 1);
    const Rect track = Canvases::ScreenRect(Part("slider")->GetComponent<Slider>()->Track());
    left.HoldAt({Lerp(track.min.x, track.max.x, value), track.Center().y});
}

void Hunter::PlayTapZoom() {
    if (TapButton("startButton")) return;
    bool isMoment = false;
    if (Seen().playerRing > 0) {
        const bool isShrinking = Seen().playerRing < sights.front().playerRing;
        const bool isToldTo = !Inspector::FindVisible("tapNow").empty();
        // A miss taps at once. To win, the tap waits for the hint, or until the shrinking ring is
        // expected below half the goal: under 0.05 for a goal of 0.10.
        isMoment = aim == Aim::Miss || isToldTo || (isShrinking && Expected(&Sight::playerRing) < Seen().goalRing / 2);
    } else {
        // The turn is an absolute frame number, so the age of the sight does not matter. The tap
        // goes out one frame ahead, as Play runs the next frame right after Act.
        const float miss = glm::length(Expected(&Sight::heart));
        // A miss is timed to land on a turn of the swing that was seen to stand clear of the animal.
        const bool isClearTurnDue = Seen().isTurnClear && Seen().turnFrame == Time::Frame() + 1;
        isMoment = aim == Aim::Win ? miss < 1.5f * onTargetRadius : isClearTurnDue;
    }
    if (isMoment) right.Tap(stickPlace * Screen::Size());
}

void Hunter::PlayWithStick(float gain, float zoomWanted) {
    constexpr float learningRate = 0.6f;
    constexpr float longestPull = 2;
    constexpr int nudgeFrames = 4;
    const Vec2 heart = (Seen().heart + Expected(&Sight::heart)) / 2.0f;
    // Learns the lasting pull that a steady drift needs. Far from the middle it stops learning, or
    // the long way in would build up a pull that overshoots.
    if (glm::length(heart) < 0.25f)
        steadyPull = ClampLength(steadyPull + heart * gain * learningRate * Time::UnscaledDelta(), 1);
    Vec2 pull = ClampLength(steadyPull + heart * gain, longestPull);
    // The stick appears under the thumb, and some minigames start only when it is moved. A miss goes into the sky.
    if (aim == Aim::Miss) pull = {0, longestPull};
    // The first frame sets the thumb down without a pull, and the next three push it halfway up.
    if (framesAiming <= nudgeFrames) pull = framesAiming == 1 ? Vec2(0) : Vec2(0, 0.5f);
    // The reach is in heights, so x is converted to a share of the width. On 1000 by 500 a pull of
    // 1 is 45 units either way.
    left.HoldAt((stickPlace + pull * stickReach * Vec2(Screen::Size().y / Screen::Size().x, 1)) * Screen::Size());

    // The longer the shot has been there for the taking, the less it waits for a perfect one.
    framesReady = Seen().zoom >= zoomWanted ? framesReady + 1 : 0;
    // Grows from 0.03 to 0.06 over 300 ready frames and is 0.045 after 150.
    const float tolerance = onTargetRadius * (1 + Clamp01(static_cast<float>(framesReady) / patientFrames));
    // The delayed sight may be off by twice the tolerance, but the place expected for now must lie
    // within it.
    const bool isSure =
        framesReady > 0 && std::max(glm::length(Seen().heart) / 2, glm::length(Expected(&Sight::heart))) < tolerance;
    // A miss goes on upwards, so a place that was clear with room to spare stays clear.
    if (aim == Aim::Win ? isSure : Seen().isClear && Seen().heart.y < 0) TapButton("shootButton");
}

}  // namespace vantel::drive
