/*
 * Turns JSON descriptions of plants, stones and birds into meshes of flat triangles, one for each
 * level of detail asked for. ReadScenery merges and expands the entries into designs, and
 * SceneryModel gives each level a fresh Grower, whose Grow picks the builder for the design's
 * kind. The builders break their shapes into triangles that go through Face, which adds them to
 * one mesh with their colours and normals. Chance comes from a seed made from the design's id and
 * a running count of draws, so an id repeats its shape, and the order of the draws is part of the
 * result.
 */
#include "tools/models/Scenery.h"

#include <fmt/format.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <numeric>
#include <span>

namespace models {
namespace {

using Triangle = std::array<vec3, 3>;

// A level unit vector: 0 points along +z, 0.25 along +x. Whole turns repeat, so negative values
// and values above 1 are fine.
vec3 Around(float turns) {
    return {std::sin(turns * 2 * pi), 0, std::cos(turns * 2 * pi)};
}

/// A unit sphere of 20 triangles, or of 80.
std::vector<Triangle> Sphere(bool fine) {
    // Ten points zigzag round the equator, even ones above it and odd ones below. The remainder
    // makes belt(10) and belt(11) the very same points as belt(0) and belt(1), which closes the
    // ring without a seam.
    const auto belt = [](int index) {
        return normalize(Around(float(index % 10) / 10) + axisY * (index % 2 == 0 ? 0.5f : -0.5f));
    };
    // Winding alternates from triangle to triangle, so users must go by an outward direction and
    // not by the order of the corners.
    std::vector<Triangle> coarse;
    for (int index = 0; index < 10; ++index) {
        coarse.push_back({belt(index), belt(index + 1), belt(index + 2)});
        coarse.push_back({belt(index), belt(index + 2), index % 2 == 0 ? axisY : -axisY});
    }
    if (!fine) return coarse;
    std::vector<Triangle> split;
    for (const auto& [a, b, c] : coarse) {
        // Edge middles are pushed out to the sphere. Both neighbours of an edge get identical
        // middles, because a + b equals b + a exactly. The coarse points stay among the fine ones.
        const vec3 ab = normalize(a + b), bc = normalize(b + c), ca = normalize(c + a);
        split.insert(split.end(), {{a, ab, ca}, {ab, b, bc}, {ca, bc, c}, {ab, bc, ca}});
    }
    return split;
}

/// Grows one level of detail of a design. The shape draws its chances apart from the facets' shades, so that every
/// level has the same outline.
class Grower {
public:
    // The id is folded into a number below 100003, small enough that times 31 still fits an int:
    // "ab" gives 97, then 97 * 31 + 98 = 3105. Levels of one design share the seed, while variants
    // differ through their ids.
    Grower(const SceneryDesign& design, int level)
        : design(design),
          level(level),
          seed(std::accumulate(design.id.begin(), design.id.end(), 0,
                               [](int sum, char letter) { return (sum * 31 + letter) % 100003; })) {}

    // Call this once for each Grower, since the builders append to the mesh and the draws carry on
    // from where they stopped. A kind that is not in the table throws.
    Mesh Grow() {
        static const std::map<std::string, void (Grower::*)()> kinds{
            {"conifer", &Grower::Conifer}, {"broadleaf", &Grower::Broadleaf}, {"rock", &Grower::Rock},
            {"log", &Grower::Log},         {"grass", &Grower::Grass},         {"fern", &Grower::Fern},
            {"flock", &Grower::Flock}};
        if (!kinds.contains(design.kind)) throw std::runtime_error(design.id + ": no such kind: " + design.kind);
        (this->*kinds.at(design.kind))();
        // Looseness grows with the square of the height: with a sway of 0.4, stiffness is
        // multiplied by 0.9 halfway up and by 0.6 at the top. Parts below the ground count as
        // height 0 and keep theirs.
        for (Vertex& vertex : mesh.vertices) {
            const float up = glm::clamp(vertex.position.y / design.height, 0.f, 1.f);
            vertex.stiffness *= 1 - design.sway * up * up;
        }
        return mesh;
    }

private:
    // Each call moves the count on, so a call added, dropped or made at one level only changes all
    // the draws that follow it.
    float Chance(float low = -1, float high = 1) { return mix(low, high, Noise(seed, ++draws) / 2 + 0.5f); }
    // Keyed by the number of vertices so far and not by a draw, so it leaves the shape alone. It
    // repeats its value until a triangle is added.
    float FacetChance() const { return Noise(seed + 1, int(mesh.vertices.size())); }
    /// The same for every triangle that shares the point.
    float ChanceAt(vec3 point, int salt) const {
        // Packs the rounded point into one whole number. On a unit sphere the steps run from -40
        // to 40, so factors of 1, 131 and 131 * 131 keep different steps apart: (0, 1, 0) gives
        // 5240.
        return Noise(seed + salt, int(std::lround(dot(round(point * 40.f), vec3(1, 131, 17161)))));
    }

