/*
 * Checks what the atmosphere components do to the things a picture is made from: render settings,
 * shader globals, materials, transforms and cameras. A test spawns a small object tree from XML,
 * steers it through a transform, a setter or the shared HuntView, and compares the outcome with
 * values worked out by hand. Components that depend on the hunt's state hear of it through
 * HuntView, so tests announce a state there and let frames run before they look.
 */
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "locations/HuntView.h"
#include "locations/LocationComponents.h"
#include "locations/atmosphere/BlurCube.h"
#include "locations/atmosphere/Wind.h"
#include "tests/support/EngineTest.h"

namespace vantel {
namespace {

class Atmosphere : public EngineTest {
protected:
    // Registered before a test body runs, because the XML in the tests names these components.
    Atmosphere() { RegisterLocationComponents(); }

    HuntView& view = HuntView::Get();
};

TEST_F(Atmosphere, FogBlendsBetweenItsKeysAllAround) {
    const auto camera = Spawn(
        R"(<Object><FogAdjuster fogAdjustPoints="@keys/*" pointsContainer="@keys" start="7" end="8"/><Object name="keys">
        <Object><FogAdjustPoint angle="-90" end="400"/></Object><Object><FogAdjustPoint angle="0" end="100" color="#000"/></Object>
        <Object><FogAdjustPoint angle="90" end="200" color="#f00"/></Object></Object></Object>)");
    // An adjuster without keys runs beside the other one during the loop and must not disturb its
    // fog.
    const auto keyless = Spawn(R"(<Object><FogAdjuster pointsContainer="@."/></Object>)");
    RenderSettings& fog = RenderSettings::Current();
    // Keys blend across the back too: from 90 (end 200) to -90 (end 400) is a span of 180 degrees,
    // so yaw 135 is a quarter of the way, 200 + 0.25 * 200 = 250, and -135 is three quarters, 350.
    // The pitch of 20 must not matter.
    for (const auto& [yaw, end] : {std::pair(135.f, 250.f), {-135.f, 350.f}, {0.f, 100.f}, {45.f, 150.f}}) {
        camera->SetEuler({20, yaw, 0});
        Frames();
        EXPECT_NEAR(fog.fogEndDistance, end, 0.1f) << yaw;
    }
    // The loop ended at yaw 45, halfway between the black key and the red one.
    EXPECT_NEAR(fog.fogColor.r, 0.5f, 0.01f);

    keyless->DestroyNow();
    view.onCameraStateChanged(ECameraState::SUMMARY);
    Frames();
    // The summary drops the keys for the adjuster's own end of 8 and has no fog.
    EXPECT_EQ(std::pair(fog.fog, fog.fogEndDistance), std::pair(false, 8.f));
    view.onCameraStateChanged(ECameraState::LOBBY);
    Frames();
    EXPECT_TRUE(fog.fog && fog.fogEndDistance > 100);
}

TEST_F(Atmosphere, AGustCrossesTheAreaAndThenMakesWayForTheNext) {
    // The matrix takes world points into the gust's space, where its forward axis becomes x and
    // its size of 10 becomes 1. A point 10 units ahead therefore lands on (1, 0, 0).
    const Wind wind{{3, 0, 4}, FromEuler(0, 30, 0), 10};
    EXPECT_LT(
        glm::distance(TransformPoint(wind.Matrix(), wind.position + wind.rotation * axis::forward * 10.f), axis::right),
        1e-5f);

    Spawn(R"(<Object><WindController direction="90" directionVariance="0" spawnTimeDelays="5" speed="10" sizeY="5">
        <bounds size="20 0 20"/><windSpawn center="-15 0 0"/></WindController></Object>)");
    // The translation column is where the world's origin, here the centre of the area, lies in the
    // gust's space.
    const auto centreInGust = [] { return Shader::Globals().GetMatrix("_WindBendMatrix")[3].x; };
    Seconds(1.5);
    // From x = -15 at speed 10 the gust reaches the centre after 1.5 seconds.
    EXPECT_NEAR(centreInGust(), 0, 0.05f);
    EXPECT_LT(glm::distance(Shader::Globals().GetVector("_WindBendDirection"), Vec4(0.2f, 0, 0, 0)), 1e-5f);
    Seconds(1.4);
    // At 2.9 seconds the gust is at x = 14, which puts the centre at -14 / 5 = -2.8.
    EXPECT_LT(centreInGust(), -2.7f);
    Seconds(0.2);
    // At 3.1 seconds it would be at 16, past the end of its way, and the matrix is cleared.
    EXPECT_EQ(Shader::Globals().GetMatrix("_WindBendMatrix")[2], Vec4(0));
    Seconds(2);
    // The delay of 5 runs from start to start: at 5.1 seconds the next gust is at x = -14, so the
    // centre is at 2.8.
    EXPECT_GT(centreInGust(), 2.7f);
}

TEST_F(Atmosphere, TheBlurTellsTheCamerasOnceEachWay) {
    const auto blur = Spawn(R"(<Object><BlurCube enabled="false"/></Object>)")->GetComponent<BlurCube>();
    std::string heard;
    view.onBlurOpaque.Add(this, [&] { heard += "opaque "; });
    view.onBlurTransparent.Add(this, [&] { heard += "clear "; });
    // Only reaching 1 and leaving it are told: 0.5 and the second 1 add nothing to the text, while
    // 0.9 adds "clear". Setting a factor also enables the component.
    for (const float factor : {0.5f, 1.f, 1.f, 0.9f}) blur->SetBlurFactor(factor);
    EXPECT_TRUE(blur->IsEnabled());
    blur->SetBlurFactor(1);
    // Disabling at full blur must tell the cameras as well, or they would stay in the opaque
    // state.
    blur->SetEnabled(false);
    EXPECT_EQ(heard, "opaque clear opaque clear ");
}

TEST_F(Atmosphere, CameraBoundObjectsFollowTheHuntsCameraAndOutliveIt) {
    const auto rig = Spawn(R"(<Object position="10 5 0" rotation="0 -45 0"><Camera fieldOfView="70"/></Object>)");
    const auto things = Spawn(R"(<Object><FrontFacingManager/>
        <Object name="seen" position="0 0 10"><MeshRenderer mesh="quad"/><CameraFacingBillboard/></Object>
        <Object name="unseen" position="30 0 -10"><MeshRenderer mesh="quad"/><CameraFacingBillboard/></Object>
        <Object name="snow"><SnapToCamera/></Object>
        <Object name="birds" position="900 0 -900"><MeshRenderer mesh="cube"/><DisableFrustumCulling/></Object></Object>)");
    view.SetCamera(rig->GetComponent<Camera>());
    view.onCameraStateChanged(ECameraState::SCOPE);
    Frames(2);
    // From (0, 0, 10) to the rig at (10, 5, 0) the level direction is (1, 0, -1); the height of 5
    // must not tilt the quad.
    EXPECT_LT(glm::distance(things->FindChild("seen")->Forward(), Normalized(Vec3(1, 0, -1))), 1e-4f);
    // This one is behind the camera and keeps the rotation it was spawned with.
    EXPECT_EQ(things->FindChild("unseen")->Forward(), axis::forward);
    EXPECT_EQ(things->FindChild("snow")->Position(), rig->Position());
    // The birds are behind the camera as well, but count as visible because culling is off for
    // them.
    EXPECT_TRUE(things->FindChild("birds")->GetComponent<Renderer>()->IsVisible());

    // HuntView was given this camera, so the components must get through a state change and two
    // frames after it is gone.
    rig->DestroyNow();
    view.onCameraStateChanged(ECameraState::LOBBY);
    Frames(2);
}

TEST_F(Atmosphere, ACopiedCameraIsSwitchedAndZoomedLikeItsOriginal) {
    const auto pair = Spawn(
        R"(<Object><Camera/><CameraCopy target="@original"/><Object name="original"><Camera fieldOfView="12"/></Object></Object>)");
    const auto copy = pair->GetComponent<Camera>();
    // Ends with the original active, so that the field of view is read from a running pair.
    for (const bool active : {false, true}) {
        pair->FindChild("original")->SetActive(active);
        Frames();
        EXPECT_EQ(copy->IsEnabled(), active);
    }
    EXPECT_EQ(copy->fieldOfView, 12);
}

TEST_F(Atmosphere, AMirrorTakesItsPicturesFromBehindItsPlane) {
    const auto place = Spawn(
        R"(<Object><Location locationCamera="@camera"><groundSummaryPosition cameraPosition="@summary"/></Location>
        <Object name="camera" position="1 2 3"><Camera/></Object><Object name="summary" position="0 7 0"/>
        <Object name="mirror" position="4 0 0" rotation="0 0 90"><MeshRenderer material="Ice"/><ReflectionSurface availableMaps="LOBBY|SUMMARY"/></Object></Object>)");
    const auto ice = place->FindChild("mirror")->GetComponent<Renderer>()->SharedMaterial();
    const auto lobbyMap = ice->GetTexture("_ReflectionMap");
    // The mirror stands in the plane x = 4, so the camera at (1, 2, 3) is reflected to (7, 2, 3),
    // and the summary's position (0, 7, 0) to (8, 7, 0) below.
    EXPECT_LT(glm::distance(ice->GetVector("_ReflectionPos"), Vec4(7, 2, 3, 0)), 1e-4f);
    view.onCameraStateChanged(ECameraState::SUMMARY);
    Frames();
    EXPECT_LT(glm::distance(ice->GetVector("_ReflectionPos"), Vec4(8, 7, 0, 0)), 1e-4f);
    EXPECT_NE(ice->GetTexture("_ReflectionMap"), lobbyMap);
}

TEST_F(Atmosphere, APropPlaysEveryVariantBeforeItRepeatsOne) {
    const auto bird = Spawn(R"(<Object use="Locations/Songbird"/>)")->GetComponent<Animator>();
    std::vector<float> played;
    while (played.size() < 6) {
        // Waiting for both states in turn keeps one long "Act" from being counted twice.
        ASSERT_TRUE(RunUntil([&] { return bird->IsInState("Act"); }));
        played.push_back(bird->GetFloat("StateId"));
        ASSERT_TRUE(RunUntil([&] { return bird->IsInState("Rest"); }));
    }
    // Each run of three must hold the three variants in whatever order; comparing sets leaves the
    // order open.
    for (const size_t first : {0, 3})
        EXPECT_EQ(std::set(&played[first], &played[first] + 3), (std::set{0.f, 1.f, 2.f}));
}

}  // namespace
}  // namespace vantel
