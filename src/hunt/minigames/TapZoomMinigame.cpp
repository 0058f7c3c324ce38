/*
 * Swings a ring like a pendulum and scores how small it is when the player taps. The late frame
 * update advances one phase, the timer, from which the ring, the scope shake, the weapon sway and
 * the extra zoom are derived. Two zoom stages, or three with the speed buff, each add their share
 * to the target progress, and a last stage takes the shot. Between stages a routine holds the
 * block flag and drives the ring itself, so the frame update leaves ring and taps alone meanwhile.
 * Early matches slow time near the right moment and refuse bad taps.
 */
#include "hunt/minigames/TapZoomMinigame.h"

#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "hunt/animals/Animal.h"
#include "hunt/flows/AGameplayFlow.h"
#include "hunt/hud/TapZoomHUD.h"
#include "hunt/minigames/MinigameSettings.h"
#include "hunt/minigames/OrganHitInfo.h"
#include "hunt/weapons/ScopeShakers.h"
#include "hunt/weapons/WeaponShakers.h"
#include "meta/Common.h"
#include "meta/world/AnimalModel.h"

namespace vantel {
namespace {

using Notice = TapZoomNotificationType;

/// Held at the start, one of these stands in for the prey's rarity; a test aid.
constexpr std::array difficultyKeys{Key::Digit0, Key::Digit1, Key::Digit2, Key::Digit3, Key::Digit4};
constexpr float fillSnapDistance = 0.002f;
constexpr double refusalSeconds = 0.75;
/// How far the slow motion has worn off after two successes.
constexpr float mildestSlowMotion = 0.3f;
constexpr float ringStep = 0.01f;

// A triangle wave with a period of 4: phases 0, 1, 2 and 3 give 1, 0, -1 and 0. The sign tells the
// side of the swing, and the ring is smallest at the odd phases.
float Swing(float phase) {
    return 1 - PingPong(phase, 2);
}

// Only the first touch counts, and only in the frame in which it begins, so holding a finger down
// does not tap again.
bool IsTapped() {
    return !Input::Touches().empty() && Input::Touches().front().phase == Touch::Phase::Began;
}

Notice NoticeOf(const OrganHitInfo& shot) {
    // Indexed by the organ's enum value, so the order has to match OrganHitType.
    constexpr std::array byOrgan{Notice::HEADSHOT, Notice::LUNGSHOT, Notice::HEARTSHOT, Notice::BODYSHOT};
    return shot.hit ? byOrgan.at(static_cast<size_t>(shot.type)) : Notice::MISS;
}

}  // namespace

bool TapZoomMinigame::IsInTutorial() const {
    return MinigameNumber() < Tuning().pendulumFtueMinigameSlowMotionCount;
}

void TapZoomMinigame::StartMinigame(Ref<AGameHUD> hud, Ref<Animal> prey) {
    animal = prey;
    gameHUD = hud.As<TapZoomHUD>();
    maxStages = Flow().IsSpeedBuffActive() ? 3 : 2;
    settings = Flow().SettingsAs<TapZoomGameplaySettings>();
    scopeShaker = Scenes::Find<ScopeShakerPerlin>();
    scopeShaker->Setup(settings->scopeShakeParams, settings->scopeShakeAlternativesParams);
    weaponShaker = Scenes::Find<WeaponShakerRadial>();
    weaponShaker->Setup();
    // Needs the animal and the settings from above, and sets the perfect range that the next line
    // shows.
    SetDifficulty();
    gameHUD->SetPerfectRange(perfectRange.x);

    SetEnabled(true);
    SetFillProgress(0);
    timer = targetProgress = ringFovAddition = 0;
    stage = waitingStage;
    interStageBlock = false;
    // Kept for the whole match, so the strength of the slow motion stays the same until the next
    // start.
    matchNumber = MinigameNumber();
    isTutorialInputBlock = matchNumber < Tuning().pendulumFtueMinigameNoFailCount;
    isTutorialSlowmo = IsInTutorial();
    SetRingSize(0);
    gameHUD->SetNextZoom(1 / static_cast<float>(maxStages));
    gameHUD->startButton->SetOnClick(this, [this] {
        onMinigameActivation();
        StartRoutine(StartAfterThisTap());
    });
}

void TapZoomMinigame::OnDisable() {
    // After a reroll the shaker runs on, and would hold the view off the next animal.
    if (weaponShaker) weaponShaker->distance = 0;
}

void TapZoomMinigame::SetDifficulty() {
    // A held key gives its place in the list as the level. Level 2 of five gives a difficulty of
    // 0.4, so speeds and ranges lie 40% of the way from the easiest to the hardest setup.
    const auto* held = std::ranges::find_if(difficultyKeys, Input::IsHeld);
    const auto level = held != difficultyKeys.end() ? held - difficultyKeys.begin()
                                                    : static_cast<int>(animal->AnimalModel()->Rarity());
    difficulty = static_cast<float>(level) / difficultyKeys.size();
    const DifficultyToRingConfig& easiest = settings->easiestRingsConfig;
    const DifficultyToRingConfig& hardest = settings->hardestRingsConfig;
    ringSpeed = LerpUnclamped(easiest.speedMinMax, hardest.speedMinMax, difficulty);
    perfectRange = LerpUnclamped(easiest.perfectRangeMinMax, hardest.perfectRangeMinMax, difficulty);
}

Routine TapZoomMinigame::StartAfterThisTap() {
    // The press on the start button is itself a touch that has just begun; entering stage 0 at
    // once could let the same touch count as the first tap.
    co_await NextFixedStep{};
    stage = 0;
}

void TapZoomMinigame::OnLateFrame() {
    currentPendulumSpeed = Lerp(ringSpeed.x, ringSpeed.y, FillProgress());
    // Scaled time lets the tutorial's slow motion slow the swing as well. Adding up the phase,
    // rather than multiplying time by speed, keeps the ring from jumping when the speed changes
    // with the fill.
    timer += Time::Delta() * currentPendulumSpeed;
    if (!interStageBlock) {
        if (IsFillKeyPressed()) SetFillProgress(1);
        if (stage == waitingStage) {
            SetRingSize(WarmingPendulum());
        } else if (stage < maxStages) {
            UpdateTapToZoom();
        } else {
            UpdateTapToShoot();
        }
    }
    // If the shot has disabled the minigame in this frame, easing on would pull the fill back from
    // the 1 that was just set.
    if (!IsEnabled()) return;
    EaseFillTowards(targetProgress, Time::UnscaledDelta() * settings->progressChangeSpeed, fillSnapDistance);
    SetZoom(ringFovAddition + FillProgress());
}

float TapZoomMinigame::PendulumTheRing() const {
    return Swing(timer);
}

float TapZoomMinigame::WarmingPendulum() const {
    // The swing widens over the first 2 units of the timer, starting from a ring of size 0: at 0.5
    // it is 0.25 * 0.5 = 0.125, and from 2 on it is the full pendulum.
    return Clamp01(timer / 2) * PendulumTheRing();
}

bool TapZoomMinigame::IsPendulumShrinking() const {
    // Compares with the size one small step earlier: at 0.5 the ring shrinks from 0.51 to 0.5,
    // while at 1.5 it grows from 0.49 to 0.5.
    return std::abs(Swing(timer - ringStep)) > std::abs(Swing(timer));
}

// The override changes only the ring that is drawn; shake, sway, zoom and slow motion still follow
// the real swing. The sign of the size picks the direction of the sway.
void TapZoomMinigame::SetRingSize(float signedSize, std::optional<float> ringOnlyOverride) {
    const float size = std::abs(signedSize);
    const float eased = settings->pendulumEffectsEasing.Evaluate(size);
    gameHUD->SetPlayerRingSize(settings->pendulumEffectsEasing.Evaluate(std::abs(ringOnlyOverride.value_or(size))));
    scopeShaker->SetPower(size);
    const float sway = settings->weaponShakeBasePower * settings->ringToWeaponShakeCurve.Evaluate(std::abs(eased));
    weaponShaker->UpdateConfig(sway * Sign(signedSize), settings->weaponShakeFrequency,
                               settings->weaponShakeRotateSpeed);
    ringFovAddition = settings->ringToFovAdditionCurve.Evaluate(eased) * settings->ringToFovFactor;
    UpdateTutorialSlowMotion(size);
}

void TapZoomMinigame::UpdateTutorialSlowMotion(float size) {
    // Restoring the scale here, on every way out of the slow zone, keeps time from staying slow
    // once a stage is over.
    if (!isTutorialSlowmo || interStageBlock || stage == waitingStage || size >= settings->tutorialTapRange) {
        gameHUD->SetTapNowVisible(false);
        Time::SetScale(1);
        return;
    }
    // In the second match this is 0.15, so a ring at half the tap range enters the curve at 0.575
    // instead of 0.5.
    const float wornOff = Lerp(0.0f, mildestSlowMotion, static_cast<float>(matchNumber) / 2);
    Time::SetScale(
        Clamp01(settings->tutorialTapRangeEase.Evaluate(Lerp(size / settings->tutorialTapRange, 1, wornOff))));
    gameHUD->SetTapNowVisible(size < gameHUD->PerfectRange());
}

void TapZoomMinigame::UpdateTapToZoom() {
    const float swing = WarmingPendulum();
    SetRingSize(swing);
    if (!IsTapped()) return;
    // While tutorial taps are guarded, one outside the perfect range costs nothing and is only
    // explained.
    const bool isRefused = isTutorialInputBlock && std::abs(swing) >= gameHUD->PerfectRange();
    StartRoutine(isRefused ? RefuseTap() : GoToNextStage(std::abs(swing)));
}

Routine TapZoomMinigame::RefuseTap() {
    // A tap while the ring still shrinks came too early; otherwise it came too late.
    const bool isEarly = IsPendulumShrinking();
    gameHUD->SetTapNowVisible(false);
    gameHUD->SetRefusalVisible(isEarly, !isEarly);
    interStageBlock = true;
    // The timer runs on during the pause although the ring stands still, so its phase is put back
    // and the swing resumes where it was tapped.
    const float phase = timer;
    co_await RealSeconds(refusalSeconds);
    timer = phase;
    gameHUD->SetRefusalVisible(false, false);
    interStageBlock = false;
}

Routine TapZoomMinigame::GoToNextStage(float tappedSize) {
    interStageBlock = true;
    const float perfect = gameHUD->PerfectRange();
    const float stageShare = 1 / static_cast<float>(maxStages);
    // Within the perfect range the tap counts as having no error. With two stages, a power of 0.8
    // then adds 0.4 to the target.
    const float error = tappedSize > perfect ? tappedSize : 0;
    const float power = Lerp(settings->easiestRingsConfig.tappedRingSizeToZoomPower.Evaluate(error),
                             settings->hardestRingsConfig.tappedRingSizeToZoomPower.Evaluate(error), difficulty);
    targetProgress += stageShare * power;
    Log::Message("Adding progress: {} * {}", power, stageShare);

    // With a perfect range of 0.1, a tap at 0.05 is perfect, one at 0.15 is good, and one at 0.2
    // gets no notice.
    if (tappedSize < 2 * perfect) {
        const bool isPerfect = tappedSize < perfect;
        gameHUD->ShowNotification(isPerfect ? Notice::PERFECT : Notice::GOOD);
        gameHUD->AttachPlayerRingToGoalRing(isPerfect);
        // Holds the drawn ring just inside the goal ring, wherever in the range the tap fell.
        if (isPerfect) tappedSize = perfect - ringStep;
    }

    gameHUD->SetStageRingsVisible(false);
    const double start = Time::Unscaled();
    const float duration = settings->nextStageRingSmoothCurve.EndTime();
    // For the first half of the transition the drawn ring stays at the tapped size; in the second
    // half it swings again, against the new range. Real time keeps the length independent of the
    // time scale.
    while (Time::Unscaled() - start <= duration / 2) {
        co_await EndOfFrame{};
        SetRingSize(PendulumTheRing(), tappedSize);
    }
    gameHUD->SetStageRingsVisible(true);
    // Uses the shown fill, which has been easing towards the new target during the first half.
    gameHUD->SetPerfectRange(Lerp(perfectRange.x, perfectRange.y, FillProgress()));
    if (stage + 1 == maxStages) gameHUD->ShowStartShootingUI();
    gameHUD->UnattachPlayerRingToGoalRing();
    while (Time::Unscaled() - start <= duration) {
        co_await EndOfFrame{};
        SetRingSize(PendulumTheRing());
    }

    gameHUD->SetNextZoom(targetProgress + stageShare);
    interStageBlock = false;
    ++stage;
    // UpdateTapToShoot counts from here to calm the sway.
    lastTransitionEndTime = Time::Unscaled();
}

OrganHitInfo TapZoomMinigame::TestShot() {
    return OrganHitInfo::FromRaycast(*animal, gameHUD->RecalculateDistanceFromHeart(), gameHUD->HeartRadius());
}

void TapZoomMinigame::UpdateTapToShoot() {
    if (Input::WasPressed(Key::SecondaryButton)) {
        // The secondary button judges a shot and logs it without firing.
        const OrganHitInfo trial = TestShot();
        Log::Warning("Fake shoot test result: {}", trial.hit ? EnumName(trial.type) : "MISS");
    }
    const auto settled = static_cast<float>(Time::Unscaled() - lastTransitionEndTime);
    // The swing calms over one second: with the default 0.65 it is at 0.825 of its width after
    // half a second.
    SetRingSize(PendulumTheRing() * Lerp(1.0f, settings->shootShakeMultiplier, settled));
    if (!IsTapped()) return;

    const OrganHitInfo shot = TestShot();
    // Guarded matches accept only a hit on the heart; any other tap is refused before it is scored
    // or reported.
    if (isTutorialInputBlock && !(shot.hit && shot.type == OrganHitType::Heart)) {
        StartRoutine(RefuseTap());
        return;
    }
    Log::Warning("Points: {}", shot.points);
    gameHUD->ShowNotification(NoticeOf(shot));
    // Set before FireOnShot, so that whatever it calls already finds the result.
    resultingComboPercent = shot.points;
    FireOnShot(shot);
    SetFillProgress(1);
}

}  // namespace vantel
