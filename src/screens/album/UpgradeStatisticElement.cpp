/*
 * Counts a statistic up in two steps: `Setup` stores the numbers and shows the old value, and
 * `StartAddValue` sets both texts running once the line is on its way.
 */
#include "screens/album/UpgradeStatisticElement.h"

#include "engine/animation/Animator.h"
#include "ui/texts/AnimatedAmountDisplayer.h"

namespace vantel {
namespace {

constexpr float addValueSeconds = 1;

}  // namespace

void UpgradeStatisticElement::Setup(float current, float bonus) {
    currentValue = current;
    bonusValue = bonus;
    currentAmount->SetImmediate(current);
    bonusAmount->SetImmediate(0);
}

void UpgradeStatisticElement::Show() const {
    animator->SetTrigger("Show");
}

void UpgradeStatisticElement::StartAddValue() const {
    // With 12 and a bonus of 3, one text runs from 12 to 15 while the other runs from 0 to 3.
    currentAmount->SetInitialAndTarget(currentValue, currentValue + bonusValue);
    currentAmount->StartAnimation(addValueSeconds);
    bonusAmount->SetInitialAndTarget(0, bonusValue);
    bonusAmount->StartAnimation(addValueSeconds);
}

void UpgradeStatisticElement::HideBonusValue() const {
    bonusAmount->Host().SetActive(false);
}

}  // namespace vantel
