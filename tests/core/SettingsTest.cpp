/*
 * Launches the game with known content and checks how player choices are stored, read back and
 * applied to the frame rate, texts and graphics. Preferences outlive a launch, so launching twice
 * in one test acts as a restart. Two plain tests at the end check the rules that pick defaults
 * from the hardware and a language from the system's locale.
 */
#include "core/settings/SettingsManager.h"
#include "core/texts/Languages.h"
#include "core/texts/LingroveManager.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"
#include "engine/system/Preferences.h"
#include "tests/support/GameTest.h"

namespace vantel {
namespace {

class PlayerSettings : public GameTest {
protected:
    // Content comes after the start, and the settings take their defaults from it only if nothing
    // is stored. The value 7 in midSettings is no known option, and lowSettings names none at all.
    void Launch() {
        StartGame();
        LoadContent(R"({"settings": {"defaultSoundSetting": true, "defaultBloodSetting": true,
            "highSettings": {"shadowsSetting": 2, "msaaSetting": 2, "normalMapping": 1, "uiLocationSetting": 1},
            "midSettings": {"shadowsSetting": 7, "msaaSetting": 1, "normalMapping": 7},
            "lowSettings": {}}})");
    }

    SettingsState& Chosen() const { return m.settingsManager->settings; }
    static std::string Stored() { return Preferences::GetString(SettingsManager::savedSettingsKey); }
};

TEST_F(PlayerSettings, AFirstStartStoresTheDefaultsAndChoicesSurviveARestart) {
    Launch();
    // Music is false because the content gives no default for it. The text is compared whole, so
    // the order of the keys counts too.
    EXPECT_EQ(Stored(),
              R"({"sounds":true,"music":false,"blood":true,"gfxPresetId":0,"fpsCap":-1,"fbScale":-1.0,"lang":"",)"
              R"("showGfxSettings":false})");
    Chosen().SetFpsCap(30);
    Chosen().SetFramebufferScale(0.7f);
    Chosen().SetLang("de");
    Chosen().SetMusicEnabled(true);
    EXPECT_EQ(Engine::TargetFrameRate(), 30);

    Launch();
    EXPECT_EQ(Engine::TargetFrameRate(), 30);
    EXPECT_EQ(Chosen().FramebufferScale(), 0.7f);
    EXPECT_TRUE(Chosen().MusicEnabled());
    EXPECT_EQ(m.lingroveManager->GetLingrove("Rarity_RARE"), "Selten");
    // A cap of -1 means no choice, and the rate goes back to the default, 60 here.
    Chosen().SetFpsCap(-1);
    EXPECT_EQ(Engine::TargetFrameRate(), 60);
}

TEST_F(PlayerSettings, AStoredDocumentMayBePartialOrBrokenOrHostile) {
    Preferences::SetString(SettingsManager::savedSettingsKey, R"({"blood": false, "other": 1, "lang": "../content"})");
    ExpectError("Missing local lingrove model for language ../content");
    Launch();
    // A key missing from a stored document reads as on, so music is true here although a first
    // start leaves it off.
    EXPECT_TRUE(Chosen().MusicEnabled() && !Chosen().BloodEnabled());
    // The stored language has no texts, so the English ones stay in use.
    EXPECT_EQ(m.lingroveManager->GetLingrove("Rarity_RARE"), "Rare");

    ExpectError("stored settings are unreadable");
    // One bad value discards the whole document: in the third text sounds is false, yet it comes
    // out true.
    for (const char* broken : {"{", "[]", R"({"sounds": false, "fpsCap": "fast"})"}) {
        Preferences::SetString(SettingsManager::savedSettingsKey, broken);
        Launch();
        EXPECT_TRUE(Chosen().SoundsEnabled() && m.settingsManager->CanShowUiLocation()) << broken;
    }
}

