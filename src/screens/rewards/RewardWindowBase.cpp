/*
 * Builds a hidden row of elements from a granted pack and reveals them one at a time. SetRewards
 * appends them in a fixed order (hard currency, soft currency, buffs, boosters, tokens), and the
 * reveal follows that order. The end of one element's show animation calls
 * AnimEventShowNextReward, which shows the next and moves the shared index on. ClaimReward reads
 * the same row to decide whether the reward pop-up follows.
 */
#include "screens/rewards/RewardWindowBase.h"

#include "core/assets/AssetBundleImage.h"
#include "core/assets/SpriteManager.h"
#include "core/assets/TemplateManager.h"
#include "core/util/ExtensionMethods.h"
#include "engine/animation/Animator.h"
#include "meta/Popups.h"
#include "meta/ports/Presenter.h"
#include "screens/shop/OfferContents.h"
#include "ui/texts/AmountDisplayer.h"

namespace vantel {

// Activates the item's object and leaves the booster's as it is, so an element is meant to be set
// up once, through one of the two overloads.
void ChampionshipRewardElement::Setup(const AssetBundleEntry& icon, int amount) {
    itemImage->SetEntry(icon);
    itemAmount->SetAmount(amount);
    itemObject->SetActive(true);
}

void ChampionshipRewardElement::Setup(const BoosterModel& booster, int amount) {
    boosterImage->SetEntry(booster.IconAssetBundle());
    boosterAmount->SetAmount(amount);
    // A single booster goes without a number: 1 hides the label, 2 shows it.
    SetActive(boosterAmount, amount >= 2);
    boosterObject->SetActive(true);
}

void ChampionshipRewardElement::Show() {
    animator->SetTrigger("Show");
}

bool RewardWindowBase::SetRewards(const GrantedItemPackInfo* reward) {
    if (reward == nullptr) return false;
    const SpriteManager& sprites = *Manager::m.spriteManager;
    if (reward->hard_currency() > 0) CreateRewardElement(sprites.smallHardCurrency, reward->hard_currency());
    if (reward->soft_currency() > 0) CreateRewardElement(sprites.smallSoftCurrency, reward->soft_currency());
    for (const BuffInfo& buff : reward->buffs())
        CreateRewardElement(sprites.GetBuffSprite(buff.type(), false), buff.amount());
    // An id that the content lacks must not keep the player from the rest of the pack.
    for (const BoosterInfo& booster : reward->boosters())
        Guarded("showing a reward", [&] { CreateRewardElement(*RequireBooster(booster.booster_id())); });
    for (const WeaponTokensInfo& tokens : reward->weapon_tokens()) {
        // The lookup runs before AddElement, so an id that fails leaves no empty element in the
        // row.
        Guarded("showing a reward",
                [&] { CreateRewardElement(RequireToken(tokens.weapon_token_id())->SmallIcon(), tokens.amount()); });
    }
    // Judges the whole row, so elements that were created before this call count too.
    return !rewards.empty();
}

void RewardWindowBase::CreateRewardElement(const AssetBundleEntry& image, int amount) {
    AddElement()->Setup(image, amount);
}

void RewardWindowBase::CreateRewardElement(const BoosterModel& booster) {
    AddElement()->Setup(booster, 1);
}

Ref<ChampionshipRewardElement> RewardWindowBase::AddElement() {
    const auto element = TemplateManager::CreateFromTemplate<ChampionshipRewardElement>(rewardParent);
    element->endShowAction.Add(this, &RewardWindowBase::AnimEventShowNextReward);
    rewards.emplace_back(element);
    return element;
}

void RewardWindowBase::ClaimReward(const GrantedItemPackInfo& reward) {
    meta::Dismiss(this);
    if (!rewards.empty()) Presenter::Current().ShowReward(reward);
}

void RewardWindowBase::AnimEventShowNextReward() {
    // The last element's end also arrives here. With three rewards, calls one to three show
    // indices 0 to 2, and a fourth finds the index at 3 and does nothing.
    if (currentShowReward < rewards.size()) rewards[currentShowReward++]->Show();
}

}  // namespace vantel
