#pragma once

#include <string>
#include <vector>

#include "core/Vantel.h"

namespace engine {
class Button;
}

namespace vantel {

class Localizer;

/// A component that follows a tab's selection.
class ITabListener {
public:
    virtual ~ITabListener() = default;

    virtual void OnTabSelected() = 0;
    virtual void OnTabDeselected() = 0;
};

/// What a tab calls: one or two callbacks, or an `ITabListener` for as long as it lives.
struct BasicTabListener {
    explicit BasicTabListener(Callback<> selected, Callback<> deselected = {})
        : onTabSelected(std::move(selected)), onTabDeselected(std::move(deselected)) {}
    template <std::derived_from<ITabListener> T>
    BasicTabListener(T* listener)
        : BasicTabListener({listener, &ITabListener::OnTabSelected}, {listener, &ITabListener::OnTabDeselected}) {}
    template <std::derived_from<ITabListener> T>
    BasicTabListener(const Ref<T>& listener) : BasicTabListener(&*listener) {}

    Callback<> onTabSelected;
    Callback<> onTabDeselected;
};

/// One tab. It tells its listeners, in their order, when it is selected and deselected.
class TabButton : public Component {
public:
    static constexpr std::string_view templatePath = "Gui/Elements/Tab";

    /// The label's text id, which also becomes the object's name.
    void SetTranslationId(const std::string& id);

    bool IsSelected() const { return isSelected; }
    void SetIsSelected(bool value);
    /// What a click does.
    void SetSelection() { SetIsSelected(true); }

    bool Interactable() const { return interactable; }
    /// Either way the button loses its other listeners.
    void SetInteractable(bool value);

    void AddListener(BasicTabListener listener) { listeners.push_back(std::move(listener)); }
    void AddListeners(const std::vector<BasicTabListener>& more);
    void AddListenersInFront(const std::vector<BasicTabListener>& more);
    void SetListener(BasicTabListener listener) { SetListeners({std::move(listener)}); }
    void SetListeners(std::vector<BasicTabListener> all) { listeners = std::move(all); }
    void RemoveListener(const BasicTabListener& listener);
    void RemoveAllListeners() { listeners.clear(); }
    /// Drops the listeners and destroys the tab.
    void Clear();

    Event<bool> onInteractableChanged;
    Ref<Button> button;
    Ref<Localizer> localizer;

private:
    void OnCreate() override;

    std::vector<BasicTabListener> listeners;
    bool isSelected = false;
    bool interactable = true;

    VANTEL_FIELDS(TabButton, Component, button, localizer);
};

/// A row of tabs, of which one at most is selected.
class TabButtonGroup : public Component {
public:
    /// The previous tab is deselected before these listeners hear of the new one's selection.
    Ref<TabButton> AddTab(const std::vector<BasicTabListener>& listeners = {});
    void OnTabSelectionChanged(Ref<TabButton> tab);
    void Clear();

    const std::vector<Ref<TabButton>>& Tabs() const { return createdTabButtons; }

private:
    /// Without one, the usual tab.
    Ref<TabButton> templateOverride;

    Ref<TabButton> lastSelected;
    std::vector<Ref<TabButton>> createdTabButtons;

    VANTEL_FIELDS(TabButtonGroup, Component, templateOverride);
};

}  // namespace vantel