    /// `rounding` bends the normal towards `outward`, which softens the facets.
    void Face(const Triangle& corners, const Triangle& colours, vec3 outward, float rounding = 0) {
        // Remembers where the new vertices start, so that only they are coloured. The shade must
        // be read before the triangle is added, as it depends on the vertex count.
        const size_t first = mesh.vertices.size();
        const float shade = 1 + FacetChance() * 0.09f;
        mesh.AddFacing({corners[0]}, {corners[1]}, {corners[2]}, {}, outward);
        for (size_t index = first; index < mesh.vertices.size(); ++index) {
            // Colours are found by position, so they stay with their corners in whatever order the
            // vertices arrive. This needs positions that come through unchanged; equal corners
            // both take the first one's colour.
            Vertex& vertex = mesh.vertices[index];
            vertex.colour =
                clamp(colours[std::ranges::find(corners, vertex.position) - corners.begin()] * shade, 0.f, 1.f);
            // A rounding of 0 keeps the flat normal and 1 replaces it with the outward direction.
            vertex.normal = normalize(mix(vertex.normal, normalize(outward), rounding));
        }
    }
    void Plain(const Triangle& corners, vec3 colour, vec3 outward, float rounding = 0) {
        Face(corners, {colour, colour, colour}, outward, rounding);
    }

    /// A trunk or a branch; `ends` closes it with that colour.
    void Limb(vec3 from, vec3 to, float fromRadius, float toRadius, int sides, vec3 colour,
              const vec3* ends = nullptr) {
        // The two ends must differ, or there is no direction to normalise. For a steep limb the
        // helper axis changes to z, because a cross product with a parallel axis would be zero.
        const vec3 along = normalize(to - from);
        const vec3 side = normalize(cross(along, std::abs(along.y) > 0.7f ? axisZ : axisY));
        const auto spoke = [&](int index) {
            return glm::angleAxis(2 * pi * float(index) / float(sides), along) * side;
        };
        for (int index = 0; index < sides; ++index) {
            const vec3 a = spoke(index), b = spoke(index + 1);
            // Moss or snow goes on the facets of a log that face up enough. With 9 sides the
            // middle of a facet lies at 0.94 of the radius, so a share of 0.06 or less covers
            // nothing, and 0.3 covers facets within about 42 degrees of straight up.
            const bool covered = design.kind == "log" && (a + b).y / 2 > 1 - design.accentShare;
            const vec3 coat = covered ? design.accent : colour;
            Plain({from + a * fromRadius, from + b * fromRadius, to + a * toRadius}, coat, a + b);
            Plain({from + b * fromRadius, to + b * toRadius, to + a * toRadius}, coat, a + b);
            if (!ends) continue;
            // Both ends close as fans round the axis, darker in the middle.
            Face({from, from + a * fromRadius, from + b * fromRadius}, {*ends * 0.6f, *ends, *ends}, -along);
            Face({to, to + a * toRadius, to + b * toRadius}, {*ends * 0.6f, *ends, *ends}, along);
        }
    }

