#pragma once

#include "core/Vantel.h"
#include "core/content/SharedRecords.h"
#include "engine/scene/Component.h"
#include "screens/rewards/RewardInfo.h"

namespace engine {
class Animator;
class Button;
class Image;
class ParticleSystem;
}  // namespace engine

namespace vantel {

class AnimatedAmountDisplayer;
class AudioComponent;
class BoosterCard;
class ButtonBase;
class GeneralCard;
class LureCard;
class LureModel;
class Tooltip;

/// One card of the reward pop-up. It enters, counts its amount up and, for a lure, adds the cards to the player's.
class RewardSlot : public Component {
public:
    static constexpr std::string_view templatePath = "Gui/Elements/Reward/RewardSlot";
    // In seconds.
    static constexpr float ADD_AMOUNT_SPEED = 0.3f;
    static constexpr float ADD_ONE_CARD_TIME = 0.02f;
    static constexpr float MAX_ADD_CARDS_TIME = 0.5f;

    void Setup(const RewardInfo& info);
    const RewardInfo& Info() const { return rewardInfo; }
    /// Only for a lure's card.
    std::shared_ptr<LureModel> Lure() const;

    void Show(bool isFromBooster);
    /// Jumps to the end of the presentation.
    void SkipAnimation();
    void CheckLureIfCanUpgrade();

    /// The presentation has ended; once for each binding.
    Event<> EndAnimAction;
    /// The card's own pop-up claims its pack before an upgrade, and looks at its other lures after one.
    Callback<> ClaimAction, UpgradeAction;
    Ref<AnimatedAmountDisplayer> lureAnimDisplayer;

private:
    enum class Phase { Bound, Entering, Counting, Filling, Ended };

    AnimatedAmountDisplayer& Counter() const;
    void UpdateLureCard();
    void SetCardStack(float count);
    void ShowLure(bool isFromBooster);
    void SetLureGraphics(Rarity rarity);
    void EndShowAnim();
    void FireParticle();
    void OnCounted();
    void EndSetLure();
    Routine FillLureBar(std::shared_ptr<LureModel> lure, int cards);
    void EndAnim();
    void UpgradeButtonAction();
    bool TryClaimBeforeUpgrade(std::shared_ptr<LureModel> lure, bool showGoToShopButton);

    Ref<BoosterCard> booster;
    Ref<GeneralCard> generalCard;
    Ref<SceneObject> lureCardObject;
    Ref<LureCard> lureCard;
    Ref<SceneObject> upgradeButtonObject;
    Ref<Button> upgradeButton;
    Ref<ButtonBase> buyButton;
    Ref<SceneObject> newLureRibbon, stackImage;
    Ref<Animator> animator;
    Ref<Tooltip> notEnoughMoneyTolltip;
    Ref<AudioComponent> audioComponent;
    Ref<Image> reversColor, shineRevers, shineLureCard, shineUnderCard, cardBlink;
    Ref<ParticleSystem> particleBurst;

    RewardInfo rewardInfo;
    Phase phase = Phase::Bound;
    /// The lure was not yet the player's when the card was bound.
    bool newLureAnim = false;
    bool upgradeButtonAnim = false;
    bool skip = false;

    VANTEL_FIELDS(RewardSlot, Component, booster, generalCard, lureCardObject, lureCard, lureAnimDisplayer,
                  upgradeButtonObject, upgradeButton, buyButton, newLureRibbon, stackImage, animator,
                  notEnoughMoneyTolltip, audioComponent, reversColor, shineRevers, shineLureCard, shineUnderCard,
                  cardBlink, particleBurst);
    VANTEL_METHODS(RewardSlot, EndShowAnim, FireParticle);
};

}  // namespace vantel
