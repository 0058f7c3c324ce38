/*
 * Simulates particles on the CPU and rebuilds their quads for the camera that asks. Each late
 * frame `Advance` ages, moves and removes the living ones, and then `EmitFor` adds what the rate
 * and the bursts call for. `MeshFor` only reads that state, so several cameras can draw the same
 * moment. Positions are in world space or in the object's own, as `worldSpace` says, and the
 * forces, bounds and facing must all agree with that choice.
 */
#include "engine/render/effects/ParticleSystem.h"

#include "engine/base/Services.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {

/// Particles draw from a stream of their own, so that a changed effect does not change the course of a seeded game.
struct ParticleChance {
    // The fixed seed gives the same sequence of draws in each run; all systems share it.
    Random random{1};
};

Random& Chance() {
    return Services::Get<ParticleChance>().random;
}

float Within(Vec2 range) {
    return Chance().Range(range.x, range.y);
}

}  // namespace

void ParticleSystem::Play() {
    for (const auto& system : GetComponentsInChildren<ParticleSystem>()) system->StartEmission();
}

void ParticleSystem::Stop() {
    for (const auto& system : GetComponentsInChildren<ParticleSystem>()) system->emitting = false;
}

void ParticleSystem::Clear() {
    for (const auto& system : GetComponentsInChildren<ParticleSystem>()) system->particles.clear();
}

void ParticleSystem::Emit(int count) {
    // Only the free room is filled: with 495 of 500 alive, a count of 10 adds 5. A count of zero
    // or less adds nothing.
    for (int left = std::min(count, maxParticles - ParticleCount()); left > 0; --left) {
        particles.push_back(NewParticle());
        bounds.Encapsulate(Bounds::FromCenter(particles.back().position, Vec3(particles.back().size)));
    }
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (playOnEnable) StartEmission();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    emitting = false;
    particles.clear();
}

void ParticleSystem::OnLateFrame() {
    if (IsPlaying()) Advance(unscaledTime ? Time::UnscaledDelta() : Time::Delta());
}

// Particles still alive from an earlier run stay, and count towards `maxParticles`.
void ParticleSystem::StartEmission() {
    if (!IsActiveAndEnabled()) return;
    emitting = true;
    roundTime = 0;
    owedParticles = 0;
    Emit(burst);
    if (!prewarm) return;
    constexpr int prewarmSteps = 40;
    // Simulates the longest lifetime in 40 steps, so 4 seconds go by in steps of 0.1. Without
    // `looping`, a short round can already end in here.
    for (int step = 0; step < prewarmSteps; ++step) Advance(lifetime.y / prewarmSteps);
}

void ParticleSystem::Advance(float seconds) {
    // The acceleration is given along the world's axes, so for particles in local space the
    // object's rotation is taken out first.
    const Vec3 pull = worldSpace ? acceleration : glm::inverse(Host().Rotation()) * acceleration;
    // An exponential makes the drag independent of the frame rate: two half steps keep as much
    // speed as a whole one.
    const float keptSpeed = std::exp(-drag * seconds);
    // The bounds are built anew from the living particles, and `Emit` then extends them. They must
    // therefore be reset before the emission below.
    bounds = {};
    for (Particle& particle : particles) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + pull * seconds) * keptSpeed;
        particle.position += particle.velocity * seconds;
        if (flutter != 0)
            particle.position +=
                glm::sin(Vec3(1.3f, 0.7f, 1.1f) * (particle.age + particle.phase)) * (flutter * seconds);
        particle.rotation += particle.spin * seconds;
        // Twice the size leaves room for turning and growing.
        bounds.Encapsulate(Bounds::FromCenter(particle.position, Vec3(particle.size * 2)));
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    // Emitting comes last, so that new particles are first drawn at age 0, where they started.
    if (emitting) EmitFor(seconds);
}

