#pragma once

#include "core/Vantel.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
}

namespace vantel {

class AnimatedAmountDisplayer;

/// One statistic of an upgraded lure, which counts from its old value to its new one.
class UpgradeStatisticElement : public Component {
public:
    void Setup(float current, float bonus);
    void Show() const;

    /// Raised when the line's animation ends.
    Event<> EndAnimAction;

private:
    void StartAddValue() const;
    void HideBonusValue() const;
    void EndAnim() { EndAnimAction(); }

    Ref<AnimatedAmountDisplayer> currentAmount;
    Ref<AnimatedAmountDisplayer> bonusAmount;
    Ref<Animator> animator;
    float currentValue = 0;
    float bonusValue = 0;

    VANTEL_FIELDS(UpgradeStatisticElement, Component, currentAmount, bonusAmount, animator);
    VANTEL_METHODS(UpgradeStatisticElement, StartAddValue, HideBonusValue, EndAnim);
};

}  // namespace vantel
