#pragma once

#include "engine/canvas/controls/ScrollView.h"
#include "ui/lists/VirtualElementGroup.h"

namespace vantel {

/// How far the content has moved left and up from the view, in world units.
Vec2 ScrollPositionOf(const ScrollView& scroll);

/// Base of what tells a snapping scroll view where it may come to rest. By itself it allows everything.
class AnchorConstraintAdapter : public Component {
public:
    virtual Vec2 ConstraintPosition(Vec2 position) const { return position; }
    /// The range of scroll positions.
    virtual Rect ConstraintBounds(const Rect& range) const { return range; }

    Event<Ref<AnchorConstraintAdapter>> changed;

    VANTEL_FIELDS(AnchorConstraintAdapter, Component);
};

/// Beside a scroll view: lets it rest only where the middle of one of a group's items lies on the anchor point.
class VirtualElementAnchorConstraint : public AnchorConstraintAdapter {
public:
    /// The tag of an item that is never an anchor.
    static constexpr std::string_view ignoreTag = "dontAllowAnchor";

    Vec2 ConstraintPosition(Vec2 position) const override;
    Rect ConstraintBounds(const Rect& range) const override;

    void RecalculatePositions();
    /// Runs the action as soon as the anchors are known: not before this component has started.
    void AfterInitialize(Callback<> action);

    /// Of two that are equally near, the earlier.
    Ref<VirtualElement> GetNearestElement(Vec2 position) const;
    Vec2 GetNearestPosition(Vec2 position) const;

    bool HasElement(Ref<VirtualElement> element) const { return FindAnchor(element) != nullptr; }
    /// The scroll position that puts the item on the anchor point, and its box around that; nothing if it is no anchor.
    std::optional<Vec2> GetPositionForElement(Ref<VirtualElement> element) const;
    std::optional<Bounds> GetBoundsForElement(Ref<VirtualElement> element) const;

protected:
    virtual bool AcceptVirtualElementForAnchor(const VirtualElement& element) const {
        return !element.HasTag(ignoreTag);
    }

private:
    struct Anchor {
        Ref<VirtualElement> element;
        Rect localVolume;
    };

    /// From the group's space to scroll positions. It is worked out for each question, so that the anchors stay right
    /// while the window is scaled or resized.
    struct Mapping {
        Vec2 operator()(const Anchor& anchor) const;

        Vec2 origin;
        Vec2 scale;
    };

    void OnStart() override;
    Mapping CurrentMapping() const;
    const Anchor* FindAnchor(Ref<VirtualElement> element) const;

    Ref<VirtualElementGroup> virtualGroup;
    Ref<RectTransform> anchorTransform;
    /// Leaves positions and bounds alone.
    bool allowAnchorAnywhere = false;

    std::vector<Anchor> anchors;
    Event<> toInvokeAfterInitialize;
    bool isInitialized = false;

    VANTEL_FIELDS(VirtualElementAnchorConstraint, AnchorConstraintAdapter, virtualGroup, anchorTransform,
                  allowAnchorAnywhere);
};

}  // namespace vantel
