#pragma once

#include <vector>

#include "core/content/SharedRecords.h"
#include "ui/windows/Window.h"

namespace vantel {

class RankingPlaceElement;

/// One line of a table of rewards: a place or a range of places, and what it earns.
class RewardInfoSlot : public Component {
public:
    static constexpr std::string_view templatePath = "Gui/Elements/ChampionshipRewards/RewardInfoSlot";

    void Setup(int position, const RankingRewardItem& item);
    void SetRange(int min, int max);
    void SetReward(const RankingRewardItem& item);

    int minPosition = 0;
    int maxPosition = 0;

private:
    Ref<RankingPlaceElement> rankingPlaceElement;
    Ref<SceneObject> rewardsContainer;

    VANTEL_FIELDS(RewardInfoSlot, Component, rankingPlaceElement, rewardsContainer);
};

/// What each place of a championship or of a ranked event earns.
class RewardsInfoWindow : public Window {
public:
    static constexpr std::string_view templatePath = "Gui/Windows/RewardsInfoWindow";

    bool IsFullscreen() const override { return false; }
    vantel::TopBarVisibility TopBarVisibility() const override { return TopBarVisibility::INHERIT; }
    BlendKind BlendType() const override { return BlendKind::POPUP; }
    ESortLayer SortLayer() const override { return ESortLayer::ABOVE_TOP_BAR; }

    /// Best places first.
    void Setup(const std::vector<RankingRewardItem>& items);

private:
    Ref<SceneObject> rewardsContainer;

    VANTEL_FIELDS(RewardsInfoWindow, Window, rewardsContainer);
};

}  // namespace vantel
