/*
 * Shows one timed offer at a time and opens its preview on a tap. Setup turns the container on,
 * lets the layout draw the offer through ShowOffer, and restarts the countdown only when the
 * offer's id has changed. `isOffer` tells whether an offer is on show, while `currentOffer`
 * outlives TurnOffOffer so that the next Setup can recognise the same offer.
 */
#include "screens/main/SpecialOfferContainer.h"

#include "core/assets/AssetBundleImage.h"
#include "core/util/ExtensionMethods.h"
#include "engine/canvas/controls/Button.h"
#include "meta/shop/ShopItemInfoState.h"
#include "screens/shop/previews/OfferPreviews.h"
#include "screens/shop/slots/OfferItem.h"
#include "ui/texts/AmountDisplayer.h"
#include "ui/texts/Timer.h"

namespace vantel {
namespace {

/// In percent; 0 without a discount tag.
int DiscountOf(const ShopItemInfoState& offer) {
    // The first match wins, from the smallest discount up: an offer tagged both OFF25 and OFF50
    // gives 25.
    constexpr std::array discounts{std::pair(ShopItemInfo::OFF25, 25), std::pair(ShopItemInfo::OFF50, 50),
                                   std::pair(ShopItemInfo::OFF100, 100)};
    const auto tags = offer.Tags();
    for (const auto& [tag, percent] : discounts) {
        if (std::ranges::count(tags, tag) > 0) return percent;
    }
    return 0;
}

}  // namespace

void ASpecialOfferContainer::Setup(std::shared_ptr<ShopItemInfoState> info, Callback<> onTimerFinish) {
    Host().SetActive(true);
    isOffer = true;
    // Compares ids rather than pointers, so a new object for the same offer counts as the same. It
    // has to be worked out before `currentOffer` is replaced.
    const bool isSameAsLast = currentOffer && currentOffer->Id() == info->Id();
    ShowOffer(*info, isSameAsLast);
    if (isSameAsLast) return;

    currentOffer = std::move(info);
    button->SetOnClick(this, &ASpecialOfferContainer::OpenPreview);
    timeCounter->SetTimeInSeconds(currentOffer->SecondsUntilEnd());
    // Removing by id first keeps a callback with the same id from being registered twice when one
    // offer follows another.
    timeCounter->EndTimeAction.Remove(onTimerFinish.Id());
    timeCounter->EndTimeAction.Add(std::move(onTimerFinish));
}

void ASpecialOfferContainer::TurnOffOffer() {
    isOffer = false;
    Host().SetActive(false);
}

std::string ASpecialOfferContainer::GetCurrentOfferId() const {
    return isOffer ? currentOffer->Id() : std::string();
}

void ASpecialOfferContainer::OpenPreview() {
    if (!isOffer) return;
    // Declared outside the guarded block, so that a preview that was created before the failure
    // can still be closed below.
    Ref<ShopPreview> preview;
    const bool opened = Guarded("opening the main screen's offer", [&] {
        preview = ShopPreview::Create(currentOffer->Layout().popup_template());
        if (!preview) return;
        preview->Setup(currentOffer, BuyPlace::MainScreen);
        preview->ShowPreview();
        timeCounter->EndTimeAction.Add(preview, &ShopPreview::ClosePreview);
        if (const auto bundle = preview.As<OfferPreview>()) bundle->SetTimer(timeCounter->TimeInSeconds());
    });
    if (opened) return;
    if (preview) preview->ClosePreview();
    TurnOffOffer();
}

void SpecialOfferContainer::ShowOffer(const ShopItemInfoState& offer, bool isSameAsLast) {
    // The rows of the same offer are still in place, so they are not filled again.
    if (!isSameAsLast) OfferItem::FillRow(offerItemParent, itemTemplate, offer.Reward());
}

void SpecialOfferContainerNew::ShowOffer(const ShopItemInfoState& offer, bool /*isSameAsLast*/) {
    const bool hasPicture = offer.Layout().has_main_screen_asset();
    // An offer without a picture gets an empty entry and a hidden image, so the previous offer's
    // picture doesn't stay.
    offerImage->SetEntry(hasPicture ? AssetBundleEntry(offer.Layout().main_screen_asset()) : AssetBundleEntry());
    SetActive(offerImage, hasPicture);
    const int discount = DiscountOf(offer);
    label->SetActive(discount > 0);
    // Shown as a reduction: a discount of 25 becomes -25. At 0 the label is hidden.
    labelValue->SetAmount(-discount);
}

}  // namespace vantel
