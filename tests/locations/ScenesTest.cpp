/*
 * Draws the three locations into an offscreen display and judges them by pixels, draw calls,
 * raycasts and object counts. The fixture logs in on the high preset; EveryScene then enters the
 * location given as its parameter, while the plain RealScenes tests choose their own. Many checks
 * take a reference picture, change one thing and count the differences, so whatever else moves has
 * to be stopped first. StillPicture does that by setting the time scale to 0, which holds until a
 * test sets it back.
 */
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/system/Screen.h"
#include "locations/HuntView.h"
#include "locations/atmosphere/BlurCube.h"
#include "locations/batching/LocationBatcher.h"
#include "tests/locations/LocationFixture.h"
#include "tests/support/PictureTest.h"

namespace vantel {
namespace {

// The parameterised suite and the scene change loop both run over this list, so a location added
// here is covered by both. The ids also become test names, which may hold only letters, digits and
// underscores.
const std::array locationIds{"location_forest", "location_snow", "location_lakeside"};

/// The real scenes, drawn.
class RealScenes : public LocationFixture {
protected:
    RealScenes() {
        Server("advanced");
        LogIn();
        m.settingsManager->settings.SetGraphicsPresetId(SettingsState::highPresetId);
    }

    Bitmap Picture() { return DrawPicture(display); }

    /// Stops wind, clouds and ripples, so that two pictures can be compared.
    Bitmap StillPicture() {
        // The scale stays 0 after the return, so a plain Picture() taken later in the same test is
        // still as well.
        Time::SetScale(0);
        Frames();
        return Picture();
    }

    Camera& Eye() const { return *Place().locationCamera; }

    // Finds the terrain at a yaw and a horizontal distance from the origin by casting a ray
    // straight down from a height of 1000. Only the Terrain layer can be hit, so plants do not
    // raise the result. Where there is no terrain, value() throws and the test fails.
    static Vec3 Ground(float yaw, float distance) {
        const Vec3 above = FromEuler(0, yaw, 0) * axis::forward * distance + axis::up * 1000.f;
        return Physics::Raycast({above, -axis::up}, LayerMask::Of("Terrain")).value().point;
    }

