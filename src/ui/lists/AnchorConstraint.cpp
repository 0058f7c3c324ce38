/*
 * Turns the items of a virtual group into scroll positions at which a scroll view may rest. Each
 * layout change rebuilds the anchors, which hold boxes in the group's space; queries convert them
 * through a mapping made from the current transforms. The nearest anchor then answers
 * ConstraintPosition, and the spread of the anchors answers ConstraintBounds.
 */
#include "ui/lists/AnchorConstraint.h"

#include <algorithm>

namespace vantel {
namespace {

/// From a move in the world to a change of the scroll position.
const Vec2 scrollDirection(-1, 1);

}  // namespace

Vec2 ScrollPositionOf(const ScrollView& scroll) {
    return Vec2(scroll.Content()->Host().Position() - scroll.Host().Position()) * scrollDirection;
}

void VirtualElementAnchorConstraint::OnStart() {
    virtualGroup->OnLayoutChanged.Add(this, &VirtualElementAnchorConstraint::RecalculatePositions);
    // The layout may already be there, in which case waiting for the next change would leave the
    // anchors empty.
    RecalculatePositions();
}

void VirtualElementAnchorConstraint::RecalculatePositions() {
    anchors.clear();
    const VirtualElementLayout::Data* layout = virtualGroup->Layout();
    // Without a layout the anchors stay empty, and actions that are waiting go on waiting.
    if (layout == nullptr) return;
    for (const auto& entry : layout->elements) {
        if (entry.element && AcceptVirtualElementForAnchor(*entry.element))
            anchors.push_back({entry.element, entry.localVolume});
    }
    changed(this);
    isInitialized = true;
    // The list is emptied before it is called, so that each action runs once although this method
    // runs on every layout change. The flag is set by then, so an action that calls
    // AfterInitialize again is served at once.
    std::exchange(toInvokeAfterInitialize, {})();
}

void VirtualElementAnchorConstraint::AfterInitialize(Callback<> action) {
    if (isInitialized) {
        action();
    } else {
        toInvokeAfterInitialize.Add(std::move(action));
    }
}

Vec2 VirtualElementAnchorConstraint::Mapping::operator()(const Anchor& anchor) const {
    return origin + scale * anchor.localVolume.Center();
}

VirtualElementAnchorConstraint::Mapping VirtualElementAnchorConstraint::CurrentMapping() const {
    const SceneObject& group = virtualGroup->Host();
    const Vec2 toAnchor(anchorTransform->Host().Position() - group.Position());
    // The origin is the scroll position that would bring the group's own origin to the anchor
    // point. With scroll position 0, the group at x 0, the anchor point at x 5 and scale 1, it is
    // -5; an item centred at 20 then maps to -5 + 20 = 15, and moving the content 15 to the left
    // does put it at 5.
    return {ScrollPositionOf(*GetComponent<ScrollView>()) + toAnchor * scrollDirection,
            -Vec2(group.WorldScale()) * scrollDirection};
}

Vec2 VirtualElementAnchorConstraint::ConstraintPosition(Vec2 position) const {
    return allowAnchorAnywhere ? position : GetNearestPosition(position);
}

Rect VirtualElementAnchorConstraint::ConstraintBounds(const Rect& range) const {
    if (allowAnchorAnywhere || anchors.empty()) return range;
    const Mapping positionOf = CurrentMapping();
    Bounds all;
    // The centres count, not the edges, since it is an item's middle that comes to rest on the
    // anchor point.
    for (const Anchor& anchor : anchors) all.Encapsulate(Vec3(positionOf(anchor), 0));
    return {Vec2(all.min), Vec2(all.max)};
}

Ref<VirtualElement> VirtualElementAnchorConstraint::GetNearestElement(Vec2 position) const {
    const Mapping positionOf = CurrentMapping();
    Ref<VirtualElement> nearest;
    float best = std::numeric_limits<float>::max();
    for (const Anchor& anchor : anchors) {
        const float distance = glm::distance(position, positionOf(anchor));
        if (distance < best && anchor.element) {
            best = distance;
            nearest = anchor.element;
        }
    }
    return nearest;
}

Vec2 VirtualElementAnchorConstraint::GetNearestPosition(Vec2 position) const {
    // Without anchors the position comes back unchanged.
    return GetPositionForElement(GetNearestElement(position)).value_or(position);
}

std::optional<Vec2> VirtualElementAnchorConstraint::GetPositionForElement(Ref<VirtualElement> element) const {
    const Anchor* anchor = FindAnchor(element);
    return anchor != nullptr ? std::optional(CurrentMapping()(*anchor)) : std::nullopt;
}

std::optional<Bounds> VirtualElementAnchorConstraint::GetBoundsForElement(Ref<VirtualElement> element) const {
    const Anchor* anchor = FindAnchor(element);
    if (anchor == nullptr) return std::nullopt;
    const Mapping positionOf = CurrentMapping();
    // With a positive world scale the mapping's y scale is negative, and would give the box a
    // negative height.
    return Bounds::FromCenter(Vec3(positionOf(*anchor), 0),
                              Vec3(glm::abs(positionOf.scale) * anchor->localVolume.Size(), 0));
}

const VirtualElementAnchorConstraint::Anchor* VirtualElementAnchorConstraint::FindAnchor(
    Ref<VirtualElement> element) const {
    const auto found = std::ranges::find(anchors, element, &Anchor::element);
    return found != anchors.end() ? &*found : nullptr;
}

}  // namespace vantel
