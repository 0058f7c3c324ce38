/*
 * Drives the developers' console and graphics menu by scripted taps, then compares the scene and
 * the settings objects directly. The fixture starts the game with debugging on and logs in before
 * each test.
 */
#include "core/settings/SettingsManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "hunt/animals/Animal.h"
#include "locations/Location.h"
#include "locations/LocationManager.h"
#include "tests/app/hunt/HuntFixture.h"

namespace vantel {
namespace {

/// What the developers' tools do to the scene and the settings, which no script can see.
class DebugToolsTest : public HuntFixture {
protected:
    DebugToolsTest() : HuntFixture(DebugOptions()) { LogIn("balance"); }

    // Static, because it is called for the base class's argument, before the fixture itself
    // exists.
    static Options DebugOptions() {
        Options options;
        options.debug = true;
        return options;
    }

    // Opens the console, picks the choice for one argument, submits and closes it again; the final
    // two seconds let the command take effect.
    void Submit(const std::string& command, const std::string& argument, const std::string& choice) {
        Play({"key f1", "tap " + command + "/" + argument, "tap \"" + choice + "\"", "tap " + command + "/submitButton",
              "tap exitButton", "seconds 2"});
    }

    // Looked up at each call, since a command may change the location; one must be loaded.
    static Location& Place() { return *Manager::m.locationManager->CurrentLocation(); }
};

TEST_F(DebugToolsTest, TheConsoleChangesTheLocationAndSpawnsOnlyItsAnimals) {
    StartHunt();
    Submit("Spawn Animal", "animalId", "ursus_arctos");
    EXPECT_EQ(Hunting().Gameplay()->HuntedAnimal()->Id(), "ursus_arctos");
    Submit("Spawn Animal", "animalId", "lynx_lynx");
    // The refused spawn must leave the earlier animal as the hunted one.
    EXPECT_EQ(Hunting().Gameplay()->HuntedAnimal()->Id(), "ursus_arctos");
    Play({"tap returnButton", "home"});

    Submit("Change Location", "locationId", "location_snow");
    EXPECT_EQ(Place().Host().Name(), "location_snow");
}

TEST_F(DebugToolsTest, TheGraphicsMenuSetsAndResetsEachSetting) {
    SettingsManager& settings = *Manager::m.settingsManager;
    // Set before the menu opens, which must then show no mark in that row.
    settings.shadowsSetting.SetCurrentSettingId(7);
    Play({"tap graphicsMenuButton", "wait DebugSettingsMenu", "expect-hidden shadows/mark"});

    // Must keep the order of `graphicsSettingList`, because the row number indexes both: "shadows"
    // is row 2 here and is checked against element 2 there.
    const std::array rows{"grass", "sky",   "shadows",       "msaa",      "wind", "fx",   "uiParticles",
                          "fur",   "scope", "normalMapping", "sortOrder", "snow", "aniso"};
    for (size_t row = 0; row < rows.size(); ++row) {
        // Tapping both options forces a change, whichever was set before.
        for (const int id : {0, 1}) {
            Play({fmt::format("tap {}/option{}", rows[row], id)});
            EXPECT_EQ(settings.graphicsSettingList.at(row)->GetCurrentOrDefaultSettingId(), id) << rows[row];
        }
    }

    // A tap on a slider puts it halfway.
    Play({"tap framebuffer/slider", "tap fieldOfView/slider", "tap anisoLevel/slider", "frames 2"});
    const std::string location = Place().Host().Name();
    EXPECT_NEAR(settings.settings.FramebufferScale(), 0.625, 0.02);
    // The slider must reach the live camera as well as the value stored for this location, which
    // the next line reads.
    EXPECT_NEAR(Place().locationCamera->fieldOfView, 55, 1);
    EXPECT_NEAR(SettingsManager::GetFov(location, 0), 55, 1);
    // The tolerance admits both 8 and 9, the whole levels on either side of the middle.
    EXPECT_NEAR(Place().anisoTextures.at(0)->anisoLevel, 8.5, 0.5);

    Play({"tap resetButton", "expect-visible sky/option2/mark", "expect-hidden sky/option1/mark"});
    // No choice is stored any more, so the mark on option 2 shows the default.
    EXPECT_EQ(settings.skySetting.GetCurrentSettingId(), -1);
    EXPECT_EQ(SettingsManager::GetFov(location, 0), 0);
    Play({"tap closeButton", "wait MainWindow"});
}

}  // namespace
}  // namespace vantel
