/*
 * Keeps the host object of a manager across scene loads when DestroyOnLoad says no, and defines
 * the shared Manager::m.
 */
#include "core/Manager.h"

#include "engine/scene/Scene.h"

namespace vantel {

ManagerReferences Manager::m;

void Manager::OnCreate() {
    if (!DestroyOnLoad()) Scenes::KeepAcrossLoads(Host());
}

}  // namespace vantel
