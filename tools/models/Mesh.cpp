/*
 * Collects triangles as loose corners and does the arithmetic they need: repeatable noise,
 * colours, turns, bone shares and bounds. Add gives the three corners the flat normal of their
 * triangle, and AddFacing picks the winding before handing over to it. Smooth later replaces these
 * normals by averages, so it has to run after the triangles it should round are in.
 */
#include "tools/models/Mesh.h"

#include <algorithm>
#include <glm/gtc/color_space.hpp>
#include <map>

namespace models {

float Noise(int a, int b) {
    uint32_t hash = uint32_t(a) * 0x9E3779B1u + uint32_t(b) * 0x85EBCA77u + 0x27D4EB2Fu;
    hash = (hash ^ hash >> 15) * 0x2C1B3C6Du;
    hash = (hash ^ hash >> 12) * 0x297A2D39u;
    // The low 16 bits run from 0 to 65535, so the result runs from -1 to exactly 1.
    return float((hash ^ hash >> 15) & 0xFFFF) / 32767.5f - 1;
}

vec3 Srgb(uint32_t colour) {
    // 0xFF8000 splits into 255, 128 and 0. Red is not masked, so the top byte must be 0.
    return glm::convertSRGBToLinear(vec3(colour >> 16, colour >> 8 & 255, colour & 255) / 255.f);
}

quat Turn(float pitch, float yaw, float roll) {
    // The rightmost factor acts first: roll, then pitch, then yaw.
    return glm::angleAxis(glm::radians(yaw), axisY) * glm::angleAxis(glm::radians(pitch), axisX) *
           glm::angleAxis(glm::radians(roll), axisZ);
}

Weights Weights::Of(int bone) {
    return {{uint8_t(bone), 0, 0, 0}};
}

Weights Weights::Of(int bone, int other, float otherShare) {
    return Mix(Of(bone), Of(other), otherShare);
}

// Adds up the shares by bone, keeps the four largest and rescales them to a sum of 1. Bone 1 mixed
// with bone 2 by 0.25 gives shares of 0.75 and 0.25.
Weights Weights::Mix(const Weights& from, const Weights& to, float amount) {
    std::array<std::pair<float, uint8_t>, 8> all{};
    size_t count = 0;
    const auto add = [&](uint8_t bone, float share) {
        // Unused places name bone 0 with no share and must not take up a slot.
        if (share <= 0) return;
        size_t slot = 0;
        while (slot < count && all[slot].second != bone) ++slot;
        count = std::max(count, slot + 1);
        all[slot] = {all[slot].first + share, bone};
    };
    for (int i = 0; i < 4; ++i) {
        add(from.bones[i], from.shares[i] * (1 - amount));
        add(to.bones[i], to.shares[i] * amount);
    }
    std::sort(all.begin(), all.end(), std::greater());

    Weights result;
    const float total = all[0].first + all[1].first + all[2].first + all[3].first;
    for (int i = 0; i < 4; ++i) {
        result.shares[i] = all[i].first / total;
        result.bones[i] = all[i].second;
    }
    return result;
}

void Mesh::Add(Vertex a, Vertex b, Vertex c, vec3 colour) {
    const vec3 normal = cross(b.position - a.position, c.position - a.position);
    if (length(normal) < 1e-10f) return;
    for (Vertex* vertex : {&a, &b, &c}) {
        vertex->normal = normalize(normal);
        vertex->colour = clamp(colour, 0.f, 1.f);
        vertices.push_back(*vertex);
    }
}

void Mesh::AddFacing(const Vertex& a, const Vertex& b, const Vertex& c, vec3 colour, vec3 outward) {
    const bool facesOut = dot(cross(b.position - a.position, c.position - a.position), outward) >= 0;
    Add(a, facesOut ? b : c, facesOut ? c : b, colour);
}

void Mesh::Append(const Mesh& other, const mat4& transform) {
    for (Vertex vertex : other.vertices) {
        vertex.position = transform * vec4(vertex.position, 1);
        // A w of 0 leaves out the translation. The normal stays true under turns and even scaling.
        vertex.normal = normalize(vec3(transform * vec4(vertex.normal, 0)));
        vertices.push_back(vertex);
    }
}

void Mesh::Smooth(float creaseDegrees) {
    const auto place = [](const Vertex& vertex) {
        // Corners that differ only by rounding error mostly fall into the same cell and count as
        // one place.
        const glm::ivec3 cell = round(vertex.position * 50000.f);
        return std::array{cell.x, cell.y, cell.z};
    };
    std::map<std::array<int, 3>, std::vector<vec3>> normals;
    for (const Vertex& vertex : vertices) normals[place(vertex)].push_back(vertex.normal);

    // A larger cosine means a smaller angle. The crease must be above 0 degrees, or not even a
    // vertex's own normal passes the test and the sum stays zero.
    const float limit = std::cos(glm::radians(creaseDegrees));
    for (Vertex& vertex : vertices) {
        vec3 sum{};
        for (const vec3& normal : normals[place(vertex)])
            if (dot(normal, vertex.normal) > limit) sum += normal;
        vertex.normal = normalize(sum);
    }
}

void Bounds::Include(vec3 point) {
    low = min(low, point);
    high = max(high, point);
}

}  // namespace models
