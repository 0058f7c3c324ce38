#include "app/wiring/GameWindowPort.h"

#include "hunt/cameras/CameraManager.h"
#include "locations/LocationManager.h"

namespace vantel {

Ref<Camera> GameWindowPort::InterfaceCamera() {
    return Manager::m.cameraManager->uiCamera;
}

void GameWindowPort::SetLocationVisible(bool visible) {
    Manager::m.locationManager->SetLocationVisible(visible);
}

}  // namespace vantel
