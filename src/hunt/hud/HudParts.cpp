/*
 * Turns the numbers that a minigame reports into what the player sees: bars, percentages, lamps,
 * notifications, hints and side indicators. The parts hold references to scene objects and work
 * independently; the combo gauge alone keeps a time between calls. Closeness supplies a reading on
 * the same 0 to 1 scale as the gauge's lamps, and its cap is tied to their thresholds.
 */
#include "hunt/hud/HudParts.h"

#include "hunt/minigames/AMinigame.h"

namespace vantel {
namespace {

constexpr float closenessReach = 100;
constexpr double firstLampDelaySeconds = 0.3;
constexpr float lungsLampAbove = 0.5f;
constexpr float heartLampFrom = 0.95f;
// Has to stay below heartLampFrom, or a crosshair just outside the ring would light the heart's
// lamp.
constexpr float closestOutsideHeart = 0.94f;

void ShowFirst(const std::vector<Ref<SceneObject>>& objects, int count) {
    // The count falls with each object: 2 of 3 gives on, on, off. Zero or less hides them all, and
    // a surplus shows them all.
    for (const Ref<SceneObject>& object : objects) object->SetActive(count-- > 0);
}

}  // namespace

void SetFillAmounts(const Images& images, float amount) {
    for (const Ref<Image>& image : images) image->SetFillAmount(amount);
}

void SetColors(const Images& images, Color color) {
    for (const Ref<Image>& image : images) image->SetColor(color);
}

float Closeness(Vec2 crosshairToRing, float ringRadius) {
    const float outside = glm::length(crosshairToRing) - ringRadius;
    if (outside <= 0) return 1;
    // The heart's lamp, and a reading of 95% or more, say that a shot now would strike the heart: just outside the ring
    // it would not.
    return std::min(Clamp01(1 - outside / closenessReach), closestOutsideHeart);
}

float ZoomGauge::Magnification(float progress) {
    // Ten times the progress alone would start at 0, so the first quarter climbs from 1 instead:
    // 0.1 gives 1.6. Both branches meet at 2.5.
    return progress < 0.25f ? Lerp(1.0f, 2.5f, 4 * progress) : Lerp(0.0f, 10, progress);
}

void ZoomGauge::SetProgress(float progress) const {
    SetFillAmounts(progressFillImages, progress);
    progressFillText->SetText(ToText(Magnification(progress), "0.0x"));
}

void ComboGauge::SetCombo(float combo) const {
    SetFillAmounts(comboFillImages, combo);
    comboFillText->SetText(ToText(combo, "0%"));
    fullBodyShotIndicatorAnimator->SetBool("Active",
                                           combo > 0 && Time::Unscaled() - timeStarted > firstLampDelaySeconds);
    lungsShotIndicatorAnimator->SetBool("Active", combo > lungsLampAbove);
    heartShotIndicatorAnimator->SetBool("Active", combo >= heartLampFrom);
}

void ComboGauge::DisableEffects() const {
    for (const Ref<Animator>& lamp :
         {fullBodyShotIndicatorAnimator, lungsShotIndicatorAnimator, heartShotIndicatorAnimator})
        lamp->SetBool("NoEffects", true);
}

void HuntNotification::Show(std::string textId) const {
    // Switching off first restarts the animation when the last word is still showing.
    Host().SetActive(false);
    Host().SetActive(true);
    label->SetId(std::move(textId));
}

void HuntNotification::SetLook(Color color, float scale) const {
    Host().SetLocalScale(Vec3(scale));
    label->GetComponent<VertexGradient>()->SetBottom(color);
    SetColors(GetComponentsInChildren<Image>(Search::WithInactive), color);
}

void TutorialHints::ShowIntro(std::string labelId) const {
    if (!AMinigame::IsTutorial()) return;
    ftueLabelContainer->SetActive(true);
    ftueLabel->SetId(std::move(labelId));
    ftueTooltipControl->SetActive(true);
}

void TutorialHints::ShowStarted(std::string labelId) const {
    if (!AMinigame::IsTutorial()) return;
    // Changes the text only; the line is visible because ShowIntro switched its container on.
    ftueLabel->SetId(std::move(labelId));
    ftueTooltipControl->SetActive(false);
}

void TutorialHints::ShowShootTooltip(std::string textId) const {
    if (!AMinigame::IsTutorial()) return;
    ftueTooltipShootLabel->SetId(std::move(textId));
    ftueTooltipShoot->SetActive(true);
}

void TutorialHints::Hide() const {
    if (!AMinigame::IsTutorial()) return;
    ftueLabelContainer->SetActive(false);
    ftueTooltipControl->SetActive(false);
    // Displays without a shoot button leave this reference empty.
    if (ftueTooltipShoot) ftueTooltipShoot->SetActive(false);
}

void AnimalPositionIndicators::RefreshIndicators(int animalsOnLeft, int animalsOnRight) const {
    ShowFirst(leftSideIndicators, animalsOnLeft);
    ShowFirst(rightSideIndicators, animalsOnRight);
}

}  // namespace vantel
