/*
 * Builds the skin of an animal from its rig and species, and the model that joins it with bones,
 * aiming points and clips. Trunk, head, tail and legs are lofts, stacks of cross-sections that
 * AddPart cuts into facets, colours and decorates with tufts and spots. Smaller parts such as
 * feet, ears, eyes and horns follow on top of them. Places on a loft are given as `along`, counted
 * in sections, and `around`, from 0 at the top to 1 at the underside, negative on the other side.
 * The detail level from 0, the finest, to 2 decides how many facets and which small parts there
 * are.
 */
#include "tools/models/AnimalMesh.h"

#include <algorithm>
#include <glm/gtx/intersect.hpp>

#include "tools/models/AnimalClips.h"
#include "tools/models/Loft.h"

namespace models {
namespace {

using namespace bone;

constexpr float mottle = 0.1f;
const vec3 black = Srgb(0x14100e);

/// How far a value is inside a range, from 0 to 1, with edges that fade over `soft`.
float Inside(float value, vec2 range, float soft) {
    // With range 2 to 4 and soft 0.3 the value is 0 at 1.7, a half at 2 and 1 from 2.3 to 3.7.
    return smoothstep(range.x - soft, range.x + soft, value) - smoothstep(range.y - soft, range.y + soft, value);
}

/// The point of an even scatter over a region.
vec2 Scattered(const Region& region, int index) {
    // Steps evenly along and jumps by the golden ratio around, so neighbours do not line up. For a
    // count of 4, indices 0 and 1 land at (0.125, 0.3) and (0.375, 0.918).
    const vec2 part((float(index) + 0.5f) / float(region.count), glm::fract(0.3f + float(index) * 0.618034f));
    return {mix(region.along.x, region.along.y, part.x), mix(region.around.x, region.around.y, part.y)};
}

/// Lays flat marks on a faceted skin, which lies a little inside its smooth loft.
struct Stencil {
    // Borrowed, and read as loose triangles, three vertices each, so it must outlive the stencil.
    const Mesh& skin;
    Vertex origin;
    vec3 out, right, up;  ///< `right` and `up` are the units of the outlines.

    Vertex At(vec2 point, float lift) const {
        const vec3 start = origin.position + right * point.x + up * point.y;
        // The length of `right` is the unit for depth. Skin more than two units away is ignored,
        // which keeps a mark from landing on the far side of the body.
        float nearest = 2 * length(right);
        for (size_t i = 0; i < skin.vertices.size(); i += 3) {
            const Vertex* corners = &skin.vertices[i];
            vec2 shares;
            float depth = 0;
            if (intersectRayTriangle(start, -out, corners[0].position, corners[1].position, corners[2].position, shares,
                                     depth) &&
                std::abs(depth) < std::abs(nearest))
                nearest = depth;
        }
        // Depth runs inwards, so subtracting it moves the point onto the facet, and the lift then
        // raises it clear. The weights of the origin are used for the whole mark, so it moves as
        // one piece.
        return {start + out * (lift * length(right) - nearest), origin.weights};
    }

    /// A fan round a centre that bulges above the outline.
    void AddTo(Mesh& mesh, const std::vector<vec2>& outline, float lift, float bulge, vec3 colour) const {
        // The mean of the corners. The fan needs an outline that can be seen whole from there; the
        // modulo closes it from the last corner to the first.
        vec2 centre{};
        for (const vec2& point : outline) centre += point / float(outline.size());
        const Vertex hub = At(centre, lift + bulge);
        for (size_t i = 0; i < outline.size(); ++i)
            mesh.AddFacing(At(outline[i], lift), At(outline[(i + 1) % outline.size()], lift), hub, colour, out);
    }
};

// Holds the mesh while one animal at one level is put together. The loft builders are const and
// can be called again, as the eyes do with Skull; the Add methods append to `mesh`.
class AnimalSculptor {
public:
    AnimalSculptor(const AnimalRig& rig, int level)
        : rig(rig), species(rig.species), level(level), unit(species.height), headUnit(species.head.length * unit) {}

