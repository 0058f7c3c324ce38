/*
 * Ties a row of tabs to panels, so that selecting a tab shows its panel and hides the one before.
 * A tab with a panel carries a listener from PanelSwitch, which runs the tab's show function,
 * raises `onTabSelected` with the panel it returns, and then stores the tab's index in the
 * preferences.
 */
#include "ui/tabs/TabbedWindow.h"

#include "core/util/ExtensionMethods.h"
#include "engine/system/Preferences.h"

namespace vantel {
namespace {

constexpr const char* lastSeenKeyPrefix = "_LastSeenTabId_";

}  // namespace

void TabbedWindow::SetCurrentPanel(Ref<TabbedWindowPanel> panel) {
    if (panel == currentPanel) return;
    if (currentPanel) SetActive(currentPanel, false);
    currentPanel = panel;
    if (currentPanel) SetActive(currentPanel, true);
}

// The index is taken when the tab is made, not when it is selected. Tabs from CreateEmptyPanel
// take none: in a new window, a panel, an empty tab and another panel use 0 and 1.
BasicTabListener TabbedWindow::PanelSwitch(ShowPanel show) {
    // Shared, because listeners are copied and a lazy one remembers its panel.
    const auto select = [this, index = indexCounter++, shared = std::make_shared<ShowPanel>(std::move(show))] {
        onTabSelected((*shared)());
        SetLastSeenTab(index);
    };
    return BasicTabListener({this, select});
}

void TabbedWindow::AddPanelTab(const std::string& tabLabel, Ref<TabbedWindowPanel> panel, Ref<TabButton>& tab,
                               bool isSelected) {
    const auto show = [this, panel] {
        SetCurrentPanel(panel);
        return panel;
    };
    tab = tabGroup->AddTab({panel, PanelSwitch(show)});
    tab->SetTranslationId(tabLabel);
    if (isSelected) {
        tab->SetSelection();
    } else {
        // SetCurrentPanel hides just the panel that was current, so a new one has to be hidden
        // here.
        SetActive(panel, false);
    }
}

Ref<TabButton> TabbedWindow::AddLazyTab(const std::string& tabLabel, ShowPanel show, bool isSelected) {
    const Ref<TabButton> tab = tabGroup->AddTab({PanelSwitch(std::move(show))});
    tab->SetTranslationId(tabLabel);
    if (isSelected) tab->SetSelection();
    return tab;
}

Ref<TabButton> TabbedWindow::CreateEmptyPanel(const std::string& translationId) {
    const Ref<TabButton> tab = tabGroup->AddTab();
    tab->SetTranslationId(translationId);
    tab->SetInteractable(false);
    return tab;
}

void TabbedWindow::Clear() {
    tabGroup->Clear();
    DestroyChildren(*panelParent);
    sharedPanelInstances.clear();
    currentPanel = nullptr;
}

int TabbedWindow::GetLastSeenTab() const {
    return Preferences::GetInt(lastSeenKeyPrefix + lastSeenId);
}

// A tab created as selected writes here at once, so the remembered index has to be read before
// that.
void TabbedWindow::SetLastSeenTab(int index) const {
    Preferences::SetInt(lastSeenKeyPrefix + lastSeenId, index);
}

}  // namespace vantel
