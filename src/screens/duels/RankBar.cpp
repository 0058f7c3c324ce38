/*
 * Replays a trophy change that the player's model already contains. Setup finds the ranks before
 * and after and draws the starting state, then BeginAnimation runs the first count. On a change of
 * rank that count stops at the border, the animator is triggered, and the animation calls the
 * steps that swap the ranks and run the second count. Setup must come first, as the rest reads
 * what it stored.
 */
#include "screens/duels/RankBar.h"

#include "core/assets/AssetBundleImage.h"
#include "engine/animation/Animator.h"
#include "meta/Common.h"
#include "meta/player/PlayerManager.h"
#include "ui/texts/AmountDisplayer.h"

namespace vantel {
namespace {

float Share(int from, int to, int value) {
    return InverseLerp(static_cast<float>(from), static_cast<float>(to), static_cast<float>(value));
}

}  // namespace

using enum RankBar::RankChange;

void RankBar::Setup(int trophiesDelta) {
    trophiesAfter = Manager::m.playerManager->Model()->PublicInfo()->trophies.Value();
    trophiesBefore = trophiesAfter - trophiesDelta;
    const DuelsContentModel& duels = meta::Content().duels;
    currentRank = &duels.GetRank(trophiesBefore);
    nextRank = duels.GetNextRank(trophiesBefore);
    afterRank = &duels.GetRank(trophiesAfter);
    afterNextRank = duels.GetNextRank(trophiesAfter);

    if (afterRank == currentRank) {
        rankChange = NO_CHANGE;
    } else if (trophiesDelta > 0) {
        rankChange = afterNextRank ? RANK_UP : RANK_UP_MAX;
    } else {
        rankChange = nextRank ? RANK_DOWN : RANK_DOWN_MAX;
    }

    ShowCurrentRank();
    ShowNextRank();
    animator->SetBool("MaxRank", nextRank == nullptr);
    currentElo->SetAmount(trophiesBefore);
    SetProgressBarValue(
        Share(currentRank->requiredElo, nextRank ? nextRank->requiredElo : trophiesBefore, trophiesBefore));
}

void RankBar::ShowCurrentRank() {
    currentRankLabel->SetAmount(meta::Content().duels.Index(*currentRank) + 1);
    currentRankIcon->SetEntry(currentRank->icon);
}

void RankBar::ShowNextRank() {
    if (!nextRank) return;
    nextRankElo->SetAmount(nextRank->requiredElo);
    nextRankIcon->SetEntry(nextRank->icon);
}

// The whole bar slides in from the left, so that it keeps its rounded end.
void RankBar::SetProgressBarValue(float ratio) {
    // At ratio 0.25 the anchors run from -0.75 to 0.25, so a quarter of the bar's width lies
    // inside its parent.
    progressBar->SetFillAmount(ratio);
    progressBar->Rectangle().SetAnchors({ratio - 1, 0}, {ratio, 1});
}

void RankBar::BeginAnimation() {
    const bool isFalling = rankChange != NO_CHANGE && !IsRising();
    animator->SetBool("RankUp", IsRising());
    animator->SetBool("RankUpMax", rankChange == RANK_UP_MAX);
    animator->SetBool("RankDown", isFalling);
    animator->SetBool("RankDownMax", rankChange == RANK_DOWN_MAX);
    // Rising from 980 to 1020 past a rank at 1000, this count ends at 1000 and
    // ContinueProgressBarAnimation covers the rest.
    const int target = IsRising() ? nextRank->requiredElo : isFalling ? currentRank->requiredElo : trophiesAfter;
    StartRoutine(Count(trophiesBefore, target, currentRank, nextRank, {this, &RankBar::OnProgressBarAnimationEnded}));
}

Routine RankBar::Count(int from, int to, Rank rank, Rank next, Callback<> onEnd) {
    // Starting one frame below zero makes the first pass show the start value. The last pass
    // reaches or oversteps the time, and the clamp lands it exactly on the target.
    for (float seconds = -Time::Delta(); seconds <= progressBarAnimationTime;) {
        seconds += Time::Delta();
        const float progress = Clamp01(seconds / progressBarAnimationTime);
        const int value = static_cast<int>(Lerp(static_cast<float>(from), static_cast<float>(to), progress));
        currentElo->SetAmount(value);
        // The top rank has no upper end: a gain keeps the bar full, and a loss drains it from the
        // starting trophies. With that rank at 3000, going from 3100 to 3050 leaves it half full.
        SetProgressBarValue(!next && to >= from ? 1 : Share(rank->requiredElo, next ? next->requiredElo : from, value));
        co_await NextFrame{};
    }
    onEnd();
}

void RankBar::OnProgressBarAnimationEnded() {
    if (rankChange != NO_CHANGE) animator->SetTrigger("ShowRankChange");
}

void RankBar::ChangeCurrentRank() {
    currentRank = afterRank;
    ShowCurrentRank();
}

void RankBar::StartNextRankAnimation() {
    animator->SetTrigger("ShowNextRank");
    // Reaching the top rank leaves the bar full, since there is no further rank to fill towards.
    if (rankChange != RANK_UP_MAX) SetProgressBarValue(0);
}

void RankBar::ChangeNextRank() {
    nextRank = afterNextRank;
    if (rankChange == RANK_DOWN_MAX) animator->SetTrigger("InstantMaxRankChange");
    ShowNextRank();
}

void RankBar::ContinueProgressBarAnimation() {
    if (rankChange == NO_CHANGE) return;
    // A fall enters the lower rank from its upper end. The empty callback below keeps the rank
    // change from being triggered twice.
    const int from = IsRising() ? afterRank->requiredElo : afterNextRank->requiredElo;
    StartRoutine(Count(from, trophiesAfter, afterRank, afterNextRank, {}));
}

}  // namespace vantel
