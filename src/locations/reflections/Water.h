#pragma once

#include "core/Vantel.h"
#include "engine/math/Color.h"

namespace engine {
class Camera;
class MeshRenderer;
}  // namespace engine

namespace vantel {

class Location;

/// On a location's camera: a second camera below the water renders the layer "Reflected" for the water's shader, which
/// finds it through the globals "_ReflectionMap" and "reflectMatrix".
class WaterReflection : public Component {
public:
    void SetupParameters();

private:
    void OnCreate() override;
    void OnDestroy() override;
    /// This camera, or while it is off the one that shows the water in its place.
    const Camera& Viewer() const;
    void FollowViewer();

    float textureDownscaleFactor = 0.5f;
    Color clearColor{0.2901961f, 0.4509804f, 0.7058824f, 1};

    Ref<Camera> camera;
    Ref<Camera> reflectCamera;
    Ref<MeshRenderer> water;
    Ref<Location> location;

    VANTEL_FIELDS(WaterReflection, Component, textureDownscaleFactor, clearColor);
};

/// The same for a reflection camera that lives in the first scene and follows whichever camera shows the hunt. It sets
/// the two values on the water's material.
class WaterReflector : public Component {
    void OnCreate() override;
    void OnLocationLoaded();
    void OnPreCull();

    Ref<Camera> camera;
    float textureDownscaleFactor = 1;

    Ref<MeshRenderer> water;
    Ref<Location> location;

    VANTEL_FIELDS(WaterReflector, Component, camera, textureDownscaleFactor);
};

}  // namespace vantel
