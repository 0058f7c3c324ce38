#pragma once

#include "locations/reflections/RenderCubemapUtility.h"

namespace vantel {

/// Gives a flat, shiny surface a blurred cubemap of what its viewer's mirror image would see.
class ReflectionSurface : public Component {
public:
    enum class ReflectionMap { LOBBY = 1, SUMMARY = 2 };
    VANTEL_NESTED_ENUM(ReflectionMap, LOBBY, SUMMARY);

    void SetCurrentCubemap(const std::shared_ptr<Cubemap>& cubemap, Vec3 position) const;

private:
    struct Reflection {
        std::shared_ptr<Cubemap> cubemap;
        Vec3 position{0};
    };

    /// Once everything that it reflects has been made.
    int ExecutionOrder() const override { return 400; }
    void OnCreate() override;
    void OnDestroy() override { SetCurrentCubemap(nullptr, Vec3(0)); }
    bool Has(ReflectionMap map) const { return (static_cast<int>(availableMaps) & static_cast<int>(map)) != 0; }
    Reflection Render(const Camera& lens, Vec3 viewer, Face faces) const;

    ReflectionMap availableMaps = ReflectionMap::LOBBY;
    int size = 256;
    int downsample = 1;
    int blurIterations = 1;
    float blurSize = 3;
    Color clearColor;
    /// The mirror is its x-z plane; without one, this object's.
    Ref<SceneObject> referenceTransform;
    Face lobbyFaceMask = Face::ALL;
    Face summaryFaceMask = Face::ALL;
    LayerMask cullingMask;

    Reflection lobby;
    Reflection summary;

    VANTEL_FIELDS(ReflectionSurface, Component, availableMaps, size, downsample, blurIterations, blurSize, clearColor,
                  referenceTransform, lobbyFaceMask, summaryFaceMask, cullingMask);
};

}  // namespace vantel
