/*
 * Runs the reward presentation as a chain of animation steps joined by flags and callbacks. If
 * there is a preview, its Setup has to come before the pack's, which reads the flags it leaves.
 * The pack's Setup fills the row with slots and starts ShowScrollAnimation, which waits for the
 * opening to finish and then centres one slot after another, going on when a slot reports its end
 * through EndAnimAction. A skip hurries the cards along until the next booster. The granted pack
 * is kept in reward until a claim takes it out.
 */
#include "screens/rewards/RewardPopup.h"

#include <algorithm>

#include "core/audio/AudioComponent.h"
#include "core/settings/SettingsManager.h"
#include "core/util/ExtensionMethods.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/canvas/controls/Button.h"
#include "meta/Common.h"
#include "meta/Popups.h"
#include "meta/player/BackpackModel.h"
#include "meta/rewards/RewardManager.h"
#include "meta/world/AnimalModel.h"
#include "screens/lures/LureCard.h"
#include "screens/rewards/RewardSlot.h"
#include "screens/shop/ShopCards.h"
#include "screens/shop/previews/BoosterPreview.h"
#include "ui/lists/AnchoringScrollRect.h"
#include "ui/lists/VirtualElementGroup.h"
#include "ui/texts/AnimatedAmountDisplayer.h"
#include "ui/texts/Localizer.h"

