/*
 * Plants models on the parent terrain at creation: first the places set by hand, then those that
 * ChoosePlaces draws from the terrain's facets, with Plant building the object for each. One
 * generator runs through all of it, so an extra draw anywhere shifts everything planted after it.
 * The terrain must have filled its facets by then, hence the execution orders of -300 there and
 * -200 here.
 */
#include "locations/scenery/Scatter.h"

#include "engine/math/Random.h"
#include "engine/render/LodGroup.h"
#include "engine/render/Renderer.h"
#include "engine/render/model/Model.h"
#include "locations/scenery/Terrain.h"

namespace vantel {

void Scatter::OnCreate() {
    const Terrain& terrain = *GetComponentInParent<Terrain>();
    Random random(seed);
    for (const Vec3& place : places) {
        const Vec2 spot = Landform{.yaw = place.x, .distance = place.y}.Center();
        // The normal is straight up whatever the slope, so followSlope does nothing here. Zones
        // and spacing are not consulted either.
        Plant(terrain, GroundPoint({spot.x, terrain.HeightAt(spot), spot.y}, axis::up), place.z, random);
    }
    for (const GroundPoint& point : ChoosePlaces(terrain, random))
        Plant(terrain, point, random.Range(scale.x, scale.y), random);
}

void Scatter::Validate() {
    if (models.empty() || !material) throw std::invalid_argument("a scatter needs models and a material");
}

std::vector<GroundPoint> Scatter::ChoosePlaces(const Terrain& terrain, Random& random) const {
    std::vector<GroundPoint> chosen;
    if (density <= 0) return chosen;
    const auto isFree = [&](const GroundPoint& point) {
        return spacing == 0 || std::ranges::none_of(chosen, [&](const GroundPoint& other) {
                   // The cheap test comes first: two spots are at least as far apart as their
                   // distances from the centre differ.
                   return std::abs(other.distance - point.distance) < spacing &&
                          glm::distance(other.position, point.position) < spacing;
               });
    };
    // Walking the triangles themselves puts everything exactly on the ground as it is drawn.
    float untilNext = random.Value();
    // untilNext counts down by the plants a facet should hold, and the rest carries over, so small
    // triangles get their share too. At density 5, a facet of 10 square metres takes off 0.5: from
    // 0.3 that leaves -0.2, which gives one candidate, and then a gap of 1 on average is added.
    for (const Terrain::Facet& facet : terrain.Facets()) {
        if (!zone.Reaches(facet.middle.distance)) continue;
        // NOLINTNEXTLINE(clang-analyzer-security.FloatLoopCounter): it sums random gaps, it counts no steps
        for (untilNext -= facet.area * density / 100; untilNext < 0; untilNext += random.Range(0.2f, 1.8f)) {
            Vec2 shares{random.Value(), random.Value()};
            // Folds the far half of the parallelogram back onto the triangle: 0.9 and 0.4 become
            // 0.1 and 0.6.
            if (shares.x + shares.y > 1) shares = 1.f - shares;
            const auto& [a, b, c] = facet.corners;
            const GroundPoint point(a + (b - a) * shares.x + (c - a) * shares.y, facet.middle.normal);

            float weight = zone.Weight(point);
            for (const Zone& gap : except) weight *= 1 - gap.Weight(point);
            // The weight is the chance of growing, so soft edges thin out gradually.
            if (random.Value() < weight && isFree(point)) chosen.push_back(point);
        }
    }
    return chosen;
}

void Scatter::Plant(const Terrain& terrain, const GroundPoint& point, float size, Random& random) const {
    const Model& model = *models[random.Range(0, static_cast<int>(models.size()))];
    const Vec2 tilt = random.InsideUnitCircle() * std::tan(lean * degToRad);
    const Vec3 up = Lerp(axis::up, point.normal, followSlope) + Vec3(tilt.x, 0, tilt.y);
    const auto object = SceneObject::Create(Host().Name(), &Host());
    // The turn about the model's own axis applies first, then the tilt, so the yaw never changes
    // the lean.
    object->SetLocalPlacement(Host().InverseTransformPoint(terrain.Host().TransformPoint(point.position)),
                              FromToRotation(axis::up, up) * FromEuler(0, random.Range(0.f, 360.f), 0), Vec3(size));

    // There is one level more than there are heights, and further meshes are dropped: two heights
    // use three of four meshes.
    const auto nodes = std::span(model.nodes).first(std::min(model.nodes.size(), lodHeights.size() + 1));
    const bool hasLevels = nodes.size() > 1;
    std::vector<Lod> levels;
    for (const Model::Node& node : nodes) {
        const auto host = hasLevels ? SceneObject::Create(node.name, object) : object;
        host->SetLayer(Host().GetLayer());
        const auto renderer = host->AddComponent<MeshRenderer>();
        renderer->mesh = node.mesh;
        renderer->materials = {material};
        renderer->shadows = shadows;
        const bool isLast = levels.size() + 1 == nodes.size();
        levels.push_back({isLast ? 0 : lodHeights[levels.size()], {renderer}});
    }
    if (!hasLevels) return;
    const auto group = object->AddComponent<LodGroup>();
    group->SetLods(std::move(levels));
    group->RecalculateBounds();
}

}  // namespace vantel