    Mesh Sculpt() {
        // Comes first, because the legs look up the trunk's colours in these samples.
        SampleBodyCoat();
        // At levels 1 and 2 the body has 9 spans, one between each two of its 10 sections, so no
        // section is lost.
        AddPart("body", Body(), {ByLevel(16, 10, 6), ByLevel(15, 9, 9), ByLevel(0.24f, 0.f, 0.f), mottle});
        const Mesh face =
            AddPart("head", Skull(), {ByLevel(14, 8, 6), ByLevel(10, 7, 4), ByLevel(0.1f, 0.f, 0.f), mottle / 2});
        AddPart("tail", TailLoft(),
                {ByLevel(6, 4, 4), ByLevel(species.tail.length > 0.4f ? 8 : 4, 4, 3), 0.15f, mottle});
        for (int leg = 0; leg < 4; ++leg) {
            AddPart("legs", LegLoft(leg), {ByLevel(8, 6, 4), ByLevel(9, 9, 5), ByLevel(0.08f, 0.f, 0.f), mottle});
            // Level 2 has no feet; LegLoft takes its legs down to the ground instead.
            if (level < 2) AddFoot(leg);
        }
        for (const float side : {1.f, -1.f}) {
            AddEar(side);
            // The eye is laid on the facets of this level's head, which is why the head's skin was
            // kept.
            if (level < 2) AddEye(face, side);
            if (level == 0) AddMouth(side);
            for (const Growth& growth : species.growths)
                if (growth.paired || side > 0) AddGrowth(growth, side);
        }
        if (level < 2) AddNose();
        // Moves the mesh out, so Sculpt can run only once for each sculptor.
        return std::move(mesh);
    }

private:
    template <class T>
    T ByLevel(T fine, T middle, T coarse) const {
        // The level is the index, so it has to be 0, 1 or 2: ByLevel(16, 10, 6) gives 10 at level
        // 1.
        return std::array{fine, middle, coarse}[level];
    }

    /// Sections: 0 rump, 1 buttocks, 2 hips, 3 loin, 4 ribs, 5 shoulders, 6 breast, 7 neck, 8 nape, 9 inside the head.
    Loft Body() const {
        const Torso& torso = species.torso;
        const float length = torso.length * unit;
        Loft loft{.roundness = 0.92f};
        // Takes the two ends of a section's middle line; centre and half height follow from them.
        // Top 1 and bottom 0.5 give a centre of 0.75 and a half height of 0.25.
        const auto add = [&](vec3 top, vec3 bottom, float halfWidth, Weights weights, float pear) {
            loft.sections.push_back(
                {(top + bottom) / 2.f, (top - bottom) / 2.f, axisX * halfWidth * unit, weights, pear});
        };
        // A height at one of the four torso stations: part 0 is the underside, 1 the back.
        const auto at = [&](int station, float part, float z) {
            return vec3(0, mix(torso.bottom[station], torso.top[station], part) * unit, z);
        };
        // The rump closes in two steps, at 0.36 and 0.8 of the hips' half width, so that the body
        // ends round instead of flat.
        add(at(0, 0.68f, -0.51f * length), at(0, 0.3f, -0.515f * length), torso.halfWidth[0] * 0.36f, Weights::Of(hips),
            0);
        add(at(0, 0.88f, -0.45f * length), at(0, 0.08f, -0.45f * length), torso.halfWidth[0] * 0.8f, Weights::Of(hips),
            0);
        // Sections between two bones share their weights, so that the skin bends there instead of
        // breaking.
        const std::array weights{Weights::Of(hips), Weights::Of(hips, spine, 0.5f), Weights::Of(spine, chest, 0.5f),
                                 Weights::Of(chest)};
        for (int i = 0; i < 4; ++i)
            add(at(i, 1, rig.StationZ(i)), at(i, 0, rig.StationZ(i)), torso.halfWidth[i], weights[i],
                vec4(0, 0.03f, 0.12f, 0.16f)[i]);

        const Neck& neck = species.neck;
        const quat nape = Turn(-neck.angle * 0.8f);
        const vec3 poll = rig.Joint(skull), centre = poll - nape * vec3(0, 0.05f, 0.13f) * headUnit;
        const vec3 across = nape * axisY * neck.halfSize.y * unit;
        const vec3 withers = at(3, 1, rig.StationZ(3)), crest = centre + across, throat = centre - across;
        // The min keeps the breast within 0.48 of the torso's length, however far forward the neck
        // reaches.
        const vec3 breast = at(3, 0.2f, std::min(0.48f * length, mix(withers.z, throat.z, 0.6f)));
        // Lets the line from withers to crest sag, more for a steep neck: 0.025 shoulder heights
        // at 45 degrees, half of that at 22.5.
        const vec3 dip = -axisY * unit * 0.025f * (neck.angle / 45);
        add(mix(withers, crest, 0.36f) + dip, breast, mix(torso.halfWidth[3], neck.halfSize.x, 0.3f),
            Weights::Of(chest, neck1, 0.45f), 0.1f);
        add(mix(withers, crest, 0.68f) + dip, mix(breast, throat, 0.52f) - nape * axisY * neck.throat * unit,
            mix(torso.halfWidth[3], neck.halfSize.x, 0.75f), Weights::Of(neck1, neck2, 0.45f), 0);
        add(crest, throat, neck.halfSize.x, Weights::Of(neck2, skull, 0.35f), 0);
        // The last section lies inside the head at 0.7 of the skull's size and hides the seam.
        // Head sizes are in head lengths, so the width is multiplied by the length to get the
        // shoulder heights that `add` expects.
        const vec2 inside = species.head.skull * 0.7f;
        add(rig.OnHead({0, inside.y, 0.08f}), rig.OnHead({0, -inside.y, 0.22f}), inside.x * species.head.length,
            Weights::Of(skull), 0);
        return loft;
    }

