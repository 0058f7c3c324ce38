#pragma once

#include "ui/tabs/TabbedWindow.h"

namespace vantel {

class AmountDisplayer;
class SettingsWindow;
class TwoButtonSelector;
class TwoStateToggleGroup;

/// Sound, language, the name, the linked accounts and the web links.
class MainSettingsPanel : public TabbedWindowPanel {
public:
    static constexpr std::string_view templatePath = "Gui/Windows/Settings/MainSettingsPanel";

    void Setup(Ref<SettingsWindow> window);

private:
    void SetupButtons();
    void OnLanguageSelected(const std::string& code);

    Ref<TwoStateToggleGroup> soundsToggleGroup, musicToggleGroup, bloodToggleGroup;
    Ref<Button> changeNameButton, changeLanguageButton, changeAdvancedGfxButton;
    Ref<Button> adoButton, rulesButton, supportButton;
    /// Tells where a page is, when no browser took it.
    Ref<Localizer> linkNotOpened;
    Ref<Localizer> gameLangLingrove;
    Ref<AmountDisplayer> playerIdDisplayer;
    Ref<SettingsWindow> settingsWindow;

    VANTEL_FIELDS(MainSettingsPanel, TabbedWindowPanel, soundsToggleGroup, musicToggleGroup, bloodToggleGroup,
                  changeNameButton, changeLanguageButton, changeAdvancedGfxButton, adoButton, rulesButton,
                  supportButton, linkNotOpened, gameLangLingrove, playerIdDisplayer);
};

/// The graphics preset, the frame-rate cap and the render scale.
class GfxSettingsPanel : public TabbedWindowPanel {
public:
    static constexpr std::string_view templatePath = "Gui/Windows/Settings/GfxSettingsPanel";

    void Setup(Ref<SettingsWindow> window);

private:
    void OnPresetSelected(const std::string& lingroveId);

    Ref<Button> changeGraphicsButton;
    Ref<Localizer> graphicsSetingsLingrove;
    Ref<TwoButtonSelector> fpsCapSelector, framebufferScaleSelector;
    Ref<SettingsWindow> settingsWindow;

    VANTEL_FIELDS(GfxSettingsPanel, TabbedWindowPanel, changeGraphicsButton, graphicsSetingsLingrove, fpsCapSelector,
                  framebufferScaleSelector);
};

/// An earlier design of the settings, which no screen opens. Of its controls only the name and the links do anything.
class SettingsPanel : public TabbedWindowPanel {
public:
    void Setup();

private:
    void OnCreate() override;

    Ref<TwoStateToggleGroup> soundToggle, vibrationToggle;
    Ref<Button> loginButton, logoutButton, changeNameButton;
    Ref<Button> helpCenterButton, feedbackButton, termsOfUseButton, adoButton, groupButton;

    VANTEL_FIELDS(SettingsPanel, TabbedWindowPanel, soundToggle, vibrationToggle, loginButton, logoutButton,
                  changeNameButton, helpCenterButton, feedbackButton, termsOfUseButton, adoButton, groupButton);
};

}  // namespace vantel
