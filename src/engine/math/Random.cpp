/*
 * Draws numbers, points and directions from a Mersenne Twister, converting its raw 32-bit output
 * by hand. Every draw advances the stream, so the order of calls decides the results for a given
 * seed.
 */
#include "engine/math/Random.h"

#include "engine/base/Services.h"

namespace engine {

Random& Random::Shared() {
    return Services::Get<Random>();
}

// The standard distributions are not used, because their results differ from one library to the next.
float Random::Value() {
    constexpr uint32_t mantissaBits = 24;
    return static_cast<float>(generator() >> (32 - mantissaBits)) / (1U << mantissaBits);
}

int Random::Range(int low, int high) {
    if (high <= low) return low;
    const auto count = static_cast<uint64_t>(int64_t{high} - low);
    // Scales a 32-bit draw to the count: for 1 to 7, a draw of 2^31 gives 2^31 * 6 >> 32 = 3,
    // hence 4.
    return static_cast<int>(low + static_cast<int64_t>(generator() * count >> 32));
}

Vec2 Random::InsideUnitCircle() {
    const float angle = Value() * 2 * pi;
    // The root evens out the density: half the radius encloses a quarter of the area.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vec3 Random::OnUnitSphere() {
    // Bands of equal height on a sphere have equal area, so a uniform height spreads the points
    // evenly.
    const float height = Range(-1.0f, 1.0f);
    const float angle = Value() * 2 * pi;
    const float radius = std::sqrt(1 - height * height);
    return {std::cos(angle) * radius, height, std::sin(angle) * radius};
}

Vec3 Random::InsideUnitSphere() {
    const Vec3 direction = OnUnitSphere();
    return direction * std::cbrt(Value());
}

}  // namespace engine