    /// Sections: 0 and 1 back of the head, 2 cheeks, 3 eyes, 4 root of the muzzle, 5 muzzle, 6 lips, 7 tip.
    Loft Skull() const {
        const Head& head = species.head;
        Loft loft{.roundness = 0.85f};
        // Takes z and y in head lengths along and across the head; OnHead turns them into the pose
        // of the rig.
        const auto add = [&](float z, float y, vec2 size, float pear) {
            const vec3 centre = rig.OnHead({0, y, z});
            loft.sections.push_back(
                {centre, rig.OnHead({0, y + size.y, z}) - centre, axisX * size.x * headUnit, Weights::Of(skull), pear});
        };
        add(-0.2f, 0, head.skull * 0.45f, 0);
        add(-0.07f, 0, head.skull * 0.86f, 0);
        // The front of the skull follows `stop`. With a stop of 0.5 the cheeks lie at 0.15, the
        // eyes at 0.36 and the root of the muzzle at 0.525.
        add(head.stop * 0.3f, -0.01f, head.skull, 0);
        add(head.stop * 0.72f, -head.drop * 0.2f, head.skull * vec2(0.88f, 0.88f), -0.08f);
        add(head.stop * 1.05f, -head.drop * 0.8f, mix(head.muzzle, head.skull, 0.3f), 0.06f);
        // The bridge is added to both the centre and the half height, so the top rises by twice
        // the bridge and the underside stays where it was.
        add(mix(head.stop, 1.f, 0.52f), head.bridge - head.drop, head.muzzle * 1.08f + vec2(0, head.bridge), 0.06f);
        add(0.95f, -head.drop, head.muzzle * 0.96f, 0);
        add(1, 0.01f - head.drop, head.muzzle * 0.6f, 0);
        return loft;
    }

    /// Sections: 0 inside the trunk, 1 hip, 2 thigh, 3 knee, 4 shank, 5 above the hock, 6 hock, 7 cannon, 8 fetlock, 9
    /// foot.
    Loft LegLoft(int leg) const {
        const bool front = IsFront(leg);
        const int girdle = front ? chest : hips, first = Leg(leg, upper);
        const vec3 hip = rig.Joint(first), knee = rig.Joint(first + lower), hock = rig.Joint(first + cannon),
                   ankle = rig.Joint(first + foot);
        const float trunk = species.torso.halfWidth[front ? 3 : 0], side = SideOf(leg);
        const float thigh = species.legs.girth.x * (front ? 0.8f : 1),
                    shank = species.legs.girth.y * (front ? 1 : 1.2f);
        const float thin = species.legs.girth.z, knob = species.legs.hooves ? 1.35f : 1.08f;

        Loft loft;
        const auto add = [&](vec3 centre, float depth, float width, Weights weights) {
            // The side goes into the width axis, so that left and right legs are mirror images and
            // `around` means the same on both.
            loft.sections.push_back({centre, axisZ * depth * unit, axisX * side * width * unit, weights});
        };
        const vec3 inward = -axisX * side * trunk * unit;
        // Starts above the hip and well inside the trunk, so that the top of the leg stays hidden
        // there when the leg swings.
        add(hip + axisY * 0.105f * unit + inward * 0.32f, thigh * 0.5f, trunk * 0.2f, Weights::Of(girdle));
        add(hip + inward * 0.03f, thigh * 0.95f, trunk * 0.42f, Weights::Of(girdle, first, 0.4f));
        add(mix(hip, knee, 0.55f) - axisZ * (front ? 0 : 0.015f) * unit, thigh, trunk * 0.48f,
            Weights::Of(girdle, first, 0.85f));
        // Forelegs and hind legs bend opposite ways, so the joint is pushed a little forward in
        // front and back behind.
        add(knee - axisZ * (front ? -0.01f : 0.03f) * unit, mix(thigh, shank, front ? 0.62f : 0.38f),
            std::max(trunk * 0.37f, shank * 0.8f), Weights::Of(first, first + lower, 0.5f));
        add(mix(knee, hock, 0.42f), shank, shank * (front ? 0.8f : 0.68f), Weights::Of(first + lower));
        add(mix(knee, hock, 0.82f), mix(thin, shank, 0.3f), mix(thin, shank, 0.1f), Weights::Of(first + lower));
        // The joint is thicker than the bones beside it, more so on hoofed animals: 1.35 against
        // 1.08 times the thin part.
        add(hock, thin * knob * (front ? 1 : 1.2f), thin * knob * 0.9f,
            Weights::Of(first + lower, first + cannon, 0.5f));
        add(mix(hock, ankle, 0.35f), thin, thin * 0.88f, Weights::Of(first + cannon));
        add(ankle, thin * mix(1.f, knob, 0.6f), thin * 1.05f, Weights::Of(first + cannon, first + foot, 0.5f));
        // Stops 0.03 shoulder heights above the ground where AddFoot supplies the rest, and goes
        // down to 0 at level 2, which has none.
        add({ankle.x, level < 2 ? 0.03f * unit : 0, ankle.z + 0.012f * unit}, thin, thin * 0.95f,
            Weights::Of(first + foot));
        return loft;
    }

