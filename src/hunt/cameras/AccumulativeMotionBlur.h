#pragma once

#include <memory>

#include "core/Vantel.h"

namespace engine {
class Camera;
class Material;
class RenderTexture;
}  // namespace engine

namespace vantel {

/// While enabled, smears a camera's pictures into one another.
class AccumulativeMotionBlur : public Component {
public:
    /// From 0, which disables it, to 1 for the material's own strength.
    void SetFactor(float value);

private:
    void OnCreate() override;
    void OnEnable() override { isFirst = true; }
    void OnPreCull();
    void OnPostRender();

    /// Pass 0 lays a picture over the earlier ones by "_Blend"; pass 1 copies.
    std::shared_ptr<Material> material;
    Ref<Camera> camera;

    std::shared_ptr<RenderTexture> current;
    std::shared_ptr<RenderTexture> previous;
    float initialBlendfactor = 1;
    bool isFirst = true;

    VANTEL_FIELDS(AccumulativeMotionBlur, Component, material, camera);
};

}  // namespace vantel
