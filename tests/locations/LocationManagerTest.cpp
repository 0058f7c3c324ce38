/*
 * Checks the whole course of a location change: the login's choice, overlapping and failing loads,
 * visibility, settings and sound. The Loading fixture writes what the manager announces into one
 * string, in order, and Note adds the callbacks of a change to the same string. Comparing that
 * text after a number of frames therefore checks which events came, how often and in what
 * sequence. Tests that look at settings or sound read the camera, the shader globals and the audio
 * sources directly.
 */
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/render/effects/LensFlare.h"
#include "engine/render/effects/Sky.h"
#include "engine/system/Screen.h"
#include "locations/LocationAudioComponent.h"
#include "locations/atmosphere/ResolutionScaler.h"
#include "locations/reflections/SkyCubemapRenderer.h"
#include "meta/duels/DuelManager.h"
#include "tests/locations/LocationFixture.h"

namespace vantel {
namespace {

class Loading : public LocationFixture {
protected:
    Loading() { UseBareScenes(); }

    // Listens only after the login, so the first load leaves nothing in the string.
    void LogInAndListen() {
        LogIn();
        LocationManager& manager = *m.locationManager;
        // The old location must already be gone when a change is announced; "changed-late" would
        // spoil the comparison if it were not.
        manager.onLocationChanged.Add(this,
                                      [&] { events += manager.CurrentLocation() ? "changed-late " : "changed "; });
        manager.onLocationLoaded.Add(this, [this] { events += "loaded:" + Place().Host().Name() + " "; });
        manager.onLocationVisibilityChanged.Add(this,
                                                [this](bool visible) { events += visible ? "shown " : "hidden "; });
        manager.onLocationUnlocked.Add(this,
                                       [this](const auto& location) { events += "unlocked:" + location->Id() + " "; });
    }

    Callback<> Note(std::string word) {
        return {this, [this, word] { events += word + " "; }};
    }

    // Hands over what was heard and empties the string, so the next call sees only newer events.
    // With 0 frames it shows what was announced within the call itself.
    std::string EventsAfter(int frames) {
        Frames(frames);
        return std::exchange(events, "");
    }

    // Sums over the playing sources with this clip, so a loop started twice shows up as double
    // volume. Clips are compared rather than locations, and the bare scenes share theirs.
    static float VolumeOf(const AudioClipData& loop) {
        float sum = 0;
        for (const auto& source : Scenes::FindAll<AudioSource>())
            sum += source->IsPlaying() && source->Clip() == loop.clip ? source->Volume() : 0;
        return sum;
    }

