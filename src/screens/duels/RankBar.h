#pragma once

#include "core/Vantel.h"

namespace engine {
class Animator;
class Image;
}  // namespace engine

namespace vantel {

class AmountDisplayer;
class AssetBundleImage;
struct DuelRankContentModel;

/// Counts the player's trophies from before a duel to after it, and through a change of rank on the way.
class RankBar : public Component {
public:
    /// The two "max" changes lead into the top rank and out of it.
    enum class RankChange { NO_CHANGE, RANK_UP, RANK_UP_MAX, RANK_DOWN, RANK_DOWN_MAX };

    /// The player's trophies include the delta already.
    void Setup(int trophiesDelta);
    void BeginAnimation();

private:
    /// Null above the top rank.
    using Rank = const DuelRankContentModel*;

    bool IsRising() const { return rankChange == RankChange::RANK_UP || rankChange == RankChange::RANK_UP_MAX; }
    void ShowCurrentRank();
    void ShowNextRank();
    void SetProgressBarValue(float ratio);
    Routine Count(int from, int to, Rank rank, Rank next, Callback<> onEnd);
    void OnProgressBarAnimationEnded();

    // The steps of a change of rank, in the order in which its animation calls them.
    void ChangeCurrentRank();
    void StartNextRankAnimation();
    void ChangeNextRank();
    void ContinueProgressBarAnimation();

    Ref<AmountDisplayer> currentElo, currentRankLabel, nextRankElo;
    Ref<AssetBundleImage> currentRankIcon, nextRankIcon;
    Ref<Image> progressBar;
    Ref<Animator> animator;
    /// Seconds for each of the two counts.
    float progressBarAnimationTime = 1;

    Rank currentRank = nullptr, nextRank = nullptr;
    Rank afterRank = nullptr, afterNextRank = nullptr;
    int trophiesBefore = 0;
    int trophiesAfter = 0;
    RankChange rankChange = RankChange::NO_CHANGE;

    VANTEL_FIELDS(RankBar, Component, currentElo, currentRankLabel, currentRankIcon, nextRankElo, nextRankIcon,
                  progressBar, animator, progressBarAnimationTime);
    VANTEL_METHODS(RankBar, ChangeCurrentRank, StartNextRankAnimation, ChangeNextRank, ContinueProgressBarAnimation);
};

}  // namespace vantel
