#pragma once

#include "core/content/AssetBundleEntry.h"
#include "ui/windows/Window.h"

class GrantedItemPackInfo;

namespace engine {
class Animator;
}

namespace vantel {

class AmountDisplayer;
class AssetBundleImage;
class BoosterModel;

/// Base of a reward that is shown by an animation, which ends in `AnimEventEndShow` or `AnimEventEndHide`.
class AnimatedReward : public Component {
public:
    virtual void Show() {}
    virtual void Hide() {}

    Event<> endShowAction, endHideAction;

protected:
    Ref<Animator> animator;

private:
    void AnimEventEndShow() { endShowAction(); }
    void AnimEventEndHide() { endHideAction(); }

    VANTEL_FIELDS(AnimatedReward, Component, animator);
    VANTEL_METHODS(AnimatedReward, AnimEventEndShow, AnimEventEndHide);
};

/// One reward of a championship or an event, unseen until its turn. Its template is 200 x 230.
class ChampionshipRewardElement : public AnimatedReward {
public:
    static constexpr std::string_view templatePath = "Gui/Elements/ChampionshipRewards/ChampionshipRewardElement";

    void Setup(const AssetBundleEntry& icon, int amount);
    void Setup(const BoosterModel& booster, int amount);
    void Show() override;

private:
    Ref<SceneObject> itemObject, boosterObject;
    Ref<AssetBundleImage> itemImage, boosterImage;
    Ref<AmountDisplayer> itemAmount, boosterAmount;

    VANTEL_FIELDS(ChampionshipRewardElement, AnimatedReward, itemObject, itemImage, itemAmount, boosterObject,
                  boosterImage, boosterAmount);
};

/// Base of the windows that show a pack's contents one after another, and hand it to the reward pop-up. The window's
/// animation starts the row by calling `AnimEventShowNextReward`.
class RewardWindowBase : public Window {
protected:
    void Setup() { currentShowReward = 0; }
    /// Whether there is anything to show; lure cards are not. The pack may be null.
    bool SetRewards(const GrantedItemPackInfo* reward);
    void CreateRewardElement(const AssetBundleEntry& image, int amount);
    void CreateRewardElement(const BoosterModel& booster);
    /// Closes this window, and opens the reward pop-up if anything was shown.
    void ClaimReward(const GrantedItemPackInfo& reward);
    void AnimEventShowNextReward();

private:
    Ref<ChampionshipRewardElement> AddElement();

    Ref<SceneObject> rewardParent;
    std::vector<Ref<AnimatedReward>> rewards;
    size_t currentShowReward = 0;

    VANTEL_FIELDS(RewardWindowBase, Window, rewardParent);
    VANTEL_METHODS(RewardWindowBase, AnimEventShowNextReward);
};

}  // namespace vantel
