/*
 * Runs cameras, renderers, detail levels and particles without drawing, and checks what can be
 * told from numbers, events and visibility. Frames or Seconds moves the engine on, and the tests
 * then read what that step has settled. Several expected values follow from a field of view of 90
 * degrees, at which the view is twice as high as its distance.
 */
#include "engine/render/Camera.h"

#include "engine/render/LodGroup.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/effects/ParticleSystem.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

/// Nothing here has a graphics device.
using Unseen = EngineTest;

TEST_F(Unseen, PointsGoToTheScreenAndBack) {
    for (const char* lens : {R"(fieldOfView="90")", R"(fieldOfView="8" lensShift="0.1 -0.2")",
                             R"(orthographic="true" lensShift="0.2 0")"}) {
        const auto camera =
            Spawn(fmt::format(R"(<Object position="3 2 1" rotation="10 40 0" scale="2"><Camera {}/></Object>)", lens))
                ->GetComponent<Camera>();
        // The object's scale of 2 must not count: a point 7 ahead keeps the depth 7. It lands at
        // the middle less the lens shift, so 0.1 -0.2 gives 0.4 and 0.7.
        const Vec3 ahead = camera->WorldToViewportPoint(camera->Host().Position() + camera->Host().Forward() * 7.f);
        EXPECT_LT(glm::distance(ahead, Vec3(Vec2(0.5f) - camera->lensShift, 7)), 1e-4f) << lens;

        const Vec3 screen(1000, 200, 12);
        EXPECT_LT(glm::distance(camera->WorldToScreenPoint(camera->ScreenToWorldPoint(screen)), screen), 0.02f) << lens;
        const Vec3 onRay = camera->ScreenPointToRay(screen).PointAt(30);
        EXPECT_LT(glm::distance(Vec2(camera->WorldToScreenPoint(onRay)), Vec2(screen)), 0.02f) << lens;
    }
    const auto plain = Spawn(R"(<Object><Camera fieldOfView="90"/></Object>)")->GetComponent<Camera>();
    // At depth 1 the view reaches 1 up, or 360 pixels, so the point lies 360 right of the middle:
    // 640 + 360 = 1000.
    EXPECT_LT(glm::distance(plain->WorldToScreenPoint({1, 1, 1}), Vec3(1000, 720, 1)), 0.01f);
    EXPECT_LT(plain->WorldToScreenPoint({0, 0, -5}).z, 0);
}

TEST_F(Unseen, CamerasAndRenderersRaiseTheirEventsInOrder) {
    const auto camera = Spawn(R"(<Object><Camera cullingMask="all -Hidden"/></Object>)")->GetComponent<Camera>();
    const auto cube = Spawn(R"(<Object position="0 0 5"><MeshRenderer mesh="cube" material="Lit"/></Object>)");
    const auto renderer = cube->GetComponent<Renderer>();
    std::string events;
    camera->onPreCull.Add(this, [&] { events += "cull "; });
    camera->onPreRender.Add(this, [&] { events += "pre "; });
    camera->onPostRender.Add(this, [&] { events += "post "; });
    renderer->onWillRender.Add(this, [&] { events += "will "; });
    renderer->onBecameVisible.Add(this, [&] { events += "visible "; });
    renderer->onBecameInvisible.Add(this, [&] { events += "invisible "; });
    const auto frame = [&] {
        Frames();
        // Taking the text empties it, so each call reports the events of its own frame.
        return std::exchange(events, "");
    };

    // A change of visibility is told after the camera has finished, and a frame without a change
    // does not repeat it.
    EXPECT_EQ(frame(), "cull will pre post visible ");
    EXPECT_EQ(frame(), "cull will pre post ");
    cube->SetPosition({0, 0, -5});
    EXPECT_EQ(frame(), "cull pre post invisible ");
    renderer->frustumCulled = false;
    EXPECT_EQ(frame(), "cull will pre post visible ");
    cube->SetLayer(Layer::Named("Hidden"));
    EXPECT_EQ(frame(), "cull pre post invisible ");
    cube->SetLayer({});
    // Makes the cube visible again and drops those events, so that destroying it has a change to
    // report.
    frame();
    cube->Destroy();
    EXPECT_EQ(frame(), "invisible cull pre post ");
}

TEST_F(Unseen, TheLevelOfDetailFollowsTheSizeInThePicture) {
    const auto camera = Spawn(R"(<Object><Camera fieldOfView="90"/></Object>)")->GetComponent<Camera>();
    const auto tree = Spawn(R"(<Object>
        <LodGroup size="2"><lods>
          <Item screenRelativeTransitionHeight="0.2" renderers="@fine"/><Item screenRelativeTransitionHeight="0.02" renderers="@coarse"/>
        </lods></LodGroup>
        <Object name="fine"><MeshRenderer mesh="sphere" material="Lit"/></Object>
        <Object name="coarse"><MeshRenderer mesh="cube" material="Lit"/></Object></Object>)");
    const auto shownAt = [&](float distance) {
        tree->SetPosition({0, 0, distance});
        Frames();
        std::string shown;
        for (const auto& renderer : tree->GetComponentsInChildren<Renderer>())
            shown += renderer->IsVisible() ? renderer->Host().Name() : "";
        return shown;
    };
    // A size of 2 fills 2 / (2 * distance) of the height: 0.204 at 4.9 and 0.196 at 5.1, on either
    // side of 0.2; at 51 it is 0.0196, under the last limit of 0.02.
    EXPECT_EQ(shownAt(4.9f), "fine");
    EXPECT_EQ(shownAt(5.1f), "coarse");
    EXPECT_EQ(shownAt(51), "");
    QualitySettings::Current().lodBias = 2;
    // The bias doubles 1 / 9 = 0.111 to 0.222, which is above 0.2 again.
    EXPECT_EQ(shownAt(9), "fine");
    camera->fieldOfView = 8;
    EXPECT_EQ(shownAt(51), "fine");
    tree->GetComponent<LodGroup>()->SetEnabled(false);
    EXPECT_EQ(shownAt(51), "finecoarse");
}

TEST_F(Unseen, ParticlesAreBornAtTheirRateAndDieOfAge) {
    const auto effect = Spawn(R"(<Object>
        <ParticleSystem playOnEnable="false" burst="5" rate="30" duration="1" lifetime="2" speed="3" angle="0" size="0.01"/>
        <Object name="sparks"><ParticleSystem playOnEnable="false" burst="50" maxParticles="8"/></Object></Object>)");
    const auto smoke = effect->GetComponent<ParticleSystem>();
    Frames();
    EXPECT_FALSE(smoke->IsPlaying());

    smoke->Play();
    // Playing reaches the child system too, and its burst of 50 stops at the limit of 8 at once.
    EXPECT_EQ(effect->FindChild("sparks")->GetComponent<ParticleSystem>()->ParticleCount(), 8);
    Seconds(1.5);
    // A burst of 5, and 30 more over the one second of emission; none has reached the age of 2.
    EXPECT_NEAR(smoke->ParticleCount(), 35, 1);
    EXPECT_NEAR(smoke->WorldBounds().max.z, 4.5f, 0.1f);
    Time::SetScale(0);
    Seconds(3);
    EXPECT_TRUE(smoke->IsPlaying());
    Time::SetScale(1);
    // The effect stood still at 1.5 while the scale was 0. Its last particle is born near 1 and
    // dies near 3, before the 3.1 reached here.
    Seconds(1.6);
    EXPECT_FALSE(smoke->IsPlaying());
}

}  // namespace
}  // namespace engine
