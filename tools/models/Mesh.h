#pragma once

#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

namespace models {

using glm::mat4;
using glm::mix;
using glm::quat;
using glm::smoothstep;
using glm::vec2;
using glm::vec3;
using glm::vec4;

constexpr float pi = 3.14159265f;
constexpr vec3 axisX{1, 0, 0}, axisY{0, 1, 0}, axisZ{0, 0, 1};

/// A repeatable value from -1 to 1 for a pair of numbers.
float Noise(int a, int b);

/// Linear light from a colour written as 0xRRGGBB in sRGB.
vec3 Srgb(uint32_t colour);

/// Positive degrees pitch the nose down, turn it to +x, and roll the +x side up.
quat Turn(float pitch, float yaw = 0, float roll = 0);

/// The share that each of up to four bones has in a vertex.
struct Weights {
    std::array<uint8_t, 4> bones{};
    vec4 shares{1, 0, 0, 0};

    static Weights Of(int bone);
    static Weights Of(int bone, int other, float otherShare);
    static Weights Mix(const Weights& from, const Weights& to, float amount);
};

struct Vertex {
    vec3 position{};
    Weights weights;
    vec3 normal{};
    vec3 colour{};
    float stiffness = 1;  ///< Against the wind; written as the alpha of the colour.
};

/// Coloured triangles, three vertices each, counter-clockwise from outside.
struct Mesh {
    std::vector<Vertex> vertices;

    /// Adds a flat triangle, unless it has no area.
    void Add(Vertex a, Vertex b, Vertex c, vec3 colour);
    /// Adds a flat triangle, wound so that it is seen from the side that `outward` points to.
    void AddFacing(const Vertex& a, const Vertex& b, const Vertex& c, vec3 colour, vec3 outward);
    void Append(const Mesh& other, const mat4& transform = mat4(1));
    /// Rounds the shading over every edge that is flatter than the angle.
    void Smooth(float creaseDegrees);
    size_t TriangleCount() const { return vertices.size() / 3; }
};

struct Bounds {
    vec3 low{1e9f}, high{-1e9f};

    void Include(vec3 point);
    vec3 Centre() const { return (low + high) / 2.f; }
    vec3 Size() const { return high - low; }
};

}  // namespace models
