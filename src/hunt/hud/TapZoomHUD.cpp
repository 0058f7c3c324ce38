/*
 * Draws the tap-zoom minigame from three rings, two gauges, animators and hints. Setup loads the
 * ring looks from the flow's settings, and SetPerfectRange pins the goal ring and its fill to one
 * distance. The animal stored on activation opens OnImmediateGui, which moves the goal ring with
 * the target and, while attached, the player's ring after it. ShowStartShootingUI then hands the
 * fill ring over from the zoom progress to a timed change, and the combo gauge starts to follow
 * the aim.
 */
#include "hunt/hud/TapZoomHUD.h"

#include "core/util/ExtensionMethods.h"
#include "engine/animation/Easing.h"
#include "hunt/animals/Animal.h"
#include "hunt/flows/AGameplayFlow.h"
#include "hunt/flows/HuntingManager.h"
#include "hunt/minigames/MinigameSettings.h"

namespace vantel {
namespace {

constexpr double attachSeconds = 0.25;
constexpr double heartRingSeconds = 0.5;

// Stays at 1 once the time is over, so callers can go on asking. With 0.25 seconds, 0.125 after
// the start gives 0.5.
float ShareSince(double start, double seconds) {
    return Clamp01(static_cast<float>((Time::Unscaled() - start) / seconds));
}

}  // namespace

void TapZoomHUD::Setup() {
    AGameHUD::Setup();
    settings = Manager::m.huntingManager->Gameplay()->SettingsAs<TapZoomGameplaySettings>();
    gameplayRingGoal.Setup(settings->goalRingSetup);
    gameplayRingGoalFill.Setup(settings->goalRingFillSetup);
    gameplayRingPlayer.Setup(settings->playerRingSetup);
    gameplayRingGoalFill.FixSize(0);
    gameplayRingGoalFill.SetValue(0.5f);
    gameplayRingGoal.SetValue(0.5f);
    comboGauge->DisableEffects();
}

void TapZoomHUD::ShowStartHuntUI(const AnimalModel* animal) {
    AGameHUD::ShowStartHuntUI(animal);
    zoomComboAnimator->SetTrigger("Zoom");
    SetStageRingsVisible(true);
    SetActive(startButton, true);
    hints->ShowIntro("ftue_pendulum_start_label");
}

void TapZoomHUD::OnMinigameActivation() {
    AGameHUD::OnMinigameActivation();
    goalAnimal = Manager::m.huntingManager->Gameplay()->HuntedAnimal();
    SetActive(startButton, false);
    comboGauge->OnMinigameActivation();
    hints->ShowStarted("ftue_pendulum_zoom_label");
}

void TapZoomHUD::OnNextAnimal() {
    AGameHUD::OnNextAnimal();
    SetActive(startButton, false);
    hints->Hide();
}

void TapZoomHUD::OnMinigameFinished(bool isSuccess) {
    AGameHUD::OnMinigameFinished(isSuccess);
    // Without an animal OnImmediateGui returns at once, so the rings stop following.
    goalAnimal = {};
    SetActive(startButton, false);
    SetStageRingsVisible(false);
    zoomComboAnimator->SetTrigger("Hide");
    hints->Hide();
}

void TapZoomHUD::OnProgressUpdate(float fill, bool /*isInComboZone*/) {
    zoom = fill;
    // Once shooting has begun, OnImmediateGui drives this ring by time, and sizing it by progress
    // as well would fight that.
    if (!shootingStartTime) gameplayRingGoalFill.FixSize(fill);
    zoomGauge->SetProgress(fill);
}

void TapZoomHUD::SetPerfectRange(float value) {
    perfectRange = value;
    // The distance comes from the player's ring, so that the rings meet when that ring's value
    // equals the perfect range.
    const float distance = gameplayRingPlayer.config.DistanceAt(value);
    gameplayRingGoal.FixDistance(distance);
    gameplayRingGoalFill.FixDistance(distance);
    // Both axes get the same number: a width of 400 and a distance of 0.25 give 200 by 200.
    outsideDecor->SetSize(Vec2(2 * gameplayRingGoal.Width() * distance));
}

void TapZoomHUD::SetRefusalVisible(bool tooEarly, bool tooLate) const {
    tooEarlyLabelAnimator->SetBool("Visible", tooEarly);
    tooLateLabelAnimator->SetBool("Visible", tooLate);
}

void TapZoomHUD::AttachPlayerRingToGoalRing(bool snaps) {
    // Only the start is noted here; OnImmediateGui does the moving.
    lastAttachTime = Time::Unscaled();
    if (snaps) ringGoalBumpAnimator->SetTrigger("Bump");
}

void TapZoomHUD::UnattachPlayerRingToGoalRing() {
    lastAttachTime.reset();
    ringPlayer->SetAnchoredPosition(Vec2(0));
}

void TapZoomHUD::ShowStartShootingUI() {
    shootingStartTime = Time::Unscaled();
    gameplayRingPlayer.SetActive(false);
    gameplayRingGoal.SetActive(false);
    SetActive(crosshairPlayerImage, true);
    ringsAnimator->SetBool("Shooting", true);
    hints->ShowStarted("ftue_pendulum_shoot_label");
    hints->ShowShootTooltip("ftue_pendulum_shoot_tooltip");

    // The snapshot must be read before Setup replaces the config. Its values at 0 become the start
    // of the heart's ranges, so the ring changes from its present look without a jump.
    const GameplayRingConfig present = gameplayRingGoalFill.GetSnapshotConfig();
    GameplayRingConfig heart = settings->goalHeartRingSetup;
    heart.segmentCount = present.segmentCount;
    heart.segmentColors = Gradient({{0, present.segmentColors.Evaluate(0)}, {1, heart.segmentColors.Evaluate(1)}});
    // The end depends on the zoom last reported to OnProgressUpdate.
    heart.segmentDistanceMinMax = {present.segmentDistanceMinMax.x, settings->HeartDistance(zoom)};
    heart.segmentWidthMinMax = {present.segmentWidthMinMax.x, settings->HeartWidth(zoom)};
    heart.segmentSizeMinMax = {present.segmentSizeMinMax.x, 1};
    gameplayRingGoalFill.Setup(std::move(heart));
}

// Needs goalAnimal. Each call averages the last result with the new offset, so the number of calls
// sets the pace: from 100 with 200 seen it gives 150, then 175. The first call has nothing to
// average and returns the offset itself.
Vec2 TapZoomHUD::RecalculateDistanceFromHeart() {
    const Vec2 seen = OffsetFromCrosshair(*goalAnimal->lungs);
    const Vec2 smoothed = (lastAnimalHeartScreenPos.value_or(seen) + seen) / 2.0f;
    lastAnimalHeartScreenPos = smoothed;
    ringGoal->SetAnchoredPosition(smoothed);
    return smoothed;
}

void TapZoomHUD::OnImmediateGui() {
    if (!goalAnimal) return;
    const Vec2 toHeart = RecalculateDistanceFromHeart();
    // The share reaches 1 after attachSeconds, and from then on the player's ring sits on the
    // smoothed target.
    if (lastAttachTime)
        ringPlayer->SetAnchoredPosition(
            Lerp(ringPlayer->AnchoredPosition(), toHeart, ShareSince(*lastAttachTime, attachSeconds)));
    if (!shootingStartTime) return;
    // Comes before the combo, because HeartRadius reads this same ring.
    gameplayRingGoalFill.SetValue(Easing::Ease(EaseType::OutSine, ShareSince(*shootingStartTime, heartRingSeconds)));
    comboGauge->SetCombo(Closeness(toHeart, HeartRadius()));
}

void TapZoomHUD::ShowNotification(TapZoomNotificationType type) const {
    const auto config = std::ranges::find(notificationsConfig, type, &NotificationTypeConfig::type);
    // Thrown before the notification is touched. Where a type is listed twice, the first entry is
    // used.
    if (config == notificationsConfig.end())
        throw std::out_of_range(fmt::format("Notification type {} not configured!", EnumName(type)));
    notification->Show(config->text);
    notification->SetLook(config->color, config->scale);
}

}  // namespace vantel
