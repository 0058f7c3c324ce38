/*
 * Runs one slot for a duel pack through its states: empty, locked, unlocking and ready to open.
 * Setup picks the state from the pack, and ShowStatus is the one place that stores it and adjusts
 * the widgets to it. A tap claims a ready pack at once; otherwise it opens a preview whose buy
 * button starts the countdown or ends it early for gems. Claiming sends the request and empties
 * the slot. `model` is null exactly while the slot is empty, which the tap handling relies on.
 */
#include "screens/main/boosters/DuelBoosterReceivedSlot.h"

#include "core/assets/AssetBundleImage.h"
#include "core/util/ExtensionMethods.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/Mask.h"
#include "engine/canvas/controls/Button.h"
#include "meta/Common.h"
#include "meta/player/BackpackModel.h"
#include "meta/rewards/RewardManager.h"
#include "screens/shop/NoCurrencyPopup.h"
#include "screens/shop/previews/BoosterPreview.h"
#include "ui/texts/Localizer.h"
#include "ui/texts/Timer.h"
#include "ui/windows/WindowManager.h"

namespace vantel {
namespace {

constexpr const char* openForId = "shop_booster_duel_open_for";
constexpr const char* lockedId = "main_screen_duel_pack_locked";
constexpr const char* openedId = "main_screen_duel_pack_opened";

const BoosterContentModel& ContentsOf(const DuelBoosterModel& pack) {
    return pack.content->GetBooster(meta::Content(), pack.elo);
}

/// In gems. The server rounds in the same way.
int OpenEarlyPrice(const DuelBoosterModel& pack) {
    // The price falls with the time left and is rounded up: 900 of 3600 seconds left at a full
    // price of 10 gives 2.5, so 3 gems. The cast to float before rounding drops tiny errors of the
    // double, so that 5.0000000001 costs 5 and not 6.
    const double share = pack.SecondsLeft() / pack.content->durationInSeconds;
    return static_cast<int>(std::ceil(static_cast<float>(share * pack.content->hcPrice)));
}

}  // namespace

void DuelBoosterReceivedSlot::OnCreate() {
    if (button) button->onClick.Add(this, &DuelBoosterReceivedSlot::OnTap);
}

void DuelBoosterReceivedSlot::Setup() {
    model = nullptr;
    ShowStatus(Status::Empty);
}

void DuelBoosterReceivedSlot::Setup(std::shared_ptr<DuelBoosterModel> pack) {
    model = std::move(pack);
    boosterAssetBundle->SetEntry(ContentsOf(*model).iconAssetBundle);
    // `started` is tested first, because the time left only decides the state of a pack whose
    // countdown has begun.
    if (!model->started) {
        ShowStatus(Status::Locked);
    } else if (model->SecondsLeft() <= 0) {
        SetReadyToOpen();
    } else {
        SetUnlocking();
    }
}

void DuelBoosterReceivedSlot::ShowStatus(Status newStatus) {
    status = newStatus;
    const bool isUnlocking = status == Status::Unlocking;
    const bool isReady = status == Status::ReadyToOpen;
    // A layout with a mask hides the pack through it. One without hides the object, and also
    // blocks the button if it has one.
    if (boosterMask) {
        SetActive(boosterMask, !IsEmpty());
    } else {
        boosterObject->SetActive(!IsEmpty());
        if (button) button->SetInteractable(!IsEmpty());
    }
    SetActive(boosterAssetBundle, !IsEmpty());
    tooltipButton->SetInteractable(IsEmpty());
    bottomText->SetId(isReady ? openedId : lockedId);
    SetActive(bottomText, isReady);
    SetActive(timeCounter, isUnlocking);
    if (loader) loader->SetActive(isUnlocking);
    if (const auto& sprite = isReady ? unlockBg : lockBg) background->SetSprite(sprite);
    animator->SetBool("Unlocking", isUnlocking);
    animator->SetBool("Unlock", isReady);
}

void DuelBoosterReceivedSlot::SetUnlocking() {
    // Reached both from Setup, for a pack that is already counting down, and from StartOpening,
    // for one that was just tapped.
    model->StartOpen();
    ShowStatus(Status::Unlocking);
    timeCounter->EndTimeAction.AddOnce(this, &DuelBoosterReceivedSlot::SetReadyToOpen);
    // Rounded up, so the countdown doesn't end before the pack is ready: 0.4 seconds left is set
    // as 1.
    timeCounter->SetTimeInSeconds(static_cast<int64_t>(std::ceil(model->SecondsLeft())));
}

void DuelBoosterReceivedSlot::OnTap() {
    if (IsEmpty()) return;
    if (status == Status::ReadyToOpen) return Claim(false);

    const RewardManager& rewards = *Manager::m.rewardManager;
    preview = Manager::m.windowManager->Push<BoosterPreview>();
    preview->Setup(rewards.GetBoosterModel(ContentsOf(*model).id), true);
    if (status == Status::Unlocking) {
        preview->SetGameCurrency(openForId, HC, OpenEarlyPrice(*model));
        preview->buyButton->onClick.Add(this, &DuelBoosterReceivedSlot::OpenEarly);
        StartRoutine(KeepPriceCurrent());
    } else if (rewards.IsDuelBoosterOpening()) {
        // Another pack is already opening, so this one can only be looked at.
        SetActive(preview->buyButton, false);
    } else {
        preview->buyButton->onClick.Add(this, &DuelBoosterReceivedSlot::StartOpening);
        preview->SetCloseOnBuyButton(true);
        preview->SetButtonText(lockedId);
    }
}

Routine DuelBoosterReceivedSlot::KeepPriceCurrent() {
    // Ends when the slot is emptied or the preview is gone. Until then the price is worked out
    // anew each frame, and the preview closes once the pack has become free to open.
    while (model && preview) {
        if (model->SecondsLeft() <= 0) {
            preview->ClosePreview();
            co_return;
        }
        preview->SetGameCurrency(HC, OpenEarlyPrice(*model));
        co_await NextFrame{};
    }
}

void DuelBoosterReceivedSlot::StartOpening() {
    RewardManager::SendStartOpenDuelBooster(model->id);
    SetUnlocking();
}

void DuelBoosterReceivedSlot::OpenEarly() {
    // With no time left the price would be 0, and the pack can be claimed the normal way.
    if (!model || model->SecondsLeft() <= 0) return;
    // The price is worked out at the moment of the tap, not read from the button. Without enough
    // gems the preview stays open beneath the popup.
    if (!meta::Backpack().TrySpendCurrency(HC, OpenEarlyPrice(*model))) {
        Manager::m.windowManager->Push<NoCurrencyPopup>()->Setup(true, true);
        return;
    }
    preview->ClosePreview();
    Claim(true);
}

void DuelBoosterReceivedSlot::Claim(bool isForce) {
    // The request has to come before Setup, which drops the model that holds the id.
    Manager::m.rewardManager->ClaimDuelBoosterRequest(model->id, isForce);
    Setup();
}

}  // namespace vantel
