#include "hunt/hud/NewGameHUD.h"

#include "core/util/ExtensionMethods.h"
#include "hunt/flows/HuntingManager.h"
#include "hunt/minigames/Minigame.h"
#include "meta/Common.h"

namespace vantel {
namespace {

constexpr float warningHideSeconds = 0.1f;

}  // namespace

void NewGameHUD::ShowStartHuntUI(const AnimalModel* animal) {
    PointerHUD::ShowStartHuntUI(animal);
    hints->ShowIntro("ftue_balance_intro_label");
}

void NewGameHUD::OnMinigameActivation() {
    PointerHUD::OnMinigameActivation();
    comboGauge->OnMinigameActivation();
    hints->ShowStarted("ftue_balance_minigame_label");
}

void NewGameHUD::OnProgressUpdate(float fill, bool isInComboZone) {
    ColorComboZone(isInComboZone);
    ShowWhereToSlide(isInComboZone);
    zoomGauge->SetProgress(fill);
    lockFactor = MoveTowards(lockFactor, isInComboZone ? 1 : 0, Time::UnscaledDelta() * lockSpeed);
    for (const Ref<Animator>& zone : comboZoneAnimators) zone->SetFloat("LockFactor", lockFactor);
    pointerScaler->SetLocalScale(Vec3(isInComboZone ? pointerScale : 1));
}

void NewGameHUD::ShowWhereToSlide(bool isInComboZone) {
    // The slider moves the pointer its own way, and the animal pulls it off: a player who is not told so holds the
    // slider still and loses. In the red the hunt is about to be lost, and "it fires at full zoom" would promise a
    // shot that does not come.
    const bool isLeft = pointerPosition < 0.5f;
    const bool isInRed = std::abs(pointerPosition - 0.5f) > 0.5f - meta::Content().minigame.failZoneSize;
    std::string hint = isLeft ? "hunt_hint_balance_left" : "hunt_hint_balance_right";
    if (isInComboZone) {
        hint = "hunt_hint_balance";
    } else if (isInRed && !AMinigame::IsTutorial()) {
        hint = isLeft ? "hunt_hint_balance_red_left" : "hunt_hint_balance_red_right";
    }
    if (aimingHint->Id() != hint) aimingHint->SetId(std::move(hint));
}

void NewGameHUD::SetPointerPosition(float position) {
    PointerHUD::SetPointerPosition(position);
    pointerPosition = position;
    SetFillAmounts(failFillImages, Manager::m.huntingManager->Minigame().As<Minigame>()->FailPercentage());
    if (!AMinigame::IsTutorial()) return;
    Warn(ftueTooltipFailLeft, IsNearLeftEnd(position));
    Warn(ftueTooltipFailRight, IsNearRightEnd(position));
}

void NewGameHUD::Warn(Warning& warning, bool isInDanger) {
    if (isInDanger == std::exchange(warning.isInDanger, isInDanger)) return;
    warning.hiding.Stop();
    if (isInDanger) return warning.tooltip->SetActive(true);
    const auto hide = [tooltip = warning.tooltip] { tooltip->SetActive(false); };
    warning.hiding = DelayedAction(*this, {this, hide}, warningHideSeconds);
}

void NewGameHUD::OnNextAnimal() {
    PointerHUD::OnNextAnimal();
    hints->Hide();
}

void NewGameHUD::OnMinigameFinished(bool isSuccess) {
    PointerHUD::OnMinigameFinished(isSuccess);
    hints->Hide();
    Warn(ftueTooltipFailLeft, false);
    Warn(ftueTooltipFailRight, false);
}

}  // namespace vantel
