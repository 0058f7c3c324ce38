#include "app/GameComponents.h"

#include "core/CoreComponents.h"
#include "net/NetComponents.h"

namespace vantel {

void RegisterGameComponents() {
    RegisterCoreComponents();
    RegisterNetComponents();
}

}  // namespace vantel
