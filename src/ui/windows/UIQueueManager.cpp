#include "ui/windows/UIQueueManager.h"

#include <algorithm>

#include "ui/windows/WindowManager.h"

namespace vantel {

bool UIQueueManager::IsMainWindowOnTop() {
    return m.windowManager && m.windowManager->IsCurrentWindow(WindowKind::Main);
}

void UIQueueManager::AddElement(ElementType type, Predicate predicate, Callback<> action) {
    const auto firstLower = std::ranges::find_if(elements, [&](const auto& queued) { return queued->priority < type; });
    elements.insert(firstLower, std::make_shared<Element>(Element{type, std::move(predicate), std::move(action)}));
}

void UIQueueManager::AddUniqueElement(ElementType type, Predicate predicate, Callback<> action) {
    std::erase_if(elements, [&](const auto& queued) { return queued->priority == type; });
    AddElement(type, std::move(predicate), std::move(action));
}

void UIQueueManager::OnFrame() {
    // Actions add and remove entries; those added wait for the next frame.
    for (const auto& element : std::vector(elements)) {
        if (std::ranges::find(elements, element) == elements.end()) continue;
        bool waits = false;
        Guarded("a queued pop-up", [&] {
            waits = element->action && !element->predicate();
            if (!waits) element->action();
        });
        // An entry that fails is dropped too, or it would fail again in every frame.
        if (!waits) std::erase(elements, element);
    }
}

}  // namespace vantel