TEST_F(PlayerSettings, APresetIsAppliedOnceAndAnUnknownOptionChangesNothing) {
    Launch();
    const QualitySettings& quality = QualitySettings::Current();
    EXPECT_EQ(quality.antiAliasing, 4);
    EXPECT_TRUE(Shader::Globals().IsKeywordEnabled("USE_WIND"));

    int applied = 0;
    m.settingsManager->skySetting.onSet.Add(this, [&] { ++applied; });
    Chosen().SetGraphicsPresetId(SettingsState::highPresetId);
    // The high preset is already in force after the launch, so choosing it again applies nothing.
    EXPECT_EQ(applied, 0);
    Chosen().SetGraphicsPresetId(SettingsState::midPresetId);
    EXPECT_EQ(applied, 1);
    EXPECT_EQ(quality.antiAliasing, 2);
    // The option 7 is unknown for shadows and normal mapping, so both keep what the high preset
    // had set, while the valid msaaSetting goes from 2 to 1 and halves the samples from 4.
    EXPECT_EQ(quality.shadowResolution, ShadowResolution::High);
    EXPECT_FALSE(Shader::Globals().IsKeywordEnabled("NORMAL_MAPPING_OFF"));

    Chosen().SetGraphicsPresetId(SettingsState::lowPresetId);
    // Unlike an unknown option, a missing one does take effect and switches the feature off.
    EXPECT_EQ(quality.shadows, ShadowQuality::Disable);
    EXPECT_TRUE(Shader::Globals().IsKeywordEnabled("NORMAL_MAPPING_OFF"));

    Preferences::SetFloat("Settings_Location_fov_snow", 40);
    m.settingsManager->SetFov("forest", 50);
    m.settingsManager->ResetGraphicsSettings();
    EXPECT_EQ(quality.shadows, ShadowQuality::HardOnly);
    // The reset drops the forest value saved through SetFov, so its fallback 33 returns, but keeps
    // the 40 stored for snow: 33 + 40 = 73. Had forest survived, the sum would be 90.
    EXPECT_EQ(SettingsManager::GetFov("forest", 33) + SettingsManager::GetFov("snow", 0), 73);
}

TEST(DeviceRule, ChoosesByHardware) {
    using enum GraphicsPresetId;
    struct Case {
        const char* words;
        int processors, mhz, memory, pixelsInThousands;
        DeviceDefault expected;
    };
    // Neighbouring rows differ by little in order to pin the limits. With four processors at 1600
    // MHz, 2000 MB still gives HIGH at 0.7, while 1999 MB gives LOW at 0.4.
    const Case cases[] = {
        {"", 8, 1000, 5001, 2500, {HIGH, 1, 60}},           {"", 8, 2300, 3000, 2500, {HIGH, 0.7f, 60}},
        {"Samsung", 8, 2400, 1000, 2000, {HIGH, 1, 60}},    {"Samsung 7880", 8, 2400, 6000, 1999, {MID, 0.7f, 60}},
        {"", 8, 2000, 3500, 2073, {MID, 0.4f, 60}},         {"", 10, 2300, 1000, 1499, {MID, 1, 60}},
        {"", 8, 1800, 2000, 1999, {HIGH, 1, 30}},           {"", 8, 2000, 2000, 2000, {HIGH, 0.7f, 30}},
        {"", 8, 1900, 2000, 2000, {MID, 0.6f, 30}},         {"Mali-T830", 8, 2800, 8000, 900, {MID, 0.7f, 30}},
        {"Samsung", 4, 1500, 2000, 921, {LOW, 0.6f, 30}},   {"Samsung", 4, 1500, 1400, 599, {HIGH, 0.7f, 30}},
        {"Samsung", 4, 1600, 2000, 3000, {HIGH, 0.7f, 30}}, {"Samsung", 4, 1600, 1999, 3000, {LOW, 0.4f, 30}},
    };
    for (const Case& device : cases) {
        // The same words fill the model, processor and graphics names, so a row matches whichever
        // of them the rule reads. The height of 1000 makes the width equal to the thousands of
        // pixels.
        const DeviceFacts facts{.model = device.words,
                                .processorType = device.words,
                                .processorCount = device.processors,
                                .processorFrequencyMhz = device.mhz,
                                .systemMemoryMb = device.memory,
                                .graphicsDeviceName = device.words,
                                .screenWidth = device.pixelsInThousands,
                                .screenHeight = 1000};
        EXPECT_EQ(ChooseDeviceDefault(facts, GraphicsPresetABTestEnum::DISABLE_AB_TESTS), device.expected)
            << &device - cases;
    }
    // The older rule looks at graphics memory, and 1100 is the last size that gives MID.
    for (const auto& [megabytes, preset] : {std::pair(550, LOW), {1100, MID}, {1101, HIGH}}) {
        EXPECT_EQ(
            ChooseDeviceDefault({.graphicsMemoryMb = megabytes}, GraphicsPresetABTestEnum::USE_OLD_PRESET_SETUP).preset,
            preset);
    }
}

TEST(Languages, FollowTheSystemsLocale) {
    // Some codes are not the system's own: he becomes iw and Latin Serbian sh. Chinese needs a
    // script or region to choose its variant, so a bare zh falls back to English like an unknown
    // locale.
    const std::pair<const char*, const char*> cases[] = {
        {"de_DE.UTF-8", "de"}, {"he_IL", "iw"}, {"sr_RS@latin", "sh"}, {"zh-Hant-HK", "zh-t"},
        {"zh_CN", "zh-s"},     {"zh", "en"},    {"C", "en"},           {"", "en"}};
    for (const auto& [locale, code] : cases) EXPECT_EQ(LanguageCodeOf(locale), code) << locale;
}

}  // namespace
}  // namespace vantel
