#pragma once

#include <vector>

#include "core/Vantel.h"

namespace engine {
class Camera;
class Renderer;
}  // namespace engine

namespace vantel {

/// Draws the renderers at and below its object with the weapon's field of view in place of the camera's, so that they
/// keep their look while the camera zooms, and their place while the fail camera kicks.
class FovFaker : public Component {
protected:
    /// Hands the way from the world to the picture to the renderer's materials.
    virtual void Project(Renderer& renderer, const Mat4& viewProjection) const = 0;

private:
    void OnCreate() override;
    Mat4 ViewProjection(const Camera& camera);

    Mat4 previousViewMatrix{1};

    VANTEL_FIELDS(FovFaker, Component);
};

/// For shaders that read "_VP".
class WeaponFovFaker : public FovFaker {
    void Project(Renderer& renderer, const Mat4& viewProjection) const override;

    VANTEL_FIELDS(WeaponFovFaker, FovFaker);
};

/// For shaders that read "_Matrix".
class ScopeFovFaker : public FovFaker {
    void Project(Renderer& renderer, const Mat4& viewProjection) const override;

    VANTEL_FIELDS(ScopeFovFaker, FovFaker);
};

}  // namespace vantel
