#pragma once

#include "engine/canvas/RectTransform.h"

namespace engine {

/// Fades everything on and below its object, or takes it out of play.
class CanvasGroup final : public CanvasElement {
public:
    /// Whether every group around the object lets its controls be used.
    static bool AllowsInteraction(const SceneObject& object);

    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = Clamp01(value); }
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    /// Without it, touches pass through.
    bool BlocksRaycasts() const { return blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts = value; }
    bool IgnoresParentGroups() const { return ignoreParentGroups; }

private:
    void OnCreate() override { Rectangle(); }

    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    VANTEL_FIELDS(CanvasGroup, Component, alpha, interactable, blocksRaycasts, ignoreParentGroups);
};

}  // namespace engine
