#pragma once

#include "engine/canvas/controls/Button.h"
#include "hunt/results/ResultWindow.h"
#include "hunt/results/SummaryBadge.h"
#include "messages/Messages.h"
#include "ui/texts/AnimatedAmountDisplayer.h"
#include "ui/tooltips/Tooltip.h"
#include "ui/widgets/StarsPanel.h"

namespace vantel {

/// Shows what the server made of a successful hunt: stars and score, then badges, weight and coins, then the way on.
class SummaryWindow final : public ResultWindow {
public:
    static constexpr std::string_view templatePath = "Gui/SummaryWindow/SummaryWindow";

    /// Credits the coins at once.
    void Setup(const MinigameResultSubmitReply& minigameResult);
    /// How many more hunts a day the weapons' traits have rewarded.
    static int GetHuntBonusLimitFromWeapon();

private:
    void SetAnimal(const std::string& animalId) const;
    /// Names the shot that earned the points, where the player aimed one.
    void SetShot() const;
    void SetSoft(const MinigameResultSubmitReply& reply) const;
    void SetBadges(const MinigameResultSubmitReply& reply);

    // The animation calls the first three.
    void AnimatePointsAndStars();
    void AnimateWeightAndCoins();
    void OnAnimationFinish() { tapToSpeedButton->SetInteractable(false); }
    Routine ShowStarsAndContinue();
    void ShowBadges();
    void ShowClaimButton() { animator->SetTrigger("Continue2"); }
    float CountingSeconds() const { return starAnimationDelay * static_cast<float>(stars); }
    void Skip();
    void OnContinueButton();

    Ref<StarsPanel> starsPanel;
    Ref<AnimatedAmountDisplayer> weightDisplayer;
    Ref<AnimatedAmountDisplayer> pointsDisplayer;
    Ref<Localizer> shotCaption;
    /// What the stars mean; the intro's fixed figures are not of that measure.
    Ref<SceneObject> sizeCaption;
    Ref<AnimatedAmountDisplayer> coinsDisplayer;
    Ref<Localizer> coinsRewardMax;
    /// Its right anchor is the share of today's rewarded hunts.
    Ref<Image> coinsProgressFill;
    Ref<Localizer> animalName;
    Ref<Localizer> animalRarity;
    Ref<AssetBundleImage> animalPicture;
    Ref<Button> continueButton;
    /// Seconds from one star to the next.
    float starAnimationDelay = 0;
    Ref<Tooltip> softTooltip;
    Ref<Animator> animator;
    /// Covers the window, and skips its animations.
    Ref<Button> tapToSpeedButton;
    Ref<SceneObject> badgeParent;
    /// What is hidden when the reply lacks the score, and when the content lacks the animal.
    std::vector<Ref<SceneObject>> scoreParts;
    std::vector<Ref<SceneObject>> animalParts;

    int stars = 0;
    std::vector<Ref<SummaryBadge>> summaryBadges;
    size_t currentBadge = 0;

    VANTEL_FIELDS(SummaryWindow, ResultWindow, starsPanel, weightDisplayer, pointsDisplayer, shotCaption, sizeCaption,
                  coinsDisplayer, coinsRewardMax, coinsProgressFill, animalName, animalRarity, animalPicture,
                  continueButton, starAnimationDelay, softTooltip, animator, tapToSpeedButton, badgeParent, scoreParts,
                  animalParts);
    VANTEL_METHODS(SummaryWindow, AnimatePointsAndStars, AnimateWeightAndCoins, OnAnimationFinish);
};

}  // namespace vantel
