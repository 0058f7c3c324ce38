#pragma once

#include "core/Vantel.h"

namespace engine {
class Camera;
}

namespace vantel {

/// A flat object that `FrontFacingManager` turns to the hunt's camera for as long as some camera sees it.
class CameraFacingBillboard : public Component {
    void OnCreate() override;

    VANTEL_FIELDS(CameraFacingBillboard, Component);
};

/// Turns the visible billboards about their upright axes.
class FrontFacingManager : public Component {
    void OnLateFrame() override;

    VANTEL_FIELDS(FrontFacingManager, Component);
};

/// Moves to the hunt's camera at every change of the camera state.
class SnapToCamera : public Component {
    void OnCreate() override;

    VANTEL_FIELDS(SnapToCamera, Component);
};

/// Keeps the camera on its object switched and zoomed like another.
class CameraCopy : public Component {
    void OnFrame() override;

    Ref<Camera> target;

    VANTEL_FIELDS(CameraCopy, Component, target);
};

/// Keeps its mesh's bounds in the middle of the hunt's view, for a mesh that its shader moves.
class DisableFrustumCulling : public Component {
    void OnFrame() override;

    VANTEL_FIELDS(DisableFrustumCulling, Component);
};

}  // namespace vantel
