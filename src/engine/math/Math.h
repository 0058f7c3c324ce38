#pragma once

#include <cmath>
#include <numbers>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed: x right, y up, z forward. Angles are in degrees unless a name says otherwise.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

namespace axis {
inline const Vec3 right{1, 0, 0};
inline const Vec3 up{0, 1, 0};
inline const Vec3 forward{0, 0, 1};
}  // namespace axis

constexpr float pi = std::numbers::pi_v<float>;
constexpr float degToRad = pi / 180;
constexpr float radToDeg = 180 / pi;

/// Unlike `std::clamp`, defined also when the bounds are crossed: the lower one is tested first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    if (value < low) return low;
    return value > high ? high : value;
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}

template <class T>
constexpr T LerpUnclamped(const T& from, const std::type_identity_t<T>& to, float t) {
    static_assert(!std::is_integral_v<T>, "write the first value as a float");
    return from + (to - from) * t;
}

/// `t` is clamped to 0..1. Serves numbers, vectors and colours.
template <class T>
constexpr T Lerp(const T& from, const std::type_identity_t<T>& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between the two, clamped to 0..1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// 1 for zero too.
constexpr float Sign(float value) {
    return value >= 0 ? 1.0f : -1.0f;
}

float SmoothStep(float from, float to, float t);
float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
/// Wraps into 0..length.
float Repeat(float value, float length);
float PingPong(float value, float length);
/// The shortest turn from one angle to another, in -180..180.
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);
bool Approximately(float a, float b);

/// Conversions that are defined for every input: NaN gives 0, and values out of range give the nearest limit.
int TruncateToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);
/// Halves go to the even neighbour.
int RoundToInt(double value);
float Round(float value);
/// A sum that stops at the limits of `int` instead of overflowing: amounts come from outside.
int AddClamped(int value, int64_t change);

/// Smooth noise in 0..1.
float PerlinNoise(float x, float y);

/// The zero vector stays zero.
Vec2 Normalized(Vec2 vector);
Vec3 Normalized(Vec3 vector);
Vec3 Project(Vec3 vector, Vec3 onto);
Vec3 ProjectOnPlane(Vec3 vector, Vec3 normal);
float Angle(Vec3 from, Vec3 to);
/// Positive when the turn is clockwise, looking down the axis at its origin.
float SignedAngle(Vec3 from, Vec3 to, Vec3 around);
/// Turns the direction and blends the length; `t` is clamped.
Vec3 Slerp(Vec3 from, Vec3 to, float t);

/// Turns about z, then x, then y.
Quat FromEuler(Vec3 degrees);
inline Quat FromEuler(float x, float y, float z) {
    return FromEuler(Vec3(x, y, z));
}
/// Each angle in 0..360.
Vec3 ToEuler(Quat rotation);
/// Each angle in -180..180.
Vec3 SignedEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 around);
/// Points +z along `forward`; the identity for a zero vector.
Quat LookRotation(Vec3 forward, Vec3 up = axis::up);
Quat FromToRotation(Vec3 from, Vec3 to);
float Angle(Quat from, Quat to);
/// Both take the short way; `t` is clamped.
Quat Slerp(Quat from, Quat to, float t);
Quat Lerp(const Quat& from, const Quat& to, float t);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

/// Scales, then rotates, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);
inline Vec3 TransformPoint(const Mat4& matrix, Vec3 point) {
    return Vec3(matrix * Vec4(point, 1));
}
inline Vec3 TransformVector(const Mat4& matrix, Vec3 vector) {
    return Vec3(matrix * Vec4(vector, 0));
}

}  // namespace engine
