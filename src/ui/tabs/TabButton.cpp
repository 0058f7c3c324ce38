/*
 * Runs tabs and the groups that keep one of them selected. A click or a call changes a tab's flag,
 * and the tab then calls its listeners in order. The group puts a listener of its own at the front
 * of each tab it adds, and through it deselects the tab chosen before.
 */
#include "ui/tabs/TabButton.h"

#include "core/assets/TemplateManager.h"
#include "engine/canvas/controls/Button.h"
#include "ui/texts/Localizer.h"

namespace vantel {

void TabButton::OnCreate() {
    if (interactable) button->onClick.AddOnce(this, &TabButton::SetSelection);
}

void TabButton::SetTranslationId(const std::string& id) {
    Host().SetName(id);
    localizer->SetId(id);
}

void TabButton::SetIsSelected(bool value) {
    if (std::exchange(isSelected, value) == value) return;
    // Walks a copy, so a listener may add or remove listeners meanwhile; that takes effect at the
    // next change.
    for (const BasicTabListener& listener : std::vector(listeners)) {
        (isSelected ? listener.onTabSelected : listener.onTabDeselected)();
    }
}

void TabButton::SetInteractable(bool value) {
    // Cleared first, so enabling twice still leaves one click handler.
    button->onClick.Clear();
    if (value) button->onClick.Add(this, &TabButton::SetSelection);
    interactable = value;
    onInteractableChanged(value);
}

void TabButton::AddListeners(const std::vector<BasicTabListener>& more) {
    listeners.insert(listeners.end(), more.begin(), more.end());
}

void TabButton::AddListenersInFront(const std::vector<BasicTabListener>& more) {
    listeners.insert(listeners.begin(), more.begin(), more.end());
}

// Compares the selected callbacks alone and removes the first match; an unknown listener changes
// nothing.
void TabButton::RemoveListener(const BasicTabListener& listener) {
    const auto found = std::ranges::find_if(listeners, [&](const BasicTabListener& added) {
        return added.onTabSelected.Id() == listener.onTabSelected.Id();
    });
    if (found != listeners.end()) listeners.erase(found);
}

void TabButton::Clear() {
    RemoveAllListeners();
    Host().Destroy();
}

Ref<TabButton> TabButtonGroup::AddTab(const std::vector<BasicTabListener>& listeners) {
    const Ref<TabButton> tab =
        Instantiate(templateOverride ? templateOverride : TemplateManager::GetTemplate<TabButton>(), &Host());
    // The tab's decorations have subscribed at its creation, and are to hear last.
    tab->AddListenersInFront(listeners);
    // Inserted last and therefore called first: the order becomes this one, the given listeners,
    // then the decorations.
    tab->AddListenersInFront({BasicTabListener({this, [this, tab] { OnTabSelectionChanged(tab); }})});
    createdTabButtons.push_back(tab);
    return tab;
}

void TabButtonGroup::OnTabSelectionChanged(Ref<TabButton> tab) {
    // By the time the old tab's listeners run, `lastSelected` already names the new tab.
    const Ref<TabButton> previous = std::exchange(lastSelected, tab);
    if (previous && previous != tab) previous->SetIsSelected(false);
}

void TabButtonGroup::Clear() {
    for (const Ref<TabButton>& tab : std::exchange(createdTabButtons, {})) {
        if (tab) tab->Clear();
    }
    lastSelected = nullptr;
}

}  // namespace vantel
