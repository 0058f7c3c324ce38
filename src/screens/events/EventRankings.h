#pragma once

#include <memory>

#include "screens/rankings/RankingRow.h"
#include "ui/tabs/TabbedWindow.h"

class GetEventRankingReply;
class PlayerRankingEntryInfo;

namespace vantel {

class EventRewardProgress;
class EventState;
class VirtualElementGroup;

/// One line of an event's ranking.
class EventRankingSlot : public RankingRow {
public:
    static constexpr std::string_view templatePath = "Gui/RankingsElements/EventRankingElement";

    /// An empty entry shows the local player without a place or points.
    void Setup(const PlayerRankingEntryInfo& data);

    VANTEL_FIELDS(EventRankingSlot, RankingRow);
};

/// The ranking tab of an event: the best players, and the player's own line beneath them.
class EventRankings : public TabbedWindowPanel {
public:
    static constexpr std::string_view templatePath = "Gui/Events/EventRankings";

    void Setup(std::shared_ptr<EventState> eventState);
    void SetLeftInfo(std::shared_ptr<EventState> eventState);
    /// Empties the list, until a reply comes.
    void SetRanking();
    void OnRankingReply(const GetEventRankingReply& reply);

private:
    void Refresh();
    void ShowRewards();

    Ref<AmountDisplayer> score;
    Ref<EventRewardProgress> progress;
    Ref<Button> rewardButton;
    Ref<VirtualElementGroup> virtualGroup;
    Ref<SceneObject> emptyNote;
    Ref<EventRankingSlot> playerSlot;

    std::shared_ptr<EventState> currentEventState;

    VANTEL_FIELDS(EventRankings, Component, score, progress, rewardButton, virtualGroup, emptyNote, playerSlot);
};

}  // namespace vantel
