/*
 * Fills the cards of the general, booster and lure slots from the stored offer when
 * ShopSlot::Setup calls FillCard. The booster and lure slots show just the first matching entry of
 * the reward. The lure slot also turns its card over when nothing is left to buy.
 */
#include "screens/shop/slots/CardShopSlots.h"

#include "engine/canvas/controls/Button.h"
#include "screens/lures/LureCard.h"
#include "screens/shop/OfferContents.h"
#include "screens/shop/ShopCards.h"
#include "ui/texts/AmountDisplayer.h"
#include "ui/texts/Localizer.h"
#include "ui/texts/Timer.h"

namespace vantel {

void GeneralShopSlot::FillCard() {
    generalCard->FillCard(*info);
}

void BoosterShopSlot::FillCard() {
    const auto booster = RequireBooster(FirstEntry(info->Reward().boosters()));
    boosterCard->Setup(booster->IconAssetBundle(), false);
    boosterName->SetText(booster->NameLingroveId());
}

void LureShopSlot::FillCard() {
    const CardInfo& cards = FirstEntry(info->Reward().cards());
    lureCard->Setup(LureModel::GetModel(cards.prey_id()));
    cardAmount->SetAmount(cards.amount());
    // An offer that is sold out from the start goes straight to the face-down state that EndLimit
    // leads to.
    ShowFace(info->Limit() > 0);
}

void LureShopSlot::EndLimit() {
    ShowFace(false);
    shopBottomInfo->DeactiveBottom();
}

void LureShopSlot::ShowFace(bool isFaceUp) {
    // Face down, the slot no longer reacts to taps, so no preview opens.
    button->SetInteractable(isFaceUp);
    lureCardPosition->SetActive(isFaceUp);
    cardAmount->Host().Parent()->SetActive(isFaceUp);
    reverseCard->SetActive(!isFaceUp);
    // The countdown is needed only face down, where it runs to the end of the current offer.
    if (!isFaceUp) timer->SetTimeInSeconds(info->SecondsUntilEnd());
}

}  // namespace vantel
