/*
 * Compares the laid-out volumes of a row's items with the ends of the viewport in each late frame,
 * and shows or hides the two hints to match. It reads the layout and not the objects, so items
 * that hold no object count too. Until there is a layout, both hints are hidden.
 */
#include "ui/lists/ScrollEdgeHints.h"

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/ScrollView.h"

namespace vantel {

void ScrollEdgeHints::OnCreate() {
    scroll = GetComponent<ScrollView>();
    if (!selection) return;
    for (const auto& [hint, direction] : {std::pair(before, -1), std::pair(after, 1)}) {
        const Ref<Button> button = hint ? hint->GetComponent<Button>() : nullptr;
        if (button) button->onClick.Add(this, [this, direction] { selection->Step(direction); });
    }
}

void ScrollEdgeHints::OnLateFrame() {
    bool isBefore = false;
    bool isAfter = false;
    const VirtualElementLayout::Data* layout = virtualGroup->Layout();
    if (layout != nullptr) {
        const SceneObject& group = virtualGroup->Host();
        const Vec2 origin(group.Position());
        const Vec2 scale(group.WorldScale());
        const std::array<Vec3, 4> corners = scroll->Viewport().WorldCorners();
        // The slack is scaled like the volumes: at a group scale of 0.5, a slack of 8 lets an item
        // reach 4 world units past the edge.
        const float left = corners[0].x - slack * scale.x;
        const float right = corners[2].x + slack * scale.x;
        for (const auto& entry : layout->elements) {
            isBefore = isBefore || origin.x + scale.x * entry.localVolume.min.x < left;
            isAfter = isAfter || origin.x + scale.x * entry.localVolume.max.x > right;
        }
    }
    if (before && before->IsActive() != isBefore) before->SetActive(isBefore);
    if (after && after->IsActive() != isAfter) after->SetActive(isAfter);
}

}  // namespace vantel
