#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {

class ShadowMap;

/// A sun that shines along its object's +z. Of several, the one enabled last lights the world.
class Light : public Component {
public:
    Light();
    ~Light() override;

    Color color;
    float intensity = 1;
    /// Shadows fall inside a box of this size, upright and centred on the object; all zero for no shadows.
    Vec3 shadowArea{0};
    /// The layers that throw them.
    LayerMask shadowMask = LayerMask::All();
    /// The side of its shadow map in texels, never above the quality setting's; 0 takes the setting's. A small area
    /// needs fewer texels for the same sharpness, and the map with its cache of still casters costs 8 bytes a texel.
    int shadowMapSide = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderWorld;

    std::unique_ptr<ShadowMap> shadowMap;

    VANTEL_FIELDS(Light, Component, color, intensity, shadowArea, shadowMask, shadowMapSide);
};

/// The whole lighting of a small stage, without fog. It lights only the cameras that name it.
class StageLight : public Light {
public:
    Color ambientSkyColor{0.6f, 0.64f, 0.7f};
    Color ambientEquatorColor{0.5f, 0.5f, 0.5f};
    Color ambientGroundColor{0.34f, 0.31f, 0.27f};

private:
    void OnEnable() override {}

    VANTEL_FIELDS(StageLight, Light, ambientSkyColor, ambientEquatorColor, ambientGroundColor);
};

}  // namespace engine