    // Members are built before the constructor's body runs, so the display is there before the
    // login.
    Display display{{.width = 640, .height = 360, .offscreen = true}};
};

class EveryScene : public RealScenes, public testing::WithParamInterface<const char*> {
protected:
    // The base constructor has logged in by now, which has to come before entering a location.
    EveryScene() { GoTo(GetParam()); }
};

TEST_P(EveryScene, HasNoHoleAndNoSectorEdgeOnEitherPreset) {
    const LookAroundSettings lean = Place().lobbyLeanSettings;
    for (const int preset : {SettingsState::highPresetId, SettingsState::lowPresetId}) {
        m.settingsManager->settings.SetGraphicsPresetId(preset);
        Frames(2);
        // Magenta stands for "nothing was drawn here": #f0f is exactly the 255, 0, 255 counted
        // below, so one uncovered pixel is enough to fail.
        Eye().backgroundColor = Color::Parse("#f0f");
        // Straight ahead and the two ends of the lobby's lean, where the sectors at the edge come
        // into view.
        for (const float yaw : {0.f, -lean.maxLeanLeft, lean.maxLeanRight}) {
            Eye().Host().SetEuler({0, yaw, 0});
            // This picture is thrown away. It draws what is kept for later pictures, so that the
            // draw calls counted after the next one are those of a settled view.
            StillPicture();
            const Bitmap merged = Picture();
            EXPECT_LE(Graphics::Statistics().drawCalls, 60) << "once the still shadows and the cubemaps are drawn";
            EXPECT_EQ(std::ranges::count(merged.pixels, Rgba{255, 0, 255}), 0);

            // Unmerged objects throw the shadows of their finest level, so only the objects themselves are compared.
            Eye().allowShadows = false;
            const Bitmap shadowless = Picture();
            Place().vegetationBatcher->SetEnabled(false);
            // At 640 x 360 there are 230,400 pixels, so the limit of 300 allows about one in 770
            // to differ between merged and single objects.
            EXPECT_LT(CountDifferences(Picture(), shadowless, 40), 300) << preset << " " << yaw;
            // Both switches go back before the next yaw, whose first picture must again be merged
            // and shadowed for the draw call limit to mean anything.
            Place().vegetationBatcher->SetEnabled(true);
            Eye().allowShadows = true;
        }
    }
}

TEST_P(EveryScene, HasNoHoleAndNoSectorEdgeInTheCornersOfAnyScreenNorInTheScope) {
    const LookAroundSettings lean = Place().lobbyLeanSettings;
    LocationBatcher& batcher = *Place().vegetationBatcher;
    Frames(2);
    Eye().backgroundColor = Color::Parse("#f0f");
    Eye().allowShadows = false;
    // Compares the merged and the unmerged picture in one direction and leaves the batcher enabled
    // for the next call. Shadows stay off for the whole test, so they need no switching here.
    const auto expectWhole = [&](float pitch, float yaw) {
        Eye().Host().SetEuler({pitch, yaw, 0});
        const Bitmap merged = StillPicture();
        EXPECT_EQ(std::ranges::count(merged.pixels, Rgba{255, 0, 255}), 0);
        batcher.SetEnabled(false);
        EXPECT_LT(CountDifferences(Picture(), merged, 40), 300) << Screen::Size().x << " " << pitch << " " << yaw;
        batcher.SetEnabled(true);
    };
    // At a height of 360 these widths give 4:3 and 13:6, one narrower and one wider than the
    // display's 16:9. Two opposite corners are enough to reach all four limits of the lean.
    for (const int width : {480, 780}) {
        Screen::SetSize(width, 360);
        expectWhole(-lean.maxLeanUp, -lean.maxLeanLeft);
        expectWhole(lean.maxLeanDown, lean.maxLeanRight);
    }

    // Merged objects keep the detail of the lobby's view, so the scope's sectors are compared with the lobby's.
    Eye().fieldOfView = 17;
    // The camera still looks down to the right at a width of 780. This picture, with the narrow
    // field of view but without the zoomed flag, is the reference; setting the flag may then not
    // change a single pixel, so a sector it leaves out must lie outside the view.
    const Bitmap everySector = StillPicture();
    batcher.zoomed = true;
    EXPECT_EQ(CountDifferences(StillPicture(), everySector), 0);
}

TEST_P(EveryScene, LeavesTheAnimalsGroundOpen) {
    // Steps of 5 are exact in a float, so 110 itself is reached: 45 directions at 4 distances make
    // 180 points.
    for (float yaw = -110; yaw <= 110; yaw += 5) {
        for (const float distance : {15.f, 22.f, 30.f, 38.f}) {
            const Vec3 ground = Ground(yaw, distance);
            EXPECT_TRUE(ground.y > -3 && ground.y < 1) << yaw << " " << distance << ": " << ground.y;
            // The sight line ends 0.2 above the ground, because a ray that ended on the terrain
            // could hit it and count as blocked.
            const Vec3 sight = ground + axis::up * 0.2f - Place().playerPosition;
            EXPECT_FALSE(Physics::Raycast({Place().playerPosition, sight}, LayerMask::All(), glm::length(sight)))
                << yaw << " " << distance;
        }
    }
    Place().vegetationBatcher->SetEnabled(false);
    for (const auto& renderer : Place().Host().FindChild("Vegetation")->GetComponentsInChildren<Renderer>()) {
        const Vec3 foot = renderer->Host().Position();
        const float distance = std::hypot(foot.x, foot.z);
        // The inverse of Ground: a foot at x = 15, z = 0 gives yaw 90 and distance 15, and
        // Ground(90, 15) looks up the terrain under that same point.
        const float yaw = std::atan2(foot.x, foot.z) * radToDeg;
        if (distance > 60) continue;
        ASSERT_NEAR(foot.y, Ground(yaw, distance).y, 0.12f) << renderer->Host().Path() << " floats or is buried";
        // The height limit holds only where the loop above looked for open ground. A plant at
        // distance 12, or at distance 20 and yaw 120, has had its foot checked and may be tall.
        if (distance < 15 || distance > 38 || std::abs(yaw) > 110) continue;
        ASSERT_LT(renderer->WorldBounds().max.y - foot.y, 0.9f) << renderer->Host().Path();
    }
}

TEST_P(EveryScene, HasADioramaWithItsOwnLight) {
    const auto stage = Spawn(fmt::format(R"(<Object use="diorama_{}"/>)", GetParam()));
    const auto camera = stage->GetComponentInChildren<Camera>();
    camera->SetEnabled(true);
    // The diorama's camera has to cover the location's picture; the black expected near the corner
    // shows that it does.
    camera->depth = 10;
    const Bitmap beside = StillPicture();
    EXPECT_TRUE(IsColor(Probe(beside, 0.05f, 0.9f), "#000"));
    EXPECT_GT(Brightness(Probe(beside, 0.5f, 0.2f)), 60);
    // With the location hidden the picture must stay nearly the same, which shows that the diorama
    // borrows neither light nor objects from it. Time is already stopped, so Picture() is enough.
    m.locationManager->SetLocationVisible(false);
    EXPECT_LT(CountDifferences(Picture(), beside), 20);
}

INSTANTIATE_TEST_SUITE_P(Locations, EveryScene, testing::ValuesIn(locationIds),
                         [](const auto& scene) { return std::string(scene.param); });

TEST_F(RealScenes, FiftyChangesLeaveNothingBehind) {
    // These totals cover everything alive, so an object, mesh or texture left over from any scene
    // change shows up.
    const auto counts = [] { return std::tuple(Scenes::ObjectCount(), Mesh::LiveCount(), Texture::LiveCount()); };
    std::optional<std::tuple<int, int, int>> afterFirstRound;
    for (int round = 0; round < 18; ++round) {
        for (const char* id : locationIds) {
            GoTo(id);
            // True for rounds 0 and 17 only, the first and the last. What is created by drawing is
            // therefore present in both counts, and the rounds between stay quick.
            if (round % 17 == 0) Picture();
        }
        // The first round may load things that stay, so the count starts after it. Both counts are
        // taken in the same location, the last of the list.
        if (!afterFirstRound) afterFirstRound = counts();
    }
    EXPECT_EQ(counts(), afterFirstRound);
}

TEST_F(RealScenes, TheLakeMirrorsWhatStandsOverIt) {
    GoTo("location_lakeside");
    const auto balloon = Spawn(
        R"(<Object position="5 2 110" scale="5" layer="Reflected"><MeshRenderer mesh="cube" material="Unlit"/></Object>)");
    // Spawned inactive, so that the first half of the test sees only the lake's own reflection.
    const auto reflector = Spawn(R"(<Object active="false">
        <Camera depth="-50" cullingMask="Reflected" backgroundColor="#00000000" clearFlags="SolidColor"/><WaterReflector camera="@."/></Object>)");
    // Under the location manager, both objects are still there after the scene changes below.
    for (const auto& object : {balloon, reflector}) object->SetParent(&m.locationManager->Host());
    balloon->GetComponent<Renderer>()->OwnMaterial()->SetColor("_Color", Color::Parse("#0f0"));
    const auto mirrored = [&] {
        const Vec3 image = Eye().WorldToViewportPoint({5, Place().waterPlaneOffset - 2, 110});
        const Rgba pixel = Probe(Picture(), image.x, image.y);
        // The water tints the image, so green only has to exceed red by more than 30.
        return pixel.g > pixel.r + 30;
    };
    EXPECT_TRUE(mirrored());
    Screen::SetSize(480, 360);
    EXPECT_TRUE(mirrored());

    // The reflector of a first scene does the same for whichever camera shows the hunt.
    GoTo("location_forest");
    reflector->SetActive(true);
    GoTo("location_lakeside");
    // With the lake's own camera off and the hunt's camera not yet set, nothing may be mirrored.
    // This proves that the image expected after SetCamera comes from the spawned reflector.
    Place().Host().FindChild("ReflectCamera")->SetActive(false);
    EXPECT_FALSE(mirrored());
    HuntView::Get().SetCamera(&Eye());
    EXPECT_TRUE(mirrored());
}

TEST_F(RealScenes, TracksStayInTheSnowUntilTheSummary) {
    GoTo("location_snow");
    Eye().cullingMask = Eye().cullingMask.Without(Layer::Named("FX"));
    // Distance 17 at yaw 10 lies within the ground that LeavesTheAnimalsGroundOpen keeps free, so
    // no plant hides the spot.
    const Vec3 spot = Ground(10, 17);
    const auto brightness = [&] {
        const Vec3 place = Eye().WorldToViewportPoint(spot);
        return Brightness(Probe(Picture(), place.x, place.y));
    };
    const int fresh = brightness();
    Graphics::DrawMesh(Resources::Require<Mesh>("sphere"), glm::translate(Mat4(1), spot),
                       Resources::Require<Material>("SnowTrack"), Layer::Named("SnowTracks"));
    // The sphere is submitted once and drawn into this picture. The next picture must still be
    // darker there, so the track has to outlast the mesh that made it.
    Picture();
    EXPECT_LT(brightness(), fresh - 20);
    // The summary clears the tracks. With a fresh brightness of 200, the track must be below 180
    // and the cleared snow above 192.
    HuntView::Get().onCameraStateChanged(ECameraState::SUMMARY);
    EXPECT_GT(brightness(), fresh - 8);
}

TEST_F(RealScenes, TheScopeDimsTheEdgesAndTheWindMovesTheGrass) {
    HuntView::Get().SetCamera(&Eye());
    Eye().cullingMask = LayerMask::Parse("Default Terrain");
    // Taken with Picture(), since StillPicture() would stop the wind before the half second in
    // which the grass has to move.
    const Bitmap calm = Picture();
    Seconds(0.5);
    const Bitmap plain = StillPicture();
    EXPECT_GT(CountDifferences(plain, calm), 2000);

    Place().blurCube->SetBlurFactor(1);
    const Bitmap scoped = Picture();
    // The scope must leave the middle exactly as it was, while the probe near the right edge has
    // to lose more than 15 in brightness.
    EXPECT_EQ(Probe(scoped, 0.5f, 0.3f), Probe(plain, 0.5f, 0.3f));
    EXPECT_LT(Brightness(Probe(scoped, 0.95f, 0.35f)), Brightness(Probe(plain, 0.95f, 0.35f)) - 15);
}

// Drawn in software, two samples look like four and no texture is filtered anisotropically; the vegetation's order
// changes only the time that a picture takes.
TEST_F(RealScenes, EveryGraphicsSettingWithAVisibleEffectChangesThePicture) {
    struct Case {
        const char* name;
        // A reference, so that the loop changes the manager's own setting and can recognise the
        // scope's by its address.
        ISetting& setting;
        int options;
        const char* location;
    };
    SettingsManager& settings = *m.settingsManager;
    const Case cases[] = {
        {"shadows", settings.shadowsSetting, 3, "location_forest"},
        {"msaa", settings.msaaSetting, 2, "location_forest"},
        {"wind", settings.windSetting, 2, "location_forest"},
        {"normal mapping", settings.normalMapping, 2, "location_forest"},
        {"sky", settings.skySetting, 3, "location_forest"},
        {"scope", settings.scopeSetting, 2, "location_forest"},
        {"fx", settings.fxSetting, 2, "location_snow"},
        {"snow", settings.snowSetting, 2, "location_snow"},
    };
    for (const auto& [name, setting, options, location] : cases) {
        // The case before has left time stopped; without this the new location would not run
        // through its first second.
        Time::SetScale(1);
        GoTo(location);
        HuntView::Get().SetCamera(&Eye());
        Seconds(1);
        // The scope's setting shows only while the blur is on, and the other cases are compared
        // without it.
        Place().blurCube->SetBlurFactor(&setting == &settings.scopeSetting ? 1 : 0);
        StillPicture();
        Bitmap previous = StillPicture();
        ASSERT_EQ(CountDifferences(StillPicture(), previous, 1), 0) << name << ": nothing else may move";

        const int preset = setting.GetCurrentSettingId();
        // Goes from the highest id to 0 and compares neighbours. With 3 options, id 2 only gives a
        // picture to start from, then 1 is compared with 2 and 0 with 1.
        for (int id = options - 1; id >= 0; --id) {
            setting.SetCurrentSettingId(id);
            StillPicture();
            Bitmap picture = StillPicture();
            if (id < options - 1) EXPECT_GT(CountDifferences(picture, previous, 1), 20) << name << " " << id;
            previous = std::move(picture);
        }
        // The next case must start from the preset's value, or two settings would differ at once.
        setting.SetCurrentSettingId(preset);
    }
}

TEST_F(RealScenes, TheGroundHasAnisotropyToLose) {
    int finer = std::numeric_limits<int>::max();
    // The order matters: each option must give a strictly lower level than the one before. If FULL
    // gave 4, HALF could give 3 at most. A texture already at the lowest level would fail, and so
    // would a location that lists no texture, because at(0) throws.
    for (const auto option : {AnisoSettingEnum::FULL, AnisoSettingEnum::HALF, AnisoSettingEnum::QUARTER}) {
        m.settingsManager->anisoSetting.SetCurrentSettingId(static_cast<int>(option));
        const int level = Place().anisoTextures.at(0)->anisoLevel;
        EXPECT_LT(level, finer);
        finer = level;
    }
}

}  // namespace
}  // namespace vantel
