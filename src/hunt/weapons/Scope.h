#pragma once

#include "core/Vantel.h"

namespace engine {
class Animator;
}

namespace vantel {

/// The view through the scope. While enabled, it hands its two animated values to the blur and to the camera.
class Scope : public Component {
public:
    void SetVisibility(bool value);
    void DisableBlur();

    Ref<Animator> animator;
    /// Both from 0 to 1: the blur around the scope, and the way from the lobby's field of view to the scope's.
    float blurFactor = 0;
    float fov = 0;

private:
    void OnEnable() override;
    void OnDisable() override { fov = 0; }
    void OnLateFrame() override;

    VANTEL_FIELDS(Scope, Component, animator, blurFactor, fov);
};

}  // namespace vantel
