/*
 * Presents the result of a finished duel, and on leaving adds the coins and sends a won pack
 * flying to the main window. Setup reads everything from the claim reply, and ShowWonPack decides
 * whether there is a pack to show and whether it got a slot. OnContinueButton uses that decision
 * to choose between the flight and a plain return. The events handed to the flight are fired later
 * by StartBoosterAnimation and EndHideAnimation.
 */
#include "screens/duels/DuelSummaryWindow.h"

#include "core/assets/AssetBundleImage.h"
#include "core/util/ExtensionMethods.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/controls/Button.h"
#include "meta/Common.h"
#include "meta/Popups.h"
#include "meta/duels/DuelState.h"
#include "meta/player/PlayerManager.h"
#include "meta/rewards/BoosterModel.h"
#include "screens/duels/RankBar.h"
#include "screens/main/MainWindow.h"
#include "screens/main/boosters/ReceivedDuelBoosters.h"
#include "screens/profile/PlayerInfo.h"
#include "screens/shop/previews/BoosterPreview.h"
#include "ui/texts/AmountDisplayer.h"
#include "ui/texts/Localizer.h"
#include "ui/windows/AnimateBetweenWindowsWindow.h"
#include "ui/windows/WindowManager.h"

namespace vantel {
namespace {

constexpr float packFlightSeconds = 0.57f;

/// The newest pack stands last.
Ref<DuelBoosterReceivedSlot> LastFilledSlot(const MainWindow& mainWindow) {
    Ref<DuelBoosterReceivedSlot> last;
    for (const auto& slot : mainWindow.receivedDuelBoosters->slots) {
        // With two filled slots and then an empty one, this ends on the second. With none filled
        // the result is null, and the caller goes without the flight.
        if (!slot->IsEmpty()) last = slot;
    }
    return last;
}

void RunOnce(Event<>& action) {
    action();
    // Clearing the listeners makes a repeated call do nothing.
    action.Clear();
}

}  // namespace

void PlayerDuelResultPanel::Setup(const DuelParticipantState& playerState,
                                  const std::shared_ptr<AnimalModel>& otherPickedAnimal) {
    playerInfo->SetInfo(std::make_shared<PlayerPublicInfoModel>(playerState.playerInfo.Value()));
    ShowAnimal(playerState.pickedPrey.Value(), rarityFrameLeft, animalIconLeft);
    // The right-hand picture is the animal that the other player picked, since each side scores on
    // both animals.
    ShowAnimal(otherPickedAnimal, rarityFrameRight, animalIconRight);
    pointsDisplayer->SetAmount(playerState.TotalScore());
}

void PlayerDuelResultPanel::ShowAnimal(const std::shared_ptr<AnimalModel>& animal, Ref<Image> frame,
                                       Ref<AssetBundleImage> icon) const {
    SetActive(frame, animal != nullptr);
    if (!animal) return;
    // The frames are looked up by rarity, and a rarity without an entry gets the default value.
    frame->SetSprite(GetValueOrDefault(animalRarityFrames, animal->Rarity()));
    icon->SetEntry(animal->IconSmall());
}

void DuelSummaryWindow::Setup(const DuelState& state) {
    if (!state.duelResultInfo.Value()) throw std::invalid_argument("the duel has no result yet");
    const ClaimCurrentDuelReply& result = *state.duelResultInfo.Value();
    // The coins are captured by value, so the click does not depend on the duel's state still
    // being there.
    continueButton->SetOnClick(this, [this, coins = result.sc_reward()] { OnContinueButton(coins); });
    boosterButton->SetOnClick(this, &DuelSummaryWindow::OnBoosterClicked);

    playerInfo->Setup(*state.playerState, state.opponentState->pickedPrey.Value());
    opponentInfo->Setup(*state.opponentState, state.playerState->pickedPrey.Value());
    animator->SetBool("Victory", result.result() == ClaimCurrentDuelReply::WIN);
    animator->SetBool("Defeat", result.result() == ClaimCurrentDuelReply::LOSS);
    // A hanging booster is a pack that was won but found no free slot.
    animator->SetBool("PacksFull", !result.hanging_booster().empty());
    titleText->SetId(TitleOf(state));

    scAmount->SetAmount(result.sc_reward());
    trophyAmount->SetAmount(result.trophies_delta());
    shellsAmount->SetAmount(result.shells_reward());
    shellsReward->SetActive(meta::Content().settings.enableShellBoosters);
    rankBar->Setup(result.trophies_delta());

    // Hidden first, so that a loss, a draw or a pack that the content lacks leaves no pack on
    // show.
    SetActive(boosterButton, false);
    if (result.result() == ClaimCurrentDuelReply::WIN) ShowWonPack(result);
}

const std::string& DuelSummaryWindow::TitleOf(const DuelState& state) const {
    const ClaimCurrentDuelReply& result = *state.duelResultInfo.Value();
    // Giving up is tested before the result, or the plain victory and defeat titles would hide it.
    if (result.conceded_by() == state.playerState->playerInfo.Value().player_id()) return defeatConcedeText;
    if (result.conceded_by() == state.opponentState->playerInfo.Value().player_id()) return victoryConcedeText;
    if (result.result() == ClaimCurrentDuelReply::WIN) return victoryText;
    return result.result() == ClaimCurrentDuelReply::DRAW ? drawText : defeatText;
}

void DuelSummaryWindow::ShowWonPack(const ClaimCurrentDuelReply& result) {
    const bool foundSlot = result.hanging_booster().empty();
    // The reply names the pack in one of two fields: the hanging one if the slots were full, the
    // granted one otherwise.
    const std::string& packId = foundSlot ? result.granted_booster().model_id() : result.hanging_booster();
    const ContentModel& content = meta::Content();
    // For an unknown pack gainedValidBooster stays false and victoryBooster null, so continuing
    // skips the flight.
    if (!content.duelBoosters.contains(packId)) return;

    // The pack's contents are built for the player's present number of trophies.
    const int trophies = Manager::m.playerManager->Model()->PublicInfo()->trophies.Value();
    victoryBooster =
        std::make_shared<BoosterModel>(meta::Share(content.duelBoosters.at(packId).GetBooster(content, trophies)));
    // A hanging pack is still shown and can be previewed, but it has no slot to fly to.
    gainedValidBooster = foundSlot;
    SetActive(boosterButton, true);
    boosterReward->SetEntry(victoryBooster->IconAssetBundle());
}

void DuelSummaryWindow::OnBoosterClicked() {
    if (victoryBooster) BoosterPreview::ShowContents(victoryBooster);
}

void DuelSummaryWindow::OnContinueButton(int scReward) {
    // A second tap must not add the coins again.
    if (std::exchange(hasContinued, true)) return;
    meta::Backpack().currenciesModel->Add(SC, scReward);

    WindowManager& windows = *Manager::m.windowManager;
    const Ref<MainWindow> mainWindow = windows.GetWindow<MainWindow>();
    // The flight needs a pack that got a slot, a main window and a filled slot in it. If one is
    // missing, the player returns without it.
    const auto slot = gainedValidBooster && mainWindow ? LastFilledSlot(*mainWindow) : nullptr;
    if (!slot) return meta::ReturnToMainWindow();
    // The flight starts at the pack's picture here and ends at its slot in the main window, whose
    // own arrival event is passed along.
    windows.Push<AnimateBetweenWindowsWindow>()->AnimateObjectWithJump(
        this, mainWindow, &boosterReward->Host(), &slot->Host(), packFlightSeconds, onStartBoosterAnimation,
        onEndHideAnimation, slot->onEndArrival);
}

void DuelSummaryWindow::StartRankBarAnimation() {
    rankBar->BeginAnimation();
}

Routine DuelSummaryWindow::HideRewardsInTurn() {
    for (const Ref<Animator>& reward : rewardParent->GetComponentsInChildren<Animator>()) {
        // The search also finds animators deeper down. Only the direct children of rewardParent
        // are rewards to hide.
        if (reward->Host().Parent() != rewardParent) continue;
        reward->SetTrigger("Hide");
        // Two frames between triggers stagger the rewards: the first hides at once, the second two
        // frames later, the third after four.
        co_await NextFrame{};
        co_await NextFrame{};
    }
}

void DuelSummaryWindow::StartBoosterAnimation() {
    RunOnce(onStartBoosterAnimation);
}

void DuelSummaryWindow::EndHideAnimation() {
    RunOnce(onEndHideAnimation);
}

}  // namespace vantel
