#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {

class Camera;
class Renderer;

/// One level of detail.
struct Lod {
    /// The level is shown while the object fills at least this share of the picture's height.
    float screenRelativeTransitionHeight = 0;
    std::vector<Ref<Renderer>> renderers;

    VANTEL_RECORD(Lod, screenRelativeTransitionHeight, renderers);
};

/// Shows each camera one of several versions of an object, by its size in the picture; none below the last height.
class LodGroup : public Component {
public:
    /// The finest level first.
    const std::vector<Lod>& Lods() const { return lods; }
    void SetLods(std::vector<Lod> levels);
    /// Takes `size` and `localReferencePoint` from the renderers' bounds.
    void RecalculateBounds();

    /// The share of the picture's height that something of that size fills.
    static float RelativeHeight(float verticalFieldOfView, float distance, float worldSize);
    static float RelativeHeight(const Camera& camera, float distance, float worldSize);
    /// The first level whose transition height, divided by the quality settings' bias, is reached; -1 for none.
    static int LevelAt(const std::vector<Lod>& levels, float relativeHeight);

    float WorldSize() const;
    Vec3 WorldReferencePoint() const { return Host().TransformPoint(localReferencePoint); }
    /// -1 when the object is too small to be shown.
    int LevelFor(const Camera& camera) const;

    /// The object's largest extent, in its own space.
    float size = 1;
    Vec3 localReferencePoint{0};

private:
    void OnEnable() override { Claim(true); }
    void OnDisable() override { Claim(false); }
    /// Tells the renderers which levels they belong to, or that they are on their own again.
    void Claim(bool claimed);

    std::vector<Lod> lods;

    VANTEL_FIELDS(LodGroup, Component, lods, size, localReferencePoint);
};

}  // namespace engine