    /// Sections: 0 root to 4 tip.
    Loft TailLoft() const {
        std::vector<vec4> points;
        points.reserve(5);
        for (int i = 0; i < 4; ++i)
            points.emplace_back(rig.OnTail(vec4(0, 0.28f, 0.58f, 0.86f)[i]), species.tail.radii[i] * unit);
        // A fifth point at a quarter of the last radius draws the tail to a tip.
        points.emplace_back(rig.OnTail(1), species.tail.radii[3] * unit * 0.25f);
        Loft loft = Loft::Tube(points, {}, axisY);
        const std::array weights{Weights::Of(hips, tail1, 0.6f), Weights::Of(tail1, tail2, 0.4f),
                                 Weights::Of(tail2, tail3, 0.4f), Weights::Of(tail3), Weights::Of(tail3)};
        // Tube was given empty weights, so they are set here. There must be one entry for each of
        // the five points.
        for (size_t i = 0; i < weights.size(); ++i) loft.sections[i].weights = weights[i];
        return loft;
    }

    // Expects `around` from 0 to 1, without the sign of the side. The result starts from the
    // part's own colours, and the patches are laid over it in order, so a later patch covers an
    // earlier one.
    vec3 CoatAt(const std::string& part, float along, float around) const {
        const Coat& coat = species.coat;
        vec3 colour = coat.base.rgb;
        if (part == "head") {
            colour = coat.head.rgb;
        } else if (part == "legs") {
            colour = mix(colour, coat.legs.rgb, smoothstep(2.6f, 5.2f, along));
        } else {
            // The back fades into the base colour: around 0.25 is halfway between 0.08 and 0.42
            // and gets half of each.
            colour = mix(coat.back.rgb, colour, smoothstep(0.08f, 0.42f, around));
            colour = mix(colour, coat.belly.rgb, smoothstep(0.62f, 0.82f, around));
        }
        for (const Region& patch : species.patches) {
            if (patch.part != part) continue;
            // A patch that reaches the middle line goes on over it, and has no edge there.
            const vec2 span(patch.around.x > 0 ? patch.around.x : -1, patch.around.y < 1 ? patch.around.y : 2);
            colour = mix(colour, patch.colour.rgb, Inside(along, patch.along, 0.3f) * Inside(around, span, 0.05f));
        }
        return colour;
    }

    /// The body's colour where it comes nearest to a point.
    vec3 BodyCoatNear(vec3 point) const {
        // The samples cover one side only, so a point on the other is mirrored first. The search
        // needs at least one sample.
        point.x = std::abs(point.x);
        return std::ranges::min(bodyCoat, {}, [&](const Vertex& sample) { return distance(sample.position, point); })
            .colour;
    }

    // Stores 28 rows of 11 samples, 308 in all. They reach along 6.75 and around 0.6, which covers
    // the places where legs join the trunk, but not the belly or the nape.
    void SampleBodyCoat() {
        const Loft body = Body();
        // A sample every quarter along the body and every twentieth around its upper part.
        for (int row = 0; row < 28; ++row) {
            const float along = 0.25f * float(row);
            for (int column = 0; column <= 10; ++column) {
                const float around = 0.1f + 0.05f * float(column);
                bodyCoat.push_back(body.At(along, around));
                bodyCoat.back().colour = CoatAt("body", along, around);
            }
        }
    }