    /// A ring of drooping boughs, pointed at their tips and notched between them.
    void Tier(vec3 apex, float drop, float radius, float brightness, bool snowy) {
        // The finer levels need an even number of corners, so that tips and notches still
        // alternate where the ring closes. The coarsest has tips only and can do with five.
        const int corners = std::array{14, 10, 5}.at(level);
        const float phase = Chance();
        std::vector<vec3> rim;
        for (int index = 0; index < corners; ++index) {
            const bool tip = index % 2 == 0 || level == 2;
            // Uses the current count of draws without moving it on. Tiers differ because the phase
            // above took a draw, yet the number of corners does not disturb later draws.
            const float wander = Noise(seed + draws, index);
            const float reach = (tip ? 1 : 0.64f) * (1 + wander * 0.16f);
            // Rim points are relative to the apex, so the same ones serve the bough, its underside
            // and the snow.
            rim.push_back(Around(phase + float(index) / float(corners)) * radius * reach -
                          axisY * drop * ((tip ? 1 : 0.8f) + wander * 0.07f));
        }
        const vec3 inside = design.dark * brightness;
        const auto edge = [&](int index) {
            return mix(design.dark, design.light, index % 2 == 0 ? 1 : 0.45f) * brightness;
        };
        for (int index = 0; index < corners; ++index) {
            const int next = (index + 1) % corners;
            const vec3 a = rim[index], b = rim[next];
            const vec3 outward = normalize(vec3(a.x + b.x, 0, a.z + b.z)) + axisY * 0.75f;
            // The coarsest level paints the snow into the apex colour instead of adding a second
            // layer of triangles.
            if (snowy && level == 2) {
                Face({apex, apex + a, apex + b}, {design.accent, edge(1), edge(1)}, outward, 0.4f);
                continue;
            }
            Face({apex, apex + a, apex + b}, {inside, edge(index), edge(next)}, outward, 0.4f);
            // A darker underside rises to a point 0.62 of the drop below the apex, which gives the
            // tier some thickness when seen from below.
            if (level < 2)
                Face({apex - axisY * drop * 0.62f, apex + a, apex + b},
                     {inside * 0.5f, edge(index) * 0.7f, edge(next) * 0.7f}, -axisY);
            if (!snowy) continue;
            // Lifts the snow by 0.07 of the drop, as a sheet in the same plane as the bough would
            // flicker. A share of 0.6 reaches 0.6 of the way to the tips and 0.51 to the notches.
            const vec3 top = apex + axisY * drop * 0.07f;
            const auto cover = [&](int corner) { return design.accentShare * (corner % 2 == 0 ? 1 : 0.85f); };
            Plain({top, top + a * cover(index), top + b * cover(next)}, design.accent, outward, 0.5f);
        }
    }

    void Conifer() {
        const float start = design.height * design.bare;
        const float crown = design.height - start;
        // The trunk starts a metre below the ground and ends inside the crown, where the tiers
        // hide its open top.
        if (level < 2)
            Limb(-axisY, axisY * (start + crown * 0.3f), design.thickness, design.thickness * 0.6f, 6 - level * 2,
                 design.bark);
        // A count of 9 gives 9, 6 and 3 tiers. At least two are needed at each level, as the
        // height of a tier is divided by tiers - 1, so level 1 needs a count of 3 or more.
        const int tiers = std::array{design.count, design.count * 2 / 3, 3}.at(level);
        // Makes the tiers overlap: a crown of 10 m with 9 tiers gives a drop of 2.1 m, while the
        // apexes stand only about 1 m apart. The lowest apex sits one drop above the start of the
        // crown.
        const float drop = crown * 2.1f / float(tiers + 1);
        for (int tier = 0; tier < tiers; ++tier) {
            const float up = float(tier) / float(tiers - 1);
            const vec3 apex = axisY * mix(start + drop, design.height, up) + Around(Chance()) * design.radius * 0.04f;
            const float radius = design.radius * mix(1.f, level == 2 ? 0.4f : 0.24f, up) * Chance(0.9f, 1.1f);
            Tier(apex, drop * mix(1.f, 0.8f, up), radius, mix(0.75f, 1.2f, up), design.accentShare > 0);
        }
    }

