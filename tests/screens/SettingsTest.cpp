/*
 * Drives the settings window through taps and checks both the texts it shows and the state behind
 * them. Player id, graphics defaults and the browser's presence are set directly on the managers
 * or on the scripted device, which records opened addresses instead of showing them. Such values
 * are set before the tap that makes the window read them.
 */
#include "core/settings/SettingsManager.h"
#include "core/util/Links.h"
#include "engine/canvas/Image.h"
#include "engine/system/Device.h"
#include "meta/player/PlayerManager.h"
#include "tests/screens/ScreenTest.h"

namespace vantel {
namespace {

using SettingsTest = ScreenTest;

TEST_F(SettingsTest, ShowsTheWholeIdAndStartsItsSelectorsOnValuesThatTheyOffer) {
    SettingsState& settings = Manager::m.settingsManager->settings;
    // Neither 0.75 nor 45 is among the values that the selectors offer, so they must start on ones
    // that they do: 40% and 30.
    settings.SetDefaultGfxPreset({.preset = GraphicsPresetId::MID, .framebufferScale = 0.75f, .fpsCap = 45});
    // This is 2^24 + 1, the first whole number that a float cannot hold; an id that passed through
    // one would show as 16777216.
    Manager::m.playerManager->Model()->PublicInfo()->playerId = 16'777'217;
    Play({"tap settingsButton", "expect Player id: 16777217", "tap settings_gfx_panel_tab_label"});
    EXPECT_THAT(Texts("fpsCapSelector/amount"), testing::ElementsAre("30"));
    EXPECT_THAT(Texts("framebufferScaleSelector/amount"), testing::ElementsAre("40%"));

    // The device's own choice is medium; choosing it by name keeps it so.
    Play({"expect Quality: Medium", "tap changeGraphicsButton", "tap \"Medium\""});
    EXPECT_EQ(settings.GraphicsPresetId(), SettingsState::midPresetId);
    Play({"tap changeGraphicsButton", "tap \"Low\"", "expect Quality: Low",
          "tap framebufferScaleSelector/incrementButton"});
    // Changing the scale by hand leaves the chosen preset in force; only the scale itself moves,
    // to 0.5.
    EXPECT_EQ(settings.GraphicsPresetId(), SettingsState::lowPresetId);
    EXPECT_FLOAT_EQ(settings.FramebufferScale(), 0.5f);
}

TEST_F(SettingsTest, OpensOnlyWebAndMailAddresses) {
    const auto& opened = dynamic_cast<ScriptedDevice&>(Device::Current()).openedAddresses;
    // The device's list may already hold addresses, so the checks below count from here. `opened`
    // is a reference and sees later additions.
    const size_t before = opened.size();
    for (const char* address : {"link_rules", "file:///etc/passwd", "javascript:alert(1)", "/usr/bin/xterm"}) {
        OpenLink(address);
        // The error is taken inside the loop, so each address has to raise its own; one message
        // could not cover for the others.
        EXPECT_TRUE(errors.Take("is no web or mail address")) << address;
    }
    EXPECT_EQ(opened.size(), before);
    for (const char* address : {"https://example.org/terms", "HTTP://example.org", "mailto:help@example.org"})
        OpenLink(address);
    // The scheme is recognised in capitals too, and the address reaches the device unchanged.
    EXPECT_THAT(std::vector(opened.begin() + static_cast<ptrdiff_t>(before), opened.end()),
                testing::ElementsAre("https://example.org/terms", "HTTP://example.org", "mailto:help@example.org"));
}

TEST_F(SettingsTest, SaysWhereAPageIsWhenNoBrowserTakesIt) {
    auto& device = dynamic_cast<ScriptedDevice&>(Device::Current());
    Play({"tap settingsButton", "expect-hidden linkNotOpened"});
    device.hasBrowser = false;
    // The second failure must replace the address shown by the first, or the player would read the
    // privacy page's address after asking for the terms.
    Play({"tap adoButton", "expect No browser could be opened", "expect vantel.example/privacy", "tap rulesButton",
          "expect vantel.example/terms", "expect-no vantel.example/privacy"});
    device.hasBrowser = true;
    Play({"tap supportButton", "expect-hidden linkNotOpened", "expect-opened /support"});
}

TEST_F(SettingsTest, BothDisconnectButtonsLookAlike) {
    Play({"standin social succeed", "tap settingsButton", "tap facebookButton", "tap signInButton",
          "expect DISCONNECT"});
    EXPECT_THAT(Texts("facebookButton/label"), testing::ElementsAre("DISCONNECT"));
    EXPECT_THAT(Texts("signInButton/label"), testing::ElementsAre("DISCONNECT"));
    // The same label is not enough: the faces must share one sprite as well.
    EXPECT_EQ(Visible<Image>("signInButton/face")->GetSprite(), Visible<Image>("facebookButton/face")->GetSprite());
}

}  // namespace
}  // namespace vantel
