#include "engine/physics/Collider.h"

#include <btBulletCollisionCommon.h>

#include <optional>
#include <variant>

#include "engine/base/Services.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ComponentTypes.h"

namespace engine {

struct CollisionShape {
    // A mesh shape points into the three members before it. The shapes live in place, as the body does: deleted
    // through Bullet's aligned operator delete, they made the static analyser see a use after free that is not.
    std::vector<Vec3> corners;
    std::vector<int> indices;
    std::optional<btTriangleIndexVertexArray> triangles;
    std::variant<std::monostate, btBoxShape, btSphereShape, btBvhTriangleMeshShape> storage;
    btCollisionShape* solid = nullptr;
    btCollisionObject body;
};

namespace {

/// The colliders that rays can meet. A scene has a few dozen, so a list serves better than a tree that has to follow
/// every move.
struct LiveColliders {
    std::vector<Collider*> all;
};

btVector3 ToBullet(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}

Vec3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

btTransform Translation(Vec3 offset) {
    return btTransform(btQuaternion::getIdentity(), ToBullet(offset));
}

template <class Shape>
std::unique_ptr<CollisionShape> ShapeAt(Vec3 center, const auto&... arguments) {
    auto shape = std::make_unique<CollisionShape>();
    shape->solid = &shape->storage.emplace<Shape>(arguments...);
    shape->body.setWorldTransform(Translation(center));
    return shape;
}

/// The stretch of the ray, as two distances, that runs through the shape's box. Bullet takes only finite rays, and
/// the shorter they are the more exact its answer.
std::optional<Vec2> StretchNear(const CollisionShape& shape, Vec3 origin, Vec3 direction, float maxDistance) {
    constexpr float margin = 0.1f;
    btVector3 low;
    btVector3 high;
    shape.solid->getAabb(shape.body.getWorldTransform(), low, high);
    Vec2 stretch(0, maxDistance);
    for (int axis = 0; axis < 3; ++axis) {
        const float toLow = low[axis] - margin - origin[axis];
        const float toHigh = high[axis] + margin - origin[axis];
        if (direction[axis] != 0) {
            stretch.x = std::max(stretch.x, std::min(toLow / direction[axis], toHigh / direction[axis]));
            stretch.y = std::min(stretch.y, std::max(toLow / direction[axis], toHigh / direction[axis]));
        } else if (toLow > 0 || toHigh < 0) {
            return std::nullopt;
        }
    }
    return stretch.x < stretch.y && std::isfinite(stretch.y) ? std::optional(stretch) : std::nullopt;
}

}  // namespace

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::OnFieldsChanged() {
    shape.reset();
}

void Collider::OnEnable() {
    Services::Get<LiveColliders>().all.push_back(this);
}

void Collider::OnDisable() {
    std::erase(Services::Get<LiveColliders>().all, this);
}

std::optional<RaycastHit> Collider::Raycast(const Ray& ray, float maxDistance) {
    if (!shape || HasChanged()) shape = BuildShape();
    if (!shape) return std::nullopt;

    // The ray goes into the object's space, unnormalised, so that distances along it stay those of the world.
    const Mat4 toLocal = Host().WorldToLocal();
    const Vec3 origin = TransformPoint(toLocal, ray.origin);
    const Vec3 direction = TransformVector(toLocal, Normalized(ray.direction));
    if (!std::isfinite(glm::dot(origin, direction))) return std::nullopt;
    const std::optional<Vec2> stretch = StretchNear(*shape, origin, direction, maxDistance);
    if (!stretch) return std::nullopt;

    const btTransform from = Translation(origin + direction * stretch->x);
    const btTransform to = Translation(origin + direction * stretch->y);
    btCollisionWorld::ClosestRayResultCallback nearest(from.getOrigin(), to.getOrigin());
    btCollisionWorld::rayTestSingle(from, to, &shape->body, shape->solid, shape->body.getWorldTransform(), nearest);
    if (!nearest.hasHit()) return std::nullopt;

    return RaycastHit{
        .point = Host().TransformPoint(FromBullet(nearest.m_hitPointWorld)),
        .normal = Normalized(TransformVector(glm::transpose(toLocal), FromBullet(nearest.m_hitNormalWorld))),
        .distance = Lerp(stretch->x, stretch->y, nearest.m_closestHitFraction),
        .collider = this};
}

std::unique_ptr<CollisionShape> BoxCollider::BuildShape() {
    return ShapeAt<btBoxShape>(center, ToBullet(size / 2.0f));
}

std::unique_ptr<CollisionShape> SphereCollider::BuildShape() {
    return ShapeAt<btSphereShape>(center, radius);
}

const Mesh* MeshCollider::Source() const {
    if (mesh) return mesh.get();
    const Ref<MeshRenderer> renderer = GetComponent<MeshRenderer>();
    return renderer ? renderer->mesh.get() : nullptr;
}

bool MeshCollider::HasChanged() const {
    const Mesh* source = Source();
    return source == nullptr || source->Version() != builtVersion;
}

std::unique_ptr<CollisionShape> MeshCollider::BuildShape() {
    const Mesh* source = Source();
    if (source == nullptr || source->Data().indices.size() < 3) return nullptr;
    builtVersion = source->Version();

    auto built = std::make_unique<CollisionShape>();
    for (const Vertex& vertex : source->Data().vertices) built->corners.push_back(vertex.position);
    built->indices.assign(source->Data().indices.begin(), source->Data().indices.end());
    built->triangles.emplace(static_cast<int>(built->indices.size() / 3), built->indices.data(),
                             static_cast<int>(3 * sizeof(int)), static_cast<int>(built->corners.size()),
                             &built->corners.front().x, static_cast<int>(sizeof(Vec3)));
    built->solid = &built->storage.emplace<btBvhTriangleMeshShape>(&*built->triangles, true);
    return built;
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, LayerMask layers, float maxDistance) {
    std::optional<RaycastHit> nearest;
    for (Collider* collider : Services::Get<LiveColliders>().all) {
        if (!layers.Contains(collider->Host().GetLayer())) continue;
        if (auto hit = collider->Raycast(ray, nearest ? nearest->distance : maxDistance)) nearest = hit;
    }
    return nearest;
}

void RegisterPhysicsComponents() {
    ComponentTypes::Add<BoxCollider, SphereCollider, MeshCollider>();
}

}  // namespace engine
