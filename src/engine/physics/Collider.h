#pragma once

#include <memory>
#include <optional>

#include "engine/math/Geometry.h"
#include "engine/scene/Component.h"

namespace engine {

class Collider;
class Mesh;
struct CollisionShape;

/// Where a ray meets a collider, in the world.
struct RaycastHit {
    Vec3 point{0};
    /// Of the surface, on the ray's side.
    Vec3 normal{0};
    float distance = 0;
    Ref<Collider> collider;
};

constexpr float unlimitedDistance = std::numeric_limits<float>::infinity();

/// A shape that rays can meet. It moves, turns and scales with its object, and lies on that object's layer.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    /// Against this collider alone, active or not.
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = unlimitedDistance);

    void OnFieldsChanged() override;

protected:
    /// The shape in the object's own space; null when there is none.
    virtual std::unique_ptr<CollisionShape> BuildShape() = 0;
    /// Whether the shape that was built last is out of date.
    virtual bool HasChanged() const { return false; }

private:
    void OnEnable() override;
    void OnDisable() override;

    std::unique_ptr<CollisionShape> shape;

    VANTEL_FIELDS(Collider, Component);
};

class BoxCollider : public Collider {
    std::unique_ptr<CollisionShape> BuildShape() override;

    Vec3 center{0};
    Vec3 size{1};

    VANTEL_FIELDS(BoxCollider, Collider, center, size);
};

class SphereCollider : public Collider {
    std::unique_ptr<CollisionShape> BuildShape() override;

    Vec3 center{0};
    float radius = 0.5f;

    VANTEL_FIELDS(SphereCollider, Collider, center, radius);
};

/// Triangles, met from either side. The mesh is read at the first ray after each change of it.
class MeshCollider : public Collider {
public:
    /// Without one, the mesh of the object's `MeshRenderer` is used.
    std::shared_ptr<Mesh> mesh;

private:
    std::unique_ptr<CollisionShape> BuildShape() override;
    bool HasChanged() const override;
    const Mesh* Source() const;

    uint64_t builtVersion = 0;

    VANTEL_FIELDS(MeshCollider, Collider, mesh);
};

/// Rays against every active and enabled collider.
class Physics {
public:
    /// The nearest hit on one of the layers.
    static std::optional<RaycastHit> Raycast(const Ray& ray, LayerMask layers = LayerMask::All(),
                                             float maxDistance = unlimitedDistance);
};

void RegisterPhysicsComponents();

}  // namespace engine
