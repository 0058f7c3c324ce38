/*
 * Connects the settings panels' controls to the stored settings. Each panel's Setup keeps the
 * window, shows the current values and hands out callbacks that write to the shared SettingsState
 * as soon as a control changes. The language and preset selectors belong to the window, so a panel
 * opens them as pop-ups, and its selection handler closes the pop-up, stores the choice and
 * updates the panel's text.
 */
#include "screens/settings/SettingsPanels.h"

#include "core/settings/SettingsManager.h"
#include "core/texts/LingroveManager.h"
#include "core/util/ExtensionMethods.h"
#include "core/util/Links.h"
#include "engine/canvas/controls/Button.h"
#include "meta/Common.h"
#include "meta/player/PlayerManager.h"
#include "platform/ServiceSettings.h"
#include "screens/profile/ProfilePopups.h"
#include "screens/settings/SettingsScrollSelector.h"
#include "screens/settings/SettingsWindow.h"
#include "ui/texts/AmountDisplayer.h"
#include "ui/texts/Localizer.h"
#include "ui/widgets/Selectors.h"

namespace vantel {
namespace {

/// In pictures a second.
constexpr float lowestCap = 30;
// Together with the lowest cap this also gives the selector's step, 60 - 30 = 30, so one step
// leads from one end to the other.
constexpr float highestCap = 60;
constexpr float lowestScale = 0.4f;
// From 0.4 up to the full scale of 1 there are six steps of 0.1.
constexpr float scaleStep = 0.1f;

SettingsState& Settings() {
    return Manager::m.settingsManager->settings;
}

/// 0 leaves the choice to the device.
int PresetIdOf(const std::string& lingroveId) {
    // Selectors report a preset by its text id while the settings store a number, so the id is
    // compared with the content's three presets. A text id that matches none of them gives 0.
    const SettingsContentModel& content = meta::Content().settings;
    if (lingroveId == content.highSettings.lingroveId) return SettingsState::highPresetId;
    if (lingroveId == content.midSettings.lingroveId) return SettingsState::midPresetId;
    return lingroveId == content.lowSettings.lingroveId ? SettingsState::lowPresetId : 0;
}

}  // namespace

void MainSettingsPanel::Setup(Ref<SettingsWindow> window) {
    // Kept because the button handlers run long after Setup has returned and need the window then.
    settingsWindow = window;
    const Ref<LingroveManager> texts = Manager::m.lingroveManager;
    window->languageSelector->Setup(texts->AvailableLangs(), texts->CurrentLang(),
                                    {this, &MainSettingsPanel::OnLanguageSelected});

    // These callbacks go directly to the settings object, so a toggle is stored without passing
    // through the panel.
    soundsToggleGroup->Setup(Settings().SoundsEnabled(), {&Settings(), &SettingsState::SetSoundsEnabled});
    musicToggleGroup->Setup(Settings().MusicEnabled(), {&Settings(), &SettingsState::SetMusicEnabled});
    bloodToggleGroup->Setup(Settings().BloodEnabled(), {&Settings(), &SettingsState::SetBloodEnabled});
    SetupButtons();

    // The language's name is itself a text, found by its code: "en" gives "lang_en".
    gameLangLingrove->SetParameters("lang_" + texts->CurrentLang());
    playerIdDisplayer->SetAmount(Manager::m.playerManager->PlayerId());
}

void MainSettingsPanel::SetupButtons() {
    changeNameButton->SetOnClick(this, &ChangeNameWindow::Open);
    changeLanguageButton->SetOnClick(this, [this] { settingsWindow->ShowPopup(settingsWindow->languageSelector); });
    changeAdvancedGfxButton->SetOnClick(this, [this] {
        // The flag is flipped before the window is told, so the window finds the new value when it
        // reacts.
        Settings().SetShowGfxSettings(!Settings().ShowGfxSettings());
        settingsWindow->OnShowGfxSettingsChanged();
    });

    const auto link = [this](Ref<Button> button, const char* textId) {
        // The inner handler copies the textId pointer, not the characters, so the ids passed to
        // link must outlive the button's handler; string literals do.
        button->SetOnClick(this, [this, textId] {
            // Looked up at each press, not at setup. The same address is opened and, if that
            // fails, shown to the player.
            const std::string address = Manager::m.lingroveManager->GetLingrove(textId);
            const bool opened = OpenLink(address);
            // Runs on success as well, so a message left by an earlier failed link disappears once
            // a page opens.
            SetActive(linkNotOpened, !opened);
            if (!opened) linkNotOpened->SetText("settings_link_not_opened", address);
        });
    };
    link(supportButton, "link_support_form");
    link(adoButton, "link_ado");
    link(rulesButton, "link_rules");
}

void MainSettingsPanel::OnLanguageSelected(const std::string& code) {
    settingsWindow->HidePopup();
    Settings().SetLang(code);
    // Uses the code that was passed in, so the label does not depend on the text manager having
    // switched already.
    gameLangLingrove->SetParameters("lang_" + code);
}

void GfxSettingsPanel::Setup(Ref<SettingsWindow> window) {
    settingsWindow = window;
    const std::string& preset = Settings().GraphicsPreset().lingroveId;
    window->graphicsSelector->Setup(Manager::m.settingsManager->GraphicsSettingsLingroves(), preset,
                                    {this, &GfxSettingsPanel::OnPresetSelected});
    changeGraphicsButton->SetOnClick(this, [this] { settingsWindow->ShowPopup(settingsWindow->graphicsSelector); });
    graphicsSetingsLingrove->SetParameters(preset);

    // The selector works in floats and the cap is a whole number, so it is rounded: 59.99 is
    // stored as 60, not cut to 59.
    const Callback<float> setCap(this, [](float cap) { Settings().SetFpsCap(RoundToInt(cap)); });
    fpsCapSelector->Setup(lowestCap, highestCap, highestCap - lowestCap, static_cast<float>(Settings().FpsCap()),
                          {setCap});
    const Callback<float> setScale(&Settings(), &SettingsState::SetFramebufferScale);
    framebufferScaleSelector->Setup(lowestScale, 1, scaleStep, Settings().FramebufferScale(), {setScale});
}

void GfxSettingsPanel::OnPresetSelected(const std::string& lingroveId) {
    settingsWindow->HidePopup();
    Settings().SetGraphicsPresetId(PresetIdOf(lingroveId));
    // The name is read back from the settings instead of taken from the argument, because id 0
    // lets the device choose and the preset in force may then be another one.
    graphicsSetingsLingrove->SetParameters(static_cast<const std::string&>(Settings().GraphicsPreset().lingroveId));
}

// Handlers are bound once, at creation, and Setup only sets the controls' state. Addresses are
// read from the service settings at the press, and the four buttons in the loop share one of them.
void SettingsPanel::OnCreate() {
    changeNameButton->SetOnClick(this, &ChangeNameWindow::Open);
    for (const Ref<Button>& button : {helpCenterButton, feedbackButton, termsOfUseButton, adoButton}) {
        button->SetOnClick(this, [] { OpenLink(ServiceSettings::Current().makerSiteUrl); });
    }
    groupButton->SetOnClick(this, [] { OpenLink(ServiceSettings::Current().makerPageUrl); });
}

void SettingsPanel::Setup() {
    for (const auto& toggle : {soundToggle, vibrationToggle}) toggle->Setup(Random::Shared().Range(0, 2) == 1);
    SetActive(loginButton, true);
    SetActive(logoutButton, false);
}

}  // namespace vantel
