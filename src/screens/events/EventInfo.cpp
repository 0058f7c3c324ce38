/*
 * Fills an event's info tab from one EventState and keeps it current. Refresh redraws score,
 * ranking and rewards when the state's value changes, while the offer has its own path: ShowOffer
 * picks one, shows it and starts a timer if it can expire. When the timer fires, OnOfferExpired
 * hides the offer and may ask the server for the events again, and a change in the state's offers
 * leads back to ShowOffer.
 */
#include "screens/events/EventInfo.h"

#include "core/util/ExtensionMethods.h"
#include "engine/canvas/layout/LayoutGroup.h"
#include "meta/Common.h"
#include "meta/events/EventsManager.h"
#include "meta/player/PlayerManager.h"
#include "screens/events/EventRewardLine.h"
#include "screens/profile/PlayerInfo.h"
#include "screens/rankings/RankingRow.h"
#include "screens/shop/slots/OfferShopSlot.h"
#include "ui/texts/AmountDisplayer.h"
#include "ui/texts/Localizer.h"
#include "ui/windows/WindowManager.h"

namespace vantel::event_tabs {

void EventInfo::Setup(std::shared_ptr<EventState> eventState) {
    currentEventState = std::move(eventState);
    ShowOffer();
    Refresh();
    currentEventState->onEventOfferPurchased.Add(this, &EventInfo::OnOfferPurchased);
    currentEventState->offers.onStateChanged.Add(this, &EventInfo::ShowOffer);
    currentEventState->onValueChanged.Add(this, &EventInfo::Refresh);
}

void EventInfo::OnRankingReply(int position) {
    rankingPlaceElement->SetPosition(position);
}

void EventInfo::Refresh() {
    const EventState& event = *currentEventState;
    playerPoints->SetAmount(event.playerScore.Value());
    rankingPoints->SetAmount(event.playerScore.Value());
    yourRankText->SetActive(event.HasRanking());
    rankingPlace->SetActive(event.HasRanking());
    if (event.HasRanking()) playerInfo->SetInfo(Manager::m.playerManager->Model()->PublicInfo());

    eventRewardLine->Setup(event, true, false);
    const auto next = event.NextThreshold();
    endedTextObject->SetActive(!next);
    if (next) {
        eventRewardLine->ShowReward(*next);
    } else {
        eventRewardLine->TurnOffRewards();
        endedText->SetText(event.HasRanking() ? GRATZ_RANKING : GRATZ_SOLO, event.Name());
    }
}

std::shared_ptr<ShopItemInfoState> EventInfo::FirstOffer() const {
    for (const auto& [id, offer] : *currentEventState->offers.Value()) {
        // An offer with no time left still counts until it is in expiredOffers, so that its timer
        // can run and send the one request. After that it is passed over.
        if (offer->SecondsUntilEnd() > 0 || !expiredOffers.contains(id)) return offer;
    }
    return nullptr;
}

void EventInfo::ShowOffer() {
    // An inactive tab can skip this, because OnEnable calls it again.
    if (!currentEventState || !IsActiveAndEnabled()) return;
    // The timer of the previous offer would otherwise hide the new one.
    offersRefreshCoroutine.Stop();
    const auto offer = FirstOffer();
    SetOfferShown(offer != nullptr);
    if (!offer) return;
    try {
        offerShopSlot->Setup(offer);
    } catch (const std::exception&) {
        // The slot has logged it, and marked the offer.
    }
    if (offerShopSlot->IsWrongModel()) return SetOfferShown(false);
    const bool neverExpires = offer->shopItemInfo.expires_in() == 0;
    if (neverExpires) return;

    // An offer 3 seconds overdue gets a delay of 0, not a negative one. The id is copied into the
    // callback, which outlives the local variable.
    const auto secondsLeft = static_cast<float>(std::max(0, offer->SecondsUntilEnd()));
    offersRefreshCoroutine =
        DelayedAction(*this, {this, [this, id = offer->Id()] { OnOfferExpired(id); }}, secondsLeft, true);
}

void EventInfo::SetOfferShown(bool isShown) {
    Padding padding = horizontalLayoutGroup->GetPadding();
    padding.left = padding.right = isShown ? PADDING_WITH_OFFER : PADDING_WITHOUT_OFFER;
    horizontalLayoutGroup->SetPadding(padding);
    SetActive(offerShopSlot, isShown);
    offerObject->SetActive(isShown);
}

void EventInfo::OnOfferExpired(const std::string& offerId) {
    const auto preview = Manager::m.windowManager->GetCurrentWindow().As<ShopPreview>();
    if (preview && preview->Shows(offerId)) preview->ClosePreview();
    SetOfferShown(false);
    // The insertion reports false for an id that is already there, which ends a repeat before it
    // sends a request.
    if (!expiredOffers.insert(offerId).second) return;
    meta::Connection().SendRequest<GetEventsReply>(GetEventsRequest(),
                                                   {Manager::m.eventsManager, &EventsManager::RefreshEventsOffers});
}

void EventInfo::OnOfferPurchased(const std::string& offerId) {
    // A purchase of some other offer leaves the slot alone.
    if (offerId == offerShopSlot->GetCurrentOfferId()) ShowOffer();
}

}  // namespace vantel::event_tabs
