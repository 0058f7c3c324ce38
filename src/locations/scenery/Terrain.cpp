/*
 * Computes the land's height as a function of place and builds the meshes from it. OnCreate joins
 * the corners from one Ring to those of the next, records each triangle as a facet, and colours it
 * through ColorAt. Smooth triangles share vertices in the near mesh, the others go to the far one.
 * HeightAt needs only the fields, while Facets is empty until OnCreate has run.
 */
#include "locations/scenery/Terrain.h"

#include "engine/math/Random.h"
#include "engine/render/Renderer.h"

namespace vantel {
namespace {

/// How much the brightness of one facet may differ from its neighbour's.
constexpr float facetShading = 0.035f;

/// Sharp crests between round valleys, from 0 to 1.
float Ridges(Vec3 position, float size, int seed) {
    // A crest runs where the noise is 0.5, and the value reaches 0 once the noise is 0.3125 away
    // from that. Noise of 0.6 gives 0.68.
    return 1 - std::min(std::abs(GroundNoise(position, size, seed) - 0.5f) * 3.2f, 1.f);
}

}  // namespace

Vec2 Landform::Center() const {
    // Yaw 0 points along z and 90 along x, as in GroundPoint.
    return Vec2(std::sin(yaw * degToRad), std::cos(yaw * degToRad)) * distance;
}

float Terrain::HeightAt(Vec2 place) const {
    const Vec3 position(place.x, 0, place.y);
    const float distance = glm::length(place);
    // Subtracting 0.675, half of 1 + 0.35, centres the bumps on 0, so that roughness does not
    // raise the land as a whole.
    const float bumps = GroundNoise(position, roughnessSize, seed) +
                        GroundNoise(position, roughnessSize / 2.7f, seed + 1) * 0.35f - 0.675f;
    float height = profile.Evaluate(distance) + roughness.Evaluate(distance) * bumps * 2;
    // With its edges reversed, smoothstep gives 1 at the centre, 0.5 at half the radius and 0 from
    // the radius outwards.
    for (const Landform& hill : hills)
        height += hill.height * glm::smoothstep(1.f, 0.f, glm::distance(place, hill.Center()) / hill.radius);
    return height + MountainsAt(place);
}

float Terrain::MountainsAt(Vec2 place) const {
    float highest = 0;
    for (const Landform& peak : peaks) {
        const float rise = 1 - glm::distance(place, peak.Center()) / peak.radius;
        // The test also keeps a negative rise out of pow, which would give NaN for this exponent.
        if (rise > 0) highest = std::max(highest, peak.height * std::pow(rise, 1.25f));
    }
    if (highest == 0) return 0;
    const Vec3 position(place.x, 0, place.y);
    // With ridges from 0 to 1, the factor runs from 0.72 to 1.09, so a crest can top the peak's
    // own height.
    return highest * (0.72f + Ridges(position, ridgeSize, seed + 2) * 0.26f +
                      Ridges(position, ridgeSize / 2.6f, seed + 3) * 0.11f);
}

std::vector<Vec3> Terrain::Ring(int index, float ringRadius, float spacing) const {
    // Each ring has its own generator, so its shape depends on the seed and its index, not on the
    // rings built before.
    Random random(seed * 1000 + index);
    const float jitter = ringRadius > groundRadius ? 0.3f : 0;
    std::vector<Vec3> ring;
    for (int segment = 0; segment < segments; ++segment) {
        // Every other ring is turned by half a step, which makes the triangles even.
        const float even = (static_cast<float>(segment) + (index % 2 == 0 ? 0 : 0.5f) + random.Range(-jitter, jitter)) /
                           static_cast<float>(segments) * 2 * pi;
        // Pulls corners towards yaw 0: with a bias of 0.5, a quarter turn of 1.57 becomes 1.07.
        // Below 1 the angle still grows with `even`, which keeps the corners in order.
        const float angle = even - frontBias * std::sin(even);
        const Vec2 place =
            Vec2(std::sin(angle), std::cos(angle)) * (ringRadius + spacing * random.Range(-jitter, jitter));
        ring.emplace_back(place.x, HeightAt(place), place.y);
    }
    return ring;
}

Color Terrain::ColorAt(const GroundPoint& point) const {
    Color color;
    int layer = 0;
    for (const GroundPaint& paint : paints) {
        // Counted before the skip below, so a paint keeps its noise pattern whether or not the
        // earlier ones cover this spot.
        ++layer;
        const float weight = paint.Weight(point);
        if (weight == 0) continue;
        const Color coat = paint.colors.Evaluate(
            InverseLerp(0.25f, 0.75f, GroundNoise(point.position, paint.colorSize, seed + 10 + layer)));
        color = Lerp(color, coat, weight * coat.a);
    }
    return color.WithAlpha(1);
}

void Terrain::OnCreate() {
    MeshData near;
    MeshData far;
    Random shading(seed);
    // Ring 0 is one point repeated for every segment, which lets the first real ring use the same
    // indexing as the rest.
    std::vector<Vec3> inner = Ring(0, 0, 0);
    for (const Vec3& corner : inner) near.vertices.push_back({.position = corner});

    float ringRadius = 0;
    for (int index = 1; ringRadius < radius; ++index) {
        // With the default steps, rings are 0.7 m apart near the centre and 6 m apart at 100 m.
        // The last ring may lie beyond `radius`.
        const float spacing = std::max(ringRadius * ringStep, finestStep);
        ringRadius += spacing;
        const bool smooth = ringRadius <= groundRadius;
        const std::vector<Vec3> outer = Ring(index, ringRadius, spacing);
        // Each smooth ring adds `segments` vertices. Radii only grow, so no smooth ring follows a
        // faceted one and this index stays right.
        const auto firstInner = static_cast<uint32_t>((index - 1) * segments);
        if (smooth) {
            for (const Vec3& corner : outer) near.vertices.push_back({.position = corner});
        }

        // Corners count through the inner ring, and on through the outer one.
        const auto addTriangle = [&](std::array<int, 3> numbers) {
            std::array<Vec3, 3> corners;
            std::ranges::transform(numbers, corners.begin(), [&](int number) {
                return number < segments ? inner[number] : outer[number - segments];
            });
            const Vec3 cross = glm::cross(corners[1] - corners[0], corners[2] - corners[0]);
            // Happens around the centre, where two inner corners coincide. Such a triangle has no
            // normal to compute.
            if (cross == Vec3(0)) return;
            facets.push_back({corners, GroundPoint((corners[0] + corners[1] + corners[2]) / 3.f, glm::normalize(cross)),
                              std::abs(cross.y) / 2});
            if (!smooth) {
                const Color color = ColorAt(facets.back().middle) * shading.Range(1 - facetShading, 1 + facetShading);
                return far.AddFacet(corners[0], corners[1], corners[2], Rgba::From(color.WithAlpha(1)));
            }
            for (const int number : numbers) {
                near.indices.push_back(firstInner + number);
                // The cross product is added at full length, so larger triangles weigh more.
                // Faceted triangles add nothing to the normals on the border.
                near.vertices[firstInner + number].normal += cross;
            }
        };
        for (int here = 0; here < segments; ++here) {
            const int next = (here + 1) % segments;
            // Follows the half-step turn in Ring: the outer corner that lies between the inner
            // `here` and `next` is `here` on odd rings and `next` on even ones.
            const bool outerLeads = index % 2 == 1;
            addTriangle({here, segments + (outerLeads ? here : next), next});
            addTriangle({outerLeads ? next : here, segments + here, segments + next});
        }
        inner = outer;
    }

    // Colours wait until all normals are summed, because a paint's weight depends on the slope.
    for (Vertex& vertex : near.vertices) {
        vertex.normal = vertex.normal == Vec3(0) ? axis::up : glm::normalize(vertex.normal);
        vertex.color = Rgba::From(ColorAt(GroundPoint(vertex.position, vertex.normal)));
    }
    ground->mesh = std::make_shared<Mesh>(std::move(near));
    if (distant) distant->mesh = std::make_shared<Mesh>(std::move(far));
}

void Terrain::Validate() {
    // A finestStep of 0 would leave the first ring at radius 0 and the loop in OnCreate without an
    // end.
    if (!ground || segments < 3 || finestStep <= 0)
        throw std::invalid_argument("a terrain needs a ground, three segments and a step");
}

void OnGround::OnCreate() {
    const auto terrain = GetComponentInParent<Terrain>();
    const Vec3 local = terrain->Host().InverseTransformPoint(Host().Position());
    // The object's own height is kept as an offset: at 2 above ground of height 5, it ends at 7.
    Host().SetPosition(terrain->Host().TransformPoint(local + axis::up * terrain->HeightAt({local.x, local.z})));
}

}  // namespace vantel