    std::string events;
};

TEST_F(Loading, TheLoginLoadsTheLuresLocationAndSkipsUnknownIds) {
    editLogin = [](LoginReply& reply) {
        reply.set_equipped_lure("unicorn");
        reply.add_available_locations("location_moon");
        reply.add_available_locations("location_lakeside");
    };
    // Errors have to be announced before the login that causes them.
    ExpectError("location_moon");
    ExpectError("unicorn");
    LogInAndListen();
    // With a lure nobody knows, the login falls back to the forest.
    EXPECT_EQ(Scenes::Active().Name(), "location_forest");
    EXPECT_TRUE(LocationModel::GetModel("location_lakeside")->IsUnlocked());
    EXPECT_FALSE(LocationModel::GetModel("location_snow")->IsUnlocked());
    EXPECT_TRUE(RenderSettings::Current().fog);
    EXPECT_EQ(RenderSettings::Current().ambientSkyColor, Color::Parse("#123"));

    Push(Wire<LevelUpInfo>("unlocked_locations: ['location_snow', 'location_moon', 'location_forest']"));
    // The unknown id in the middle is skipped without stopping the ones after it.
    EXPECT_EQ(EventsAfter(1), "unlocked:location_snow unlocked:location_forest ");
    EXPECT_TRUE(LocationModel::GetModel("location_snow")->IsUnlocked());
}

TEST_F(Loading, AChangeSucceedsOnceTheSceneAndTheGearAreThere) {
    LogInAndListen();
    Change("location_forest", Note("same"));
    // The forest is current already, so success comes without a frame and nothing is reloaded.
    EXPECT_EQ(EventsAfter(0), "same ");

    // A field of view stored by the player takes precedence over the 50 written in the scene.
    m.settingsManager->SetFov("location_snow", 33);
    Change("location_snow", Note("done"), Note("failed"));
    EXPECT_TRUE(m.locationManager->IsLocationLoading());
    EXPECT_FALSE(m.locationManager->CurrentLocation());
    // Success is reported last, when the new scene has been announced as loaded.
    EXPECT_EQ(EventsAfter(6), "changed loaded:location_snow done ");
    EXPECT_EQ(Place().lobbyFov, 33);
    EXPECT_THAT(gear->mounted->Name(), testing::StartsWith("rifle_snow"));
}

TEST_F(Loading, OfOverlappingChangesTheLatestWins) {
    LogInAndListen();
    // With 0 the second change comes in the same frame as the first, with 1 a frame later, when
    // the first is already under way.
    for (int framesBetween = 0; framesBetween < 2; ++framesBetween) {
        for (const char* last : {"location_lakeside", "location_forest"}) {
            Change("location_snow", Note("overtaken"), Note("failed"));
            Frames(framesBetween);
            Change(last, Note("done"));
            const std::string heard = EventsAfter(8);
            // The overtaken change must call neither of its callbacks. The number of "changed" is
            // left open.
            EXPECT_EQ(ReplaceAll(heard, "changed ", ""), fmt::format("loaded:{} done ", last)) << framesBetween;
            // Inactive ones are searched too, so a leftover scene of the overtaken change would be
            // found.
            EXPECT_EQ(Scenes::FindAll<Location>(Search::WithInactive).size(), 1U);
        }
    }
}

TEST_F(Loading, AWeaponThatCannotBeLoadedFailsTheChangeAndIsTriedAgain) {
    LogInAndListen();
    WriteAsset("templates/rifle_snow.xml", "<Object><Nonsense/></Object>");
    ExpectError("rifle_snow");
    Change("location_snow", Note("done"), Note("failed"));
    // Other events may be mixed in here; what counts is a failure without a success.
    EXPECT_THAT(EventsAfter(6), testing::AllOf(testing::HasSubstr("failed"), testing::Not(testing::HasSubstr("done"))));

    WriteAsset("templates/rifle_snow.xml", "<Object/>");
    // After the failure the same id must not pass for the current location, or the rifle would
    // never be loaded.
    Change("location_snow", Note("again"));
    EXPECT_EQ(EventsAfter(8), "changed loaded:location_snow again ");
    EXPECT_THAT(gear->mounted->Name(), testing::StartsWith("rifle_snow"));
}

TEST_F(Loading, AFailedLoadIsReportedAndCanBeTriedAgain) {
    LogInAndListen();
    WriteAsset("scenes/location_snow.xml", "<Scene><Nonsense/></Scene>");
    ExpectError("location_snow");
    Change("location_snow", Note("done"), Note("failed"));
    // There is no "loaded", and the manager must be ready for another request afterwards.
    EXPECT_EQ(EventsAfter(6), "changed failed ");
    EXPECT_FALSE(m.locationManager->IsLocationLoading());

    WriteBareScene("location_snow");
    Change("location_snow", Note("again"));
    EXPECT_EQ(EventsAfter(6), "changed loaded:location_snow again ");
}

TEST_F(Loading, AVisibilityRequestWaitsForTheNewSceneButNotForTheFirst) {
    BeginLogin();
    ASSERT_FALSE(m.locationManager->CurrentLocationModel());
    // No location has been chosen yet, so this request is dropped, and the first scene appears
    // visible.
    m.locationManager->SetLocationVisible(false);
    FinishLogin();
    EXPECT_TRUE(Place().Host().IsActive());

    LogInAndListen();
    m.locationManager->SetLocationVisible(false);
    m.locationManager->SetLocationVisible(false);
    // Asking twice for the same state is announced once.
    EXPECT_EQ(EventsAfter(0), "hidden ");
    GoTo("location_snow");
    // The hidden state carries over to the next scene.
    EXPECT_FALSE(Place().Host().IsActive());

    events.clear();
    Change("location_lakeside");
    // During a load requests are held back and the last one wins: "hidden" is never heard, and
    // "shown" comes after "loaded".
    m.locationManager->SetLocationVisible(false);
    m.locationManager->SetLocationVisible(true);
    EXPECT_EQ(EventsAfter(6), "changed loaded:location_lakeside shown ");
    EXPECT_TRUE(Place().Host().IsActive());
}

TEST_F(Loading, GraphicsSettingsReachEveryLocation) {
    LogIn();
    SettingsManager& settings = *m.settingsManager;
    const auto sky = [&] { return Place().GetComponentInChildren<Sky>(Search::WithInactive); };
    // Setting 0 adds a renderer that pictures the sky; setting 1 follows before a frame has run
    // and must take it away again.
    settings.skySetting.SetCurrentSettingId(0);
    settings.skySetting.SetCurrentSettingId(1);
    Frames(2);
    EXPECT_FALSE(Place().GetComponent<SkyCubemapRenderer>()) << "called off before it took its picture";
    EXPECT_EQ(sky()->GetCloudQuality(), CloudQuality::Low);

    settings.skySetting.SetCurrentSettingId(0);
    settings.fxSetting.SetCurrentSettingId(0);
    Place().anisoTextures = {std::make_shared<Texture>(1, 1)};
    const auto texture = Place().anisoTextures.front();
    texture->anisoLevel = 16;
    // An id beyond the known ones, 7, acts like 2. Setting 0 brings back 16 after the lower
    // levels, so the texture's own level has to be remembered.
    for (const auto& [id, level] : {std::pair(1, 8), std::pair(2, 4), std::pair(7, 4), std::pair(0, 16)}) {
        settings.anisoSetting.SetCurrentSettingId(id);
        EXPECT_EQ(texture->anisoLevel, level);
    }

    GoTo("location_snow");
    const Camera& camera = *Place().locationCamera;
    // The new scene takes over settings made before it existed: its sky object gives way to the
    // cubemap, and effects and flares are off.
    EXPECT_FALSE(sky()->Host().IsActive());
    EXPECT_TRUE(Shader::Globals().GetTexture("_SkyboxCubemap"));
    EXPECT_EQ(camera.clearFlags, ClearFlags::Skybox);
    EXPECT_EQ(camera.cullingMask, LayerMask::Parse("all -FX"));
    EXPECT_FALSE(camera.GetComponent<FlareLayer>()->IsEnabled());
    settings.skySetting.SetCurrentSettingId(2);
    // A later change of the setting also reaches the scene that is already loaded.
    EXPECT_TRUE(sky()->Host().IsActive());
}

TEST_F(Loading, AScaledCameraRendersSmallInEveryFrame) {
    LogIn();
    const Ref<Camera> camera = Place().locationCamera;
    camera->Host().AddComponent<ResolutionScaler>();
    std::vector<Vec2> sizes;
    // Records the size during rendering, the only time it differs from the screen's.
    camera->onPreRender.Add(this, [&] { sizes.push_back(camera->PixelSize()); });
    for (const float scale : {0.5f, 0.5f, 0.0001f, 1.f}) {
        m.settingsManager->settings.SetFramebufferScale(scale);
        Frames();
        EXPECT_EQ(camera->PixelSize(), Screen::Size()) << "between frames, points are in screen pixels";
    }
    // The second 0.5 must not halve the size again to 320 by 180, and the tiny scale stops at one
    // pixel.
    EXPECT_EQ(sizes, (std::vector<Vec2>{{640, 360}, {640, 360}, {1, 1}, {1280, 720}}));
}

TEST_F(Loading, TheLoopsFollowTheSwitchesAndTheDuel) {
    Server("advanced");
    LogIn();
    const AudioClipData music = Place().GetComponent<LocationAudioComponent>()->locationMusic;
    const AudioClipData ambient = Place().GetComponent<LocationAudioComponent>()->locationAmbient;
    SettingsState& settings = m.settingsManager->settings;
    settings.SetMusicEnabled(false);
    EXPECT_EQ(VolumeOf(music), 0);
    settings.SetMusicEnabled(true);
    settings.SetMusicEnabled(true);
    // The first location starts silent, so volumes are checked in a second one.
    GoTo("location_snow");
    EXPECT_EQ(VolumeOf(music), 0.8f) << "once, however often it is switched on";
    // The ambient loop gives no volume in the scene and plays at 1.
    EXPECT_EQ(VolumeOf(ambient), 1);

    m.duelManager->JoinMatchmakingQueue(JoinDuelPlace::MainScreen);
    ASSERT_TRUE(RunUntil([&] { return m.duelManager->CurrentDuel() != nullptr; }));
    // Leaves time for the music to fade out, and below for it to return once the duel has a
    // result.
    Seconds(2);
    EXPECT_EQ(VolumeOf(music), 0);
    m.duelManager->CurrentDuel()->duelResultInfo.SetValue(std::make_shared<ClaimCurrentDuelReply>());
    Seconds(2);
    EXPECT_EQ(VolumeOf(music), 0.8f);
}

TEST_F(Loading, TheFirstStartIsSilentForItsIntro) {
    LogIn();
    const auto audio = Place().GetComponent<LocationAudioComponent>();
    EXPECT_TRUE(m.audioManager->IsPlaying(audio->MusicId()));
    // The intro plays through the audio manager while the location's own loops stay at 0; the next
    // location has no intro, and its music is heard right away.
    EXPECT_EQ(VolumeOf(audio->locationMusic) + VolumeOf(audio->locationAmbient), 0);
    GoTo("location_snow");
    EXPECT_EQ(VolumeOf(Place().GetComponent<LocationAudioComponent>()->locationMusic), 0.8f);
}

}  // namespace
}  // namespace vantel
