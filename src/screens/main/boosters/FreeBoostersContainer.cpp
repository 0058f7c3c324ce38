/*
 * Keeps the free booster display in step with the number of boosters owned. SetFreeBoosters stores
 * the model, sets the icon and subscribes Refresh to the count; from then on each change redraws
 * the layout, the button and the countdown. Claim only sends a request, and the display follows
 * when the count changes.
 */
#include "screens/main/boosters/FreeBoostersContainer.h"

#include "core/assets/AssetBundleImage.h"
#include "core/util/ExtensionMethods.h"
#include "engine/animation/Animator.h"
#include "meta/rewards/RewardManager.h"
#include "screens/shop/previews/BoosterPreview.h"
#include "ui/texts/AmountDisplayer.h"
#include "ui/texts/Timer.h"

namespace vantel {

void AFreeBoostersContainer::SetFreeBoosters(std::shared_ptr<FreeBoostersModel> model) {
    freeBoostersModel = std::move(model);
    Host().SetActive(freeBoostersModel->content->enableFreeBoosters);
    if (const auto booster = Booster()) ShowIcon(booster->IconAssetBundle());
    // Each call subscribes again, which is why this is meant to run once. The direct Refresh below
    // draws the first state, before any change has been reported.
    freeBoostersModel->numberOfOwnedBoosters.onStateChanged.Add(this, &AFreeBoostersContainer::Refresh);
    Refresh();
}

void AFreeBoostersContainer::Refresh() {
    const int owned = freeBoostersModel->numberOfOwnedBoosters.Value();
    ShowOwned(owned);
    SetClaimable(owned > 0);
    // The countdown to the next booster shows only while none is owned. With one or more, the row
    // makes way for the call to claim.
    SetActive(timer, owned <= 0);
    timerRow->SetActive(owned <= 0);
    if (owned <= 0) timer->SetTimeInSeconds(freeBoostersModel->SecondsLeftToNext());
}

const std::string& AFreeBoostersContainer::BoosterId() const {
    return freeBoostersModel->BoosterId();
}

void AFreeBoostersContainer::Claim() {
    Manager::m.rewardManager->ClaimFreeBoosterRequest();
}

void AFreeBoostersContainer::ShowInfo() {
    BoosterPreview::ShowContents(Booster());
}

void FreeBoosterSlot::SetLocked(bool locked) {
    lockedImage->SetActive(locked);
    animator->SetBool("Unlock", !locked);
}

void FreeBoostersContainer::ShowIcon(const AssetBundleEntry& icon) {
    for (const Ref<FreeBoosterSlot>& slot : freeBoosterSlots) slot->bundleImage->SetEntry(icon);
}

void FreeBoostersContainer::ShowOwned(int owned) {
    for (int index = 0; index < std::ssize(freeBoosterSlots); ++index) {
        // With four slots in the layout, three places in the model and two boosters owned, slots 0
        // and 1 are unlocked, slot 2 is locked and slot 3 is hidden.
        SetActive(freeBoosterSlots[index], index < freeBoostersModel->FreeBoostersSlotsNumber());
        freeBoosterSlots[index]->SetLocked(index >= owned);
    }
}

void FreeBoosterContainerNew::ShowIcon(const AssetBundleEntry& icon) {
    boosterImageBundle->SetEntry(icon);
}

void FreeBoosterContainerNew::ShowOwned(int owned) {
    amount->SetAmount(owned);
    ShowBoosterGreyed(*boosterImage, owned <= 0, desaturateMat);
    animator->SetBool("Unlock", owned > 0);
}

}  // namespace vantel
