#pragma once

#include <memory>

#include "core/Vantel.h"
#include "engine/render/effects/Blur.h"

namespace engine {
class Camera;
class Material;
}  // namespace engine

namespace vantel {

/// Blurs and dims the hunt's picture around the scope, and tells the cameras when it is at its full strength.
class BlurCube : public Component {
public:
    /// From 0, which disables the component, to 1.
    void SetBlurFactor(float value);

private:
    void OnCreate() override;
    void OnDisable() override { SetBlurFactor(0); }
    void ChangeTransparencySetting(bool opaque);
    void Draw(Camera& camera) const;

    /// Lays the blurred picture, its "_MainTex", over the sharp one by "_BlurFactor".
    std::shared_ptr<Material> material;
    BlurPostProcess blur;

    bool isOpaque = false;
    float currentValue = 0;

    VANTEL_FIELDS(BlurCube, Component, material, blur);
};

}  // namespace vantel
