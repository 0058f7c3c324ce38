/*
 * Switches a reward icon between its card and plain looks with sample amounts, and forwards the
 * stages of its claim animation to callbacks. The second class of the same name takes its amount
 * from a model instead.
 */
#include "screens/championships/ChampionshipRewardIcons.h"

#include "core/util/ExtensionMethods.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/Text.h"
#include "meta/player/AmountModels.h"

namespace vantel {

void elements::ChampionshipRewardIcon::Setup(const ChampionshipRewardModel& /*model*/) {
    // The model is not read; this only empties the container.
    DestroyChildren(*rewardIconsContainer);
}

void elements::ChampionshipRewardIcon::SetIsCard(bool isCard) {
    cardSlot->SetActive(isCard);
    nonCardContainer->SetActive(!isCard);
}

void elements::ChampionshipRewardIcon::FillReward() {
    SetIsCard(false);
    // A random sample amount, so each call may show a different number.
    rewardAmount->SetText(std::to_string(Random::Shared().Range(100, 5000)));
}

void elements::ChampionshipRewardIcon::FillCard() {
    SetIsCard(true);
    rewardAmount->SetText(std::to_string(Random::Shared().Range(1, 10)));
}

void elements::ChampionshipRewardIcon::Animate() {
    animator->SetTrigger("claim");
}

void elements::ChampionshipRewardIcon::SetupAnimationCallbacks(Callback<> partFinished, Callback<> finished) {
    // To be set before Animate, so that the animation's events find them.
    onClaimAnimationPartFinished = std::move(partFinished);
    onClaimAnimationFinished = std::move(finished);
}

void championships::ChampionshipRewardIcon::Setup(const RewardItemAmountModel& model) {
    amountText->SetText(std::to_string(model.amount));
    icon = model.icon;
}

}  // namespace vantel
