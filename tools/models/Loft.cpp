/*
 * Builds skins by sweeping an oval through a row of sections and cutting the surface into flat
 * triangles. Tube and Blob make the sections, SectionAt interpolates between them, and At turns
 * the result into a point on the surface. AddTo samples At on a grid over one side and then over
 * its mirror image. Interpolation works on a pair of neighbours, so a loft needs at least two
 * sections.
 */
#include "tools/models/Loft.h"

#include <algorithm>
#include <glm/gtx/spline.hpp>

namespace models {

Paint Plain(vec3 colour) {
    return [colour](float, float) { return colour; };
}

Loft Loft::Tube(const std::vector<vec4>& points, Weights weights, vec3 facing, float flatness) {
    Loft loft;
    vec3 up = facing;
    for (size_t i = 0; i < points.size(); ++i) {
        // Runs from the previous point to the next, or from or to the point itself at the ends.
        // Those two must not coincide, as a zero vector has no direction.
        const vec3 heading = normalize(vec3(points[std::min(i + 1, points.size() - 1)] - points[i > 0 ? i - 1 : 0]));
        // An `up` almost parallel to the heading gives no usable side, so its coordinates change
        // places: (1, 0, 0) becomes (0, 0, 1).
        if (length(cross(up, heading)) < 0.01f) up = vec3(up.y, up.z, up.x);
        // Carrying the last section's top along keeps the tube from twisting.
        const vec3 side = normalize(cross(up, heading));
        up = cross(heading, side);
        loft.sections.push_back({points[i], up * points[i].w * flatness, side * points[i].w, weights});
    }
    return loft;
}

Loft Loft::Blob(vec3 centre, vec3 forward, vec3 up, vec3 side, Weights weights) {
    Loft loft;
    for (const float offset : {-1.f, -0.6f, 0.f, 0.6f, 1.f}) {
        // The radius of a unit sphere at that offset: 0.8 at 0.6, and 0 at both ends, which closes
        // the tips to points.
        const float radius = std::sqrt(1 - offset * offset);
        loft.sections.push_back({centre + forward * offset, up * radius, side * radius, weights});
    }
    return loft;
}

Section Loft::SectionAt(float along) const {
    const int last = int(sections.size()) - 1;
    along = std::clamp(along, 0.f, End());
    // The very end belongs to the last span: with 5 sections, along = 4 gives index 3 and part 1,
    // so index + 1 stays in range.
    const int index = std::min(int(along), last - 1);
    const float part = along - float(index);
    const Section &from = sections[index], &to = sections[index + 1];
    const Section &before = sections[std::max(index - 1, 0)], &after = sections[std::min(index + 2, last)];
    const auto curve = [&](vec3 Section::*field) {
        return glm::catmullRom(before.*field, from.*field, to.*field, after.*field, part);
    };
    // Centre and axes follow a curve through the sections, while weights and pear are mixed
    // linearly and so stay between their neighbours' values.
    return {curve(&Section::centre), curve(&Section::up), curve(&Section::side),
            Weights::Mix(from.weights, to.weights, part), mix(from.pear, to.pear, part)};
}

Vertex Loft::At(float along, float around) const {
    const Section section = SectionAt(along);
    // With a roundness of 0.5, 0.25 becomes 0.5, which pushes the oval out towards its corners.
    // Tiny values become exactly 0, because the power would enlarge the rounding error of sin(pi)
    // and part the two halves underneath.
    const auto square = [&](float value) {
        return std::abs(value) < 1e-5f ? 0 : std::copysign(std::pow(std::abs(value), roundness), value);
    };
    const float height = square(std::cos(around * pi));
    // With a pear of 0.2 the width is scaled by 0.9 where the height is 0.5, and by 1.1 where it
    // is -0.5.
    const float width = square(std::sin(around * pi)) * (1 - section.pear * height);
    return {section.centre + section.up * height * (height > 0 ? upperHalf : 1) + section.side * width,
            section.weights};
}

// Crosses the differences along and around the surface, then turns the result away from the
// section's centre, as its sign depends on how the axes are arranged. A section shrunk to a point
// has no normal.
vec3 Loft::Normal(float along, float around) const {
    constexpr float step = 0.05f;
    const vec3 normal = normalize(cross(At(along + step, around).position - At(along - step, around).position,
                                        At(along, around + step).position - At(along, around - step).position));
    return dot(normal, At(along, around).position - SectionAt(along).centre) < 0 ? -normal : normal;
}

void Loft::AddTo(Mesh& mesh, const Cut& cut, const Paint& paint) const {
    const int spans = cut.spans > 0 ? cut.spans : int(End());
    const int half = cut.sides / 2;
    // Gives a grid corner's place on the loft. The shift depends on ring and step alone, so
    // neighbouring facets and both halves get the same moved corner and no cracks open. End rings
    // stay in place for the caps, and the first and last steps stay on the seam.
    const auto place = [&](int ring, int step) {
        vec2 at(ring, step);
        if (ring > 0 && ring < spans) {
            at.x += cut.scatter * Noise(ring, step);
            if (step > 0 && step < half) at.y += cut.scatter * Noise(step + 40, ring);
        }
        return at * vec2(End() / float(spans), 1.f / float(half));
    };
    const Section middle = SectionAt(End() / 2);
    // Measured over whole sections: between two close ones, the curve may run backwards.
    const vec3 heading = SectionAt(End() / 2 + 1).centre - SectionAt(End() / 2 - 1).centre;
    const bool rightHanded = dot(cross(middle.up, middle.side), heading) > 0;

    for (const float hand : {1.f, -1.f}) {
        const auto vertex = [&](vec2 at) { return At(at.x, at.y * hand); };
        const auto add = [&](const Vertex& a, const Vertex& b, const Vertex& c, vec2 at) {
            // Uses the place without its mirrored sign, so both sides are coloured alike.
            const vec3 colour = paint(at.x, at.y) * (1 + cut.mottle * Noise(int(at.x * 97), int(at.y * 89)));
            // Mirroring reverses the winding, and so do sections with the opposite handedness;
            // swapping two corners keeps the triangles facing out.
            const bool forward = rightHanded == (hand > 0);
            mesh.Add(a, forward ? b : c, forward ? c : b, colour);
        };
        const auto facet = [&](vec2 a, vec2 b, vec2 c) { add(vertex(a), vertex(b), vertex(c), (a + b + c) / 3.f); };
        const auto hub = [](const Section& section) { return Vertex{section.centre, section.weights}; };

        for (int step = 0; step < half; ++step) {
            for (int ring = 0; ring < spans; ++ring) {
                const vec2 a = place(ring, step), b = place(ring, step + 1);
                const vec2 c = place(ring + 1, step + 1), d = place(ring + 1, step);
                // A rising facet pair is split from a to c, the other kind from b to d. Scattered
                // cuts alternate the two like a chessboard.
                const bool rising = cut.scatter == 0 || (ring + step) % 2 == 0;
                facet(a, b, rising ? c : d);
                facet(rising ? a : b, c, d);
            }
            const float around = (float(step) + 0.5f) / float(half);
            // Closes the ends with fans around the section's centre. Where the end is a point,
            // they have no area and Mesh::Add drops them.
            add(hub(sections.front()), vertex(place(0, step + 1)), vertex(place(0, step)), {0, around});
            add(hub(sections.back()), vertex(place(spans, step)), vertex(place(spans, step + 1)), {End(), around});
        }
    }
}

}  // namespace models