    void Clump(vec3 centre, vec3 size, vec3 crownCentre, float crownHeight) {
        // Only clumps wider than 1.2 m from centre to side earn the 80 triangles, and only at the
        // finest level. The coarse ball is blown up by 1.1 below, since its flat faces cut inside
        // the sphere.
        const bool fine = level == 0 && size.x > 1.2f;
        const float tone = Chance(-0.15f, 0.15f);
        const quat turn = Turn(Chance() * 180, Chance() * 90);
        for (Triangle corners : Sphere(fine)) {
            const vec3 outward = turn * (corners[0] + corners[1] + corners[2]) / 3.f;
            Triangle colours;
            for (int index = 0; index < 3; ++index) {
                const vec3 unit = turn * corners[index];
                // The shift is looked up with the untouched sphere point, so triangles that meet
                // there move together and no gap opens. The count of draws as salt makes each
                // clump lumpy in its own way.
                corners[index] = centre + unit * size * ((fine ? 1 : 1.1f) + ChanceAt(corners[index], draws) * 0.2f);
                const float exposure =
                    0.5f + (corners[index].y - crownCentre.y) / crownHeight * 0.6f + unit.y * 0.3f + tone;
                colours[index] = mix(design.dark, design.light, glm::clamp(exposure, 0.f, 1.f));
            }
            // Only a bush gets the accent on its leaves; on a tree with a trunk the same share
            // marks the bark. Middles of coarse triangles lie at 0.79 of the radius, so there a
            // share of 0.2 covers nothing.
            const bool covered = design.bare == 0 && outward.y > 1 - design.accentShare;
            if (covered) colours.fill(design.accent);
            Face(corners, colours, outward, 0.25f);
        }
    }

    /// Without a bare part it is a bush; without clumps, a dead tree.
    void Broadleaf() {
        const float start = design.height * design.bare;
        const float crown = design.height - start;
        const vec3 bend = Around(Chance()) * design.height * 0.035f;
        // The sine swings the trunk to one side, back through the middle at 0.7 of the height,
        // then to the other. Below the ground it stays straight.
        const auto spine = [&](float up) {
            return axisY * up * design.height + bend * std::sin(std::max(up, 0.f) * 4.5f);
        };
        // The foot is widened by 0.35 of the thickness. Only the lowest piece starts under 0.02,
        // so the flare tapers off along that piece.
        const auto girth = [&](float up) {
            return design.thickness * (mix(1.f, 0.25f, up) + (up < 0.02f ? 0.35f : 0));
        };
        const int pieces = design.bare == 0 ? 0 : std::array{design.accentShare > 0 ? 9 : 4, 3, 1}.at(level);
        for (int piece = 0; piece < pieces; ++piece) {
            const float from = mix(-0.05f, 0.85f, float(piece) / float(pieces)),
                        to = mix(-0.05f, 0.85f, float(piece + 1) / float(pieces));
            const bool marked = design.accentShare > 0 && level == 0;
            // Each marked piece is bark up to the mark and accent beyond it: a share of 0.3
            // colours 9 to 51 percent of it. FacetChance keeps the marks from using up draws,
            // which would move the boughs of this level alone.
            const float mark = marked ? mix(to, from, design.accentShare * (1 + FacetChance() * 0.7f)) : to;
            Limb(spine(from), spine(mark), girth(from), girth(mark), 6 - level, design.bark);
            if (marked) Limb(spine(mark), spine(to), girth(mark), girth(to), 6, design.accent);
        }

        const int boughs = design.count > 0 ? design.count : 9;
        const vec3 crownCentre = axisY * (start + crown / 2);
        for (int bough = 0; bough < boughs; ++bough) {
            const float up = (float(bough) + 0.5f) / float(boughs);
            // The crown is widest at 0.31 of its height and closes towards the top. The last
            // factor is 0 for the last bough, which puts it on the axis.
            const float reach =
                std::sqrt(1 - std::pow(up * 1.45f - 0.45f, 2.f)) * Chance(0.5f, 0.85f) * float(bough + 1 < boughs);
            // Steps of 0.382 of a turn, the golden angle, keep boughs from lining up above each
            // other.
            const vec3 centre = axisY * (start + crown * mix(design.bare == 0 ? 0.12f : 0.2f, 0.86f, up)) +
                                Around(float(bough) * 0.382f + Chance() * 0.06f) * design.radius * reach;
            // Clumps shrink with the root of their number, so their total area stays about the
            // same: before the chances and the taper, 4 give 0.6 of the radius and 16 give 0.3.
            const float size =
                design.radius * Chance(0.8f, 1.2f) * mix(1.05f, 0.85f, up) * 1.2f / std::sqrt(float(boughs));
            const float fork = mix(design.bare * 0.7f, 0.7f, up);
            if (design.bare > 0 && (design.count == 0 || (level == 0 && bough < 8)))
                Limb(spine(fork), centre, girth(fork) * 0.5f, girth(1) * 0.4f, 4, design.bark);
            if (design.count == 0) {
                // A dead tree's branch goes on outwards and up from its end, and narrows to a
                // point.
                Limb(centre, centre * vec3(1.25f, 1, 1.25f) + axisY * size * 1.2f, girth(1) * 0.4f, 0, 3, design.bark);
            } else if (level < 2) {
                Clump(centre, vec3(size, std::min(size * 0.85f, crown * 0.4f), size), crownCentre, crown);
            }
        }
        // One large clump stands in for all the boughs at the coarsest level.
        if (level == 2 && design.count > 0)
            Clump(crownCentre, vec3(design.radius * 0.85f, crown / 2, design.radius * 0.85f), crownCentre, crown);
    }

