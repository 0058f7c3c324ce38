/*
 * Runs a hunt through three stages: waiting for the first press, aiming until the fill is full,
 * and shooting against a countdown. Each fixed step turns the animal's aggression and the player's
 * input into a drift of the view, and while aiming the crosshair's place in the ring decides how
 * fast the fill grows. Until shooting starts, too much drift loses the hunt; after that the clock
 * does. Both ways of losing are off in the tutorial.
 */
#include "hunt/minigames/ShakeMinigame.h"

#include "hunt/animals/Animal.h"
#include "hunt/flows/AGameplayFlow.h"
#include "hunt/hud/ShakeHUD.h"
#include "hunt/input/ShootShortcut.h"
#include "hunt/minigames/MinigameSettings.h"
#include "meta/Common.h"
#include "meta/world/AnimalModel.h"

namespace vantel {
namespace {

/// In real seconds.
constexpr float step = Time::defaultFixedSeconds;
constexpr float driftBeforeFirstPress = 0.4f;
constexpr float zoomCatchUp = 1.2f;
constexpr float insideRingBonus = 1.1f;
/// Shares of the way from where losing starts to the full drift.
constexpr float failRingFrom = 0.2f;
constexpr float failureFrom = 0.5f;
constexpr float driftVignette = 0.4f;
constexpr float lastSecondsVignette = 0.35f;
constexpr float lastSeconds = 3;

}  // namespace

void ShakeMinigame::StartMinigame(Ref<AGameHUD> hud, Ref<Animal> prey) {
    DriftMinigame::StartMinigame(hud, prey);
    // The rarity becomes a share of the legendary one; with the default settings a share of 0.5
    // gives a drift multiplier of 0.975.
    const float rarity = static_cast<float>(animal->AnimalModel()->Rarity()) / static_cast<float>(Rarity::LEGENDARY);
    bothPowersMultiplier = Lerp(settings->bothPowersMultiplierMin, settings->bothPowersMultiplierMax, rarity);
    stage = Stage::Waiting;
    ringFovAddition = lastRingSizeAtChange = timePassedInFailState = 0;
    currentPlayerInput = Vec2(0);
    // The hints speak of the heart from the first frame, long before the zoom has grown the heart's own marker.
    gameHUD->SetPrestartHeartIndicatorVisible(true);
    auto& lockedPress = gameHUD->shootButton->GetComponent<ShootShortcut>()->onLockedPress;
    // Removing first keeps a restarted minigame from being called twice for one press.
    lockedPress.RemoveAll(this);
    lockedPress.Add(this, &ShakeMinigame::ShootTooEarly);
}

void ShakeMinigame::OnFixedStep() {
    if (IsFillKeyPressed()) SetFillProgress(1);
    if (stage == Stage::Aiming) {
        UpdateComboEffects();
        UpdateProgression();
    } else if (stage == Stage::Waiting && gameHUD->IsInputPressed()) {
        // This step only changes the stage; the fill and the ring effects start with the next one.
        stage = Stage::Aiming;
        onMinigameActivation();
        gameHUD->ShowAimingStarted(false);
    }
    UpdateShaking();
    UpdateProgressLerp(step);
    SetZoom(ringFovAddition + FillProgress());
    // UpdateProgression may have changed the stage in this same step, in which case the countdown
    // is already the one to run.
    stage == Stage::Shooting ? UpdateShootingTime() : UpdateLosing();
    UpdateShotAdvice();
}

void ShakeMinigame::UpdateComboEffects() {
    const bool isInside = gameHUD->IsCrossHairInsideRing();
    // Each crossing of the ring's edge restarts the fade from the size shown at that moment, so
    // crossing back halfway causes no jump. With the default 0.5 seconds, a ring that starts at 0
    // is at 0.5 after 0.25 seconds inside.
    if (isInside != std::exchange(wasInsideRing, isInside)) {
        lastRingStateChangeTime = Time::Unscaled();
        lastRingSizeAtChange = gameHUD->VisualRingSize();
    }
    const float fade =
        static_cast<float>(Time::Unscaled() - lastRingStateChangeTime) / settings->comboEffectsFadeDuration;
    gameHUD->RefreshHeart();
    gameHUD->SetVisualRingSize(Lerp(lastRingSizeAtChange, isInside ? 1 : 0, fade));
    const float addition = settings->ringToFovAdditionCurve.Evaluate(gameHUD->GetNormalizedRingDistanceToCenter());
    ringFovAddition = Lerp(ringFovAddition, addition * settings->comboFovAddition, step);
}

void ShakeMinigame::UpdateProgression() {
    const bool isInside = gameHUD->IsCrossHairInsideRing();
    const float damagePerSecond = isInside ? Tuning().activeDamagePerSecond : Tuning().passiveDamagePerSecond;
    float gain = ShareOfHitPoints(step * damagePerSecond, Flow().GetMaxHp(animal));
    if (isInside) {
        const float zoom = gameHUD->Zoom();
        const float progress = gameHUD->Progress();
        gameHUD->SetZoom(zoom < progress ? std::min(zoom + zoomCatchUp * gain, progress) : zoom + gain);
        gain *= insideRingBonus;
    }
    targetProgress = std::min(1.0f, targetProgress + gain);
    // The shown fill is tested, not the target, so shooting waits until the easing has caught up.
    if (FillProgress() < 1) return;

    stage = Stage::Shooting;
    // The zoom grows only inside the ring, so a fill earned partly outside may leave it short of
    // 1.
    if (IsInTutorial()) gameHUD->SetZoom(1);
    gameHUD->StartShooting(false);
    gameHUD->shootButton->SetOnClick(this, &ShakeMinigame::ShootClicked);
    gameHUD->ShowNotification("minigame_shake_ready");
}

void ShakeMinigame::UpdateShaking() {
    const MinigameContentModel& tuning = Tuning();
    currentPlayerInput = Lerp(currentPlayerInput, EasedInput(), tuning.pointerInertia * step);
    // At an impact of 0.5, an aggression of (1, 0) and an input of (-1, 0) cancel out, and the
    // drift eases back to the centre.
    const Vec2 pull =
        LerpUnclamped(animal->aggression.GetAggression2D(), currentPlayerInput, tuning.pointerTensionImpact);
    const float strength = tuning.minigameDifficulty / tuning.maxTension * bothPowersMultiplier *
                           (stage == Stage::Waiting ? driftBeforeFirstPress : 1);
    SetDrift(Lerp(currentCameraMovementPosition, pull * strength, step));
}

void ShakeMinigame::UpdateLosing() {
    const float drift = glm::length(currentCameraMovementPosition);
    const float limit = settings->vignettingAtDistance;
    if (drift <= limit) {
        // The count starts afresh whenever the drift is back within the limit, so short excursions
        // do not add up.
        timePassedInFailState = 0;
        gameHUD->SetFailRingAlpha(0);
        gameHUD->SetNegativeVignetting(0);
        return;
    }
    timePassedInFailState += step;
    // The first minigame allows twice the time.
    const float allowed = settings->secondsToFail * (MinigameNumber() == 0 ? 2.0f : 1.0f);
    gameHUD->SetNegativeVignetting(settings->vignettingEasing.Evaluate(timePassedInFailState / allowed) *
                                   driftVignette);
    // At the default limit of 0.8, a drift of 0.84 gives 0.2 and one of 0.9 gives 0.5. The limit
    // has to stay below 1, or this divides by zero.
    const float excess = (drift - limit) / (1 - limit);
    if (excess > failRingFrom) gameHUD->SetFailRingAlpha(excess);
    // Time alone does not lose: the drift must also be past the halfway point at that moment. The
    // seconds spent nearer the limit do count.
    if (excess > failureFrom && timePassedInFailState > allowed && !IsInTutorial())
        Lose("minigame_shake_drifted", "hunt_failed_drifted");
}

void ShakeMinigame::UpdateShootingTime() {
    gameHUD->UpdateShootCountdown();
    const float remaining = gameHUD->ShootTimeRemaining();
    // UpdateLosing no longer runs in this stage, so a fail ring it left visible has to be cleared
    // here.
    gameHUD->SetFailRingAlpha(0);
    // With 1.5 seconds left the vignette is at 0.175, and at zero it reaches 0.35.
    gameHUD->SetNegativeVignetting(InverseLerp(lastSeconds, 0, remaining) * lastSecondsVignette);
    if (remaining <= 0 && !IsInTutorial()) Lose("minigame_shake_time_up", "hunt_failed_time");
}

void ShakeMinigame::Lose(std::string word, std::string reasonId) {
    // It ends of itself, not at a press of the player's, and the fail camera that follows shows only the animal running
    // off: without a word at once a player takes the hunt for over before the failed window says why.
    gameHUD->ShowNotification(std::move(word));
    FireOnLoss(std::move(reasonId));
}

void ShakeMinigame::ShootTooEarly() const {
    if (IsEnabled() && stage != Stage::Shooting) gameHUD->ShowNotification("minigame_shake_not_ready");
}

void ShakeMinigame::ShootClicked() {
    // Without a result nothing is reported, and the stage and its countdown go on.
    if (const auto shot = Shoot()) FireOnShot(*shot);
}

}  // namespace vantel
