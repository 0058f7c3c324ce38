/*
 * Fills the cards that show a reward. A GeneralCard takes either a shop offer, whose amount and
 * picture are derived from its reward, or a predefined reward given directly; the two ways write
 * to different amount displays. A BoosterCard lays an open and a closed picture over each other
 * and leaves the change between them to its animator.
 */
#include "screens/shop/ShopCards.h"

#include "core/assets/AssetBundleImage.h"
#include "core/assets/SpriteManager.h"
#include "core/util/ExtensionMethods.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "meta/equipment/BuffManager.h"
#include "meta/shop/ShopItemInfoState.h"
#include "screens/shop/OfferContents.h"
#include "ui/texts/AmountDisplayer.h"
#include "ui/texts/AnimatedAmountDisplayer.h"
#include "ui/texts/Localizer.h"

namespace vantel {
namespace {

// Takes the first kind present, in the order soft currency, hard currency, buffs, tokens. A reward
// with none of them makes FirstEntry throw.
int UnitAmount(const ItemPackInfo& reward) {
    if (reward.soft_currency() > 0) return reward.soft_currency();
    if (reward.hard_currency() > 0) return reward.hard_currency();
    return reward.buffs().empty() ? FirstEntry(reward.weapon_tokens()).amount() : reward.buffs(0).amount();
}

AssetBundleEntry PictureOf(const ShopItemInfoState& info) {
    // The layout's own picture comes first. A reward of currency alone depends on it: without
    // buffs or tokens, the fallback below throws.
    if (info.Layout().has_asset()) return AssetBundleEntry(info.Layout().asset());
    const ItemPackInfo& reward = info.Reward();
    if (reward.buffs().empty()) return RequireToken(FirstEntry(reward.weapon_tokens()).weapon_token_id())->BigIcon();
    return Manager::m.spriteManager->GetBuffSprite(reward.buffs(0).type(), true);
}

/// A booster without a picture of its open state keeps the closed one.
AssetBundleEntry OpenPicture(const AssetBundleEntry& closed) {
    const std::string name = closed.assetName + "_open";
    // For "chest" this looks for "chest_open" as .svg or .png and returns the closed entry if
    // neither is found.
    return Resources::Find("icons", name, {".svg", ".png"}) ? AssetBundleEntry(name) : closed;
}

}  // namespace

void GeneralCard::Setup(const ShopItemInfoState& info) {
    // Hidden until ShowPicture, so no picture shows if filling the card throws before that.
    SetActive(itemImage, false);
    FillCard(info);
}

void GeneralCard::FillCard(const ShopItemInfoState& info) {
    itemName->SetText(info.Layout().title_id());
    // An offer of 500 coins with info.amount at 3 shows 1500; the widening keeps large products
    // from overflowing an int.
    amountDisplayer->SetAmount(int64_t{info.amount} * UnitAmount(info.Reward()));
    ShowPicture(PictureOf(info));
}

void GeneralCard::FillPredefinedSoft(int amount) {
    FillPredefined(Manager::m.spriteManager->softReward, "reward_soft_title", amount);
}

void GeneralCard::FillPredefinedHard(int amount) {
    FillPredefined(Manager::m.spriteManager->hardReward, "reward_hard_title", amount);
}

void GeneralCard::FillPredefinedBuff(const BuffInfo& buff) {
    FillPredefined(Manager::m.spriteManager->GetBuffSprite(buff.type(), true),
                   BuffManager::GetBuffLocalizationId(buff.type()), buff.amount());
}

void GeneralCard::FillPredefinedToken(const WeaponTokensInfo& tokenInfo) {
    // Looked up before the card is touched, so an unknown id throws and leaves the card as it was.
    const auto token = RequireToken(tokenInfo.weapon_token_id());
    FillPredefined(token->BigIcon(), token->NameId(), tokenInfo.amount());
}

void GeneralCard::FillPredefined(const AssetBundleEntry& picture, const std::string& nameId, int amount) {
    ShowPicture(picture);
    itemName->SetText(nameId);
    animAmountDisplayer->SetImmediate(static_cast<float>(amount));
}

void GeneralCard::ShowPicture(const AssetBundleEntry& picture) {
    itemImage->SetEntry(picture);
    SetActive(itemImage, true);
}

void BoosterCard::Setup(const AssetBundleEntry& boosterImage, bool isOpen) {
    picture = boosterImage;
    // Unseen rather than inactive, so that it has loaded by the time the lid flies open.
    leftBoosterPart->SetEntry(OpenPicture(boosterImage));
    leftBoosterPart->Image()->SetAlpha(isOpen ? 1 : 0);
    boosterSmallObject->SetActive(isOpen);
    SetActive(rightBoosterPart, !isOpen);
    // An open card never shows the closed picture, so it is not set.
    if (!isOpen) rightBoosterPart->SetEntry(boosterImage);
}

void BoosterCard::ShowBoosterOpenAnimation(bool isOpen) {
    animator->SetBool("OpenBooster", isOpen);
}

void BoosterCard::SetVisible(bool visible) {
    // Changes only the alpha, so the object stays active while unseen.
    canvasGroup->SetAlpha(visible ? 1 : 0);
}

}  // namespace vantel