    /// Returns the bare skin.
    Mesh AddPart(const std::string& part, const Loft& loft, const Cut& cut) {
        // Kept apart from `mesh`, so that spots and eyes are projected onto the skin itself and
        // not onto hair added before them.
        Mesh skin;
        loft.AddTo(skin, cut, [&](float along, float around) {
            const vec3 own = CoatAt(part, along, around);
            // Further down the leg the body's colour has no share, so the search through the
            // samples is skipped.
            if (part != "legs" || along > 3.8f) return own;
            // The body's markings run on over the shoulders and the thighs.
            return mix(BodyCoatNear(loft.At(along, around).position), own, smoothstep(2.f, 3.8f, along));
        });
        mesh.Append(skin);
        for (const float side : {1.f, -1.f}) {
            for (const Region& region : species.tufts)
                for (int i = 0; region.part == part && level < 2 && i < region.count; i += level + 1)
                    AddTuft(loft, region, i, side);
            for (const Region& region : species.spots)
                for (int i = 0; region.part == part && level == 0 && i < region.count; ++i)
                    AddSpot(loft, skin, region, i, side);
        }
        return skin;
    }

    /// A lock of long hair: a flat pyramid that grows out of the skin.
    void AddTuft(const Loft& loft, const Region& region, int index, float side) {
        // Multiplying `around` by the side puts the second pass on the mirrored half of the loft.
        const vec2 place = Scattered(region, index) * vec2(1, side);
        const Vertex base = loft.At(place.x, place.y);
        const vec3 normal = loft.Normal(place.x, place.y);
        const vec2 size = region.size * unit * (1 + 0.25f * Noise(index, 3));
        vec3 heading = normalize(region.direction * vec3(side, 1, 1));
        // Lifts a lock that would grow along or into the skin. A heading with -0.2 along the
        // normal gets 0.3 of it added and ends up at 0.1 before it is normalised again.
        heading = normalize(heading + normal * std::max(0.1f - dot(heading, normal), 0.f));
        // The small sideways share keeps the cross product from vanishing when the lock stands
        // straight out of the skin.
        const vec3 across = normalize(cross(heading, normal + 0.01f * side * axisX)), ridge = cross(across, heading);
        const auto corner = [&](vec3 offset) { return Vertex{base.position + offset, base.weights}; };

        // The edges go 0.3 of the width under the skin, so no gap shows at the root.
        const vec3 sunk = -normal * size.x * 0.3f;
        const std::array rim{corner(across * size.x + sunk), corner(ridge * size.x * 0.28f + heading * size.y * 0.15f),
                             corner(-across * size.x + sunk)};
        const Vertex tip = corner(heading * size.y), start = corner(-heading * size.y * 0.55f + sunk);
        const vec3 colour = region.colour.rgb * (1 + 0.14f * Noise(index, 7));
        for (int i = 0; i < 2; ++i) {
            mesh.AddFacing(rim[i], rim[i + 1], tip, colour, ridge);
            // The short slope towards the root takes 60 percent of the coat's colour, so that the
            // lock seems to come out of it. CoatAt needs the unsigned place, hence the abs.
            mesh.AddFacing(rim[i], rim[i + 1], start,
                           mix(colour, CoatAt(region.part, place.x, std::abs(place.y)), 0.6f), ridge);
        }
        // Closes the underside, a little darker than the top.
        for (const Vertex& end : {tip, start}) mesh.AddFacing(rim[0], rim[2], end, colour * 0.8f, -ridge);
    }

    void AddSpot(const Loft& loft, const Mesh& skin, const Region& region, int index, float side) {
        // Shifts the even scatter a little, so that the spots do not look like a pattern.
        const vec2 place = (Scattered(region, index) + vec2(0.15f, 0.02f) * Noise(index, 5)) * vec2(1, side);
        const Vertex base = loft.At(place.x, place.y);
        const vec3 normal = loft.Normal(place.x, place.y);
        const vec2 size = region.size * unit * (1 + 0.35f * Noise(index, 9));
        // The direction towards the next section, measured over a tenth of a span, so that a spot
        // follows the curve of the body.
        const vec3 along = normalize(loft.At(place.x + 0.1f, place.y).position - base.position);
        const Stencil stencil{skin, base, normal, along * size.y, cross(normal, along) * size.x};
        const auto corner = [&](float x, float y) { return stencil.At({x, y}, 0.12f); };
        // Two triangles share the diagonal from (0.3, 1) to (-0.3, -1) and make a slanted diamond
        // whose ends are at (1, -0.3) and (-1, 0.3).
        for (const float end : {1.f, -1.f})
            mesh.AddFacing(corner(0.3f, 1), corner(-0.3f, -1), corner(end, -0.3f * end), region.colour.rgb, normal);
    }

