#pragma once

#include "engine/math/Curve.h"
#include "hunt/hud/PointerHUD.h"
#include "ui/texts/AmountDisplayer.h"

// The displays with little on them.
namespace vantel {

/// A bar that a mask uncovers, and its percentage.
class PercentageBar final : public Component {
public:
    void SetShare(float share) const;

private:
    /// From the share to the mask's place.
    Curve comboFillCurve;
    Ref<RectTransform> comboFillMask;
    Ref<AmountDisplayer> comboPercentageText;

    VANTEL_FIELDS(PercentageBar, Component, comboFillCurve, comboFillMask, comboPercentageText);
};

/// One third of a `ProgressDisplay`; its frame lights up when it is full.
class ProgressArrow final : public Component {
public:
    void SetValue(float value) const;

private:
    Ref<Image> frame;
    Ref<Image> fill;
    std::shared_ptr<Sprite> whiteGlow;
    std::shared_ptr<Sprite> darkGlow;

    VANTEL_FIELDS(ProgressArrow, Component, frame, fill, whiteGlow, darkGlow);
};

/// Arrows that fill one after another, a little ahead of the progress while it rises.
class ProgressDisplay final : public Component {
public:
    void SetProgress(float progress);

private:
    std::vector<Ref<ProgressArrow>> arrows;
    Ref<AmountDisplayer> progressText;
    float progressSmoothFactor = 0.9f;

    float previousProgress = 0;
    float delta = 0;

    VANTEL_FIELDS(ProgressDisplay, Component, arrows, progressText, progressSmoothFactor);
};

/// The basic display: a pointer bar, three arrows of progress and a combo bar.
class GameHUD final : public PointerHUD {
public:
    void SetComboPercentage(float combo) const { comboBar->SetShare(combo); }
    void OnReturnButton();

private:
    void OnProgressUpdate(float fill, bool /*isInComboZone*/) override { progressDisplay->SetProgress(fill); }
    void SetPointerPosition(float position) override;

    Ref<ProgressDisplay> progressDisplay;
    Ref<PercentageBar> comboBar;

    VANTEL_FIELDS(GameHUD, PointerHUD, progressDisplay, comboBar);
    VANTEL_METHODS(GameHUD, OnReturnButton);
};

/// The display of the test minigame: its fill, and no choices.
class TestHUD final : public AGameHUD {
public:
    void ShowStartHuntUI(const AnimalModel* /*animal*/) override { comboContainer->Host().SetActive(true); }
    void OnMinigameFinished(bool isSuccess) override;

private:
    void OnProgressUpdate(float fill, bool /*isInComboZone*/) override { comboContainer->SetShare(fill); }

    Ref<PercentageBar> comboContainer;

    VANTEL_FIELDS(TestHUD, AGameHUD, comboContainer);
};

/// The display of the instant kill, which only announces it.
class AutoHuntHUD final : public AGameHUD {
public:
    void ShowStartHuntUI(const AnimalModel* /*animal*/) override {}
    void OnMinigameFinished(bool /*isSuccess*/) override { notificationAnimator->Host().SetActive(true); }

private:
    void OnMinigameActivation() override {}

    Ref<Animator> notificationAnimator;

    VANTEL_FIELDS(AutoHuntHUD, AGameHUD, notificationAnimator);
};

}  // namespace vantel
