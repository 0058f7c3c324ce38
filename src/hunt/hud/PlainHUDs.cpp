/*
 * Shows hunt values as bars, arrows and colours, taking them straight from each call; among these
 * classes only the progress display remembers earlier values.
 */
#include "hunt/hud/PlainHUDs.h"

#include "hunt/flows/HuntingManager.h"
#include "hunt/minigames/AMinigame.h"

namespace vantel {
namespace {

constexpr float fullAbove = 0.99f;

}  // namespace

void PercentageBar::SetShare(float share) const {
    comboPercentageText->SetAmount(share * 100);
    comboFillMask->SetAnchoredPosition({comboFillCurve.Evaluate(share), comboFillMask->AnchoredPosition().y});
}

void ProgressArrow::SetValue(float value) const {
    fill->SetFillAmount(value);
    frame->SetSprite(value > fullAbove ? whiteGlow : darkGlow);
}

void ProgressDisplay::SetProgress(float progress) {
    // Blends the new step with the last one, both measured from the value shown before, not the
    // one passed in.
    const float shown =
        delta == 0 ? progress : Clamp01(progress + Lerp(progress - previousProgress, delta, progressSmoothFactor));
    delta = shown - std::exchange(previousProgress, shown);
    // With three arrows, 0.5 gives 1.5, which the decrement and the clamp share out as 1, 0.5 and
    // 0.
    float left = shown * static_cast<float>(arrows.size());
    for (const Ref<ProgressArrow>& arrow : arrows) arrow->SetValue(Clamp01(left--));
    progressText->SetAmount(shown * 100);
}

void GameHUD::SetPointerPosition(float position) {
    PointerHUD::SetPointerPosition(position);
    // A pointer exactly on the zone's edge counts as outside.
    ColorComboZone(position > comboZone->AnchorMin().x && position < comboZone->AnchorMax().x);
}

void GameHUD::OnReturnButton() {
    Manager::m.huntingManager->Minigame()->FireOnLoss("hunt_failed_gave_up");
}

void TestHUD::OnMinigameFinished(bool isSuccess) {
    AGameHUD::OnMinigameFinished(isSuccess);
    comboContainer->Host().SetActive(false);
}

}  // namespace vantel