    void AddFoot(int leg) {
        const Legs& legs = species.legs;
        const vec3 ankle = rig.Joint(Leg(leg, foot));
        const vec2 size = legs.foot * unit;
        Loft loft{.roundness = 0.8f};
        const auto add = [&](float y, float z, vec2 scale) {
            // The centre moves forward by a share of the foot's length. A hoof's sole has its
            // centre at 0.5 and a half length of 1, so it reaches from 0.5 behind the ankle to 1.5
            // before it.
            loft.sections.push_back({{ankle.x, y * unit, ankle.z + z * size.y},
                                     axisZ * size.y * scale.y,
                                     axisX * size.x * scale.x,
                                     Weights::Of(Leg(leg, foot))});
        };
        if (legs.hooves) {
            add(0.045f, 0.25f, {0.85f, 0.75f});
            add(0, 0.5f, {1, 1});
            loft.upperHalf = 1.1f;
        } else {
            // A paw is round and has three sections, and the upper ones rise with its width; a
            // hoof is a short block of two.
            loft.roundness = 1;
            add(legs.foot.x * 0.9f + 0.04f, 0, {0.6f, 0.45f});
            add(legs.foot.x * 0.55f + 0.01f, 0.36f, {1, 0.98f});
            add(0, 0.4f, {0.94f, 0.95f});
        }
        loft.AddTo(mesh, {ByLevel(legs.hooves ? 6 : 10, 6, 6), 0, 0, mottle}, Plain(legs.footColour.rgb));
    }

    void AddEar(float side) {
        const Ears& ears = species.ears;
        const int ear = side > 0 ? earLeft : earRight;
        const vec3 reach = normalize(ears.direction * vec3(side, 1, 1)) * ears.size.y * headUnit;
        const vec4 steps = ears.round ? vec4(0, 0.45f, 0.8f, 1) : vec4(0, 0.35f, 0.7f, 1);
        // The widths at the four steps give the outline: blunt for round ears, a leaf with a
        // narrow root for hoofed animals, a triangle for the others. Round wins if an animal has
        // both.
        const vec4 widths = ears.round            ? vec4(0.75f, 1, 0.85f, 0.4f)
                            : species.legs.hooves ? vec4(0.45f, 1, 0.82f, 0.08f)
                                                  : vec4(1, 1, 0.58f, 0.06f);
        std::vector<vec4> points;
        points.reserve(4);
        for (int i = 0; i < 4; ++i)
            points.emplace_back(rig.Joint(ear) + reach * steps[i], widths[i] * ears.size.x * headUnit);
        Loft loft = Loft::Tube(points, Weights::Of(ear), {side * 0.8f, 0, 1}, 0.9f);
        loft.upperHalf = -0.25f;
        loft.AddTo(mesh, {ByLevel(8, 4, 4), ByLevel(4, 3, 2)}, [&](float along, float around) {
            // The inside of the ear lies around the facing direction, where `around` is small, and
            // darkens towards the root. It ends at 2.5 of the 3 spans, which leaves the tip to the
            // outer colours.
            if (around < 0.25f && along < 2.5f) return ears.inner.rgb * mix(0.4f, 1.f, smoothstep(0.f, 1.8f, along));
            return mix(ears.outer.rgb, ears.tip.rgb, smoothstep(1.4f, 2.4f, along));
        });
        if (ears.tuft > 0 && level < 2) {
            const vec3 tip = rig.Joint(ear) + reach * 0.92f;
            Loft::Tube({{tip, 0.03f * headUnit}, {tip + axisY * ears.tuft * headUnit, 0}}, Weights::Of(ear))
                .AddTo(mesh, {4}, Plain(black));
        }
    }

