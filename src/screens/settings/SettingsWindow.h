#pragma once

#include "ui/tabs/TabbedWindow.h"

namespace vantel {

class SettingsScrollSelector;

/// The player's settings, on two tabs. The lists to choose a language or a preset from open over both.
class SettingsWindow : public TabbedWindow {
public:
    static constexpr std::string_view templatePath = "Gui/Windows/Settings/SettingsWindow";

    vantel::TopBarVisibility TopBarVisibility() const override {
        return TopBarVisibility::VISIBLE | TopBarVisibility::SHORT;
    }
    std::string TooltipTitle() const override { return "settings_tooltip_label"; }
    std::string TooltipDescription() const override { return "settings_tooltip_description"; }

    void Setup();
    void ShowPopup(Ref<SettingsScrollSelector> selector);
    void HidePopup();
    void OnShowGfxSettingsChanged();

    Ref<SettingsScrollSelector> languageSelector;
    Ref<SettingsScrollSelector> graphicsSelector;

private:
    Ref<Button> blend;
    Ref<TabButton> gfxSettingsTabButton;

    VANTEL_FIELDS(SettingsWindow, TabbedWindow, blend, languageSelector, graphicsSelector);
    VANTEL_METHODS(SettingsWindow, HidePopup);
};

}  // namespace vantel
