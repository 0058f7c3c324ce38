#pragma once

#include "engine/canvas/controls/ScrollView.h"
#include "ui/lists/VirtualElementGroup.h"

namespace vantel {

/// Beside a scroll view over a row: shows a hint at each end of the view beyond which items of the row lie, so that a
/// row whose last tile is cut by the edge says that it goes on.
class ScrollEdgeHints : public Component {
    void OnCreate() override;
    void OnLateFrame() override;

    Ref<VirtualElementGroup> virtualGroup;
    /// At the left end and at the right end.
    Ref<SceneObject> before;
    Ref<SceneObject> after;
    /// In canvas units: an item that reaches no farther past the edge than this counts as seen whole.
    float slack = 8;

    Ref<ScrollView> scroll;

    VANTEL_FIELDS(ScrollEdgeHints, Component, virtualGroup, before, after, slack);
};

}  // namespace vantel