    void AddEye(const Mesh& face, float side) {
        const Head& head = species.head;
        const Loft loft = Skull();
        // Just past section 3 of the skull, where the head is shaped for the eyes.
        const vec2 place(3.2f, head.eyeAround * side);
        const vec3 out = loft.Normal(place.x, place.y), crown = Turn(head.pitch * 0.5f) * axisY;
        // Outlines run from the outer corner (-x) to the nose (+x); the slant lowers the inner corner.
        const vec3 inward =
            glm::angleAxis(glm::radians(-head.eyeSlant * side), -out) * normalize(cross(out, crown)) * side;
        const float size = head.eyeSize * headUnit;
        const Stencil stencil{face, loft.At(place.x, place.y), out, inward * size, cross(inward, out) * side * size};
        const std::vector<vec2> lids{{-1.9f, 0.2f},  {-0.8f, 0.85f}, {0.7f, 0.8f},
                                     {1.8f, -0.45f}, {0.5f, -0.85f}, {-0.8f, -0.75f}};
        // The layers rise in steps: ring 0.08, lids 0.16, iris 0.28, pupil 0.39, glint 0.48. Each
        // one with its bulge stays below the next, as 0.16 + 0.1 is under 0.28, so they do not cut
        // through each other. Keep that order when changing a lift.
        stencil.AddTo(mesh, lids, 0.16f, 0.1f, black);
        // Level 1 makes do with the dark shape of the lids.
        if (level > 0) return;

        stencil.AddTo(mesh, {{-2.1f, 0.1f}, {-1, 1.25f}, {1, 1.3f}, {2, -0.4f}, {0.8f, -1.4f}, {-1.1f, -1.2f}}, 0.08f,
                      0.05f, head.eyeRing.rgb);
        stencil.AddTo(mesh,
                      {{-0.95f, 0.45f}, {0.85f, 0.45f}, {0.95f, -0.15f}, {0.4f, -0.65f}, {-0.5f, -0.62f}, {-1, -0.1f}},
                      0.28f, 0.1f, head.iris.rgb);
        stencil.AddTo(mesh, {{-0.42f, 0.55f}, {0.5f, 0.55f}, {0.52f, -0.02f}, {0.05f, -0.36f}, {-0.44f, -0.02f}}, 0.39f,
                      0.05f, black);
        stencil.AddTo(mesh, {{-0.5f, 0.26f}, {-0.3f, 0.44f}, {-0.1f, 0.26f}, {-0.3f, 0.08f}}, 0.48f, 0, vec3(1));

        const Vertex outer = stencil.At({-2.4f, 0.6f}, 0), inner = stencil.At({2.1f, 0.5f}, 0);
        // Raised half an eye size above the skin, so that the brow juts out over the eye.
        const Vertex ridge = stencil.At({0.2f, 0.95f}, 0.5f), forehead = stencil.At({0, 2.4f}, 0);
        const vec3 brow = CoatAt("head", place.x, head.eyeAround - 0.06f);
        mesh.AddFacing(outer, ridge, forehead, brow, out);
        mesh.AddFacing(inner, ridge, forehead, brow, out);
        // The underside of the brow is half as bright, like a shadow. `up` is as long as `size`,
        // so the division makes it a unit and the facet looks out and down.
        mesh.AddFacing(outer, ridge, inner, brow * 0.5f, out - stencil.up / size);
    }

    void AddMouth(float side) {
        const Head& head = species.head;
        const Loft loft = Skull();
        std::vector<vec4> lips;
        // Follows the skull from the cheek to the tip and slides down to the middle line, where
        // both sides meet at (7, 1). The corner of the mouth is a third as thick as the rest.
        for (const vec2& at : {vec2(4.2f, 0.63f), vec2(5, 0.66f), vec2(6, 0.68f), vec2(6.8f, 0.8f)})
            lips.emplace_back(loft.At(at.x, at.y * side).position, (at.x < 5 ? 0.003f : 0.009f) * headUnit);
        lips.emplace_back(loft.At(7, 1).position, 0.008f * headUnit);
        Loft::Tube(lips, Weights::Of(skull)).AddTo(mesh, {4}, Plain(mix(black, head.noseColour.rgb, 0.3f)));
    }

    void AddNose() {
        const Head& head = species.head;
        const quat turn = Turn(head.pitch);
        // Placed from the upper edge of the muzzle, 0.85 of the nose's half height below 0.9 of
        // the muzzle's, so that the nose sits flush with the bridge at different sizes.
        const vec3 centre = rig.OnHead({0, head.muzzle.y * 0.9f - head.nose.y * 0.85f - head.drop, 0.975f});
        Loft nose = Loft::Blob(centre, turn * axisZ * 0.065f * headUnit, turn * axisY * head.nose.y * headUnit,
                               axisX * head.nose.x * headUnit, Weights::Of(skull));
        nose.roundness = 0.75f;
        for (Section& section : nose.sections) section.pear = -0.25f;
        // A mesh of its own, so that the nostrils are laid on the nose and not on the head behind
        // it.
        Mesh skin;
        nose.AddTo(skin, {6, ByLevel(4, 2, 2)}, Plain(head.noseColour.rgb));
        mesh.Append(skin);
        if (level > 0) return;
        for (const float side : {1.f, -1.f}) {
            // The units are the nose's half width and half height, so the outline below lies
            // between 0.2 and 0.62 of the way to the edge on any nose.
            const Stencil nostril{skin, nose.At(4, 0), turn * axisZ, axisX * side * head.nose.x * headUnit,
                                  turn * axisY * head.nose.y * headUnit};
            nostril.AddTo(mesh, {{0.2f, -0.25f}, {0.22f, 0.25f}, {0.62f, 0.3f}, {0.5f, -0.15f}}, 0.06f, 0.04f,
                          head.noseColour.rgb * 0.15f);
        }
    }

