#pragma once

#include <vector>

#include "engine/math/Curve.h"
#include "engine/render/Renderer.h"

namespace engine {

/// Where particles start, and where they head: a `Cone` and a `Box` along +z, a `Sphere` and a `Circle` (in x and y)
/// away from the centre.
enum class EmitterShape { Cone, Sphere, Circle, Box };
VANTEL_ENUM(EmitterShape, Cone, Sphere, Circle, Box);

/// Emits small quads that face the camera. Pairs of numbers are ranges from which each particle draws its own value.
class ParticleSystem : public Renderer {
public:
    ParticleSystem() { shadows = ShadowCasting::Off; }

    /// These three also reach the systems below this one. `Play` starts the emission again from its beginning.
    void Play();
    /// Ends the emission; the living particles go on.
    void Stop();
    void Clear();
    void Emit(int count);

    /// Emitting, or with particles still alive.
    bool IsPlaying() const { return emitting || !particles.empty(); }
    int ParticleCount() const { return static_cast<int>(particles.size()); }

    Bounds LocalBounds() const override { return WorldBounds().Transformed(Host().WorldToLocal()); }
    Bounds WorldBounds() const override { return particles.empty() ? Bounds() : bounds.Transformed(MeshMatrix()); }

    /// Adds a quad for each particle, in the space they move in, spread along the two given unit vectors.
    void AppendQuads(MeshData& target, Vec3 right, Vec3 up) const;

    bool playOnEnable = true;
    bool looping = false;
    /// Starts as if it had long been running.
    bool prewarm = false;
    /// Ignores the time scale.
    bool unscaledTime = false;
    /// Particles stay behind when the object moves.
    bool worldSpace = false;
    /// Of one round of emission, in seconds.
    float duration = 1;
    /// Particles at the start of each round, and then a second.
    int burst = 0;
    float rate = 0;
    int maxParticles = 500;

    EmitterShape shape = EmitterShape::Cone;
    float radius = 0;
    /// Half the cone's opening, in degrees.
    float angle = 25;
    Vec3 boxSize{1};

    Vec2 lifetime{1};
    Vec2 speed{1};
    Vec2 size{1};
    /// In degrees, and in degrees a second.
    Vec2 rotation{0};
    Vec2 spin{0};
    /// Each particle takes one colour from somewhere along this.
    Gradient startColor;

    /// In units a second squared, along the world's axes.
    Vec3 acceleration{0};
    /// How fast the speed dies away, per second.
    float drag = 0;
    /// The speed of an aimless drift, as of snowflakes.
    float flutter = 0;
    /// Factors over a life from 0 to 1.
    Curve sizeOverLifetime;
    Gradient colorOverLifetime;

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        Color color;
        float age = 0;
        float lifetime = 0;
        float size = 0;
        float rotation = 0;
        float spin = 0;
        float phase = 0;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;
    std::shared_ptr<Mesh> MeshFor(const Camera& camera) override;
    Mat4 MeshMatrix() const override { return worldSpace ? Mat4(1) : Host().LocalToWorld(); }

    void StartEmission();
    void Advance(float seconds);
    void EmitFor(float seconds);
    Particle NewParticle();

    std::vector<Particle> particles;
    Bounds bounds;
    std::shared_ptr<Mesh> quads;
    bool emitting = false;
    float roundTime = 0;
    float owedParticles = 0;

    VANTEL_FIELDS(ParticleSystem, Renderer, playOnEnable, looping, prewarm, unscaledTime, worldSpace, duration, burst,
                  rate, maxParticles, shape, radius, angle, boxSize, lifetime, speed, size, rotation, spin, startColor,
                  acceleration, drag, flutter, sizeOverLifetime, colorOverLifetime);
    VANTEL_METHODS(ParticleSystem, Play, Stop, Emit);
};

}  // namespace engine
