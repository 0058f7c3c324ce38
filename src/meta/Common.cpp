/*
 * Short ways for the managers to reach the content, the backpack and the clock, by way of the
 * shared `Manager::m`.
 */
#include "meta/Common.h"

#include "core/content/ContentManager.h"
#include "meta/player/PlayerManager.h"

namespace vantel {

const ContentModel& meta::Content() {
    return Manager::m.contentManager->Content();
}

const std::shared_ptr<const ContentModel>& meta::SharedContent() {
    return Manager::m.contentManager->SharedContent();
}

void meta::WhenContentLoaded(const Component* manager, std::function<void()> step) {
    // The manager owns the callback, and its class name labels a failure of the step.
    Manager::m.contentManager->onContentLoaded.AddCallback(
        manager, [manager, step = std::move(step)] { Guarded(manager->ClassName(), step); });
}

BackpackModel& meta::Backpack() {
    return *Manager::m.playerManager->Model()->Backpack();
}

int meta::SecondsUntil(UtcTime time) {
    // With 1.9 seconds left this gives 1.
    return static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(time - Time::Utc()).count());
}

}  // namespace vantel
