/*
 * Creates the two settings panels and switches the pop-up lists that open over them. Both lists
 * share one blend, whose click closes whatever is open.
 */
#include "screens/settings/SettingsWindow.h"

#include "core/settings/SettingsManager.h"
#include "core/util/ExtensionMethods.h"
#include "engine/canvas/controls/Button.h"
#include "screens/settings/SettingsPanels.h"
#include "screens/settings/SettingsScrollSelector.h"

namespace vantel {

void SettingsWindow::Setup() {
    blend->SetOnClick(this, &SettingsWindow::HidePopup);
    CreatePanel<MainSettingsPanel>("settings_main_panel_tab_label", true)->Setup(this);
    // CreatePanel receives gfxSettingsTabButton here, so code that switches that button has to run
    // after this call.
    CreatePanel<GfxSettingsPanel>("settings_gfx_panel_tab_label", gfxSettingsTabButton, false)->Setup(this);
    SetActive(gfxSettingsTabButton, true);
}

void SettingsWindow::ShowPopup(Ref<SettingsScrollSelector> selector) {
    SetActive(blend, true);
    SetActive(selector, true);
}

// Hides both lists because the window does not record which one ShowPopup opened.
void SettingsWindow::HidePopup() {
    SetActive(blend, false);
    SetActive(languageSelector, false);
    SetActive(graphicsSelector, false);
}

void SettingsWindow::OnShowGfxSettingsChanged() {
    SetActive(gfxSettingsTabButton, Manager::m.settingsManager->settings.ShowGfxSettings());
}

}  // namespace vantel
