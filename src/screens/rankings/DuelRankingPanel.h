#pragma once

#include "messages/Messages.h"
#include "screens/rankings/RankingRow.h"
#include "screens/rankings/RankingWindow.h"

namespace engine {
class Button;
class ScrollView;
}  // namespace engine

namespace vantel {

class Localizer;

/// A duellist and their place.
struct DuelRankingState {
    int position = 0;
    std::shared_ptr<PlayerPublicInfoModel> playerInfo;
};

/// One duellist's line; its points are trophies.
class DuelRankingSlot : public RankingRow {
public:
    static constexpr std::string_view templatePath = "Gui/RankingsElements/DuelRankingElement";

    void Setup(const DuelRankingState& state);

    VANTEL_FIELDS(DuelRankingSlot, RankingRow);
};

/// The players with the most trophies, in the world or in the player's country.
class DuelRankingPanel : public RankingPanel {
public:
    static constexpr std::string_view templatePath = "Gui/Windows/Ranking/DuelRankingPanel";

    std::string TabLabel() const override { return "rankings_tab_duels"; }
    void Setup(RankingWindow& window) override;
    void OnTabHidden() override;

private:
    void ShowGlobalRanking();
    void ShowLocalRanking();
    /// Marks the choice and empties the list. Gives the reply's handler, which lapses at the next choice.
    Callback<const GetDuelsRankingReply&> Choose(bool isGlobal);
    void OnRankingReply(const GetDuelsRankingReply& reply);

    Ref<Button> globalRanking, localRanking;
    Ref<Animator> globalRankingAnimator, localRankingAnimator;
    Ref<VirtualElementGroup> virtualGroup;
    Ref<SceneObject> emptyNote;
    Ref<ScrollView> rankingScroll;
    Ref<DuelRankingSlot> playerSlot;
    Ref<Image> countryFlag;
    Ref<Localizer> countryName;

    int latestChoice = 0;

    VANTEL_FIELDS(DuelRankingPanel, RankingPanel, globalRanking, localRanking, globalRankingAnimator,
                  localRankingAnimator, virtualGroup, emptyNote, rankingScroll, playerSlot, countryFlag, countryName);
};

}  // namespace vantel
