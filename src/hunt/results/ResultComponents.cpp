/*
 * Adds the summary, its badge and the failure window to the component types in one call.
 */
#include "engine/scene/ComponentTypes.h"
#include "hunt/HuntComponents.h"
#include "hunt/results/MinigameFailedWindow.h"
#include "hunt/results/SummaryBadge.h"
#include "hunt/results/SummaryWindow.h"

namespace vantel {

void RegisterResultComponents() {
    ComponentTypes::Add<SummaryWindow, SummaryBadge, MinigameFailedWindow>();
}

}  // namespace vantel
