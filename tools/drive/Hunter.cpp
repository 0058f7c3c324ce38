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

float RingRadius(std::string_view name) {
    const SceneObject& ring = *Part(name);
    if (!ring.IsActive()) return 0;
    const Material& material = *ring.GetComponent<Image>()->GetMaterial();
    const float distance = (material.GetFloat("_DistanceMin") + material.GetFloat("_DistanceMax")) / 2;
    return distance * RectOf(ring).Width() / Screen::Size().y;
}

/// Whether the crosshair would pass no part of the animal if it swung on, away from the heart and a little to either
/// side.
bool IsSwingClearOf(Animal& animal) {
    const SceneObject& eye = Manager::m.cameraManager->locationCamera->Host();
    const Vec3 toHeart = Normalized(animal.lungs->Position() - eye.Position());
    for (const float reach : {0.8f, 1.0f, 1.2f, 1.4f, 1.6f, 1.9f}) {
        for (const float degrees : {-12.0f, 0.0f, 12.0f}) {
            const Vec3 direction = AngleAxis(degrees, toHeart) * LerpUnclamped(toHeart, eye.Forward(), reach);
            if (animal.ColliderHelper()->Raycast({eye.Position(), direction})) return false;
        }
    }
    return true;
}

}  // namespace

void Hunter::Thumb::HoldAt(Vec2 point) {
    RawInput::Send(RawPointer{place ? RawPointer::Phase::Move : RawPointer::Phase::Down, id, point});
    place = point;
}

void Hunter::Thumb::Lift() {
    if (place) RawInput::Send(RawPointer{RawPointer::Phase::Up, id, *place});
    place.reset();
}

void Hunter::Thumb::Tap(Vec2 point) {
    if (restingFrames > 0) return;
    HoldAt(point);
    restingFrames = framesBetweenTaps;
}

void Hunter::Thumb::Step() {
    if (restingFrames == 0) return;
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
    for (const double start = Time::Real(); IsHunting(); game.Frames()) {
        if (Time::Real() - start > longestHuntSeconds) throw Failure("the hunt does not end");
        right.Step();
        unseen.push_back(Look());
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
    if (!minigame->IsEnabled()) return {};

    Sight sight{.isAiming = true};
    const Ref<ManualAimMinigame> amongSeveral = minigame.As<ManualAimMinigame>();
    const Ref<Animal> animal =
        amongSeveral ? amongSeveral->GetClosestAnimal() : Manager::m.huntingManager->Gameplay()->HuntedAnimal();
    const Vec2 heart = Manager::m.cameraManager->locationCamera->WorldToScreenPoint(animal->lungs->Position());
    sight.heart = (heart - Screen::Size() / 2.0f) / Screen::Size().y;
    if (const Ref<SceneObject> gauge = Part("zoomGauge"))
        sight.zoom = gauge->FindDescendant("fill")->GetComponent<Image>()->FillAmount();
    if (Display().As<NewGameHUD>()) sight.pointer = RectTransform::Of(*Part("pointer"))->AnchorMin().x;
    if (Display().As<TapZoomHUD>()) {
        sight.playerRing = RingRadius("playerRing");
        sight.goalRing = RingRadius("goalRing");
        sight.isClear = sight.playerRing == 0 && IsSwingClearOf(*animal);
    }
    return sight;
}

template <class T>
T Hunter::Expected(T Sight::*thing) const {
    constexpr float ahead = static_cast<float>(reactionFrames) / (rememberedFrames - 1);
    return Seen().*thing + (Seen().*thing - sights.front().*thing) * ahead;
}

void Hunter::Act() {
    if (!sights.front().isAiming || !Seen().isAiming) {
        framesAiming = 0;
        return left.Lift();
    }
    ++framesAiming;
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

bool Hunter::TapButton(std::string_view name) {
    const Ref<SceneObject> button = Part(name);
    const auto point = button->IsActiveInHierarchy() ? Inspector::TapPoint(*button) : std::nullopt;
    if (point) right.Tap(*point);
    return point.has_value();
}

void Hunter::PlayBalance() {
    constexpr float restingValue = 0.5f;
    constexpr float gain = 1.2f;
    const float error = framesAiming > 2 * static_cast<int>(reactionFrames) ? 0.5f - Expected(&Sight::pointer) : 0;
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
        isMoment = aim == Aim::Miss || isToldTo || (isShrinking && Expected(&Sight::playerRing) < Seen().goalRing / 2);
    } else {
        const float miss = glm::length(Expected(&Sight::heart));
        const bool isLeaving = Seen().isClear && miss > std::max(glm::length(Seen().heart), 4 * onTargetRadius);
        isMoment = aim == Aim::Win ? miss < 1.5f * onTargetRadius : isLeaving;
    }
    if (isMoment) right.Tap(stickPlace * Screen::Size());
}

void Hunter::PlayWithStick(float gain, float zoomWanted) {
    constexpr float learningRate = 0.6f;
    constexpr float longestPull = 2;
    constexpr int nudgeFrames = 4;
    const Vec2 heart = (Seen().heart + Expected(&Sight::heart)) / 2.0f;
    if (glm::length(heart) < 0.25f)
        steadyPull = ClampLength(steadyPull + heart * gain * learningRate * Time::UnscaledDelta(), 1);
    Vec2 pull = ClampLength(steadyPull + heart * gain, longestPull);
    // The stick appears under the thumb, and some minigames start only when it is moved. A miss goes into the sky.
    if (aim == Aim::Miss) pull = {0, longestPull};
    if (framesAiming <= nudgeFrames) pull = framesAiming == 1 ? Vec2(0) : Vec2(0, 0.5f);
    left.HoldAt((stickPlace + pull * stickReach * Vec2(Screen::Size().y / Screen::Size().x, 1)) * Screen::Size());

    // The longer the shot has been there for the taking, the less it waits for a perfect one.
    framesReady = Seen().zoom >= zoomWanted ? framesReady + 1 : 0;
    const float tolerance = onTargetRadius * (1 + Clamp01(static_cast<float>(framesReady) / patientFrames));
    const bool isSure =
        framesReady > 0 && std::max(glm::length(Seen().heart) / 2, glm::length(Expected(&Sight::heart))) < tolerance;
    if (aim == Aim::Win ? isSure : Seen().heart.y < -0.2f) TapButton("shootButton");
}

}  // namespace vantel::drive
