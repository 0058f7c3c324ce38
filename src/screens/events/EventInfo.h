#pragma once

#include <memory>
#include <set>

#include "ui/tabs/TabbedWindow.h"

namespace engine {
class LayoutGroup;
}

namespace vantel {

class AmountDisplayer;
class EventRewardLine;
class EventState;
class OfferShopSlot;
class PlayerInfo;
class RankingPlaceElement;
class ShopItemInfoState;

// A namespace of its own, because a message has the same name.
namespace event_tabs {

/// The first tab of an event: its offer, the player's score and place, and the line of its rewards.
class EventInfo : public TabbedWindowPanel {
public:
    static constexpr std::string_view templatePath = "Gui/Events/EventInfo";
    // In canvas units, at either end of the row.
    static constexpr float PADDING_WITH_OFFER = 40;
    static constexpr float PADDING_WITHOUT_OFFER = 100;
    static constexpr const char* GRATZ_SOLO = "event_solo_info_ended_text";
    static constexpr const char* GRATZ_RANKING = "event_ranking_info_ended_text";

    void Setup(std::shared_ptr<EventState> eventState);
    void OnRankingReply(int position);

private:
    void OnEnable() override { ShowOffer(); }

    void Refresh();
    std::shared_ptr<ShopItemInfoState> FirstOffer() const;
    void ShowOffer();
    void SetOfferShown(bool isShown);
    void OnOfferExpired(const std::string& offerId);
    void OnOfferPurchased(const std::string& offerId);

    Ref<SceneObject> offerObject;
    Ref<OfferShopSlot> offerShopSlot;
    Ref<LayoutGroup> horizontalLayoutGroup;
    Ref<AmountDisplayer> playerPoints, rankingPoints;
    Ref<SceneObject> yourRankText, rankingPlace;
    Ref<RankingPlaceElement> rankingPlaceElement;
    Ref<PlayerInfo> playerInfo;
    Ref<EventRewardLine> eventRewardLine;
    Ref<SceneObject> endedTextObject;
    Ref<Localizer> endedText;

    std::shared_ptr<EventState> currentEventState;
    RoutineHandle offersRefreshCoroutine;
    /// The server is asked about each only once, since it may go on listing an offer with no time left.
    std::set<std::string> expiredOffers;

    VANTEL_FIELDS(EventInfo, Component, offerObject, offerShopSlot, horizontalLayoutGroup, playerPoints, rankingPoints,
                  yourRankText, rankingPlace, rankingPlaceElement, playerInfo, eventRewardLine, endedTextObject,
                  endedText);
};

}  // namespace event_tabs

}  // namespace vantel
