#pragma once

#include <map>
#include <memory>

#include "core/Vantel.h"
#include "engine/animation/Tween.h"

namespace engine {
class Animator;
class Button;
class Image;
class RectTransform;
class Sprite;
}  // namespace engine

namespace vantel {

class AmountDisplayer;
class AssetBundleImage;
class EventState;
class EventThresholdState;
class Localizer;
class RewardsList;

/// Makes a bar's fill cover that share of its parent, from 0 to 1.
void StretchFill(RectTransform& fill, float share);

/// The chest of one threshold on the reward line. Its animator has the trigger "Open".
class EventInfoReward : public Component {
public:
    static constexpr std::string_view templatePath = "Gui/Events/EventInfoReward";

    /// Without `onTap` it is no button.
    void Setup(std::shared_ptr<EventThresholdState> state, Callback<> onTap);
    void SetOpenCase();

private:
    void AnimOpneCase() { lockImage->SetActive(false); }

    Ref<AmountDisplayer> score;
    Ref<AssetBundleImage> rewardImage;
    Ref<Button> button;
    Ref<SceneObject> openImage, lockImage;
    Ref<Animator> animator;

    std::shared_ptr<EventThresholdState> threshold;

    VANTEL_FIELDS(EventInfoReward, Component, score, rewardImage, button, openImage, lockImage, animator);
    VANTEL_METHODS(EventInfoReward, AnimOpneCase);
};

/// A bar with a chest for each of an event's thresholds, and a panel that lists what one of them holds.
class EventRewardLine : public Component {
public:
    /// Fills the bar up to the player's score.
    void Setup(const EventState& eventState, bool canOpenRewards, bool showAnimations);
    /// Lets the bar run up to that threshold, and opens its chest.
    void Setup(const EventState& eventState, const std::shared_ptr<EventThresholdState>& threshold);

    void ShowReward(const EventThresholdState& threshold);
    void TurnOffRewards() { rewardsObject->SetActive(false); }
    void OpenCase(const EventThresholdState& threshold);

private:
    void CreateMarkers(const EventState& eventState, bool canOpenRewards);
    void RunFill(float from, float to, std::shared_ptr<EventThresholdState> thenOpen);

    Ref<RectTransform> progressBar;
    Ref<SceneObject> rewardSteps;
    Ref<SceneObject> rewardsObject;
    Ref<Localizer> rewardThresholdName;
    Ref<RewardsList> rewardThreshold;
    /// Its parent is as wide as `rewardSteps`, so that the same anchor puts it under a chest at any size.
    Ref<RectTransform> arrow;
    Ref<SceneObject> rightArrow;
    Ref<Image> rewardLineFill;
    std::shared_ptr<Sprite> fullEventFillSprite;
    float fillSeconds = 1;

    std::map<const EventThresholdState*, Ref<EventInfoReward>> eventsThresholdState;
    const EventThresholdState* lastThreshold = nullptr;
    Tween filling;

    VANTEL_FIELDS(EventRewardLine, Component, progressBar, rewardSteps, rewardsObject, rewardThresholdName,
                  rewardThreshold, arrow, rightArrow, rewardLineFill, fullEventFillSprite, fillSeconds);
};

/// How far the score has come towards the next threshold.
class EventRewardProgress : public Component {
public:
    void Setup(const EventState& eventState);

private:
    Ref<AmountDisplayer> percent;
    Ref<AssetBundleImage> nextRewardImage;
    Ref<RectTransform> progress;
    Ref<SceneObject> progressObject;

    VANTEL_FIELDS(EventRewardProgress, Component, percent, nextRewardImage, progress, progressObject);
};

}  // namespace vantel
