/*
 * Calls one registration function per layer in a fixed order, from core to screens; Application
 * does this after creating its engine and before it asks for the first scene.
 */
#include "app/GameComponents.h"

#include "core/CoreComponents.h"
#include "hunt/HuntComponents.h"
#include "locations/LocationComponents.h"
#include "meta/MetaComponents.h"
#include "net/NetComponents.h"
#include "platform/PlatformComponents.h"
#include "screens/ScreenComponents.h"
#include "ui/UiComponents.h"

namespace vantel {

void RegisterGameComponents() {
    RegisterCoreComponents();
    RegisterNetComponents();
    RegisterUiComponents();
    RegisterMetaComponents();
    RegisterLocationComponents();
    RegisterHuntComponents();
    RegisterPlatformComponents();
    RegisterScreenComponents();
}

}  // namespace vantel
