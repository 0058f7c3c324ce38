/*
 * Keeps a pointer between 0 and 1, moved by the animal's aggression and a tension that trails the
 * slider. Nothing moves until the slider passes its threshold; after that each frame places the
 * pointer first and judges damage, combo and failure from the new position. The hunt ends on a
 * full fill or after too long a stay near either edge.
 */
#include "hunt/minigames/Minigame.h"

#include "core/content/MinigameContentModel.h"
#include "hunt/animals/Animal.h"
#include "hunt/flows/AGameplayFlow.h"
#include "hunt/hud/NewGameHUD.h"

namespace vantel {
namespace {

constexpr float middle = 0.5f;

}  // namespace

void Minigame::OnCreate() {
    // Subscribed once at creation, not per hunt, so that one activation starts the combo once.
    onMinigameActivation.Add(this, [this] { comboCalculator.StartCombo(Flow().IsSpeedBuffActive()); });
}

void Minigame::StartMinigame(Ref<AGameHUD> hud, Ref<Animal> prey) {
    animal = prey;
    gameHUD = hud.As<NewGameHUD>();
    SetEnabled(true);
    isActivated = animalIsStopping = false;
    pointerTension = middle;
    failPercentage = ptrPos = 0;
    // The pointer is reset before this, because the zone test reads it.
    SetFillProgress(0, IsInComboZone());
}

bool Minigame::IsInComboZone() const {
    // The size is the full width: 0.2 covers the positions between 0.4 and 0.6.
    return std::abs(ptrPos - middle) < Tuning().comboZoneSize / 2;
}

void Minigame::OnFrame() {
    const MinigameContentModel& tuning = Tuning();
    if (!isActivated) {
        if (gameHUD->SliderValue() <= tuning.sliderActivationThreshold) return SetZoom(0);
        isActivated = true;
        onMinigameActivation();
    }
    if (IsFillKeyPressed()) SetFillProgress(1, IsInComboZone());
    MovePointer();

    const bool isInZone = IsInComboZone();
    const float damage =
        Time::UnscaledDelta() * (isInZone ? tuning.activeDamagePerSecond : tuning.passiveDamagePerSecond);
    SetFillProgress(FillProgress() + ShareOfHitPoints(damage, Flow().GetMaxHp(animal)), isInZone);
    comboCalculator.Step(isInZone, Flow().GetMaxComboHp(animal));
    gameHUD->SetComboPercentage(ComboPercent());
    SetZoom(FillProgress());

    // The exchange runs only once the threshold is reached, so ForceStop is called a single time
    // per hunt.
    if (FillProgress() >= tuning.animalStopProgressPercent && !std::exchange(animalIsStopping, true))
        animal->ForceStop();
    // Leaving here keeps a completed hunt from starting the failure countdown in the same frame.
    if (FillProgress() == 1) return FireOnHeldThrough();
    WatchFailZone();
}

void Minigame::MovePointer() {
    const MinigameContentModel& tuning = Tuning();
    // An aggression of 0.8, a tension of 0.5 and an impact of 0.5 give a pull of 0.65. The tension
    // is last frame's, since it is updated at the end.
    const float pull = LerpUnclamped(animal->aggression.GetAggression(), pointerTension, tuning.pointerTensionImpact);
    ptrPos = Clamp01(pull * tuning.minigameDifficulty / tuning.maxTension);
    onPointerUpdate(ptrPos);
    pointerTension = Lerp(pointerTension, gameHUD->SliderValue(), tuning.pointerInertia * Time::UnscaledDelta());
}

void Minigame::WatchFailZone() {
    // With a size of 0.1, positions from 0.1 to 0.9 are clear. Returning there discards the time
    // already counted, so separate visits to the edge do not add up.
    if (std::abs(ptrPos - middle) <= middle - Tuning().failZoneSize) {
        failZoneCo.Stop();
        failPercentage = 0;
    } else if (!failZoneCo.IsRunning()) {
        failZoneCo = StartRoutine(CountDownToFailure());
    }
}

Routine Minigame::CountDownToFailure() {
    const double start = Time::Now();
    const float allowed = Tuning().failZoneTimeThreshold;
    // In the tutorial the percentage still climbs but the loop does not end by itself;
    // WatchFailZone stops it when the pointer returns.
    while (Time::Now() - start < allowed || IsInTutorial()) {
        failPercentage = ShareOfHitPoints(static_cast<float>(Time::Now() - start), allowed);
        co_await NextFrame{};
    }
    // The fail camera that follows fires a shot astray, which reads as the shot that full zoom promised: the word
    // says at once that the hunt is lost, and why.
    gameHUD->ShowNotification("minigame_balance_red");
    FireOnLoss("hunt_failed_balance");
}

}  // namespace vantel
