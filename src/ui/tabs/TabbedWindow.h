#pragma once

#include <functional>
#include <typeindex>
#include <unordered_map>

#include "core/assets/TemplateManager.h"
#include "ui/tabs/TabButton.h"
#include "ui/windows/Window.h"

namespace vantel {

/// Base of what a tab shows.
class TabbedWindowPanel : public Component, public ITabListener {
public:
    void OnTabSelected() override {}
    void OnTabDeselected() override {}
};

/// Base of a window with a row of tabs and one panel at a time.
class TabbedWindow : public Window {
public:
    Ref<TabbedWindowPanel> CurrentPanel() const { return currentPanel; }
    void SetCurrentPanel(Ref<TabbedWindowPanel> panel);

    /// A tab and its panel, which hears of the selection just before the window switches to it.
    template <class T>
    Ref<T> CreatePanel(const std::string& tabLabel, Ref<TabButton>& tab, bool isSelected) {
        const Ref<T> panel = TemplateManager::CreateFromTemplate<T>(panelParent);
        AddPanelTab(tabLabel, panel, tab, isSelected);
        return panel;
    }
    template <class T>
    Ref<T> CreatePanel(const std::string& tabLabel, bool isSelected) {
        Ref<TabButton> tab;
        return CreatePanel<T>(tabLabel, tab, isSelected);
    }

    /// A tab whose panel is made at its first selection, and set up by `onSelected` at each. All shared tabs of one
    /// class show the same panel.
    template <class T>
    Ref<TabButton> CreateLazyPanel(const std::string& tabLabel, bool isSelected, Callback<Ref<T>> onSelected,
                                   bool isShared = false) {
        const auto show = [this, onSelected, isShared, panel = Ref<T>()]() mutable -> Ref<TabbedWindowPanel> {
            if (!panel) panel = isShared ? CreateSharedPanel<T>() : TemplateManager::CreateFromTemplate<T>(panelParent);
            SetCurrentPanel(panel);
            onSelected(panel);
            return panel;
        };
        return AddLazyTab(tabLabel, show, isSelected);
    }

    /// A tab that has no panel and cannot be selected.
    Ref<TabButton> CreateEmptyPanel(const std::string& translationId);

    /// The window's one shared panel of that class.
    template <class T>
    Ref<T> CreateSharedPanel() {
        Ref<TabbedWindowPanel>& shared = sharedPanelInstances[typeid(T)];
        if (!shared) shared = TemplateManager::CreateFromTemplate<T>(panelParent);
        return shared.As<T>();
    }

    /// Destroys every tab and panel.
    void Clear();

    /// Names the key under which each selection is remembered, as the panel's place in the order of creation.
    void SetupLastSeenInfo(std::string id) { lastSeenId = std::move(id); }
    int GetLastSeenTab() const;
    void SetLastSeenTab(int index) const;

    Event<Ref<TabbedWindowPanel>> onTabSelected;

protected:
    Ref<TabButtonGroup> tabGroup;
    Ref<SceneObject> panelParent;

private:
    /// Makes a panel the current one, and gives it.
    using ShowPanel = std::function<Ref<TabbedWindowPanel>()>;

    void AddPanelTab(const std::string& tabLabel, Ref<TabbedWindowPanel> panel, Ref<TabButton>& tab, bool isSelected);
    Ref<TabButton> AddLazyTab(const std::string& tabLabel, ShowPanel show, bool isSelected);
    BasicTabListener PanelSwitch(ShowPanel show);

    std::unordered_map<std::type_index, Ref<TabbedWindowPanel>> sharedPanelInstances;
    Ref<TabbedWindowPanel> currentPanel;
    std::string lastSeenId;
    int indexCounter = 0;

    VANTEL_FIELDS(TabbedWindow, Window, tabGroup, panelParent);
};

}  // namespace vantel
