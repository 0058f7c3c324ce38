#pragma once

#include <memory>
#include <vector>

#include "engine/render/Graphics.h"
#include "locations/scenery/Zone.h"

namespace engine {
class Random;
struct Model;
}  // namespace engine

namespace vantel {

class Terrain;

/// Plants models below its object, on the terrain above it in the tree. The same seed always gives the same places.
class Scatter : public Component {
    int ExecutionOrder() const override { return -200; }
    void OnCreate() override;
    void Validate() override;

    std::vector<GroundPoint> ChoosePlaces(const Terrain& terrain, Random& random) const;
    void Plant(const Terrain& terrain, const GroundPoint& point, float size, Random& random) const;

    /// Each place gets one of them. A model with several meshes has them as levels of detail, the finest first.
    std::vector<std::shared_ptr<Model>> models;
    /// The shares of the picture's height below which the next level takes over; without any, only the finest is used.
    std::vector<float> lodHeights;
    std::shared_ptr<Material> material;
    ShadowCasting shadows = ShadowCasting::Still;

    int seed = 0;
    Zone zone;
    /// Nothing grows in these.
    std::vector<Zone> except;
    /// For every hundred square metres.
    float density = 0;
    /// The least distance between two, in metres.
    float spacing = 0;
    /// Further ones, placed by hand: yaw, distance and scale.
    std::vector<Vec3> places;

    Vec2 scale{1};
    /// From 0 for upright to 1 for square to the slope; and a random lean on top of that, in degrees.
    float followSlope = 0;
    float lean = 0;

    VANTEL_FIELDS(Scatter, Component, models, lodHeights, material, shadows, seed, zone, except, density, spacing,
                  places, scale, followSlope, lean);
};

}  // namespace vantel
