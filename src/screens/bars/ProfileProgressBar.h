#pragma once

#include "core/Vantel.h"
#include "engine/animation/Tween.h"

namespace engine {
class RectTransform;
}

namespace vantel {

/// The experience bar. It runs full once for every level gained.
class ProfileProgressBar : public Component {
public:
    void CurrentLevelXpChange();
    void PauseExpAnimation() { pauseExpAnimation = true; }
    void ResumeExpAnimation();

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override { sequence.Kill(); }
    void SetFill(float value);
    Tween FillTo(float value, float seconds);

    /// Its right anchor is the progress.
    Ref<RectTransform> fill;
    /// The level that the bar stands for, once its animation has ended.
    int prevLevel = 0;
    float targetFill = 0;
    bool pauseExpAnimation = false;
    Tween sequence;

    VANTEL_FIELDS(ProfileProgressBar, Component, fill);
};

}  // namespace vantel
