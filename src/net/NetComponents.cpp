#include "net/NetComponents.h"

#include "engine/scene/ComponentTypes.h"
#include "net/session/ConnectionManager.h"

namespace vantel {

void RegisterNetComponents() {
    ComponentTypes::Add<ConnectionManager>();
}

}  // namespace vantel
