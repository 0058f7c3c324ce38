#pragma once

#include <vector>

#include "engine/animation/Tween.h"
#include "meta/equipment/WeaponTraitState.h"
#include "ui/elements/UpdatableElement.h"

namespace engine {
class Animator;
class Button;
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace engine

namespace vantel {

class AnimatedAmountDisplayer;
class AssetBundleImage;
class AudioComponent;
class Localizer;
class Tooltip;

/// An owned trait between its least and its greatest value. It buys rerolls, and plays the server's rolls one by one.
class WeaponTraitRollElement : public UpdatableElement<WeaponTraitState> {
public:
    static constexpr std::string_view templatePath = "Gui/Weapons/WeaponTraitRollElement";

    /// How much of the bar a value fills: never nothing, and all of it only at the maximum.
    static float BarPosition(float value, float least, float greatest);

    void Setup(std::shared_ptr<WeaponTraitState> trait) override;

    Ref<Tooltip> tooltip;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnModelChanged() override;
    void StopRolling();
    void Reset();
    void SetBar(float position) const;
    void SetMaxed();
    void ShowPrice(Button& button, const WeaponTraitState::Price& price) const;
    void SetButtonsInteractable(bool value) const;

    void Reroll(bool bulk);
    void OnRollValuesReceived(const std::vector<double>& rolls);
    /// The animations of a roll's result end in this.
    void ShowNextRoll();
    float SecondsFor(float roll) const;
    Routine ShowRoll(float roll);

    Ref<AssetBundleImage> image;
    Ref<Localizer> traitLocalizer;
    Ref<Text> minValue, maxValue;
    Ref<AnimatedAmountDisplayer> currentValue;
    /// A better roll, and a worse one.
    Ref<Text> currentValueUp, currentValueDown;
    /// Its right anchor is the fill.
    Ref<RectTransform> progressBar;
    Ref<Image> fillBar;
    std::shared_ptr<Sprite> undoneFillBar, doneFillBar;
    /// Each has a `ButtonBase` and a `ButtonAudioComponent` on its object, and a `UIColorAdjust` on or below it.
    Ref<Button> singleRerollButton, multiRerollButton;
    Ref<Localizer> tooltipTitle, tooltipDescription;
    Ref<Animator> animator;
    Ref<AudioComponent> audio;

    /// From the payment to the last roll's result.
    bool animating = false;
    /// Tells the reply that is awaited from those of sequences that were broken off.
    int sequenceNumber = 0;
    float currentAnimationHighestValue = 0;
    std::vector<double> currentAnimationRolls;
    size_t nextRollIndex = 0;
    bool maxed = false;
    Tween progressBarSequence;

    VANTEL_FIELDS(WeaponTraitRollElement, UpdatableElement<WeaponTraitState>, image, traitLocalizer, minValue, maxValue,
                  currentValue, currentValueUp, currentValueDown, progressBar, fillBar, undoneFillBar, doneFillBar,
                  singleRerollButton, multiRerollButton, tooltip, tooltipTitle, tooltipDescription, animator, audio);
    VANTEL_METHODS(WeaponTraitRollElement, ShowNextRoll);
};

}  // namespace vantel
