/*
 * Forwards the window stack's requests to the managers in Manager::m, and builds the two top bars
 * from their templates. It holds no state of its own: the managers are looked up at the moment of
 * each call, so the port stays usable after a restart has filled Manager::m anew.
 */
#include "app/wiring/GameWindowPort.h"

#include "hunt/cameras/CameraManager.h"
#include "locations/LocationManager.h"
#include "platform/telemetry/StatsManager.h"
#include "screens/bars/TopBarProfile.h"
#include "screens/bars/TopBarShort.h"
#include "screens/startup/SplashScreen.h"
#include "ui/windows/WindowManager.h"

namespace vantel {

Ref<TopBar> GameWindowPort::CreateProfileBar(Ref<SceneObject> parent) {
    return TemplateManager::CreateFromTemplate<TopBarProfile>(parent);
}

Ref<TopBar> GameWindowPort::CreateShortBar(Ref<SceneObject> parent) {
    return TemplateManager::CreateFromTemplate<TopBarShort>(parent);
}

void GameWindowPort::PushFirstWindow() {
    // Start is the ordinary splash panel; GameSessionPanels pushes the same screen with other
    // panel types.
    Manager::m.windowManager->Push<SplashScreen>()->Setup(StartPanelType::Start);
}

void GameWindowPort::SendUrlMeasureTime(const std::string& from, const std::string& to) {
    Manager::m.statsManager->SendUrlMeasureTime(from, to);
}

void GameWindowPort::StartTimeMeasure() {
    Manager::m.statsManager->StartTimeMeasure();
}

Ref<Camera> GameWindowPort::InterfaceCamera() {
    return Manager::m.cameraManager->uiCamera;
}

void GameWindowPort::SetLocationVisible(bool visible) {
    Manager::m.locationManager->SetLocationVisible(visible);
}

}  // namespace vantel
