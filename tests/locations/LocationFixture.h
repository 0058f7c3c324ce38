/*
 * Gives location tests a logged-in game whose gear and hunts are stubs, so that scenes can be
 * changed quickly and without unrelated content. The constructor prepares the assets and adds the
 * location manager to the login; a derived fixture may then swap the real scenes for bare ones.
 * Change only starts a switch, GoTo also waits for it, and Place gives access to the result.
 */
#pragma once

#include "core/settings/SettingsManager.h"
#include "engine/render/Camera.h"
#include "locations/Location.h"
#include "locations/LocationComponents.h"
#include "locations/LocationManager.h"
#include "tests/online/OnlineTest.h"

namespace vantel {

/// The game with its locations, and with nothing of the hunt: no paths, and empty objects for gear.
class LocationFixture : public OnlineTest {
protected:
    LocationFixture() {
        RegisterLocationComponents();
        moreObjects = R"(<Object name="LocationManager" use="Managers/Locations"/>)";
        login.Add<LocationManager>();
        WriteAsset("templates/bullet_1.xml", "<Object/>");
        for (const std::string place : {"Forest", "Snow", "Lakeside"}) {
            WriteAsset("templates/Locations/" + place + "Hunt.xml",
                       R"(<Object><Object name="pathsContainer"/></Object>)");
            // Rifle templates carry the place in lower case, as in rifle_snow, while the hunts
            // keep the capital, as in SnowHunt.
            WriteAsset("templates/rifle_" + ToLower(place) + ".xml", "<Object/>");
        }
    }

    /// Puts a bare scene in the place of each real one.
    void UseBareScenes() {
        for (const char* id : {"location_forest", "location_snow", "location_lakeside"}) WriteBareScene(id);
    }

    // The root is named after the id, so a test can tell from the host's name which scene it got.
    // Writing the same id again replaces the scene, also a broken one.
    void WriteBareScene(const std::string& id) {
        WriteAsset("scenes/" + id + ".xml", fmt::format(R"(<Scene><Object name="{}">
            <Location locationCamera="@camera" lobbyFov="50" ambientSkyColor="#123" anisoTextures="builtin:noise"/>
            <LocationAudioComponent>
              <locationMusic clip="music_forest" volume="0.8" isLooping="true" type="MUSIC"/>
              <locationAmbient clip="ambience_forest" isLooping="true"/>
            </LocationAudioComponent>
            <Object name="camera"><Camera/></Object>
            <Object name="Sky" layer="Sky"><Sky material="Sky"/></Object></Object></Scene>)",
                                                        id));
    }

    // Returns while the load is still under way, unless the location is already the current one,
    // in which case onSuccess is called at once.
    void Change(const std::string& id, Callback<> onSuccess = {}, Callback<> onFail = {}) {
        m.locationManager->ChangeLocationAndDownloadAssets(LocationModel::GetModel(id), std::move(onSuccess),
                                                           std::move(onFail));
    }

    /// Returns once everything in the new scene has started.
    void GoTo(const std::string& id) {
        Change(id);
        // A failed assertion leaves only this function, not the test that called it.
        ASSERT_TRUE(RunUntil([this] { return !m.locationManager->IsLocationLoading(); }));
        Frames(2);
    }

    // There is no current location between Change and the end of the load, so this must not be
    // called then.
    Location& Place() const { return *m.locationManager->CurrentLocation(); }
};

}  // namespace vantel
