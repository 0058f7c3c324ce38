#pragma once

#include <functional>
#include <memory>

#include "engine/animation/Tween.h"
#include "ui/windows/Window.h"

namespace engine {
class Animator;
class Button;
}  // namespace engine

namespace vantel {

class AmountDisplayer;
class AnimatedAmountDisplayer;
class ButtonBase;
class LureCard;
class LureModel;
class StarsPanel;
class UpgradeStatisticElement;

/// Compares a lure with its next level, takes the price, and then plays the upgrade on a copy of the lure's card.
class UpgradeLureWindow : public Window {
public:
    static constexpr std::string_view templatePath = "Gui/Windows/LuresAlbum/UpgradeLureWindow";

    bool IsFullscreen() const override { return false; }
    LocationVisibility ShowLocation() const override { return LocationVisibility::SETTINGS_INHERIT; }
    ESortLayer SortLayer() const override { return ESortLayer::INHERIT; }
    vantel::TopBarVisibility TopBarVisibility() const override;

    /// Only for a lure whose upgrade is available.
    void Setup(std::shared_ptr<LureModel> lure, bool showGoToShopButton, Callback<> onLureUpgraded = {});

    /// Pays and upgrades, and tells whether it did. The opener may replace it after `Setup`.
    std::function<bool(std::shared_ptr<LureModel>, bool showGoToShopButton)> onUpgradeButton;

private:
    void OnFinish() override { ResumeExperience(); }
    void ShowComparison() const;
    void Upgrade(bool showGoToShopButton, const Callback<>& onLureUpgraded);
    void SpeedUp();
    void ResumeExperience();
    Routine CountOnCard(int from, int to, void (LureModel::*apply)(int));

    // The stages of the animation, in their order.
    Routine RemoveCardsAndShowGlow();
    Routine ChangeCurrentLevel();
    void ShowStatistic();
    void ShowChanceStat();
    void ShowStars() const;
    void ShowXpStat();
    void AnimateExptText() const;
    void AnimateExpParticles();
    void OnExperienceArrived();
    void ShowClaimButton() const;

    Ref<LureCard> lureCard;
    Ref<Animator> animator;
    Ref<AmountDisplayer> currentWeightAmount, currentChanceAmount;
    Ref<AmountDisplayer> weightBonusAmount, chanceBonusAmount, xpBonusAmount, starsBonusAmount;
    Ref<UpgradeStatisticElement> weightStatistic, chanceStatistic;
    Ref<StarsPanel> rightStarsPanel, bottomStarsPanel;
    Ref<ButtonBase> upgradeButtonBase;
    Ref<Button> upgradeButton, returnButton, returnButtonAfterUpgrade, backgroundButton;
    Ref<AmountDisplayer> nextLevelText;
    Ref<Button> tapToSpeedButton;
    Ref<SceneObject> tapToSpeedText;
    Ref<AnimatedAmountDisplayer> animatedExpText;
    /// Holds the particle systems that fly to the top bar.
    Ref<SceneObject> expParticles;

    std::shared_ptr<LureModel> lureModel;
    /// The copy that the card shows and the animation changes.
    std::shared_ptr<LureModel> prevLureModel;
    int expFromUpgrade = 0;
    Tween flight;
    bool isPaid = false;
    bool holdsExperience = false;
    bool showingXP = false;

    VANTEL_FIELDS(UpgradeLureWindow, Window, lureCard, animator, currentWeightAmount, currentChanceAmount,
                  weightBonusAmount, chanceBonusAmount, xpBonusAmount, starsBonusAmount, weightStatistic,
                  chanceStatistic, rightStarsPanel, bottomStarsPanel, upgradeButtonBase, upgradeButton, returnButton,
                  returnButtonAfterUpgrade, backgroundButton, nextLevelText, tapToSpeedButton, tapToSpeedText,
                  animatedExpText, expParticles);
    VANTEL_METHODS(UpgradeLureWindow, RemoveCardsAndShowGlow, ChangeCurrentLevel, ShowStatistic, ShowXpStat,
                   AnimateExptText, AnimateExpParticles, ShowClaimButton);
};

}  // namespace vantel
