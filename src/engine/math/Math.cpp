/*
 * Supplies scalar, vector and rotation helpers as free functions without state. Public angles are
 * in degrees and become radians only around the trigonometric calls. Degenerate input is caught
 * low down: Normalized yields the zero vector for lengths too small to divide by, and AngleAxis,
 * LookRotation and FromToRotation build on that.
 */
#include "engine/math/Math.h"

#include <algorithm>
#include <limits>

#include <glm/gtc/noise.hpp>

namespace engine {
namespace {

constexpr float tinyLength = 1e-5f;
// Compared with squared lengths, so it stands for a length of 1e-6.
constexpr float tinySquare = 1e-12f;

template <class Vector>
Vector NormalizedOrZero(Vector vector) {
    const float length = glm::length(vector);
    return length > tinyLength ? vector / length : Vector(0);
}

Vec3 AnyPerpendicular(Vec3 direction) {
    // Near the vertical, up would be almost parallel to the direction and the cross product almost
    // zero, hence the switch to right.
    return Normalized(glm::cross(direction, std::abs(direction.y) < 0.9f ? axis::up : axis::right));
}

/// Rounding noise just below zero must read as 0, not as 359.9999.
float PositiveDegrees(float radians) {
    const float degrees = radians * radToDeg;
    return degrees < -1e-4f ? degrees + 360 : std::max(degrees, 0.0f);
}

}  // namespace

float SmoothStep(float from, float to, float t) {
    return LerpUnclamped(from, to, glm::smoothstep(0.0f, 1.0f, t));
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = glm::distance(from, to);
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

float Repeat(float value, float length) {
    // Rounding can push the difference just outside the range, so it is clamped; a tiny negative
    // value may come out as `length` itself.
    return Clamp(value - std::floor(value / length) * length, 0, length);
}

float PingPong(float value, float length) {
    // With length 3, value 4 stays 4 within 0..6, lies 1 past the peak and gives 2.
    return length - std::abs(Repeat(value, length * 2) - length);
}

float DeltaAngle(float from, float to) {
    // From 350 to 10, -340 wraps to 20; from 10 to 350, 340 becomes -20.
    const float delta = Repeat(to - from, 360);
    return delta > 180 ? delta - 360 : delta;
}

float LerpAngle(float from, float to, float t) {
    // The result is not wrapped: halfway from 350 to 10 is 360.
    return from + DeltaAngle(from, to) * Clamp01(t);
}

bool Approximately(float a, float b) {
    return std::abs(a - b) <= 1e-6f * std::max(std::abs(a), std::abs(b));
}

int TruncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // Clamped as a double, which holds both limits exactly, because casting a value out of range
    // is undefined.
    return std::isnan(value) ? 0 : static_cast<int>(Clamp(value, Limits::min(), Limits::max()));
}

int AddClamped(int value, int64_t change) {
    using Limits = std::numeric_limits<int>;
    // The room is measured in 64 bits: 2147483640 has 7 left above it, so adding 100 stops at the
    // limit.
    const int64_t room = change > 0 ? int64_t{Limits::max()} - value : int64_t{Limits::min()} - value;
    return static_cast<int>(value + (change > 0 ? std::min(change, room) : std::max(change, room)));
}

int FloorToInt(double value) {
    return TruncateToInt(std::floor(value));
}

int CeilToInt(double value) {
    return TruncateToInt(std::ceil(value));
}

int RoundToInt(double value) {
    return TruncateToInt(std::nearbyint(value));
}

float Round(float value) {
    return std::nearbyint(value);
}

float PerlinNoise(float x, float y) {
    return Clamp01(glm::perlin(Vec2(x, y)) * 0.5f + 0.5f);
}

Vec2 Normalized(Vec2 vector) {
    return NormalizedOrZero(vector);
}

Vec3 Normalized(Vec3 vector) {
    return NormalizedOrZero(vector);
}

Vec3 Project(Vec3 vector, Vec3 onto) {
    const float square = glm::dot(onto, onto);
    return square < tinySquare ? Vec3(0) : onto * (glm::dot(vector, onto) / square);
}

Vec3 ProjectOnPlane(Vec3 vector, Vec3 normal) {
    return vector - Project(vector, normal);
}

// Adding 0.0f turns a negative zero into a positive one, so that a zero vector gives 0 and not 180
// degrees.
float Angle(Vec3 from, Vec3 to) {
    // The arc tangent keeps its precision at the small angles of a zoomed scope, where the arc cosine has none.
    return std::atan2(glm::length(glm::cross(from, to)), glm::dot(from, to) + 0.0f) * radToDeg;
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 around) {
    return Angle(from, to) * Sign(glm::dot(around, glm::cross(from, to)));
}

Vec3 Slerp(Vec3 from, Vec3 to, float t) {
    const float fromLength = glm::length(from);
    const float toLength = glm::length(to);
    // A vector this short has no direction to turn from or to, so the two are blended in a
    // straight line.
    if (fromLength < tinyLength || toLength < tinyLength) return Lerp(from, to, t);
    return Slerp(Quat(), FromToRotation(from, to), t) * (from / fromLength) * Lerp(fromLength, toLength, t);
}

Quat FromEuler(Vec3 degrees) {
    const Vec3 radians = degrees * degToRad;
    return glm::angleAxis(radians.y, axis::up) * glm::angleAxis(radians.x, axis::right) *
           glm::angleAxis(radians.z, axis::forward);
}

// Reads the angles off the turned axes. Pitch stays within 90 degrees of level, so (100, 0, 0)
// comes back as the same rotation written (80, 180, 180).
Vec3 ToEuler(Quat rotation) {
    const glm::mat3 basis = glm::mat3_cast(glm::normalize(rotation));
    const Vec3& forward = basis[2];
    const float level = std::hypot(forward.x, forward.z);
    const float pitch = PositiveDegrees(std::atan2(-forward.y, level));
    // Straight up or down, yaw and roll are one turn: it counts as yaw.
    if (level < 1e-4f) return {pitch, PositiveDegrees(std::atan2(-basis[0].z, basis[0].x)), 0};
    return {pitch, PositiveDegrees(std::atan2(forward.x, forward.z)),
            PositiveDegrees(std::atan2(basis[0].y, basis[1].y))};
}

Vec3 SignedEuler(Quat rotation) {
    const Vec3 angles = ToEuler(rotation);
    return {DeltaAngle(0, angles.x), DeltaAngle(0, angles.y), DeltaAngle(0, angles.z)};
}

Quat AngleAxis(float degrees, Vec3 around) {
    const Vec3 direction = Normalized(around);
    return direction == Vec3(0) ? Quat() : glm::angleAxis(degrees * degToRad, direction);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return {};
    const Vec3 x = Normalized(glm::cross(up, z));
    // Here `up` runs along `forward` and cannot fix the roll, so the shortest turn serves.
    if (x == Vec3(0)) return FromToRotation(axis::forward, z);
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    const Vec3 start = Normalized(from);
    const Vec3 end = Normalized(to);
    const Vec3 normal = glm::cross(start, end);
    const float cosine = glm::dot(start, end);
    // Opposite directions leave no axis and a quaternion near zero, so this takes a half turn
    // about some perpendicular.
    if (cosine < 0 && glm::dot(normal, normal) < tinySquare) return AngleAxis(180, AnyPerpendicular(start));
    // 1 + cosine and the length of the cross product are in the ratio of cosine to sine of half
    // the angle, so normalising gives the turn: at 90 degrees, 1 and 1 become 0.707 each.
    return glm::normalize(Quat(1 + cosine, normal));
}

float Angle(Quat from, Quat to) {
    const Quat turn = glm::conjugate(from) * to;
    // A quaternion and its negative are one rotation; the absolute value picks the shorter turn,
    // in 0..180.
    return 2 * std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * radToDeg;
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Quat Lerp(const Quat& from, const Quat& to, float t) {
    const float share = Clamp01(t);
    return glm::normalize(from * (1 - share) + to * (share * Sign(glm::dot(from, to))));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    // An angle of 90 with a step of 30 gives t = 1/3. A negative step stays at `from`, because
    // Slerp clamps.
    return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 basis = glm::mat3_cast(rotation);
    // Each column is a rotated axis times its own factor, so the scale acts before the rotation.
    return {Vec4(basis[0] * scale.x, 0), Vec4(basis[1] * scale.y, 0), Vec4(basis[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace engine
