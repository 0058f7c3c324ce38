/*
 * Decides at creation whether a feature is locked, and runs one of two hooks. An unlocked feature
 * goes straight to OnFeatureUnlocked, while a locked one is drawn as such and registers a callback
 * for the later unlock. The overlay subclass answers by switching canvas groups and extra objects.
 */
#include "screens/main/FeatureLocker.h"

#include "core/util/ExtensionMethods.h"
#include "engine/canvas/CanvasGroup.h"
#include "ui/texts/Localizer.h"

namespace vantel {

void AFeatureLocker::OnCreate() {
    if (!IsFeatureLocked()) return OnFeatureUnlocked();
    OnFeatureLocked();
    Manager::m.featureLockManager->AddUnlockCallback(featureType, {this, &AFeatureLocker::OnFeatureUnlocked});
}

bool AFeatureLocker::IsFeatureLocked() const {
    return !Manager::m.featureLockManager->IsFeatureUnlocked(featureType);
}

std::string AFeatureLocker::GetUnlockConditionLingrove(FeatureLockManager::UnlockConditionType condition) {
    switch (condition) {
        case FeatureLockManager::UnlockConditionType::PLAYER_LEVEL: return "locked_feature_condition_level";
        case FeatureLockManager::UnlockConditionType::HUNTS_COUNT: return "locked_feature_condition_hunts";
    }
    // Reached only by a value outside the cases above, which gets an empty id.
    return {};
}

void BasicFeatureLocker::OnEnable() {
    // The player's progress may have moved on since the text was last set.
    if (IsFeatureLocked()) SetUnlockConditionText();
}

void BasicFeatureLocker::OnFeatureLocked() {
    canvasGroup->SetAlpha(1);
    parentCanvasGroup->SetInteractable(false);
    SetUnlockConditionText();
    for (const Ref<SceneObject>& element : additionalElementsToHide) element->SetActive(false);
}

void BasicFeatureLocker::OnFeatureUnlocked() {
    parentCanvasGroup->SetAlpha(1);
    SetActive(canvasGroup, false);
    parentCanvasGroup->SetInteractable(true);
    for (const Ref<SceneObject>& element : additionalElementsToHide) element->SetActive(true);
}

void BasicFeatureLocker::SetUnlockConditionText() {
    const auto [type, current, required] = Manager::m.featureLockManager->GetUnlockConditions(featureType);
    // At level 3 of a required 5, the text gets 3, 5 and 2.0.
    unlockConditionText->SetText(GetUnlockConditionLingrove(type), current, required,
                                 static_cast<float>(required - current));
}

}  // namespace vantel
