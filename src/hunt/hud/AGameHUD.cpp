/*
 * Drives what the hunt's HUDs share: animator triggers that follow the course of the hunt,
 * visibility, and helpers for placing marks and blinking a ring. Setup subscribes to the
 * minigame's events and to the button for the next animal, so it must run before the hunt begins.
 * Texts and buttons are left to the common part.
 */
#include "hunt/hud/AGameHUD.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/render/Camera.h"
#include "hunt/HuntEvents.h"
#include "hunt/cameras/CameraManager.h"
#include "hunt/hud/GameHUDCommon.h"
#include "hunt/hud/GameplayRing.h"
#include "meta/equipment/EquipmentManager.h"

namespace vantel {
namespace {

constexpr double blinkSeconds = 0.5;
/// Canvas units; beyond the edge of any screen.
constexpr float farAway = 10000;

}  // namespace

float AGameHUD::HeartIncreaseStat() {
    const auto weapon = Manager::m.equipmentManager->CurrentWeaponState();
    return weapon ? weapon->HeartIncreaseStat() : 1;
}

void AGameHUD::Setup() {
    MinigameEvents::onMinigameActivation.Add(this, &AGameHUD::OnMinigameActivation);
    MinigameEvents::onProgressUpdate.Add(this, &AGameHUD::OnProgressUpdate);
    common->onNextAnimalButtonClicked.Add(this, &AGameHUD::OnNextAnimal);
}

void AGameHUD::ShowStartHuntUI(const AnimalModel* animal) {
    common->ShowStartHuntUI(animal);
    mainAnimator->SetTrigger("Sonar");
}

void AGameHUD::OnMinigameActivation() {
    mainAnimator->SetTrigger("Balance");
}

void AGameHUD::OnNextAnimal() {
    mainAnimator->SetTrigger("Hide");
}

void AGameHUD::OnMinigameFinished(bool /*isSuccess*/) {
    mainAnimator->SetTrigger("Hide");
}

void AGameHUD::SetSonar(int minPoints, int maxPoints, const AnimalModel* animal) const {
    common->SetSonar(minPoints, maxPoints, animal);
}

void AGameHUD::SetShown(bool shown) {
    const Ref<CanvasGroup> group = Host().GetOrAddComponent<CanvasGroup>();
    // Hiding works through the group alone and leaves the object active, so its routines and event
    // handlers go on.
    group->SetAlpha(shown ? 1 : 0);
    group->SetBlocksRaycasts(shown);
    group->SetInteractable(shown);
}

Vec2 AGameHUD::OffsetFromCrosshair(const SceneObject& object) const {
    const Canvas& canvas = *GetComponent<Canvas>();
    const Camera& camera = *Manager::m.cameraManager->CurrentMinigameCamera();
    const Vec3 seen = camera.WorldToViewportPoint(object.Position());
    // The viewport runs from 0 to 1 with the crosshair at 0.5. At x = 0.75 on a canvas 1920 pixels
    // wide with scale factor 2, the offset is 0.25 * 1920 / 2 = 240 units.
    const Vec2 offset = (Vec2(seen) - 0.5f) * canvas.PixelSize() / canvas.ScaleFactor();
    // What lies behind the camera is projected mirrored.
    return seen.z > 0 ? offset : Vec2(-Sign(offset.x) * farAway, 0);
}

void AGameHUD::Blink(GameplayRing& ring) {
    // Two routines on the same ring would overwrite each other's value, so the running one ends
    // first.
    blinking.Stop();
    blinking = StartRoutine(RunBlink(&ring));
}

Routine AGameHUD::RunBlink(GameplayRing* ring) {
    ring->SetValue(0);
    // Unscaled time keeps the blink at its pace when the game is slowed: after 0.25 s the value is
    // 0.5. The ring is held by plain pointer and must outlive the blink.
    for (const double start = Time::Unscaled(); ring->Value() < 1;) {
        co_await EndOfFrame{};
        ring->SetValue(static_cast<float>((Time::Unscaled() - start) / blinkSeconds));
    }
}

}  // namespace vantel
