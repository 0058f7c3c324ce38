#include "hunt/hud/ShakeHUD.h"

#include "core/util/ExtensionMethods.h"
#include "engine/Engine.h"
#include "engine/animation/Easing.h"
#include "engine/render/Material.h"
#include "engine/system/Preferences.h"
#include "hunt/animals/Animal.h"
#include "hunt/flows/AGameplayFlow.h"
#include "hunt/flows/HuntingManager.h"
#include "hunt/minigames/FollowMinigame.h"
#include "hunt/minigames/MinigameSettings.h"

namespace vantel {
namespace {

/// The share of the way to the heart that the rings cover at each look.
constexpr float heartSmoothing = 0.3f;
constexpr float arrowFadeRate = 3;
constexpr float outsideLabelDimming = 0.9f;
constexpr Color farColor{1, 0, 0, 1};
constexpr Color nearColor{0, 1, 0, 1};

void PointArrow(CanvasGroup& arrow, float excessDistance, float degrees) {
    arrow.SetAlpha(excessDistance * arrowFadeRate);
    arrow.Host().SetLocalEuler({0, 0, degrees});
}

void FadeOutTowardsOne(GameplayRing& ring) {
    GameplayRingConfig look = ring.GetSnapshotConfig();
    const Color color = look.segmentColors.Evaluate(0);
    look.segmentColors = Gradient({{0, color}, {1, color.WithAlpha(0)}});
    ring.Setup(std::move(look));
}

}  // namespace

void ShakeHUD::Setup() {
    AGameHUD::Setup();
    const HuntingManager& hunting = *Manager::m.huntingManager;
    settings = hunting.Gameplay()->SettingsAs<ShakeGameplaySettings>();
    isFollow = static_cast<bool>(hunting.Minigame().As<FollowMinigame>());
    for (const Ref<SceneObject>& object : isFollow ? shakeOnly : followOnly) object->SetActive(false);
    changeInputButton->SetActive(Engine::IsDebugBuild());

    gameplayRingGoal.Setup(settings->goalRingSetup);
    gameplayRingBlinkerFollow.Setup(settings->goalBlinkerRingSetup);
    gameplayRingFail.Setup(settings->failRingSetup);
    gameplayRingGoalFill.Setup(settings->goalRingFillSetup);
    gameplayRingGoalFillBg.Setup(settings->goalRingFillBgSetup);
    gameplayRingGoalFill.FixSize(0);
    ringHeartImage->SetMaterial(ringHeartImage->GetMaterial()->Clone());
    gameplayHeartImageMaxSize = gameplayHeartImage->Rectangle().Size();
    goodComboLabelColor = currentZoomLabel->GetColor();
    comboGauge->DisableEffects();
    SetVisualRingSize(1);
    SetZoom(0);
}

void ShakeHUD::ShowStartHuntUI(const AnimalModel* animal) {
    AGameHUD::ShowStartHuntUI(animal);
    goalAnimal = Manager::m.huntingManager->Gameplay()->HuntedAnimal();
    lastAnimalHeartScreenPos.reset();
    pixelDiffFromCenter = RecalculateDistanceFromHeart();
    shootingStartTime.reset();
    countdownStartTime.reset();
    shootButton->SetInteractable(false);
    zoomComboAnimator->SetTrigger("Hide");
    SetInputShown(true);
    ShowAimingHint();
    hints->ShowIntro("ftue_shake_aim_label");
}

void ShakeHUD::ShowAimingHint() const {
    if (isFollow) return;
    // The seconds are the settings' own, and the tutorial's shot has none to count.
    if (AMinigame::IsTutorial()) {
        aimingHint->SetId("hunt_hint_shake_untimed");
    } else {
        aimingHint->SetText("hunt_hint_shake", CeilToInt(settings->timeToShoot));
    }
}

void ShakeHUD::OnMinigameActivation() {
    AGameHUD::OnMinigameActivation();
    minigameActivated = true;
    comboGauge->OnMinigameActivation();
    SetActive(currentZoomLabel, true);
    hints->ShowStarted(isFollow ? "ftue_follow_shoot_label" : "ftue_shake_aiming_label");
    if (isFollow) hints->ShowShootTooltip("ftue_follow_shoot_tooltip");
}

void ShakeHUD::OnNextAnimal() {
    AGameHUD::OnNextAnimal();
    SetInputShown(false);
    hints->Hide();
}

void ShakeHUD::OnMinigameFinished(bool isSuccess) {
    // The seconds ran out between two looks, and the count still reads 1 beside the word that says the time is up.
    if (shootingStartTime) UpdateShooting();
    AGameHUD::OnMinigameFinished(isSuccess);
    // The rings stay on the heart while the display fades out; only the aiming stops.
    minigameActivated = false;
    zoomComboAnimator->SetTrigger("Hide");
    shootButton->SetInteractable(false);
    SetInputShown(false);
    hints->Hide();
}

void ShakeHUD::SetInputShown(bool shown) const {
    SetActive(inputs.at(currentInputIndex), shown);
}

void ShakeHUD::OnClickChangeInput() {
    SetInputShown(false);
    currentInputIndex = (currentInputIndex + 1) % inputs.size();
    SetInputShown(true);
}

Vec2 ShakeHUD::RecalculateDistanceFromHeart() {
    if (!goalAnimal) return Vec2(0);
    const Vec2 seen = OffsetFromCrosshair(*goalAnimal->lungs);
    const Vec2 smoothed = Lerp(lastAnimalHeartScreenPos.value_or(seen), seen, heartSmoothing);
    lastAnimalHeartScreenPos = smoothed;
    goal->SetAnchoredPosition(smoothed);
    return smoothed;
}

Vec2 ShakeHUD::RecalculateDistanceFromHead() const {
    return goalAnimal ? OffsetFromCrosshair(*goalAnimal->head) : Vec2(0);
}

float ShakeHUD::GetNormalizedRingDistanceToCenter() const {
    return GetRingDistanceToCenter() - gameplayRingGoal.CurrentRadius() / canvasPixelToRingDistanceFactor;
}

void ShakeHUD::OnProgressUpdate(float fill, bool /*isInComboZone*/) {
    progress = fill;
    gameplayRingGoalFill.FixSize(fill);
    zoomGauge->SetProgress(fill);
}

void ShakeHUD::SetZoom(float value) {
    zoom = value;
    insideDecor->SetAlpha((zoom - 0.4f) * 10);
    insideDecor->Rectangle().SetSize(Vec2(2 * gameplayRingGoal.Width() * settings->HeartDistance(zoom)));
}

void ShakeHUD::RefreshHeart() const {
    const float size = settings->zoomToHeartSize.Evaluate(zoom);
    gameplayHeartImage->Rectangle().SetSize(gameplayHeartImageMaxSize * size);
    ringHeartImage->GetMaterial()->SetFloat("_DistanceMax",
                                            Lerp(settings->shootHeartSizeMin, settings->shootHeartSizeMax, size));
}

void ShakeHUD::SetVisualRingSize(float value) {
    visualRingSize = Clamp01(value);
    SetGoalRings(value);
}

void ShakeHUD::SetGoalRings(float value) {
    for (GameplayRing* ring : {&gameplayRingGoal, &gameplayRingGoalFill, &gameplayRingGoalFillBg})
        ring->SetValue(value);
}

void ShakeHUD::ShowAimingStarted(bool followCrosshair) const {
    zoomComboAnimator->SetTrigger("Zoom");
    SetActive(followCrosshair ? crosshairPlayerImageFollow : crosshairPlayerImageShake, true);
}

void ShakeHUD::StartShooting(bool omitRingResizeAnimation) {
    shootButton->SetInteractable(true);
    FadeOutTowardsOne(gameplayRingGoalFill);
    FadeOutTowardsOne(gameplayRingGoalFillBg);
    GameplayRingConfig heart = gameplayRingGoal.GetSnapshotConfig();
    heart.segmentWidthMinMax.y = settings->HeartWidth(zoom);
    heart.segmentSizeMinMax.y = 1;
    goalDistanceAtShooting = heart.segmentDistanceMinMax.x;
    gameplayRingGoal.Setup(std::move(heart));
    shootingStartTime = Time::Unscaled();
    skipsRingResize = omitRingResizeAnimation;
    UpdateShooting();
    if (isFollow) return;
    // The full ring shrinks onto the heart, and the gauge measures the nearness to it from now on: "the ring" would be
    // read as the one just filled.
    comboGauge->SetCaption("hunt_gauge_heart");
    hints->ShowStarted("ftue_shake_shoot_label");
    hints->ShowShootTooltip("ftue_shake_shoot_tooltip");
}

void ShakeHUD::ShowShotAdvice(bool isOnTarget) const {
    // The follow hunt's ring is red; the shake hunt's armed ring is green, and it stands on the heart.
    if (isFollow) {
        hints->ShowStarted(isOnTarget ? "ftue_shot_on_target_label" : "ftue_shot_off_target_label");
        hints->ShowShootTooltip(isOnTarget ? "ftue_shot_on_target_tooltip" : "ftue_shot_off_target_tooltip");
    } else {
        hints->ShowStarted(isOnTarget ? "ftue_shake_on_target_label" : "ftue_shake_off_target_label");
        hints->ShowShootTooltip(isOnTarget ? "ftue_shot_on_target_tooltip" : "ftue_shake_off_target_tooltip");
    }
}

float ShakeHUD::ShootTimeRemaining() const {
    // The tutorial's shot does not run out: its last seconds must not darken the screen as if it did.
    if (AMinigame::IsTutorial()) return settings->timeToShoot;
    return settings->timeToShoot - static_cast<float>(Time::Unscaled() - countdownStartTime.value_or(Time::Unscaled()));
}

void ShakeHUD::UpdateShootCountdown() {
    // The ring fills while the player lets go to read, and READY may come unseen: seconds that ran from then would
    // run out before the player looks back. They start once the count stands under the grown heart and the player
    // aims again, or once a player who does not come back has had time to read: a hunt, or a duel, must not wait for
    // ever.
    if (countdownStartTime || !shootingStartTime) return;
    const double sinceReady = Time::Unscaled() - *shootingStartTime;
    const bool hasHeartGrown = skipsRingResize || sinceReady >= settings->bumpUpHeartDuration;
    const bool hasWaitedEnough = sinceReady >= settings->bumpUpHeartDuration + settings->secondsToWaitForPress;
    if (hasHeartGrown && (IsInputPressed() || hasWaitedEnough)) countdownStartTime = Time::Unscaled();
}

void ShakeHUD::OnImmediateGui() {
    if (!goalAnimal) return;
    pixelDiffFromCenter = RecalculateDistanceFromHeart();
    gameplayRingFail.FixDistance(glm::length(pixelDiffFromCenter) / gameplayRingFail.Width());
    // Drawn inside the heart's radius, so that a crosshair touching the ring hits.
    const GameplayRingConfig& blinker = gameplayRingBlinkerFollow.config;
    gameplayRingBlinkerFollow.FixDistance(settings->HeartDistance(zoom) * HeartIncreaseStat() -
                                          blinker.WidthAt(gameplayRingBlinkerFollow.Value()) -
                                          blinker.outlineSegmentWidth);
    if (!minigameActivated) return;

    UpdateCrosshair();
    if (shootingStartTime) {
        UpdateShooting();
    } else {
        ShowZoomLabel(progress, goodComboLabelColor * (crossHairInsideRing ? 1 : outsideLabelDimming));
    }
    UpdateArrows();
}

void ShakeHUD::UpdateCrosshair() {
    const float radius = gameplayRingGoal.CurrentRadius();
    const bool isOnRing = glm::length(pixelDiffFromCenter) < radius;
    crossHairInsideRing = shootingStartTime || isOnRing;
    // Once the shot is armed the ring has shrunk onto the heart, and the colour says whether a shot now would strike
    // it.
    const float closeness = isOnRing ? 1 : Closeness(pixelDiffFromCenter, radius);
    crosshairPlayerImageShake->SetColor(
        Lerp(farColor, nearColor, settings->crosshairColoringEasing.Evaluate(closeness)));
    SetCombo(closeness);
}

void ShakeHUD::UpdateShootHint() {
    // The tutorial's shot does not run out, so there is nothing to count.
    const int secondsLeft = AMinigame::IsTutorial() ? -1 : std::max(0, CeilToInt(ShootTimeRemaining()));
    // A player who holds on sees the seconds that will count; one who let go is told that a press starts them, and
    // when they start without one.
    const bool isCounting = countdownStartTime || IsInputPressed();
    const double sinceReady = Time::Unscaled() - shootingStartTime.value_or(Time::Unscaled());
    const int secondsToStart =
        isCounting || secondsLeft < 0
            ? 0
            : std::max(0, CeilToInt(static_cast<float>(settings->bumpUpHeartDuration + settings->secondsToWaitForPress -
                                                       sinceReady)));
    if (shootHintSeconds == std::tuple(secondsLeft, isCounting, secondsToStart)) return;
    shootHintSeconds = {secondsLeft, isCounting, secondsToStart};
    if (secondsLeft < 0) {
        aimingHint->SetId("hunt_hint_shake_shoot_untimed");
    } else if (isCounting) {
        aimingHint->SetText("hunt_hint_shake_shoot", secondsLeft);
    } else {
        aimingHint->SetText("hunt_hint_shake_shoot_press", secondsLeft, secondsToStart);
    }
}

void ShakeHUD::UpdateShooting() {
    if (!isFollow) UpdateShootHint();
    const auto elapsed = static_cast<float>(Time::Unscaled() - shootingStartTime.value());
    const float share = skipsRingResize ? 1 : Clamp01(elapsed / settings->bumpUpHeartDuration);
    const float eased = Easing::Ease(EaseType::OutSine, share);
    gameplayRingGoal.config.segmentDistanceMinMax =
        Vec2(goalDistanceAtShooting, settings->HeartDistance(zoom)) * HeartIncreaseStat();
    SetGoalRings(eased);
    outsideDecor->SetAlpha(1 - eased);
    if (share < 1 || isFollow || AMinigame::IsTutorial()) {
        ShowZoomLabel(Lerp(progress, 0, share), goodComboLabelColor.WithAlpha(1 - share));
    } else {
        currentZoomLabel->SetText(ToText(std::max(0, CeilToInt(ShootTimeRemaining()))));
        currentZoomLabel->SetColor(goodComboLabelColor);
    }
}

void ShakeHUD::ShowZoomLabel(float share, Color color) const {
    currentZoomLabel->SetText(ToText(share, "0%"));
    currentZoomLabel->SetColor(color);
}

void ShakeHUD::UpdateArrows() const {
    const float distance = GetRingDistanceToCenter();
    const float degrees = std::atan2(pixelDiffFromCenter.y, pixelDiffFromCenter.x) * radToDeg;
    const bool isNewcomer = Preferences::GetInt("shake.matches.done") <= 1;
    PointArrow(*animalInsideDirectionCGroup,
               isNewcomer ? distance - settings->animalDistanceFromCenterToShowInsideArrow : 0, degrees + 180);
    PointArrow(*animalDirectionCGroup, distance - settings->animalDistanceFromCenterToShowArrow, degrees);
}

}  // namespace vantel
