/*
 * Lets the player pick one of the offered lures before a duel and then opens the duel itself.
 * Setup fills the cards and starts EndPicking; a tap reaches OnLureSelected through the card's
 * callback, which hands the pick to the duel manager. EndPicking waits on the shared duel state,
 * not on the tap, so the duel also opens when the phase runs out without a choice.
 */
#include "screens/duels/SelectDuelAnimalWindow.h"

#include "core/util/ExtensionMethods.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/controls/Button.h"
#include "locations/LocationManager.h"
#include "meta/duels/DuelManager.h"
#include "screens/duels/DuelWindow.h"
#include "screens/lures/LureCard.h"
#include "ui/texts/AmountDisplayer.h"
#include "ui/texts/Timer.h"
#include "ui/windows/WindowManager.h"

namespace vantel {
namespace {

constexpr float hideSeconds = 0.5f;

}  // namespace

void ActiveBonuses::Setup(float weightBonus, float chanceBonus) {
    weightContainer->SetActive(weightBonus != 0);
    weightAmount->SetAmount(weightBonus);
    chanceContainer->SetActive(chanceBonus != 0);
    chanceAmount->SetAmount(chanceBonus);
    if (container) container->SetActive(weightBonus != 0 || chanceBonus != 0);
}

void LureDuelCard::Setup(std::shared_ptr<LureModel> lureModel, Callback<Ref<LureDuelCard>> onLureSelected) {
    lureCard->Setup(std::move(lureModel));
    bonuses->Setup(0, 0);
    button->SetOnClick(this, [this, onLureSelected] { onLureSelected(this); });
}

const std::shared_ptr<LureModel>& LureDuelCard::Lure() const {
    return lureCard->Model();
}

void LureDuelCard::SetSelected(bool value) {
    selected = value;
    animator->SetBool("Picked", value);
    lureCard->ShowHighlight(value);
}

void SelectDuelAnimalWindow::Setup(std::shared_ptr<DuelState> state) {
    duel = std::move(state);
    timer->SetTimestamp(std::chrono::floor<std::chrono::seconds>(duel->pickPhaseEndTime).time_since_epoch().count());
    const auto& preys = duel->playerState->pickablePreys;
    for (int index = 0; index < std::ssize(lureCards); ++index) {
        const bool isOffered = index < preys.Count();
        SetActive(lureCards[index], isOffered);
        if (isOffered) lureCards[index]->Setup(preys[index]->Lure(), {this, &SelectDuelAnimalWindow::OnLureSelected});
    }
    StartRoutine(EndPicking());
}

void SelectDuelAnimalWindow::OnEnable() {
    // Before Setup there is no duel to wait for. Later this restarts the routine that a covering
    // window ended, unless the duel has been opened already.
    if (duel && !hasOpenedDuel) StartRoutine(EndPicking());
}

void SelectDuelAnimalWindow::OnLureSelected(Ref<LureDuelCard> card) {
    // The first tap sets the flag and later ones stop here. EndPicking sets it too, so that taps
    // during the hide animation send nothing.
    if (std::exchange(isPickingFinished, true)) return;
    Manager::m.duelManager->PickDuelAnimal(card->Lure()->Animal());
    card->SetSelected(true);
    animator->SetBool("Picked", true);
}

Routine SelectDuelAnimalWindow::EndPicking() {
    // By the clock that the countdown shows: frames stand still while the game is in the background.
    co_await Until([this] { return !duel->IsPickPhase() || duel->PreysPicked(); });
    co_await Until([] { return !Manager::m.locationManager->IsLocationLoading(); });
    animator->SetTrigger("HideAnim");
    isPickingFinished = true;
    co_await RealSeconds(hideSeconds);
    // Set before the push, since the new window covers this one and a return here must not open
    // the duel again.
    hasOpenedDuel = true;
    Manager::m.windowManager->Push<DuelWindow>()->Setup(duel);
}

}  // namespace vantel