    /// A ball with slices taken off.
    void Rock() {
        // All the cuts are drawn before the sphere is chosen, so each level is sliced by the same
        // planes: a unit direction, and a distance from the centre in w.
        std::array<vec4, 12> cuts;
        for (vec4& cut : cuts)
            cut = vec4(normalize(Around(Chance()) + axisY * Chance(-0.3f, 1.6f)), Chance(0.55f, 0.85f));
        const vec3 size(design.radius * 1.25f, design.height * 1.2f, design.radius * Chance(0.85f, 1.15f));
        for (Triangle corners : Sphere(level == 0)) {
            Triangle colours;
            for (int index = 0; index < 3; ++index) {
                vec3 point = corners[index] * (1 + ChanceAt(corners[index], 0) * 0.08f);
                // A point beyond a plane slides straight back onto it: at 0.9 along a cut with a
                // distance of 0.6 it moves by 0.3. Points that land on one plane form a flat side.
                for (const vec4& cut : cuts) point -= vec3(cut) * std::max(dot(point, vec3(cut)) - cut.w, 0.f);
                colours[index] = mix(design.dark, design.light, glm::clamp(point.y * 1.3f + 0.25f, 0.f, 1.f));
                corners[index] = point * size + axisY * design.height * 0.1f;
            }
            // Three times the centre's height is taken off the sum of the corners. Dividing by the
            // squared half-axes then gives the direction in which an ellipsoid faces, which a
            // plain line from the centre would miss on a flat stone.
            const vec3 outward = (corners[0] + corners[1] + corners[2] - axisY * design.height * 0.3f) / (size * size);
            // The sign depends on the winding, so it is dropped here, and the test of outward.y
            // keeps undersides bare. The facet's chance makes the border of the moss ragged.
            const float upwards = std::abs(normalize(cross(corners[1] - corners[0], corners[2] - corners[0])).y);
            if (outward.y > 0 && upwards + FacetChance() * 0.08f > 1 - design.accentShare) colours.fill(design.accent);
            Face(corners, colours, outward);
        }
    }