void ParticleSystem::EmitFor(float seconds) {
    // The fraction is carried over: at a rate of 25 and steps of 0.1 seconds, 2.5 are owed and 2
    // emitted, then 3.0 are owed and 3 emitted. What `Emit` turns away for lack of room is not
    // owed again.
    owedParticles += rate * seconds;
    const int due = FloorToInt(owedParticles);
    owedParticles -= static_cast<float>(due);
    Emit(due);

    roundTime += seconds;
    if (roundTime < duration) return;
    roundTime = 0;
    emitting = looping;
    if (looping) Emit(burst);
}

ParticleSystem::Particle ParticleSystem::NewParticle() {
    Random& random = Chance();
    Vec3 position(0);
    Vec3 direction = axis::forward;
    if (shape == EmitterShape::Box) {
        position = (Vec3{random.Value(), random.Value(), random.Value()} - 0.5f) * boxSize;
    } else if (shape == EmitterShape::Cone) {
        const Vec2 spot = random.InsideUnitCircle();
        // The distance from the middle of the disc sets the tilt: halfway out, an angle of 25
        // gives 12.5 degrees. The direction comes from `spot` and not from the position, so a cone
        // of radius 0 still spreads.
        const float spread = angle * degToRad * glm::length(spot);
        position = Vec3(spot * radius, 0);
        direction = Vec3(Normalized(spot) * std::sin(spread), std::cos(spread));
    } else {
        const Vec3 spot =
            shape == EmitterShape::Sphere ? random.InsideUnitSphere() : Vec3(random.InsideUnitCircle(), 0);
        position = spot * radius;
        direction = Normalized(spot);
    }
    // Particles in world space take on the object's transform once, at birth, their size by its x
    // scale. The others get it from `MeshMatrix` when drawn.
    const Mat4 toSimulation = worldSpace ? Host().LocalToWorld() : Mat4(1);
    return {.position = TransformPoint(toSimulation, position),
            .velocity = TransformVector(toSimulation, direction * Within(speed)),
            .color = startColor.Evaluate(random.Value()),
            .lifetime = Within(lifetime),
            .size = Within(size) * glm::length(toSimulation[0]),
            .rotation = Within(rotation),
            .spin = Within(spin),
            .phase = random.Range(0.f, 100.f)};
}

void ParticleSystem::AppendQuads(MeshData& target, Vec3 right, Vec3 up) const {
    for (const Particle& particle : particles) {
        const float life = InverseLerp(0, particle.lifetime, particle.age);
        // A size curve without keys counts as 1, not 0.
        const float side = particle.size * (sizeOverLifetime.Keys().empty() ? 1 : sizeOverLifetime.Evaluate(life));
        const float sine = std::sin(particle.rotation * degToRad) * side;
        const float cosine = std::cos(particle.rotation * degToRad) * side;
        // Turns the two axes within the quad's plane: at 90 degrees `across` points along `up`,
        // and `along` against `right`.
        const Vec3 across = right * cosine + up * sine;
        const Vec3 along = up * cosine - right * sine;
        const Rgba color = Rgba::From(particle.color * colorOverLifetime.Evaluate(life));
        const auto corner = [&](float u, float v) {
            return Vertex{
                .position = particle.position + across * (u - 0.5f) + along * (v - 0.5f), .color = color, .uv = {u, v}};
        };
        target.AddQuad(corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0));
    }
}

std::shared_ptr<Mesh> ParticleSystem::MeshFor(const Camera& camera) {
    if (particles.empty()) return nullptr;
    if (!quads) quads = std::make_shared<Mesh>();
    // `MeshMatrix` will turn local particles by the object's rotation, so its inverse goes in
    // first to leave the quads facing the camera.
    const Quat facing =
        worldSpace ? camera.Host().Rotation() : glm::inverse(Host().Rotation()) * camera.Host().Rotation();
    // One mesh is refilled at each call, so its quads face the camera that asked last.
    MeshData& data = quads->Edit();
    data.Clear();
    AppendQuads(data, facing * axis::right, facing * axis::up);
    return quads;
}

}  // namespace engine
