/*
 * Draws a bundle's wide slot, both in the list and as the face of its own preview. FillCard
 * rebuilds the slot only when the offer's id differs from previousId, and refreshes the limit
 * either way. On opening, the list's slot passes its remaining time to the preview, which holds a
 * second slot turned by TurnIntoPreview.
 */
#include "screens/shop/slots/OfferShopSlot.h"

#include "core/assets/AssetBundleImage.h"
#include "core/assets/TemplateManager.h"
#include "core/util/ExtensionMethods.h"
#include "engine/canvas/controls/Button.h"
#include "screens/shop/OfferContents.h"
#include "screens/shop/previews/OfferPreviews.h"
#include "screens/shop/slots/OfferItem.h"
#include "ui/texts/Timer.h"
#include "ui/widgets/Buttons.h"

namespace vantel {

void OfferShopSlot::FillCard() {
    // Also for the offer that is shown already: it may have been bought elsewhere while this slot lay in the pool.
    SetLimit();
    if (previousId == info->Id()) return;
    // Stays empty until the last line below. If a step in between throws, the next call fills the
    // slot again instead of taking a half-filled one for finished.
    previousId.clear();

    const ShopItemLayoutInfo& layout = info->Layout();
    background->SetEntry(layout.has_asset() ? AssetBundleEntry(layout.asset()) : AssetBundleEntry());
    offerTitle->SetText(layout.title_id());
    if (description) description->SetText(layout.description_id());
    SetTags(info->Tags());
    OfferItem::FillRow(offerItemParent, TemplateManager::GetTemplate<OfferItem>(), info->Reward());
    ShowPrice(blackButton, info->Price());
    ShowPrice(greenButton, info->Price());
    timeCounter->EndTimeAction.AddOnce(this, &OfferShopSlot::RemoveElement);
    StartCountdown(info->SecondsUntilEnd());
    previousId = info->Id();
}

void OfferShopSlot::SetTags(const std::vector<ShopItemInfo::ShopItemTag>& tags) {
    // Only the last tag counts, and the test relies on the discounts lying together in the enum
    // from OFF25 to OFF100. A discount followed by some other tag shows no corner.
    const bool isDiscount = !tags.empty() && tags.back() >= ShopItemInfo::OFF25 && tags.back() <= ShopItemInfo::OFF100;
    cornerObject->SetActive(isDiscount);
    if (isDiscount) cornerValue->SetText(TagTextId(tags.back()));
}

void OfferShopSlot::SetLimit() {
    if (shopLimitObject) ShowLimit(*shopLimitObject, *amount, info->Limit());
}

void OfferShopSlot::StartCountdown(int64_t seconds) {
    timeCounter->Host().Parent()->SetActive(seconds > 0);
    if (seconds > 0) {
        timeCounter->SetTimeInSeconds(seconds);
    } else {
        // A countdown left from an earlier offer must not run on, since its end removes the slot.
        timeCounter->Stop();
    }
}

Ref<Button> OfferShopSlot::TurnIntoPreview() {
    // This is the button that opens a preview, so the slot inside a preview cannot open another.
    SetActive(button, false);
    SetActive(blackButton, false);
    SetActive(greenButton, true);
    return buyButton;
}

Ref<ShopPreview> OfferShopSlot::ActionOnOpenPreview() {
    const Ref<ShopPreview> preview = ShopSlot::ActionOnOpenPreview();
    // The base call has already run the preview's Setup, so its slot exists by now. Previews of
    // other kinds are left as they are.
    if (const auto bundle = preview.As<OfferPreview>()) bundle->SetTimer(timeCounter->TimeInSeconds());
    return preview;
}

}  // namespace vantel
