#pragma once

#include <optional>

#include "ui/texts/TextWidget.h"

namespace vantel {

/// Counts from its previous amount to its new one. The values on the way have decimals, so its format is usually
/// "{0:0}". With an `AudioComponent` on its object, clip 0 plays while it counts and clip 1 at the end.
class AnimatedAmountDisplayer : public FormattedWidget {
public:
    float Amount() const { return amount; }
    /// The next count runs from the amount so far to this one. Nothing is drawn.
    void SetAmount(float value);
    void SetImmediate(float value);
    /// Shows `from`; ignored while a skip is pending.
    void SetInitialAndTarget(float from, float to);

    /// Counts over that many scaled seconds. An inactive widget does so once it is enabled.
    void StartAnimation(float length);
    /// Shows the target, and ends the running count, or else the next one, without `EndAnim`.
    void SetImmediateAndSkipAnim() { SetImmediateAndSkipAnim(amount); }
    void SetImmediateAndSkipAnim(float value);

    void Refresh() override { Refresh(amount, 1); }
    /// Draws the value that lies `lerp` of the way from `from` to the amount.
    void Refresh(float from, float lerp);

    Event<> EndAnim;
    /// With every value that is drawn.
    Event<float> ValueChange;

private:
    void Initialize();
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    Routine Count(float length);
    void StopCountingSound() const;

    float initialValue = 0;
    /// Leaves the text alone at creation and when disabled.
    bool dontUpdateOnAwake = false;
    /// An inactive widget that is told to count shows the target instead.
    bool dontAnimIfDisable = false;

    float amount = 0;
    float previousValue = 0;
    std::optional<float> onAwakeAnimationLength;
    RoutineHandle counting;
    bool initialized = false;
    bool hasDrawn = false;
    bool skipAnim = false;

    VANTEL_FIELDS(AnimatedAmountDisplayer, FormattedWidget, initialValue, dontUpdateOnAwake, dontAnimIfDisable);
    VANTEL_METHODS(AnimatedAmountDisplayer, StartAnimation);
};

}  // namespace vantel
