/*
 * Holds what minigames share: the fill, the time scale and the way they end. FireOnShot,
 * FireOnHeldThrough and FireOnLoss all go through FireOnMinigameFinished, and leave their result
 * in static fields that outlast the minigame until the next one ends.
 */
#include "hunt/minigames/AMinigame.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/system/Preferences.h"
#include "hunt/cameras/CameraManager.h"
#include "hunt/flows/AGameplayFlow.h"
#include "hunt/flows/HuntingManager.h"
#include "meta/Common.h"

namespace vantel {

int AMinigame::MinigameNumber() {
    return Preferences::GetInt(matchNumberKey);
}

bool AMinigame::IsTutorial() {
    return Manager::m.huntingManager->Minigame()->IsInTutorial();
}

bool AMinigame::IsInTutorial() const {
    return MinigameNumber() < Tuning().ftueMinigameCount;
}

void AMinigame::FireOnMinigameFinished(bool isSuccess) {
    // Clears the last results, which is why the callers store theirs only after this returns.
    lastShot.reset();
    lastHold.reset();
    lossReason.clear();
    SetTimeScale(1);
    onMinigameFinished(isSuccess);
    if (isSuccess) {
        // Counted after the listeners have run, so during the event IsInTutorial still answers for
        // the minigame just played.
        Preferences::SetInt(matchNumberKey, MinigameNumber() + 1);
        Preferences::Save();
    }
    StopAllRoutines();
    SetEnabled(false);
}

void AMinigame::FireOnShot(const OrganHitInfo& shot) {
    FireOnMinigameFinished(shot.hit);
    lastShot = shot;
    if (!shot.hit) lossReason = "hunt_failed_missed";
}

void AMinigame::FireOnHeldThrough() {
    const float combo = ComboPercent();
    FireOnMinigameFinished(true);
    lastHold = combo;
}

void AMinigame::FireOnLoss(std::string reasonId) {
    FireOnMinigameFinished(false);
    lossReason = std::move(reasonId);
}

const MinigameContentModel& AMinigame::Tuning() {
    return meta::Content().minigame;
}

AGameplayFlow& AMinigame::Flow() {
    return *Manager::m.huntingManager->Gameplay();
}

bool AMinigame::IsFillKeyPressed() {
    return Engine::IsDebugBuild() && (Input::WasPressed(Key::K) || Input::WasPressed(Key::Escape));
}

void AMinigame::SetTimeScale(float scale) {
    Time::SetScale(scale);
    // At a scale of 0.5 a fixed step covers half the game time, so as many run in a real second.
    Time::SetFixedDelta(Time::defaultFixedSeconds * scale);
}

void AMinigame::SetZoom(float factor) {
    Manager::m.cameraManager->SetInterpolatedMinigameFov(factor);
}

void AMinigame::SetFillProgress(float value, bool isInComboZone) {
    fillProgress = Clamp01(value);
    onProgressUpdate(fillProgress, isInComboZone);
}

void AMinigame::EaseFillTowards(float target, float share, float snapDistance) {
    const float eased = Lerp(fillProgress, target, share);
    // Easing alone would only creep closer. From 0.2 to 1 with a share of 0.5 the fill becomes
    // 0.6; at 0.995 and a snap distance of 0.01 it becomes 1.
    SetFillProgress(std::abs(eased - target) < snapDistance ? target : eased);
}

}  // namespace vantel