namespace vantel {
namespace {

constexpr int cardClip = 1;

bool IsBooster(const Ref<RewardSlot>& slot) {
    return slot->Info().type == RewardType::booster;
}

}  // namespace

void RewardPopup::Setup(Ref<ShopPreview> preview) {
    waiting->SetActive(false);
    showedFromPreview = true;
    // Chooses the title in the pack's Setup: a preview that is gone gives true and the purchase
    // text, a free one gives false and the gift text.
    const auto boosterPreview = preview.As<BoosterPreview>();
    // A preview that is gone can no longer tell a gift from a purchase.
    isOpenFromPreview = !boosterPreview && !(preview && preview->IsFree());
    // Without a booster and an animator there is nothing to hand over, so the window opens by
    // itself at once.
    if (!boosterPreview || !preview->animator) {
        meta::Dismiss(preview);
        ShowWindowAnimation();
        return;
    }
    // Blocks the title, so that the pack's Setup cannot replace the booster's name with a general
    // text.
    SetMainText(boosterPreview->title->Id(), true, false);
    booster->Setup(boosterPreview->boosterCard->Picture(), false);
    preview->EndAnimAction.Add(this, [this, preview] { AfterPreviewAnimation(preview); });
    preview->animator->SetTrigger("Open");
    // Holds ShowScrollAnimation back until BoosterSetOnPlace clears it, however early the pack's
    // Setup starts that routine.
    animateFromPreview = true;
}

void RewardPopup::Setup(const GrantedItemPackInfo& pack) {
    waiting->SetActive(false);
    SetMainText(isOpenFromPreview ? BUY_TEXT_LINGROVEID : GET_TEXT_LINGROVEID, false, true);
    reward = pack;
    tapToSpeedButton->SetOnClick(this, &RewardPopup::SkipCurrentReward);
    claimReward->SetOnClick(this, &RewardPopup::ClaimAndCloseWindow);
    moreCardsButton->SetOnClick(this, &RewardPopup::ShowNextCards);
    tapToSpeedText->SetActive(false);
    cardRevers->SetActive(false);
    // With a preview, the other Setup has opened the window already or will do so through
    // EndOpenBooster.
    if (!showedFromPreview) ShowWindowAnimation();

    // GetRewardInfos also credits tokens and buffs, so the slots must not be rebuilt from the pack
    // by calling it again.
    rewardGroup->AddWithSetupable<RewardSlot>(ItemPackExtensions::GetRewardInfos(pack));
    rewardGroup->NotifyElementListChanged(false);
    for (const Ref<RewardSlot>& slot : Slots()) {
        slot->ClaimAction = {this, &RewardPopup::ClaimReward};
        slot->UpgradeAction = {this, &RewardPopup::UpgradeAction};
    }
    StartRoutine(ShowScrollAnimation());
}

void RewardPopup::SetMainText(const std::string& lingroveId, bool blockOtherTextChange, bool showTitle) {
    // The flag is written only below this return, so once it is true it stays true for the life of
    // the pop-up.
    if (notSetAnotherRewardTitle) return;
    notSetAnotherRewardTitle = blockOtherTextChange;
    SetActive(titleLocalizer, showTitle);
    titleLocalizer->SetText(lingroveId);
}

void RewardPopup::ShowWindowAnimation() {
    tapToSpeedText->SetActive(true);
    particles->SetActive(true);
    // OpenWindowEnd clears this; until then no card is presented.
    rewardWindowOpening = true;
    animator->SetTrigger("Open");
    animator->Update(0);
}

void RewardPopup::AfterPreviewAnimation(Ref<ShopPreview> preview) {
    booster->SetVisible(true);
    booster->BoosterOpenedAction.Add(this, [this, preview] { EndOpenBooster(preview); });
    booster->ShowBoosterOpenAnimation(true);
    preview.As<BoosterPreview>()->boosterCard->SetVisible(false);
}

void RewardPopup::EndOpenBooster(Ref<ShopPreview> preview) {
    meta::Dismiss(preview);
    // The same booster card later opens the boosters in the middle of the screen. A handler left
    // here would run the hand-over again for them.
    booster->BoosterOpenedAction.RemoveAll(this);
    ShowWindowAnimation();
    animator->SetTrigger("AddBooster");
}

void RewardPopup::BoosterSetOnPlace() {
    // Clearing the first flag lets ShowScrollAnimation start; the second makes it pass over the
    // boosters, which PlaceOpenedBoosters shows instead.
    animateFromPreview = false;
    animateBoosterPreview = true;
    StartRoutine(PlaceOpenedBoosters());
}

Routine RewardPopup::PlaceOpenedBoosters() {
    // The presentation's first step puts the list where the booster has flown to.
    co_await Until([this] { return tapToSpeed->IsActive() || claimReward->Host().IsActive(); });
    for (const Ref<RewardSlot>& slot : Slots()) {
        if (IsBooster(slot)) slot->Show(true);
    }
    // The slots get a frame to appear before the large booster over them is hidden, so that no gap
    // shows.
    co_await NextFrame{};
    booster->SetVisible(false);
}

std::vector<Ref<RewardSlot>> RewardPopup::Slots() const {
    std::vector<Ref<RewardSlot>> slots;
    for (const auto& element : rewardGroup->Elements()) slots.push_back(element->Object()->GetComponent<RewardSlot>());
    return slots;
}

Routine RewardPopup::ShowScrollAnimation() {
    co_await Until([this] { return !rewardWindowOpening && !animateFromPreview; });
    // Centring the first or last card can push the row past its normal limits, which the other
    // movement modes would pull back.
    scroll->SetMovement(ScrollView::Movement::Unrestricted);
    SetActive(titleLocalizer, true);
    tapToSpeed->SetActive(true);
    // After a hand-over the first card presented is put in place without a slide.
    moveObjectInstant = animateBoosterPreview;

    for (const Ref<RewardSlot>& slot : Slots()) {
        if (IsBooster(slot)) {
            if (animateBoosterPreview) continue;
            // A booster is always presented in full.
            skip = false;
        }
        ShowItemAnimation(slot);
        co_await Until([this] { return !waitForPrevReward; });
    }
    SetValuesAfterShowRewards();
}

void RewardPopup::ShowItemAnimation(Ref<RewardSlot> slot) {
    currentRewardSlot = slot;
    ShowReverseCard(*slot);
    slot->Host().SetAsLastSibling();
    // Must be set before the move: the instant path below presents the card within this call and
    // may already clear it.
    waitForPrevReward = true;
    // canSkip is still true from the card before, so the first card makes no sound. Clearing it
    // means that a tap during the slide only sets skip, and the card is finished on arrival.
    if (std::exchange(canSkip, false) && !skip) audioComponent->PlayAudio(cardClip);

    // With the card back at 0 and the slot at 600, the content goes to -600, which brings the slot
    // under the card back.
    const float centred = cardRevers->LocalPosition().x - slot->Host().LocalPosition().x;
    if (std::exchange(moveObjectInstant, false)) {
        scroll->Content()->Host().SetLocalPosition({centred, 0, 0});
        ActionAfterAnchorFinished();
    } else {
        MoveContentTo(centred, skip ? meta::Content().settings.rewardPopupSkipDelay : NEXT_CARD_SHOW_SPEED,
                      {this, &RewardPopup::ActionAfterAnchorFinished});
    }
}

void RewardPopup::ShowReverseCard(const RewardSlot& slot) {
    const RewardInfo& info = slot.Info();
    const bool isRare = info.type == RewardType::lure && slot.Lure()->Animal()->Rarity() != Rarity::COMMON;
    // The plain cover comes off only where the slot will play its rare entrance, which needs the
    // UI animations to be allowed too.
    insideColor->SetActive(!isRare || !Manager::m.settingsManager->CanShowUiAnimations());
    cardRevers->SetActive(!skip && info.isFromBooster && info.type != RewardType::booster);
}

void RewardPopup::MoveContentTo(float x, float seconds, Callback<> onArrived) {
    Tween::LocalMove(&scroll->Content()->Host(), {x, 0, 0}, seconds).OnComplete(std::move(onArrived));
}

void RewardPopup::ActionAfterAnchorFinished() {
    cardRevers->SetActive(false);
    // Added before the card is shown, because a slot may end within Show or SkipAnimation, and a
    // missed end would leave the loop waiting.
    currentRewardSlot->EndAnimAction.Add(this, [this] { waitForPrevReward = false; });
    const RewardInfo& info = currentRewardSlot->Info();
    if (info.type == RewardType::soft || info.type == RewardType::hard) {
        // Takes the amount out of the pending currency that GetRewardInfos filled, so the balance
        // grows as the card lands.
        meta::Backpack().currenciesModel->AddCurrencyFromTemp(info.type == RewardType::hard ? HC : SC, info.amount);
    } else if (info.type == RewardType::lure) {
        newLureCard->Setup(currentRewardSlot->Lure());
        currentAmount = 0;
        currentRewardSlot->lureAnimDisplayer->ValueChange.Add(this, &RewardPopup::TriggerAddCard);
    }

    // A booster's slot is not shown yet: it opens in the middle first, and BoosterInMiddleSet
    // shows the slot when it has joined the row.
    if (info.type == RewardType::booster) {
        booster->Setup(info.boosterImage, false);
        booster->ShowBoosterOpenAnimation(false);
        animator->SetTrigger("ShowBoosterInMiddle");
    } else {
        currentRewardSlot->Show(info.isFromBooster);
    }
    canSkip = true;
    // A skip made earlier, or during the slide, takes effect now that there is a card to finish.
    if (skip) SkipCurrentReward();
}

void RewardPopup::TriggerAddCard(float value) {
    const auto counted = static_cast<int>(value);
    // The counter passes fractions, and only a new whole number counts: 2.0, 2.4 and 3.1 trigger
    // the animation for 2 and 3. A jump over several numbers triggers it once.
    if (skip || !waitForPrevReward || counted <= currentAmount) return;
    currentAmount = counted;
    animator->SetTrigger("AddCard");
}

void RewardPopup::SkipCurrentReward() {
    skip = true;
    booster->Skip();
    booster->SetVisible(false);
    cardRevers->SetActive(false);
    // A trigger that is still waiting would otherwise fire after the skip and bring back a step
    // that has been cut short.
    for (const char* trigger : {"AddBoosterInMiddleToScroll", "ShowBoosterInMiddle", "AddCard"})
        animator->ResetTrigger(trigger);
    animator->SetTrigger("Skip");
    if (canSkip && currentRewardSlot) currentRewardSlot->SkipAnimation();
    audioComponent->StopAll();
}

void RewardPopup::SetValuesAfterShowRewards() {
    tapToSpeed->SetActive(false);
    tapToSpeedText->SetActive(false);
    SetActive(claimReward, true);
    animator->SetTrigger("ShowClaim");
    // A view of 1000 and a row of 1600 leave -600, so the row scrolls. A row of 700 leaves 300 and
    // is centred at 150.
    const float spare = scroll->Rectangle().Width() - scroll->Content()->Width();
    if (spare < 0) {
        // The row rests on its last card; it goes back to its first, whose left edge the view would cut.
        MoveContentTo(0, NEXT_CARD_SHOW_SPEED);
        scroll->SetMovement(ScrollView::Movement::Elastic);
        moreCards->SetActive(true);
        scroll->onValueChanged.Add(this, [this](Vec2) { ShowMoreCards(); });
    } else {
        MoveContentTo(spare / 2, NEXT_CARD_SHOW_SPEED);
        scroll->SetEnabled(false);
    }
}

void RewardPopup::ShowMoreCards() {
    const float spare = scroll->Rectangle().Width() - scroll->Content()->Width();
    // A little short of the end counts: the elastic edge lets the row rest a few units off it.
    constexpr float nearEnd = 24;
    // With a spare of -600 the sign shows while the row is to the right of -576: on at 0, off at
    // -580.
    moreCards->SetActive(scroll->Content()->Host().LocalPosition().x > spare + nearEnd);
}

void RewardPopup::ShowNextCards() {
    const float view = scroll->Rectangle().Width();
    const float end = view - scroll->Content()->Width();
    // The content moves left, so the larger value is the nearer stop. In a view of 1000 with a row
    // of 2600 the end is -1600, and the steps go from 0 to -750, -1500 and -1600.
    const float x = std::max(end, scroll->Content()->Host().LocalPosition().x - 0.75f * view);
    MoveContentTo(x, NEXT_CARD_SHOW_SPEED, {this, &RewardPopup::ShowMoreCards});
}

void RewardPopup::AnimActiveBoosterWhenMiddle() {
    booster->SetVisible(true);
}

void RewardPopup::BoosterInMiddleIsOnScreen() {
    booster->SetVisible(true);
    booster->BoosterOpenedAction.AddOnce(this, &RewardPopup::AddBoosterInMiddleToScroll);
    booster->ShowBoosterOpenAnimation(true);
}

void RewardPopup::AddBoosterInMiddleToScroll() {
    booster->BoosterOpenedAction.Remove(this, &RewardPopup::AddBoosterInMiddleToScroll);
    animator->SetTrigger("AddBoosterInMiddleToScroll");
}

void RewardPopup::BoosterInMiddleSet() {
    // Showing a booster's slot ends it at once, which lets the loop go on to the next card.
    currentRewardSlot->Show(false);
    StartRoutine(RetireBooster());
}

Routine RewardPopup::RetireBooster() {
    co_await NextFrame{};
    animator->SetTrigger("BackBoosterToIdle");
    booster->SetVisible(false);
}

void RewardPopup::ClaimReward() {
    // Emptying reward first makes the claim happen at most once, though both an upgrade and the
    // closing button lead here.
    if (const auto pack = std::exchange(reward, std::nullopt)) RewardManager::ClaimReward(*pack);
}

void RewardPopup::ClaimAndCloseWindow() {
    ClaimReward();
    meta::Dismiss(this);
}

void RewardPopup::UpgradeAction() {
    // An upgrade spends coins, so the price buttons of the other lure cards have to be checked
    // against the new balance.
    for (const Ref<RewardSlot>& slot : Slots()) {
        if (slot->Info().type == RewardType::lure) slot->CheckLureIfCanUpgrade();
    }
}

}  // namespace vantel
