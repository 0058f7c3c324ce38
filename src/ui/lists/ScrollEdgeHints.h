#pragma once

#include "engine/canvas/controls/ScrollView.h"
#include "ui/lists/VirtualElementGroup.h"
#include "ui/lists/VirtualElementScrollSelection.h"

namespace vantel {

/// Beside a scroll view over a row: shows a hint at each end of the view beyond which items of the row lie, so that a
/// row whose last tile is cut by the edge says that it goes on. With a selection, a tap on a hint that has a button
/// selects the item next to the selected one, on that side.
class ScrollEdgeHints : public Component {
    void OnCreate() override;
    void OnLateFrame() override;

    Ref<VirtualElementGroup> virtualGroup;
    /// At the left end and at the right end.
    Ref<SceneObject> before;
    Ref<SceneObject> after;
    Ref<VirtualElementScrollSelection> selection;
    /// In canvas units: an item that reaches no farther past the edge than this counts as seen whole.
    float slack = 8;

    Ref<ScrollView> scroll;

    VANTEL_FIELDS(ScrollEdgeHints, Component, virtualGroup, before, after, selection, slack);
};

}  // namespace vantel
