/*
 * Registers the connection manager and the server picker with ComponentTypes as the session's
 * scene components.
 */
#include "net/NetComponents.h"

#include "engine/scene/ComponentTypes.h"
#include "net/session/ConnectionManager.h"
#include "net/session/PickServerConfigView.h"

namespace vantel {

void RegisterNetComponents() {
    ComponentTypes::Add<ConnectionManager, PickServerConfigView>();
}

}  // namespace vantel
