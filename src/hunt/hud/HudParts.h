#pragma once

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "ui/texts/Localizer.h"
#include "ui/tooltips/Tooltip.h"

// The pieces that several displays share.
namespace vantel {

using Images = std::vector<Ref<Image>>;

void SetFillAmounts(const Images& images, float amount);
void SetColors(const Images& images, Color color);

/// How near a crosshair is to a ring: 1 inside it, at most 0.94 outside, and 0 from 100 canvas units outside.
float Closeness(Vec2 crosshairToRing, float ringRadius);

/// The progress, as bars and as the scope's magnification.
class ZoomGauge final : public Component {
public:
    /// From 1 to 10.
    static float Magnification(float progress);

    void SetProgress(float progress) const;
    /// Where the next step may take it.
    void SetNextProgress(float progress) const { SetFillAmounts(nextProgressFillImages, progress); }

private:
    Images progressFillImages;
    Images nextProgressFillImages;
    Ref<Text> progressFillText;

    VANTEL_FIELDS(ZoomGauge, Component, progressFillImages, nextProgressFillImages, progressFillText);
};

/// How good the shot would be, as bars, a percentage, and three lamps with the flags "Active" and "NoEffects".
class ComboGauge final : public Component {
public:
    void SetCombo(float combo) const;
    /// The first lamp waits a moment after this.
    void OnMinigameActivation() { timeStarted = Time::Unscaled(); }
    /// For lamps that may flicker, which then neither jump nor sound.
    void DisableEffects() const;
    /// Names what it measures, when that changes during a hunt.
    void SetCaption(std::string textId) const { caption->SetId(std::move(textId)); }

private:
    Images comboFillImages;
    Ref<Text> comboFillText;
    Ref<Animator> fullBodyShotIndicatorAnimator;
    Ref<Animator> lungsShotIndicatorAnimator;
    Ref<Animator> heartShotIndicatorAnimator;
    Ref<Localizer> caption;

    double timeStarted = 0;

    VANTEL_FIELDS(ComboGauge, Component, comboFillImages, comboFillText, fullBodyShotIndicatorAnimator,
                  lungsShotIndicatorAnimator, heartShotIndicatorAnimator, caption);
};

/// A word that springs up over the scope. Its object plays its animation at each activation.
class HuntNotification final : public Component {
public:
    void Show(std::string textId) const;
    /// Colours the foot of the text and every image.
    void SetLook(Color color, float scale) const;

private:
    Ref<Localizer> label;

    VANTEL_FIELDS(HuntNotification, Component, label);
};

/// The line that teaches a minigame, and the tooltips on its controls. Outside the tutorial it does nothing.
class TutorialHints final : public Component {
public:
    /// Before the player's first touch.
    void ShowIntro(std::string labelId) const;
    /// Closes the tooltip on the control.
    void ShowStarted(std::string labelId) const;
    void ShowShootTooltip(std::string textId) const;
    void Hide() const;

private:
    Ref<SceneObject> ftueLabelContainer;
    Ref<Localizer> ftueLabel;
    /// The last two are left out where there is no shoot button.
    Ref<ATooltip> ftueTooltipControl;
    Ref<ATooltip> ftueTooltipShoot;
    Ref<Localizer> ftueTooltipShootLabel;

    VANTEL_FIELDS(TutorialHints, Component, ftueLabelContainer, ftueLabel, ftueTooltipControl, ftueTooltipShoot,
                  ftueTooltipShootLabel);
};

/// How many animals are off screen on each side.
class AnimalPositionIndicators final : public Component {
public:
    void RefreshIndicators(int animalsOnLeft, int animalsOnRight) const;

private:
    std::vector<Ref<SceneObject>> leftSideIndicators;
    std::vector<Ref<SceneObject>> rightSideIndicators;

    VANTEL_FIELDS(AnimalPositionIndicators, Component, leftSideIndicators, rightSideIndicators);
};

}  // namespace vantel