    /// Lies on its side when it is longer than it is high, and is a stump otherwise.
    void Log() {
        const float girth = design.thickness;
        // The radius is half the length of a lying log, so the choice compares that half with the
        // height.
        if (design.radius < design.height) {
            Limb(-axisY * 0.3f, axisY * design.height * 0.3f, girth * 1.7f, girth * 1.05f, 9, design.bark * 0.8f);
            Limb(axisY * design.height * 0.3f, vec3(0.03f, design.height, 0), girth * 1.05f, girth, 9, design.bark,
                 &design.light);
            return;
        }
        // The axis lies 0.6 of the girth above the ground, which sinks the log a little. Stubs
        // start on this axis, so their lower ends stay hidden in the wood.
        const vec3 half = axisX * design.radius, middle = axisY * girth * 0.6f;
        Limb(middle - half, middle + half, girth, girth * 0.8f, 9, design.bark, &design.light);
        for (int stub = 0; stub < design.count; ++stub) {
            const vec3 root = middle + half * Chance(-0.8f, 0.8f);
            Limb(root, root + vec3(0.3f, 1, Chance()) * girth * Chance(1.6f, 2.6f), girth * 0.3f, girth * 0.14f, 5,
                 design.bark, &design.light);
        }
    }

    /// Tufts of single triangles, lit like the ground that they grow from. The material must show both their sides.
    void Grass() {
        constexpr int bladesInTuft = 6;
        vec3 tuft{};
        float tuftHeight = 0;
        for (int blade = 0; blade < design.count; ++blade) {
            if (blade % bladesInTuft == 0) {
                // The root spreads tufts evenly over the disc; without it they would crowd in the
                // middle.
                tuft = Around(Chance()) * design.radius * std::sqrt(Chance(0, 1));
                tuftHeight = design.height * Chance(0.6f, 1);
            }
            const vec3 away = Around(Chance());
            const vec3 root = tuft + away * design.thickness * Chance(0.5f, 3) - axisY * 0.04f;
            // The lean shrinks for plants above half a metre, so a tip strays at most 0.25 m
            // sideways at any greater height.
            const vec3 tip = root + (axisY + away * Chance(0.05f, 0.5f) * std::min(1.f, 0.5f / design.height)) *
                                        tuftHeight * Chance(0.6f, 1);
            const vec3 across = Around(Chance()) * design.thickness;
            const bool blossoms = Chance(0, 1) < design.accentShare;
            Face({root - across, root + across, tip},
                 {design.dark, design.dark, mix(design.dark, design.light, Chance(0.55f, 1))}, axisY + away * 0.25f, 1);
            if (blossoms) Blossom(tip, normalize(tip - root));
        }
    }

    /// A little star on a low plant, a bulrush on a tall one.
    void Blossom(vec3 at, vec3 stem) {
        // On a plant above 1 m the head stops short of the tip: with a thickness of 0.01 it runs
        // from 10.5 cm to 2.1 cm below it.
        const float size = design.thickness * 2.1f;
        if (design.height > 1)
            return Limb(at - stem * size * 5.f, at - stem * size, size * 0.5f, size * 0.45f, 3, design.accent);
        const quat nod = Turn(Chance(20, 60), Chance() * 180);
        for (int petal = 0; petal < 5; ++petal) {
            const auto rim = [&](int index) { return at + nod * (Around(float(index) / 5) + axisY * 0.35f) * size; };
            Face({at, rim(petal), rim(petal + 1)}, {design.bark, design.accent, design.accent}, axisY, 1);
        }
    }

    void Fern() {
        constexpr int leaves = 6;
        for (int frond = 0; frond < design.count; ++frond) {
            const vec3 away = Around(float(frond) * 0.382f + Chance() * 0.05f);
            const float length = Chance(0.6f, 1), rise = Chance(0.6f, 1);
            // The rib rises to its highest point at about 0.75 of its length and droops after
            // that.
            const auto rib = [&](float along) {
                return away * design.radius * length * along + axisY * design.height * rise * std::sin(along * 2.1f);
            };
            for (int leaf = 0; leaf < leaves; ++leaf) {
                const float along = (float(leaf) + 0.7f) / leaves;
                const vec3 across = cross(away, axisY) * design.radius * 0.22f * std::sin(mix(0.9f, 2.9f, along));
                const vec3 colour = mix(design.dark, design.light, along);
                // Each leaf reaches 1.7 steps ahead, over the base of the next one, so the frond
                // shows no gaps.
                Plain({rib(along) - across, rib(along) + across, rib(along + 1.7f / leaves)}, colour,
                      axisY + away * 0.4f, 0.7f);
            }
        }
    }

