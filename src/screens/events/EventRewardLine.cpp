/*
 * Sets an event's thresholds as chests along a bar and fills the bar to where the score stands
 * between two of them. Both set-ups of the line rebuild the chests through CreateMarkers before
 * they move the fill, because the fill's completion looks up the chest to open in the map that
 * CreateMarkers fills. A tap on a chest leads to ShowReward, which lists its contents and points
 * an arrow at it. The smaller progress view shows the same share as a percentage.
 */
#include "screens/events/EventRewardLine.h"

#include <cmath>

#include "core/assets/AssetBundleImage.h"
#include "core/assets/TemplateManager.h"
#include "core/util/ExtensionMethods.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/controls/Button.h"
#include "meta/events/EventState.h"
#include "screens/rewards/RewardsList.h"
#include "ui/texts/AmountDisplayer.h"
#include "ui/texts/Localizer.h"

namespace vantel {
namespace {

/// From 0 at the last threshold obtained to 1 at the next; 1 when none is left.
float ShareOfNextThreshold(const EventState& event) {
    const auto next = event.NextThreshold();
    const int score = event.playerScore.Value();
    if (!next || score >= next->PointsRequired()) return 1;
    const auto previous = event.PreviousThreshold();
    const int start = previous ? previous->PointsRequired() : 0;
    if (score <= start) return 0;
    // With the last threshold at 100 points, the next at 300 and a score of 150, this is 50 / 200
    // = 0.25. The checks above let through only scores strictly between the two, so the divisor is
    // above zero.
    return static_cast<float>(score - start) / static_cast<float>(next->PointsRequired() - start);
}

float PositionOf(const std::shared_ptr<EventThresholdState>& threshold) {
    return threshold ? threshold->Position() : 0;
}

void AnchorAt(RectTransform& rectangle, float x) {
    // Both anchors get the same point, so the rectangle does not stretch with its parent.
    const Vec2 anchor(x, rectangle.AnchorMin().y);
    rectangle.SetAnchors(anchor, anchor);
}

}  // namespace

void StretchFill(RectTransform& fill, float share) {
    fill.SetAnchorMax({std::clamp(share, 0.f, 1.f), fill.AnchorMax().y});
}

void EventInfoReward::Setup(std::shared_ptr<EventThresholdState> state, Callback<> onTap) {
    threshold = std::move(state);
    const bool isOpen = threshold->obtained.Value();
    score->SetAmount(threshold->PointsRequired());
    rewardImage->SetEntry(isOpen ? threshold->IconOpened() : threshold->IconClosed());
    openImage->SetActive(isOpen);
    lockImage->SetActive(!isOpen);
    button->SetEnabled(static_cast<bool>(onTap));
    button->SetOnClick(this, [onTap] { onTap(); });
}

// Leaves the lock as it is; hiding it is up to AnimOpneCase.
void EventInfoReward::SetOpenCase() {
    openImage->SetActive(true);
    rewardImage->SetEntry(threshold->IconOpened());
    animator->SetTrigger("Open");
}

void EventRewardLine::Setup(const EventState& eventState, bool canOpenRewards, bool showAnimations) {
    CreateMarkers(eventState, canOpenRewards);
    const auto next = eventState.NextThreshold();
    const float start = PositionOf(eventState.PreviousThreshold());
    // Turns the share of points into a place on the bar: between chests at 0.2 and 0.6, a share of
    // 0.25 gives 0.2 + 0.4 * 0.25 = 0.3.
    const float fill = next ? std::lerp(start, next->Position(), ShareOfNextThreshold(eventState)) : 1;
    if (showAnimations) {
        RunFill(start, fill, next);
    } else {
        StretchFill(*progressBar, fill);
    }
    if (!next) rewardLineFill->SetSprite(fullEventFillSprite);
}

// Takes no account of the score. The threshold must be one of the event's own, as OpenCase finds
// its chest by address and `at` throws for an unknown one.
void EventRewardLine::Setup(const EventState& eventState, const std::shared_ptr<EventThresholdState>& threshold) {
    CreateMarkers(eventState, false);
    RunFill(PositionOf(threshold->Prev()), threshold->Position(), threshold);
}

void EventRewardLine::CreateMarkers(const EventState& eventState, bool canOpenRewards) {
    // The old tween is stopped first, since its completion looks for a chest in the map that is
    // emptied below.
    filling.Kill();
    DestroyChildren(*rewardSteps);
    eventsThresholdState.clear();
    for (const auto& threshold : eventState.thresholds) {
        const auto marker = TemplateManager::CreateFromTemplate<EventInfoReward>(rewardSteps);
        marker->Host().SetName(threshold->Id());
        AnchorAt(*RectTransform::Of(marker->Host()), threshold->Position());
        const Callback<> showReward{this, [this, threshold] { ShowReward(*threshold); }};
        marker->Setup(threshold, canOpenRewards ? showReward : Callback<>());
        eventsThresholdState[threshold.get()] = marker;
        lastThreshold = threshold.get();
    }
}

void EventRewardLine::RunFill(float from, float to, std::shared_ptr<EventThresholdState> thenOpen) {
    // The tween gets no starting value, only a getter that reads the bar, so the bar has to stand
    // at the start beforehand.
    StretchFill(*progressBar, from);
    const auto get = [bar = progressBar] { return bar->AnchorMax().x; };
    const auto set = [bar = progressBar](float share) { StretchFill(*bar, share); };
    filling = Tween::To(progressBar, get, set, to, fillSeconds);
    if (thenOpen) filling.OnComplete({this, [this, thenOpen] { OpenCase(*thenOpen); }});
}

void EventRewardLine::OpenCase(const EventThresholdState& threshold) {
    eventsThresholdState.at(&threshold)->SetOpenCase();
    if (!threshold.Next()) rewardLineFill->SetSprite(fullEventFillSprite);
}

void EventRewardLine::ShowReward(const EventThresholdState& threshold) {
    rewardThresholdName->SetId(threshold.Name());
    rewardThreshold->CreateList(threshold.Reward());
    rewardsObject->SetActive(true);
    const bool isLast = &threshold == lastThreshold;
    rightArrow->SetActive(isLast);
    SetActive(arrow, !isLast);
    AnchorAt(*arrow, threshold.Position());
}

void EventRewardProgress::Setup(const EventState& eventState) {
    const auto next = eventState.NextThreshold();
    if (next) nextRewardImage->SetEntry(next->IconClosed());
    progressObject->SetActive(next != nullptr);
    const float share = ShareOfNextThreshold(eventState);
    StretchFill(*progress, share);
    // A share of 0.125 is 12.5 and shows as 12, while 0.375 is 37.5 and shows as 38.
    percent->SetAmount(static_cast<int>(std::nearbyint(share * 100)));  // halves go to the even neighbour
}

}  // namespace vantel
