#include "screens/main/boosters/DuelBoosterReceivedSlot.h"

#include "core/assets/AssetBundleImage.h"
#include "core/util/ExtensionMethods.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/Mask.h"
#include "engine/canvas/controls/Button.h"
#include "meta/Common.h"
#include "meta/rewards/RewardManager.h"
#include "ui/texts/Localizer.h"
#include "ui/texts/Timer.h"

namespace vantel {
namespace {

constexpr const char* lockedId = "main_screen_duel_pack_locked";
constexpr const char* openedId = "main_screen_duel_pack_opened";

const BoosterContentModel& ContentsOf(const DuelBoosterModel& pack) {
    return pack.content->GetBooster(meta::Content(), pack.elo);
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
    model->StartOpen();
    ShowStatus(Status::Unlocking);
    timeCounter->EndTimeAction.AddOnce(this, &DuelBoosterReceivedSlot::SetReadyToOpen);
    timeCounter->SetTimeInSeconds(static_cast<int64_t>(std::ceil(model->SecondsLeft())));
}

void DuelBoosterReceivedSlot::OnTap() {
    if (IsEmpty()) return;
    if (status == Status::ReadyToOpen) return Claim(false);
}

void DuelBoosterReceivedSlot::Claim(bool isForce) {
    Manager::m.rewardManager->ClaimDuelBoosterRequest(model->id, isForce);
    Setup();
}

}  // namespace vantel
