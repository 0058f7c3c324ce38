/*
 * Keeps a small set of event entries in step with the running events. Setup draws them and then
 * listens for events that start or finish, and both signals lead to the same Rebuild. The
 * subclasses differ only in the template they create entries from.
 */
#include "screens/main/EventsContainer.h"

#include "core/assets/TemplateManager.h"
#include "core/util/ExtensionMethods.h"
#include "engine/canvas/CanvasGroup.h"
#include "meta/events/EventsManager.h"
#include "screens/main/MainscreenEventElement.h"

namespace vantel {
namespace {

constexpr size_t mostEntries = 3;

}  // namespace

void AEventsContainer::Setup() {
    Rebuild();
    Manager::m.eventsManager->onEventStarted.AddOnce(this, &AEventsContainer::Rebuild);
    Manager::m.eventsManager->onEventFinished.AddOnce(this, &AEventsContainer::Rebuild);
}

void AEventsContainer::OnEnable() {
    // Does nothing until a rebuild has made the first entries.
    for (const auto& element : elements) element->CheckIfShowAnim();
}

void AEventsContainer::Rebuild() {
    const auto& events = Manager::m.eventsManager->Events();
    canvasGroup->SetAlpha(events.empty() ? 0 : 1);
    canvasGroup->SetInteractable(!events.empty());
    canvasGroup->SetBlocksRaycasts(!events.empty());

    while (elements.size() < std::min(events.size(), mostEntries)) elements.push_back(CreateEntry(eventContainer));
    // Surplus entries are hidden, not destroyed. After a drop from three events to one, the first
    // entry is set up again and the other two wait for reuse.
    for (size_t index = 0; index < elements.size(); ++index) {
        SetActive(elements[index], index < events.size());
        if (index < events.size()) elements[index]->Setup(events[index]);
    }
}

Ref<AMainscreenEventElement> EventsContainer::CreateEntry(Ref<SceneObject> parent) const {
    return TemplateManager::CreateFromTemplate<MainscreenEventElement>(parent);
}

Ref<AMainscreenEventElement> EventsContainerNew::CreateEntry(Ref<SceneObject> parent) const {
    return TemplateManager::CreateFromTemplate<MainscreenEventElementNew>(parent);
}

}  // namespace vantel
