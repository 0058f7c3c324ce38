#pragma once

#include <string>
#include <vector>

#include "meta/player/FeatureLockManager.h"

namespace engine {
class CanvasGroup;
}

namespace vantel {

class Localizer;

/// Base of what shows a feature as locked until the player has earned it.
class AFeatureLocker : public Component {
public:
    bool IsFeatureLocked() const;
    /// The text id for that kind of condition.
    static std::string GetUnlockConditionLingrove(FeatureLockManager::UnlockConditionType condition);

protected:
    virtual void OnFeatureLocked() = 0;
    virtual void OnFeatureUnlocked() = 0;

    FeatureLockManager::FeatureType featureType{};

private:
    void OnCreate() override;

    VANTEL_FIELDS(AFeatureLocker, Component, featureType);
};

/// An overlay that says what is missing, and keeps what lies under it from being used.
class BasicFeatureLocker : public AFeatureLocker {
public:
    /// The text gets the current value, the required one, and their difference.
    void SetUnlockConditionText();

private:
    void OnEnable() override;
    void OnFeatureLocked() override;
    void OnFeatureUnlocked() override;

    /// The overlay's, and that of the locked content.
    Ref<CanvasGroup> canvasGroup;
    Ref<CanvasGroup> parentCanvasGroup;
    Ref<Localizer> unlockConditionText;
    std::vector<Ref<SceneObject>> additionalElementsToHide;

    VANTEL_FIELDS(BasicFeatureLocker, AFeatureLocker, canvasGroup, parentCanvasGroup, unlockConditionText,
                  additionalElementsToHide);
};

}  // namespace vantel