    void AddGrowth(const Growth& growth, float side) {
        const vec3 mirror(side, 1, 1), crown = rig.OnHead({0, species.head.skull.y * 0.8f, 0.14f});
        std::vector<vec4> points;
        for (const vec4& point : growth.points) {
            const vec3 offset = vec3(point) * mirror;
            // On the crown, offsets keep to the animal's upright axes; otherwise they turn with
            // the head. The fourth number is the radius, in head lengths.
            points.emplace_back(growth.onCrown ? crown + offset * headUnit : rig.OnHead(offset), point.w * headUnit);
        }
        const Loft beam = Loft::Tube(points, Weights::Of(skull), growth.facing * mirror, growth.flatness);
        // A ridged beam gets three spans a section at level 0, one for each step of the ridge
        // shading below. Other beams get two, or one if they carry tines, which cost facets of
        // their own.
        const int spans = int(beam.End()) * (level > 0 ? 1 : growth.ridged ? 3 : growth.tines.empty() ? 2 : 1);
        beam.AddTo(mesh, {ByLevel(6, 4, 4), spans, 0, mottle}, [&](float along, float) {
            // Darkens every second third of a section to 0.74, which draws the rings of a horn.
            const float ridge = growth.ridged && int(along * 3) % 2 == 1 ? 0.74f : 1;
            return mix(growth.colour.rgb, growth.tip.rgb, smoothstep(0.35f, 1.f, along / beam.End())) * ridge;
        });

        for (const vec4& tine : growth.tines) {
            // The first number of a tine is its place on the beam in sections, the other three its
            // reach in head lengths.
            const vec3 start = beam.SectionAt(tine.x).centre, reach = vec3(tine.y, tine.z, tine.w) * mirror * headUnit;
            const float radius = growth.tineRadius * headUnit;
            // The middle point has 0.62 of the way out but only 0.4 of the height, so the tine
            // bends upwards.
            const vec3 bow = start + reach * vec3(0.62f, 0.4f, 0.62f);
            // Starts with the beam's colour at that place, so that no edge shows at the root.
            const vec3 colour = mix(growth.colour.rgb, growth.tip.rgb, smoothstep(0.35f, 1.f, tine.x / beam.End()));
            Loft::Tube({{start, radius}, {bow, radius * 0.75f}, {start + reach, 0}}, Weights::Of(skull))
                .AddTo(mesh, {4, ByLevel(2, 1, 1)},
                       [&](float along, float) { return mix(colour, growth.tip.rgb, along / 2); });
        }
    }

    // Members are initialised in this order: `unit` reads the species and `headUnit` reads both,
    // so they must stay below it. The rig is only referred to and must outlive the sculptor.
    const AnimalRig& rig;
    const Species& species;
    int level;
    float unit, headUnit;  ///< Metres in a shoulder height and in a head length.
    std::vector<Vertex> bodyCoat;
    Mesh mesh;
};

}  // namespace

Mesh AnimalMesh(const AnimalRig& rig, int level) {
    return AnimalSculptor(rig, level).Sculpt();
}

Model AnimalModel(const AnimalRig& rig) {
    const Species& species = rig.species;
    Model model;
    // The points below name their carrier by bone number, so the bones go in first.
    rig.AddBones(model);

    const auto addPoint = [&](const char* name, int carrier, vec3 point) {
        // Stored relative to the carrier's joint, so that the point moves with the bone. "Pelvis"
        // is the joint itself and gets an offset of 0.
        model.Add({name, carrier, {point - rig.Joint(carrier)}});
    };
    // A little under the middle of the trunk: a bottom of 0.5 and a top of 1 give 0.735 shoulder
    // heights.
    const float ribs = mix(species.torso.bottom[2], species.torso.top[2], 0.47f) * species.height;
    addPoint("Lungs", chest, {0, ribs, mix(rig.StationZ(2), rig.StationZ(3), 0.45f)});
    addPoint("Head", skull, rig.OnHead({0, 0, 0.25f}));
    addPoint("Pelvis", hips, rig.Joint(hips));

    // The meshes hang from no bone, hence -1; their vertices carry bone weights instead.
    for (int level = 0; level < detailLevels; ++level)
        model.Add({"LOD" + std::to_string(level), -1, {}, AnimalMesh(rig, level)});
    model.clips = AnimalClips(rig);
    return model;
}

}  // namespace models
