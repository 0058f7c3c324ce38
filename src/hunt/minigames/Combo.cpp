/*
 * Turns combo zone state into a running total and a camera zoom. The total returns to zero only in
 * StartCombo, while the zoom factor sits on the shared camera manager and slides to 1 inside the
 * zone and back to 0 outside it.
 */
#include "hunt/minigames/Combo.h"

#include "hunt/cameras/CameraManager.h"
#include "hunt/minigames/AMinigame.h"

namespace vantel {

void ComboCalculator::StartCombo(bool hasSpeedBuff) {
    comboPercent = 0;
    stoperEnabled = hasSpeedBuff;
}

void ComboCalculator::Step(bool isInComboZone, float animalMaxComboHp) {
    if (isInComboZone)
        comboPercent = Clamp01(comboPercent + ShareOfHitPoints(ComboPercentSpeed() * Time::Delta(), animalMaxComboHp));
}

void ComboZoneZoom::OnStart() {
    AMinigame::onMinigameFinished.Add(this, &ComboZoneZoom::OnMinigameFinished);
    AMinigame::onProgressUpdate.Add(this, &ComboZoneZoom::OnProgressUpdate);
}

void ComboZoneZoom::OnProgressUpdate(float /*progress*/, bool isInZone) {
    if (isInZone == std::exchange(isInComboZone, isInZone)) return;
    // The running slide must end first, or two routines would pull the one factor towards opposite
    // targets.
    StopAllRoutines();
    StartRoutine(isInZone ? Zoom(1, zoomInTime) : Zoom(0, zoomOutTime));
}

void ComboZoneZoom::OnMinigameFinished() {
    Manager::m.cameraManager->ComboZoomFactor = 0;
}

Routine ComboZoneZoom::Zoom(float target, float seconds) {
    const Ref<CameraManager> cameras = Manager::m.cameraManager;
    while (true) {
        // A slide that turns back at 0.4 with a time of 1 needs 0.4 real seconds.
        cameras->ComboZoomFactor = MoveTowards(cameras->ComboZoomFactor, target, Time::UnscaledDelta() / seconds);
        if (cameras->ComboZoomFactor == target) co_return;
        co_await NextFrame{};
    }
}

}  // namespace vantel
