#pragma once

#include "core/Vantel.h"
#include "engine/animation/Tween.h"
#include "engine/canvas/controls/PointerEvent.h"

namespace engine {
class Button;
}

namespace vantel {

/// Shrinks a button while it is held, and bounces it when it is let go.
class ButtonAnimation : public Component, public PressHandler, public HoverHandler {
public:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& /*event*/) override { Release(); }
    void OnPointerExit(const PointerEvent& /*event*/) override { Release(); }

private:
    void OnCreate() override;
    void OnDestroy() override { sequence.Complete(); }
    bool Answers() const;
    void Release();

    /// What is scaled; without it, this object.
    Ref<SceneObject> root;
    Ref<Button> button;
    Tween sequence;
    bool isPress = false;

    VANTEL_FIELDS(ButtonAnimation, Component, root);
};

}  // namespace vantel
