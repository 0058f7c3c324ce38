/*
 * Keeps rectangles arranged by their layout groups and fitters. `MarkDirty` queues the outermost
 * group of a chain, and `Flush` rebuilds what is queued until nothing is due or the rounds run
 * out. A rebuild goes through the tree twice per axis: sizes are calculated from the leaves up,
 * then places are set from the root down. `Measure` combines the content's size with the overrides
 * of a layout element.
 */
#include "engine/canvas/layout/Layout.h"

#include <algorithm>

#include "engine/base/Services.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/drawing/CanvasSystem.h"
#include "engine/canvas/layout/LayoutFitters.h"
#include "engine/canvas/layout/LayoutGroup.h"

namespace engine {

namespace {

/// A layout can resize a rectangle that holds another. One that is still unsettled after this many waits a frame.
constexpr int mostRounds = 8;

LayoutGroup* GroupOf(const RectTransform& rectangle) {
    LayoutGroup* group = rectangle.GetParts().layoutGroup;
    return group && group->IsEnabled() ? group : nullptr;
}

/// The outermost rectangle of the unbroken chain of groups around this one.
RectTransform& RootOf(RectTransform& rectangle) {
    // A change in a child can alter the size of each group above it, so the climb ends at the
    // first parent without an enabled group.
    RectTransform* root = &rectangle;
    while (RectTransform* parent = root->ParentRect().Get()) {
        if (!GroupOf(*parent)) break;
        root = parent;
    }
    return *root;
}

template <class Visitor>
void ForEachActiveChild(const RectTransform& rectangle, Visitor&& visit) {
    for (const auto& child : rectangle.Host().Children()) {
        if (RectTransform* below = RectTransform::Of(*child); below && child->IsActive()) visit(*below);
    }
}

void RunFitters(RectTransform& rectangle, RectAxis axis) {
    for (LayoutFitter* fitter : rectangle.GetParts().fitters) {
        if (fitter->IsEnabled()) fitter->Fit(axis);
    }
}

void Calculate(RectTransform& rectangle, RectAxis axis) {
    if (LayoutGroup* group = GroupOf(rectangle)) {
        // Children come first, because a group's size is made from theirs. The fitters run last,
        // when the rectangle's own content has been calculated.
        ForEachActiveChild(rectangle, [&](RectTransform& child) { Calculate(child, axis); });
        group->CollectChildren();
        axis == Horizontal ? group->CalculateLayoutInputHorizontal() : group->CalculateLayoutInputVertical();
    }
    RunFitters(rectangle, axis);
}

void Place(RectTransform& rectangle, RectAxis axis) {
    if (LayoutGroup* group = GroupOf(rectangle)) {
        // The group goes before its children: they divide the size that it has just given them.
        axis == Horizontal ? group->SetLayoutHorizontal() : group->SetLayoutVertical();
        ForEachActiveChild(rectangle, [&](RectTransform& child) { Place(child, axis); });
    }
}

void Rebuild(RectTransform& root) {
    LayoutQueue& queue = Services::Get<CanvasSystem>().layouts;
    // The outermost root is noted, as that is what `MarkDirty` compares with. The former value is
    // put back afterwards, so a rebuild within another does not end the outer one's protection.
    const RectTransform* outer = std::exchange(queue.running, &RootOf(root));
    Guarded("Layout", [&] {
        // Width is finished in full before height begins, since heights can depend on it, as with
        // the rows of a flexible grid.
        for (const RectAxis axis : {Horizontal, Vertical}) {
            Calculate(root, axis);
            Place(root, axis);
        }
    });
    queue.running = outer;
    ++queue.rebuildCount;
}

bool HasLayout(const RectTransform& rectangle) {
    return GroupOf(rectangle) || !rectangle.GetParts().fitters.empty();
}

void RebuildRootsBelow(RectTransform& rectangle) {
    const bool isGroup = GroupOf(rectangle) != nullptr;
    ForEachActiveChild(rectangle, [&](RectTransform& child) {
        // The children of a group were already covered by the group's own rebuild; the search
        // still goes on below them for layouts that the chain does not reach.
        if (!isGroup && HasLayout(child)) Rebuild(child);
        RebuildRootsBelow(child);
    });
}

}  // namespace

void Layout::MarkDirty(RectTransform& rectangle) {
    // An inactive rectangle does this when it is activated.
    if (!rectangle.Host().IsActiveInHierarchy()) return;
    RectTransform& root = RootOf(rectangle);
    if (!HasLayout(root)) return;
    LayoutQueue& queue = Services::Get<CanvasSystem>().layouts;
    // Changes that a running layout makes to its own tree would otherwise queue it again without
    // end. A root that is already waiting is not added twice.
    if (queue.running != &root && std::ranges::find(queue.due, Ref(&root)) == queue.due.end())
        queue.due.emplace_back(&root);
}

void Layout::ForceRebuild(RectTransform& rectangle) {
    const Rect before = rectangle.LocalRect();
    if (HasLayout(rectangle)) Rebuild(rectangle);
    RebuildRootsBelow(rectangle);
    // A changed size concerns the groups further out too, but these are queued and not rebuilt at
    // once.
    if (rectangle.LocalRect() != before && &RootOf(rectangle) != &rectangle) MarkDirty(rectangle);
}

void Layout::Flush() {
    LayoutQueue& queue = Services::Get<CanvasSystem>().layouts;
    for (int round = 0; round < mostRounds && !queue.due.empty(); ++round) {
        // The list is taken out first, so whatever a rebuild marks goes into a fresh one and waits
        // for the next round.
        for (const Ref<RectTransform>& due : std::exchange(queue.due, {})) {
            // An entry may have been destroyed, deactivated or moved under another group since it
            // was queued, so both its state and its root are looked up again.
            if (due && due->Host().IsActiveInHierarchy()) Rebuild(RootOf(*due));
        }
    }
}

LayoutSize Layout::Measure(const RectTransform& rectangle, RectAxis axis) {
    const RectTransform::Parts& parts = rectangle.GetParts();
    std::optional<LayoutSize> content;
    if (const LayoutGroup* group = GroupOf(rectangle)) {
        content = group->LayoutInput(axis);
    } else if (parts.graphic && parts.graphic->IsEnabled()) {
        const float preferred = parts.graphic->PreferredSize(axis);
        // A text can shrink or wrap to less width, but would spill over less height.
        if (preferred >= 0) content = {axis == Vertical ? preferred : 0, preferred, 0};
    }
    const bool hasElement = parts.layoutElement && parts.layoutElement->IsEnabled();
    const LayoutSize overrides = hasElement ? parts.layoutElement->Overrides(axis) : LayoutSize{-1, -1, -1};

    LayoutSize size = content.value_or(LayoutSize{0, 0, 1});
    // Overrides apply in this order, and a negative one counts as not set. Content of {50, 80, 0}
    // with a preferred override of 30 becomes {30, 30, 0}; a minimum override of 40 then raises
    // both to 40.
    if (overrides.preferred >= 0) size = {std::min(size.min, overrides.preferred), overrides.preferred, 0};
    if (overrides.min >= 0) size.min = overrides.min;
    if (overrides.flexible >= 0) size.flexible = overrides.flexible;
    size.preferred = std::max(size.preferred, size.min);
    return size;
}

std::uint64_t Layout::RebuildCount() {
    return Services::Get<CanvasSystem>().layouts.rebuildCount;
}

void LayoutComponent::SetDirty() const {
    // An object without a rectangle has no layout to mark.
    if (RectTransform* rectangle = RectTransform::Of(Host())) Layout::MarkDirty(*rectangle);
}

LayoutSize LayoutElement::Overrides(RectAxis axis) const {
    return axis == Horizontal ? LayoutSize{minWidth, preferredWidth, flexibleWidth}
                              : LayoutSize{minHeight, preferredHeight, flexibleHeight};
}

}  // namespace engine
