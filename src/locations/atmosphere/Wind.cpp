/*
 * Moves a single gust across the location and hands it to the vegetation shaders as global values.
 * Each frame advances the gust, drops it once it has passed the area, starts another when one is
 * due, and then publishes the matrix.
 */
#include "locations/atmosphere/Wind.h"

#include "engine/math/Random.h"
#include "engine/render/Shader.h"

namespace vantel {

Mat4 Wind::Matrix() const {
    // Negating the yaw undoes the gust's own turn and brings its heading to +z; the further 90
    // degrees take it to +x.
    const Quat turn = FromEuler(0, 90, 0) * FromEuler(ToEuler(rotation) * Vec3(1, -1, 1));
    return glm::translate(Compose(Vec3(0), turn, Vec3(1 / scale)), -position);
}

bool Wind::IsOutsideBounds(const Bounds& bounds) const {
    const Bounds floor{Vec3(bounds.min.x, 0, bounds.min.z), Vec3(bounds.max.x, 0, bounds.max.z)};
    // The area is behind when even its foremost point is below -1: at scale 10, more than 10
    // metres back. A gust still approaching has the area ahead and is kept.
    return floor.Transformed(Matrix()).max.x < -1;
}

void WindController::OnCreate() {
    nextSpawnTime = Time::Real();
}

void WindController::OnFrame() {
    if (wind) {
        wind->position += wind->rotation * axis::forward * (wind->speed * Time::Delta());
        if (wind->IsOutsideBounds(Bounds::FromCenter(bounds.center, bounds.size))) wind.reset();
    }
    // The delay counts from the last spawn, so a gust that outlasts it is followed in the frame it
    // is dropped.
    if (!wind && Time::Real() > nextSpawnTime) Spawn();
    static const ShaderProperty bendMatrix = "_WindBendMatrix";
    Shader::Globals().SetMatrix(bendMatrix, wind ? wind->Matrix() : glm::scale(Mat4(1), Vec3(0)));
}

void WindController::Spawn() {
    Random& random = Random::Shared();
    const auto within = [&](Vec2 range) { return random.Range(range.x, range.y); };
    const Vec3 place{random.Value(), random.Value(), random.Value()};
    wind = Wind{.position = windSpawn.center + (place - 0.5f) * windSpawn.size,
                .rotation = FromEuler(0, direction + (random.Value() - 0.5f) * directionVariance, 0),
                .scale = within(sizeY),
                .speed = within(speed)};
    const Vec3 across = TransformVector(wind->Matrix(), axis::forward);
    Shader::Globals().SetVector("_WindBendDirection", Vec4(across.z, across.y, across.x, 0));
    nextSpawnTime = Time::Real() + within(spawnTimeDelays);
}

void VegetationBender::OnFrame() {
    static const ShaderProperty bendTimer = "_BendTimer";
    // Each wave runs from -1 to 1 and jumps back, the first about every 10.1 seconds. Wrapping in
    // double precision keeps the steps fine as the time grows.
    const glm::dvec3 cycles = glm::dvec3(1.975, 0.793, 1.261) * Time::SinceSceneLoad() / 20.0;
    Shader::Globals().SetVector(bendTimer, Vec4(2.0 * glm::fract(cycles) - 1.0, 0));
}

}  // namespace vantel
