/*
 * Builds the row of pictures and amounts that stands for a bundle's reward. FillRow empties the
 * row and adds weapon tokens, boosters, buffs, soft and hard currency in that order. Items pass
 * through SetItem or SetBooster to Show, which switches between the two images.
 */
#include "screens/shop/slots/OfferItem.h"

#include "core/assets/AssetBundleImage.h"
#include "core/assets/SpriteManager.h"
#include "core/util/ExtensionMethods.h"
#include "engine/canvas/controls/Button.h"
#include "screens/shop/OfferContents.h"
#include "screens/shop/previews/BoosterPreview.h"
#include "ui/texts/AmountDisplayer.h"

namespace vantel {

void OfferItem::FillRow(Ref<SceneObject> parent, Ref<OfferItem> itemTemplate, const ItemPackInfo& reward) {
    // The row may still hold the items of an earlier offer, which would otherwise stay in front of
    // the new ones.
    DestroyChildren(*parent);
    const SpriteManager& sprites = *Manager::m.spriteManager;
    const auto add = [&](const AssetBundleEntry& image, int amount) {
        Instantiate(itemTemplate, parent)->SetItem(image, amount);
    };
    for (const WeaponTokensInfo& tokens : reward.weapon_tokens())
        add(RequireToken(tokens.weapon_token_id())->SmallIcon(), tokens.amount());
    // Equal boosters share one item: the ids 7, 7 and 9 give an item with amount 2 and one with
    // amount 1.
    for (const auto& [id, count] : CountIds(reward.boosters()))
        Instantiate(itemTemplate, parent)->SetBooster(RequireBooster(id), count);
    for (const BuffInfo& buff : reward.buffs()) add(sprites.GetBuffSprite(buff.type(), false), buff.amount());
    // A currency the reward lacks is 0 and gets no item.
    if (reward.soft_currency() > 0) add(sprites.smallSoftCurrency, reward.soft_currency());
    if (reward.hard_currency() > 0) add(sprites.smallHardCurrency, reward.hard_currency());
}

void OfferItem::SetItem(const AssetBundleEntry& image, int amount) {
    Show(false, image, amount);
}

void OfferItem::SetBooster(std::shared_ptr<BoosterModel> boosterModel, int amount) {
    Show(true, boosterModel->IconAssetBundle(), amount);
    // The lambda keeps its own share of the model, so the booster is still there for a later tap.
    // The template may come without the button, and then the item is just a picture.
    if (boosterButton) boosterButton->SetOnClick(this, [boosterModel] { BoosterPreview::ShowContents(boosterModel); });
}

void OfferItem::Show(bool isBooster, const AssetBundleEntry& image, int amount) {
    SetActive(itemImage, !isBooster);
    SetActive(boosterImage, isBooster);
    (isBooster ? boosterImage : itemImage)->SetEntry(image);
    itemAmount->SetAmount(amount);
}

}  // namespace vantel
