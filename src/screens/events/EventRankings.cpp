/*
 * Shows an event's ranking list together with the player's own score, progress and row. Setup
 * fills the score and progress from the event state and clears the list. OnRankingReply fills the
 * list from a reply, and Refresh updates only score and progress when the state changes.
 */
#include "screens/events/EventRankings.h"

#include <cmath>

#include "engine/canvas/controls/Button.h"
#include "meta/events/EventState.h"
#include "meta/player/PlayerPublicInfoModel.h"
#include "screens/championships/RewardsInfoWindow.h"
#include "screens/events/EventRewardLine.h"
#include "ui/lists/VirtualElementGroup.h"
#include "ui/texts/AmountDisplayer.h"
#include "ui/windows/WindowManager.h"

namespace vantel {

void EventRankingSlot::Setup(const PlayerRankingEntryInfo& data) {
    const auto player = data.has_entry() ? std::make_shared<PlayerPublicInfoModel>(data.entry()) : nullptr;
    // The cast to int below would cut off the fraction, so the value is rounded first: 2.5 gives 2
    // and 3.5 gives 4.
    const float points = std::nearbyint(static_cast<float>(data.score()));  // halves go to the even neighbour
    ShowRow(static_cast<int>(data.rank()), player, static_cast<int>(points));
}

void EventRankings::Setup(std::shared_ptr<EventState> eventState) {
    SetLeftInfo(std::move(eventState));
    SetRanking();
}

void EventRankings::SetLeftInfo(std::shared_ptr<EventState> eventState) {
    currentEventState = std::move(eventState);
    currentEventState->onValueChanged.AddOnce(this, &EventRankings::Refresh);
    Refresh();
    rewardButton->SetOnClick(this, &EventRankings::ShowRewards);
}

void EventRankings::SetRanking() {
    // An empty reply clears the old rows but also turns the empty note on. The next line hides it,
    // as no ranking has arrived yet.
    OnRankingReply({});
    emptyNote->SetActive(false);
}

void EventRankings::OnRankingReply(const GetEventRankingReply& reply) {
    virtualGroup->Clear();
    virtualGroup->AddWithSetupable<EventRankingSlot>(reply.top() |
                                                     std::views::filter(&PlayerRankingEntryInfo::has_entry));
    virtualGroup->NotifyElementListChanged();
    emptyNote->SetActive(virtualGroup->Elements().empty());
    // Unlike the rows above, the player's own slot is filled even without an entry.
    playerSlot->Setup(reply.self());
}

void EventRankings::Refresh() {
    score->SetAmount(currentEventState->playerScore.Value());
    progress->Setup(*currentEventState);
}

void EventRankings::ShowRewards() {
    Manager::m.windowManager->Push<RewardsInfoWindow>()->Setup(currentEventState->RankingRewards());
}

}  // namespace vantel
