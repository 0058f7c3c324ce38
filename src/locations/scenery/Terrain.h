#pragma once

#include <array>
#include <vector>

#include "engine/math/Curve.h"
#include "locations/scenery/Zone.h"

namespace engine {
class MeshRenderer;
}

namespace vantel {

/// A hill, a hollow or a mountain, placed as the hunter sees it.
struct Landform {
    Vec2 Center() const;

    float yaw = 0;
    float distance = 0;
    float radius = 1;
    /// Negative for a hollow.
    float height = 0;

    VANTEL_RECORD(Landform, yaw, distance, radius, height);
};

/// A coat of colour on a zone, over the coats before it.
struct GroundPaint : Zone {
    /// Noise of `colorSize` metres picks along this; the alpha says how well it covers.
    Gradient colors;
    float colorSize = 8;

    VANTEL_FIELDS(GroundPaint, Zone, colors, colorSize);
};

/// Shapes and colours the land around its object. The mesh is a web of rings that widen outwards, so that its triangles
/// look about the same size from the centre: smooth up to `groundRadius`, faceted beyond.
class Terrain : public Component {
public:
    struct Facet {
        std::array<Vec3, 3> corners;
        GroundPoint middle;
        /// As seen from above, in square metres.
        float area;
    };

    /// At a place given as x and z, relative to this object.
    float HeightAt(Vec2 place) const;
    const std::vector<Facet>& Facets() const { return facets; }

private:
    /// Before whatever stands on it.
    int ExecutionOrder() const override { return -300; }
    void OnCreate() override;
    void Validate() override;

    float MountainsAt(Vec2 place) const;
    std::vector<Vec3> Ring(int index, float ringRadius, float spacing) const;
    Color ColorAt(const GroundPoint& point) const;

    /// They get the two meshes.
    Ref<MeshRenderer> ground;
    Ref<MeshRenderer> distant;
    float groundRadius = 100;
    float radius = 100;
    /// Corners a ring, and how much closer they stand ahead (0 to 0.9).
    int segments = 96;
    float frontBias = 0;
    /// The step from one ring to the next: this share of the radius, but at least `finestStep` metres.
    float ringStep = 0.06f;
    float finestStep = 0.7f;
    int seed = 0;

    /// By the distance from the centre: the height, and that of the bumps on it.
    Curve profile;
    Curve roughness;
    float roughnessSize = 20;
    /// Hills add up; of the peaks, the highest counts.
    std::vector<Landform> hills;
    std::vector<Landform> peaks;
    /// The distance between a mountain's ridges, in metres.
    float ridgeSize = 90;
    std::vector<GroundPaint> paints;

    std::vector<Facet> facets;

    VANTEL_FIELDS(Terrain, Component, ground, distant, groundRadius, radius, segments, frontBias, ringStep, finestStep,
                  seed, profile, roughness, roughnessSize, hills, peaks, ridgeSize, paints);
};

/// Takes its object's height as one above the terrain.
class OnGround : public Component {
    int ExecutionOrder() const override { return -200; }
    void OnCreate() override;

    VANTEL_FIELDS(OnGround, Component);
};

}  // namespace vantel
