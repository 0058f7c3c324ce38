#pragma once

#include <memory>

#include "core/Vantel.h"

namespace engine {
class Camera;
class RenderTexture;
}  // namespace engine

namespace vantel {

/// Has the camera on its object render at the player's share of the screen's resolution, and stretches the result.
class ResolutionScaler : public Component {
public:
    /// 1 without the game.
    static float Factor();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnPreCull();
    void OnPostRender();

    Ref<Camera> camera;
    std::shared_ptr<RenderTexture> rt;
    int previousMsaa = 1;

    VANTEL_FIELDS(ResolutionScaler, Component);
};

}  // namespace vantel
