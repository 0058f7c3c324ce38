/*
 * Registers the component types of the settings screens with the engine's ComponentTypes, grouped
 * by window and panels, scroll selector, account linking and debug menu.
 */
#include "screens/settings/SettingsComponents.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/scene/ComponentTypes.h"
#include "screens/profile/PlayerInfo.h"
#include "screens/settings/AccountConflictWindow.h"
#include "screens/settings/DebugSettingsMenu.h"
#include "screens/settings/SettingsPanels.h"
#include "screens/settings/SettingsScrollSelector.h"
#include "screens/settings/SettingsWindow.h"
#include "screens/settings/SocialButtons.h"
#include "ui/texts/AmountDisplayer.h"
#include "ui/texts/Localizer.h"
#include "ui/widgets/Selectors.h"

namespace vantel {

// A component class added to these screens needs an entry in one of the groups below.
void RegisterSettingsComponents() {
    ComponentTypes::Add<SettingsWindow, MainSettingsPanel, GfxSettingsPanel, SettingsPanel>();
    ComponentTypes::Add<SettingsScrollSelector, SelectSettingOption>();
    ComponentTypes::Add<FacebookButton, GPGSButton, GameCenterButton, AccountConflictWindow, AccountConflictElement>();
    ComponentTypes::Add<DebugSettingsMenu, DebugSettingSelector, ShowSettingsButton>();
    // Their base DebugSlider is absent because its Read and Write are pure virtual, so no object
    // of it can be created; a new kind of debug slider is listed here by its own class.
    ComponentTypes::Add<FramebufferScaler, FieldOfViewScaler, AnisoSettingsMenu>();
}

}  // namespace vantel
