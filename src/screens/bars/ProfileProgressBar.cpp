/*
 * Moves the experience bar to the player's progress: at once when it is enabled, and by a tween
 * when the model changes. `prevLevel` and `targetFill` record where the bar is heading, and the
 * next change is measured against them.
 */
#include "screens/bars/ProfileProgressBar.h"

#include "engine/canvas/RectTransform.h"
#include "meta/player/PlayerManager.h"
#include "screens/bars/PlayerRow.h"

namespace vantel {
namespace {

constexpr float leastFill = 0.0001f;

float Fraction() {
    const float needed = playerRow::Profile().nextLevelXp.Value();
    const float earned = playerRow::Profile().currentLevelXp.Value();
    // 30 of 120 gives 0.25, and 0 of 120 gives `leastFill` instead of 0.
    if (needed > 0) return std::clamp(earned / needed, leastFill, 1.f);
    // The last level needs nothing more.
    return earned > 0 ? 1 : leastFill;
}

}  // namespace

void ProfileProgressBar::OnStart() {
    Manager::m.playerManager->Model()->onValueChanged.Add(this, &ProfileProgressBar::CurrentLevelXpChange);
}

void ProfileProgressBar::OnEnable() {
    // During a pause the old level and target must stay, or the resume would find nothing to
    // animate.
    if (pauseExpAnimation) return;
    prevLevel = playerRow::Profile().level.Value();
    SetFill(targetFill = Fraction());
}

void ProfileProgressBar::CurrentLevelXpChange() {
    if (pauseExpAnimation || !IsActiveAndEnabled()) return;
    const int level = playerRow::Profile().level.Value();
    // A new name or more trophies must not cut a run short.
    if (level == prevLevel && Fraction() == targetFill) return;
    targetFill = Fraction();
    sequence.Kill();
    sequence = Tween::Sequence();
    // From level 4 to 6 with a target of 0.3, the bar fills, drops back, fills and drops again,
    // and then runs to 0.3. A lower level skips the loop.
    for (int gained = level - std::exchange(prevLevel, level); gained > 0; --gained)
        sequence.Append(FillTo(1, playerRow::countSeconds)).Append(FillTo(leastFill, 0));
    sequence.Append(FillTo(targetFill, playerRow::countSeconds));
}

void ProfileProgressBar::ResumeExpAnimation() {
    pauseExpAnimation = false;
    // Called after the flag is cleared, since it returns at once during a pause.
    CurrentLevelXpChange();
}

void ProfileProgressBar::SetFill(float value) {
    fill->SetAnchorMax({value, fill->AnchorMax().y});
}

Tween ProfileProgressBar::FillTo(float value, float seconds) {
    return Tween::To(
        this, [this] { return fill->AnchorMax().x; }, [this](float now) { SetFill(now); }, value, seconds);
}

}  // namespace vantel
