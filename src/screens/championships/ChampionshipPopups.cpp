/*
 * Fills two popups: one announces a new place, the other closes a championship or event and lets
 * the player claim the reward. The first picks a set of pictures by place and hides the parts that
 * the set lacks. The second builds on RewardWindowBase, which reports whether there is anything to
 * claim, and adds a score that counts up and then bumps.
 */
#include "screens/championships/ChampionshipPopups.h"

#include "core/assets/AssetBundleImage.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"
#include "ui/texts/AmountDisplayer.h"
#include "ui/texts/AnimatedAmountDisplayer.h"
#include "ui/texts/Localizer.h"
#include "ui/windows/WindowManager.h"

namespace vantel {
namespace {

constexpr float scoreCountSeconds = 0.75f;

}  // namespace

// Places 1 to 3 have their own cup, shadow and ribbon, but only 1 and 2 have laurels. Any other
// number, 0 included, gets the default cup and shadow. Setup reads a null picture as a part to
// hide.
ChampionshipProgressWindow::Look ChampionshipProgressWindow::LookOf(int position) const {
    switch (position) {
        case 1:
            return {firstPlaceTrophy, firstPlaceShadow, ribbonFirstPlace, leftLaureFirstPlace, rightLaureFirstPlace};
        case 2:
            return {secondPlaceTrophy, secondPlaceShadow, ribbonSecondPlace, leftLaureSecondPlace,
                    rightLaureSecondPlace};
        case 3: return {thirdPlaceTrophy, thirdPlaceShadow, ribbonThirdPlace, nullptr, nullptr};
        default: return {defaultTrophy, defaultShadow, nullptr, nullptr, nullptr};
    }
}

void ChampionshipProgressWindow::Setup(int position) {
    trophyText->SetText(std::to_string(position));
    positionText->SetParameters(position);

    const Look look = LookOf(position);
    wings->SetActive(position == 1);
    // Testing the left one is enough, because LookOf names both laurels or neither.
    laures->SetActive(look.leftLaure != nullptr);
    ribbon->SetActive(look.ribbon != nullptr);
    laureLeft->SetSprite(look.leftLaure);
    laureRight->SetSprite(look.rightLaure);
    ribbonImage->SetSprite(look.ribbon);
    leftShadow->SetSprite(look.shadow);
    rightShadow->SetSprite(look.shadow);
    // Both sides share one sprite; half a turn about the vertical axis mirrors it for the right.
    rightShadow->Host().SetLocalEuler({0, 180, 0});
    trophy->SetSprite(look.trophy);
}

void ChampionshipProgressWindow::OnWindowClicked() {
    Manager::m.windowManager->Pop();
}

void ChampionshipRewardWindow::Setup(int place, int score, const GrantedItemPackInfo& reward,
                                     const AssetBundleEntry& bannerImage, const std::string& eventName) {
    RewardWindowBase::Setup();
    if (!bannerImage.assetName.empty()) eventImageBanner->SetEntry(bannerImage);
    if (eventName.empty()) {
        mainText->SetText("championship_rewards_ended");
    } else {
        mainText->SetText("events_name_end_window", eventName);
    }
    // The lambda holds its own copy of the reward, as the click comes after the caller's reference
    // may be gone.
    claimButton->onClick.Add(this, [this, reward] { ClaimReward(reward); });
    // A player who scored nothing has no place, which the rankings write so.
    if (place <= 0) positionAmount->SetFormat("---");
    positionAmount->SetAmount(place);
    scoreAmount->SetAmount(static_cast<float>(score));

    const bool hasRewards = SetRewards(&reward);
    claimRewardText->SetActive(hasRewards);
    noRewardText->SetActive(!hasRewards);
    if (!hasRewards) claimButtonLocalizer->SetId("championship_rewards_no_claim_button");
}

void ChampionshipRewardWindow::AnimateScoreText() {
    // Attached before the count starts, so its end cannot be missed.
    scoreAmount->EndAnim.AddOnce(this, &ChampionshipRewardWindow::BumpScoreText);
    scoreAmount->StartAnimation(scoreCountSeconds);
}

void ChampionshipRewardWindow::BumpScoreText() {
    GetComponent<Animator>()->SetTrigger("BumpScore");
}

}  // namespace vantel
