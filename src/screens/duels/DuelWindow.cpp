/*
 * Runs the screen of a duel in progress, from the lure choice to the queued summary. Setup equips
 * the picked lure, hands both sides' states to the panels and subscribes to the result, while
 * OnFrame drives what depends on the clock. The flags hasForfeited and isFinished, together with
 * the swap counter, decide which buttons are locked, so a change to any of them has to be followed
 * by RefreshButtons. The result may arrive by event or be there already at Setup, and both ways go
 * through OnDuelResultUpdated.
 */
#include "screens/duels/DuelWindow.h"

#include "core/util/CanvasExtensions.h"
#include "core/util/ExtensionMethods.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/controls/Button.h"
#include "hunt/flows/HuntingManager.h"
#include "hunt/hud/AGameHUD.h"
#include "meta/Common.h"
#include "meta/Popups.h"
#include "meta/duels/DuelManager.h"
#include "meta/equipment/EquipmentManager.h"
#include "meta/player/BackpackModel.h"
#include "screens/album/UpgradeLureWindow.h"
#include "screens/buffs/BuffSelector.h"
#include "screens/duels/DuelPlayerPanel.h"
#include "screens/duels/DuelSummaryWindow.h"
#include "screens/duels/OpponentStateReporter.h"
#include "screens/lures/LureCard.h"
#include "ui/texts/Localizer.h"
#include "ui/texts/Timer.h"
#include "ui/windows/WindowManager.h"

