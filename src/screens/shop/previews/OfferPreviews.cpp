/*
 * Sets up the previews of bundles, general goods and lures around ShopPreview::Setup, which stores
 * the offer in info and hooks the purchase to buyButton. A bundle's preview must first build its
 * slot to have that button, while the others call the base first and then read info. The number of
 * packs lives in the offer itself, so the card, the price and the purchase all work from the same
 * object.
 */
#include "screens/shop/previews/OfferPreviews.h"

#include "core/util/ExtensionMethods.h"
#include "engine/canvas/controls/Button.h"
#include "screens/lures/LureCard.h"
#include "screens/shop/OfferContents.h"
#include "screens/shop/ShopCards.h"
#include "screens/shop/slots/OfferShopSlot.h"
#include "ui/texts/AmountDisplayer.h"
#include "ui/texts/Localizer.h"

namespace vantel {

void OfferPreview::Setup(ShopManager::Offer offer, BuyPlace place) {
    const auto slotTemplate = ShopSlot::FindTemplate(*offer).As<OfferShopSlot>();
    if (!slotTemplate) throw std::runtime_error("No offer slot prefab " + offer->Layout().shop_template());
    offerShopSlot = Instantiate(slotTemplate, offerPosition);
    offerShopSlot->Setup(offer);
    // Replaces the slot's opening button with its buying one, and must precede the base Setup,
    // which activates buyButton and adds the purchase to it.
    buyButton = offerShopSlot->TurnIntoPreview();
    ShopPreview::Setup(std::move(offer), place);
}

void OfferPreview::SetTimer(int64_t seconds) {
    // Replaces the countdown that the slot began in its own Setup, so it needs the slot to exist
    // already.
    offerShopSlot->StartCountdown(seconds);
}

void GeneralShopSlotPreview::Setup(ShopManager::Offer offer, BuyPlace place) {
    offer->amount = 1;
    ShopPreview::Setup(std::move(offer), place);
    generalCard->FillCard(*info);
    title->SetText(info->Layout().title_id());
    description->SetText(info->Layout().description_id());
    SetBuyButtonInfo();

    const bool costsGameCurrency = info->Price().hc_price() > 0 || info->Price().sc_price() > 0;
    // Packs can be multiplied only for buffs paid in game currency; an offer with neither a hard
    // nor a soft price gets no buttons.
    const bool offersSeveral = costsGameCurrency && !info->Reward().buffs().empty();
    SetActive(increaseAmountButton, offersSeveral);
    SetActive(decreaseAmountButton, offersSeveral);
    increaseAmountButton->SetOnClick(this, [this] { ChangeAmount(1); });
    decreaseAmountButton->SetOnClick(this, [this] { ChangeAmount(-1); });
}

void GeneralShopSlotPreview::ChangeAmount(int delta) {
    // Stops at 1 from below: at 1, a delta of -1 gives max(1, 0) = 1. Nothing here caps it from
    // above.
    info->amount = std::max(1, info->amount + delta);
    generalCard->FillCard(*info);
    SetBuyButtonInfo();
}

void GeneralShopSlotPreview::OnFinish() {
    // The offer outlives the window, so a chosen amount of 3 would otherwise stay in it. The check
    // covers a preview that closes before it was given an offer.
    if (info) info->amount = 1;
    ShopPreview::OnFinish();
}

void LurePreview::Setup(ShopManager::Offer offer, BuyPlace place) {
    ShopPreview::Setup(std::move(offer), place);
    title->SetText(info->Layout().title_id());
    ShowLimit(*amount->Host().Parent(), *amount, info->Limit());
    const CardInfo& cards = FirstEntry(info->Reward().cards());
    amountRibbon->SetAmount(cards.amount());
    lureCard->Setup(LureModel::GetModel(cards.prey_id()));
    SetBuyButtonInfo();
}

}  // namespace vantel