    /// Birds in a wedge that heads along +z. Their wing tips are the part that is not stiff.
    void Flock() {
        for (int bird = 0; bird < design.count; ++bird) {
            // Birds pair off behind the leader, one each side: 0, then 1 and 2, then 3 and 4.
            const int pair = (bird + 1) / 2;
            // With 5 birds the pairs fly at 0.4 and 0.8 of the radius to the side, and 1.3 times
            // that far back.
            const float rank = float(pair) / float(design.count) * 2;
            const vec3 body =
                vec3(rank * (bird % 2 == 0 ? 1 : -1) + Chance() * 0.1f, Chance() * 0.12f, -rank * 1.3f) * design.radius;
            for (const float side : {-1.f, 1.f}) {
                const vec3 tip = body + vec3(side, 0, -0.25f) * design.thickness;
                Plain({body + vec3(0, 0.08f, 0.35f) * design.thickness, body - vec3(0, 0.08f, 0.3f) * design.thickness,
                       tip},
                      design.dark, axisY);
                // Relies on Plain having just added exactly three vertices at the end, and on the
                // tip's position being kept bit for bit. The final pass in Grow only multiplies,
                // so the 0 at the tips survives it.
                for (Vertex& vertex : std::span(mesh.vertices).last(3))
                    vertex.stiffness = float(vertex.position != tip);
            }
        }
    }

    // Only referred to, so the design must outlive the Grower.
    const SceneryDesign& design;
    int level;
    int seed;
    int draws = 0;
    Mesh mesh;
};

}  // namespace

std::vector<SceneryDesign> ReadScenery(const std::string& path) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error("Cannot read " + path);
    // The ordered type keeps the entries as they stand in the file, which the lookup of earlier
    // ones depends on. Malformed JSON throws.
    auto entries = nlohmann::ordered_json::parse(file);
    std::vector<SceneryDesign> designs;
    for (auto& [id, entry] : entries.items()) {
        if (entry.contains("like")) {
            // The entry's own keys win over the copied ones. The merged result is stored back, so
            // a later entry can build on this one in turn; an unknown name throws.
            auto whole = entries.at(entry["like"].get<std::string>());
            whole.update(entry);
            entry = whole;
        }
        // The kind is required and throws when absent. Missing numbers keep the defaults of the
        // design, while missing colours turn black.
        SceneryDesign design{.id = id, .kind = entry.at("kind")};
        design.levels = entry.value("levels", design.levels);
        design.variants = entry.value("variants", 1);
        design.count = entry.value("count", 0);
        for (const auto& [key, number] : {std::pair("height", &design.height),
                                          {"radius", &design.radius},
                                          {"bare", &design.bare},
                                          {"thickness", &design.thickness},
                                          {"sway", &design.sway},
                                          {"accentShare", &design.accentShare}}) {
            *number = entry.value(key, *number);
        }
        for (const auto& [key, colour] : {std::pair("dark", &design.dark),
                                          {"light", &design.light},
                                          {"bark", &design.bark},
                                          {"accent", &design.accent}}) {
            *colour = Srgb(std::stoul(entry.value(key, "#000000").substr(1), nullptr, 16));
        }
        // Three variants of "pine" become pine_1, pine_2 and pine_3, alike but for the id, which
        // is what seeds their shapes. A number below 1 yields no design.
        for (int variant = 1; variant <= design.variants; ++variant) {
            designs.push_back(design);
            if (design.variants > 1) designs.back().id = fmt::format("{}_{}", id, variant);
        }
    }
    return designs;
}

// Nodes are numbered by their place in the list and not by the level: levels 0 and 2 become LOD0
// and LOD1.
Model SceneryModel(const SceneryDesign& design) {
    Model model;
    for (const int level : design.levels)
        model.Add({.name = fmt::format("LOD{}", model.nodes.size()), .mesh = Grower(design, level).Grow()});
    return model;
}

}  // namespace models