namespace vantel {
namespace {

// The events of the swap animation.
constexpr int cardsCrossed = 0;
// These numbers must match the integer parameters set on the animation's events.
constexpr int swapEnded = 1;

/// For a prey that the content lacks, the player keeps the lure that they have.
std::shared_ptr<LureModel> PickedLure(const DuelParticipantState& side) {
    const auto& prey = side.pickedPrey.Value();
    return prey ? prey->Lure() : meta::Backpack().CurrentLure();
}

}  // namespace

void DuelWindow::Setup(std::shared_ptr<DuelState> state) {
    duel = std::move(state);
    currentLureModel = PickedLure(*duel->playerState);
    otherLureModel = PickedLure(*duel->opponentState);
    // An equip request is made only if the backpack's current lure is a different one.
    if (meta::Backpack().CurrentLure() != currentLureModel) Manager::m.equipmentManager->EquipLure(currentLureModel);
    ShowLures();
    // The listener follows one model at a time. Its handler is added once, here, and a swap only
    // gives it another model.
    currentLureListener.SetModel(currentLureModel);
    currentLureListener.onModelChanged.Add(this, &DuelWindow::OnCurrentLureChanged);
    OnCurrentLureChanged();

    playerPanel->Setup(duel->playerState, duel->opponentState);
    opponentPanel->Setup(duel->opponentState, duel->playerState);
    opponentStateReporter->Setup(*duel);
    buffSelector->Setup();
    // The timers take whole seconds, rounded down: an end at 5.7 seconds is shown as 5. OnFrame
    // compares with the unrounded time.
    const int64_t end = std::chrono::floor<std::chrono::seconds>(duel->duelEndTime).time_since_epoch().count();
    timer->SetTimestamp(end);
    coveredTimer->SetTimestamp(end);
    SetActive(forfeitButton, false);

    duel->duelResultInfo.onStateChanged.Add(this, &DuelWindow::OnDuelResultUpdated);
    lureCardSwapEventListener->onAnimationTriggered.Add(this, &DuelWindow::OnLureSwapEvent);
    huntButton->SetOnClick(this, &DuelWindow::OnHuntButton);
    forfeitButton->SetOnClick(this, &DuelWindow::OnForfeitButton);
    swapLureButton->SetOnClick(this, &DuelWindow::OnSwapLureButton);
    upgradeLureButton->SetOnClick(this, &DuelWindow::OnUpgradeLureButton);
    // The opponent may have given up while the earlier screens were showing.
    OnDuelResultUpdated();
}

void DuelWindow::OnFrame() {
    // Frames may come before Setup has supplied the duel.
    if (!duel) return;
    const std::chrono::duration<float> timeLeft = duel->duelEndTime - Time::Utc();
    for (const Ref<Animator>& animator : {timerAnimator, coveredTimerAnimator})
        animator->SetBool("TimeEnd", timeLeft.count() <= animateTimerSeconds);
    // Whether giving up is possible can change with time, so it is asked every frame.
    // RefreshButtons only locks the button and does not hide it.
    SetActive(forfeitButton, duel->IsConcedeAvailable());
    const bool isCovered = Manager::m.windowManager->IsCurrentWindow<AGameHUD>();
    SetActive(coveredTimerAnimator, isCovered);
    // The server still counts a hunt that was under way at the end, for a while: "0sec" alone reads as if it did not.
    const bool isTimeUp = isFinished || timeLeft.count() <= 0;
    coveredTimeUp->SetActive(isCovered && isTimeUp);
    const std::string_view says = isFinished ? "duel_time_up_over" : "duel_time_up_hunt";
    // The id is set only when it differs, which spares setting the text every frame.
    if (coveredTimeUpText->Id() != says) coveredTimeUpText->SetId(std::string(says));
}

void DuelWindow::ShowLures() {
    currentLure->Setup(currentLureModel);
    otherLure->Setup(otherLureModel);
}

void DuelWindow::OnCurrentLureChanged() {
    SetActive(upgradeLureButton, currentLureModel->IsUpgradeAvailable());
}

void DuelWindow::RefreshButtons() {
    const bool isOver = hasForfeited || isFinished;
    // Before the first swap there is no counter, which counts as not swapping.
    const bool isSwapping = lureEquipCounter && !lureEquipCounter->HasFinished();
    // A locked button of the kit greys itself.
    huntButton->SetInteractable(!isOver && !isSwapping);
    forfeitButton->SetInteractable(!isOver);
    // The lures stay the player's to swap and upgrade after the end, but not after giving up.
    for (const Ref<Button>& button : {swapLureButton, upgradeLureButton}) {
        // After a normal end only hunting and giving up are locked. After a forfeit all four
        // buttons are.
        button->SetInteractable(!hasForfeited && !isSwapping);
    }
}

void DuelWindow::OnHuntButton() {
    Manager::m.huntingManager->StartGameplay();
}

void DuelWindow::OnSwapLureButton() {
    // One count is for the reply to EquipLure and one for the end of the animation. They may come
    // in either order, and the buttons stay locked from 2 through 1 until both are in.
    lureEquipCounter.emplace(2);
    lureEquipCounter->onCompleted.Add(this, &DuelWindow::RefreshButtons);
    RefreshButtons();

    // The models change places at once, but the cards are redrawn only at the cardsCrossed event,
    // so the pictures do not jump before the animation hides the change.
    std::swap(currentLureModel, otherLureModel);
    currentLureListener.SetModel(currentLureModel);
    OnCurrentLureChanged();
    lureCardSwapAnimator->SetTrigger("Swap");
    Manager::m.equipmentManager->EquipLure(currentLureModel, {this, [this] { lureEquipCounter->Decrement(); }});
}

void DuelWindow::OnLureSwapEvent(const AnimationEventDispather::Parameters& parameters) {
    if (parameters.intParameter == cardsCrossed) ShowLures();
    // The counter is checked because the event could arrive without a swap having been started.
    if (parameters.intParameter == swapEnded && lureEquipCounter) lureEquipCounter->Decrement();
}

void DuelWindow::OnUpgradeLureButton() {
    // The callback looks again at whether a further upgrade is available, and shows or hides the
    // button to match.
    Manager::m.windowManager->Push<UpgradeLureWindow>()->Setup(currentLureModel, false,
                                                               {this, &DuelWindow::OnCurrentLureChanged});
}

void DuelWindow::OnForfeitButton() {
    Manager::m.windowManager->Push<SurrenderPopup>()->Setup(duel, {this, &DuelWindow::OnForfeitConfirmed});
}

void DuelWindow::OnForfeitConfirmed() {
    DuelManager::SendForfeitRequest();
    // The buttons lock without waiting for the reply. The summary still waits for the result
    // itself.
    hasForfeited = true;
    RefreshButtons();
}

void DuelWindow::OnDuelResultUpdated() {
    // While there is no result the test stops before the exchange, so isFinished stays false. Once
    // there is one, later calls return here and the summary is queued only once.
    if (!duel->duelResultInfo.Value() || std::exchange(isFinished, true)) return;
    RefreshButtons();
    // The summary waits in the queue until this window is the current one, so it does not open
    // over a hunt that is still under way.
    Manager::m.uiQueueManager->AddElement(
        meta::Popup::DUEL_FINISHED, [] { return Manager::m.windowManager->IsCurrentWindow<DuelWindow>(); },
        {this, [this] { Manager::m.windowManager->Push<DuelSummaryWindow>()->Setup(*duel); }});
}

void SurrenderPopup::Setup(std::shared_ptr<DuelState> state, Callback<> onForfeitButton) {
    duel = std::move(state);
    duel->duelResultInfo.onStateChanged.Add(this, &SurrenderPopup::OnDuelResultUpdated);
    blend->SetOnClick(this, &SurrenderPopup::Close);
    returnButton->SetOnClick(this, &SurrenderPopup::Close);
    // Conceding both closes the popup and tells the caller. The other two buttons only close it.
    SetListeners(*concedeButton, {{this, &SurrenderPopup::Close}, std::move(onForfeitButton)});
}

void SurrenderPopup::Close() {
    meta::Dismiss(this);
}

void SurrenderPopup::OnDuelResultUpdated() {
    // The state may also change without a result, and then the popup stays open.
    if (duel->duelResultInfo.Value()) Close();
}

}  // namespace vantel
