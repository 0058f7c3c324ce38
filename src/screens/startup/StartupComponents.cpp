/*
 * Registers the start-up windows, their panel and the menu variant manager with ComponentTypes in
 * one call; a component added to these screens must join the list to be registered with them.
 */
#include "screens/startup/StartupComponents.h"

#include "core/assets/AssetBundleImage.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/controls/Button.h"
#include "engine/scene/ComponentTypes.h"
#include "screens/main/MainWindow.h"
#include "screens/startup/LocationStaticIntroWindow.h"
#include "screens/startup/MenuABTestsManager.h"
#include "screens/startup/SplashScreen.h"
#include "screens/startup/StartPanel.h"
#include "ui/texts/AmountDisplayer.h"
#include "ui/texts/Localizer.h"

namespace vantel {

void RegisterStartupComponents() {
    ComponentTypes::Add<SplashScreen, StartPanel, LocationStaticIntroWindow, MenuABTestsManager>();
}

}  // namespace vantel
