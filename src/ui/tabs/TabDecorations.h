#pragma once

#include "ui/tabs/TabButton.h"

namespace engine {
class Text;
}

namespace vantel {

/// Base of what changes a tab's look with its selection.
class TabDecoration : public Component, public ITabListener {
public:
    void OnTabSelected() override { Show(); }
    void OnTabDeselected() override { Show(); }

protected:
    void OnCreate() override;
    /// A look that an animator holds is lost while the tab is hidden.
    void OnEnable() override { Show(); }
    virtual void Show() = 0;

    Ref<TabButton> tabButton;

    VANTEL_FIELDS(TabDecoration, Component, tabButton);
};

/// Keeps the flags "Selected" and "Interactable" of the animator on its object in step with the tab.
class TabButtonAnimator : public TabDecoration {
    void Show() override;

    VANTEL_FIELDS(TabButtonAnimator, TabDecoration);
};

/// Gives the label of the selected tab a size of its own.
class TabButtonFontResizer : public TabDecoration {
    void Show() override;

    Ref<Text> text;
    int selectedTextSize = 0;
    int deselectedTextSize = 0;

    VANTEL_FIELDS(TabButtonFontResizer, TabDecoration, text, selectedTextSize, deselectedTextSize);
};

}  // namespace vantel
