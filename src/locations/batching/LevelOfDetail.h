#pragma once

#include "core/Vantel.h"
#include "engine/render/LodGroup.h"

namespace vantel {

/// Levels of detail for a viewer that is not, or not yet, a camera. Unlike a camera's choice, these never drop an
/// object.
struct LODGroupExtensions {
    static int GetCurrentLOD(const LodGroup& group, Vec3 position, float fov);
    /// Without a camera, for the one that is rendering.
    static int GetCurrentLOD(const LodGroup& group, Ref<Camera> camera = {});
    static int GetCurrentLOD(const std::vector<Lod>& lods, int maxLOD, float relativeHeight);
    static float GetRelativeHeight(const LodGroup& group, Vec3 position, float fov);
    static float GetRelativeHeight(const LodGroup& group, const Camera& camera);
    static int GetMaxLOD(const LodGroup& group) { return static_cast<int>(group.Lods().size()) - 1; }

    /// Switches the group along with its renderers, unless it is so already.
    static void SetEnabled(LodGroup& group, bool enabled);
    static void SetRenderersEnabled(const std::vector<Lod>& lods, bool enabled);
};

/// Lets a coarser level of an object use the baked light of its finest one.
class LightmappedLOD : public Component {
    void OnCreate() override;

    VANTEL_FIELDS(LightmappedLOD, Component);
};

/// A size and a centre for the detail group on its object, applied on request.
class LODGroupOverride : public Component {
public:
    void Apply() const;

private:
    float lodSize = 1;
    Vec3 localReference{0};

    VANTEL_FIELDS(LODGroupOverride, Component, lodSize, localReference);
};

}  // namespace vantel
