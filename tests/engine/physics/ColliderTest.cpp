/*
 * Casts rays at colliders, both through Physics, which picks the nearest hit on the wanted layers,
 * and straight at one collider. The shapes have turns, offsets and scales, so the expected numbers
 * show that hits come back in world space. The mesh test also edits the geometry and expects the
 * next ray to notice.
 */
#include "engine/physics/Collider.h"

#include "engine/render/Mesh.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using ColliderTest = EngineTest;

TEST_F(ColliderTest, ARayFindsTheNearestLiveColliderOfItsLayers) {
    const auto scene = Spawn(R"(<Object>
        <Object name="far" position="0 0 900" layer="HitTest" rotation="0 90 0" scale="4 1 1"><BoxCollider size="2"/></Object>
        <Object name="near" position="0 0 10"><SphereCollider radius="2" center="0 0 1"/></Object></Object>)");
    const Ray ahead{Vec3(0), Vec3(0, 0, 5)};
    // The sphere's centre is at 10 + 1 = 11 and its radius is 2, so the ray meets it at 9; the
    // direction's length of 5 does not count.
    EXPECT_NEAR(Physics::Raycast(ahead).value().distance, 9, 0.01f);
    EXPECT_FALSE(Physics::Raycast(ahead, LayerMask::All(), 8.5f));
    EXPECT_FALSE(Physics::Raycast({Vec3(0), Vec3(0, 0, -1)}));
    EXPECT_FALSE(Physics::Raycast({Vec3(0), Vec3(0)}));

    const RaycastHit far = Physics::Raycast(ahead, LayerMask::Of("HitTest")).value();
    EXPECT_EQ(far.collider->Host().Name(), "far");
    // The box's half size of 1 is stretched to 4 along x, which the turn lays along z: 900 - 4 =
    // 896.
    EXPECT_NEAR(far.point.z, 896, 0.05f);

    scene->FindChild("far")->SetActive(false);
    EXPECT_FALSE(Physics::Raycast(ahead, LayerMask::Of("HitTest")));
    EXPECT_TRUE(far.collider->Raycast(ahead));
}

TEST_F(ColliderTest, AMeshHasNoCracksAndFollowsItsEdits) {
    const auto collider = Spawn("<Object scale='1 2 1'><MeshCollider/></Object>")->GetComponent<MeshCollider>();
    const auto heightAt = [&](float x, float z) { return collider->Raycast({{x, 1000, z}, -axis::up}); };
    EXPECT_FALSE(heightAt(0, 0));

    MeshData slope;
    slope.AddQuad({{0, 0, 0}}, {{0, 0, 10}}, {{10, 5, 10}}, {{10, 5, 0}});
    collider->mesh = std::make_shared<Mesh>(slope);
    for (const float onDiagonal : {0.1f, 3.3f, 5.0f, 7.77f}) {
        // The slope rises by half of x and the scale doubles that, so height equals x. These
        // points lie between opposite corners, where the two triangles can meet and a gap would
        // let the ray through.
        EXPECT_NEAR(heightAt(onDiagonal, onDiagonal).value().point.y, onDiagonal, 1e-3f);
    }
    EXPECT_NEAR(Angle(heightAt(2, 5).value().normal, Vec3(-1, 1, 0)), 0, 0.1f);
    EXPECT_FALSE(heightAt(11, 5));

    for (Vertex& vertex : collider->mesh->Edit().vertices) vertex.position.y = -1;
    EXPECT_NEAR(heightAt(2, 5).value().point.y, -2, 1e-3f);
}

}  // namespace
}  // namespace engine
