#pragma once

#include "engine/math/Curve.h"
#include "ui/lists/AnchorConstraint.h"

namespace vantel {

/// A scroll view that ends each fling on an anchor. Its positions are those of `ScrollPositionOf`.
class AnchoringScrollRect : public ScrollView {
public:
    Vec2 Position() const { return ScrollPositionOf(*this); }
    bool IsAnchoring() const { return isAnchoring; }

    /// Jumps there, or snaps there over a second; either ends in `onAnchorFinished`.
    void MoveToPosition(Vec2 position, bool immediate);
    /// Does nothing for an item that is no anchor of the constraint on this object.
    void MoveToAnchor(Ref<VirtualElement> element, bool immediate);

    /// These two move only along the axes that scroll, and raise nothing.
    void MoveContentToPosition(Vec2 position);
    void MoveContentToPositionNormalized(Vec2 position);

    void OnBeginDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    /// With the target.
    Event<Vec2> onAnchorStarted;
    /// Not for a snap that a drag or another move cut short.
    Event<> onAnchorFinished;

protected:
    void OnDisable() override;

private:
    Rect RecalculateBounds() const;
    Vec2 CropPosition(Vec2 position, const Rect& range) const;
    void StopSnap();
    Routine StartMoveTo(Vec2 target, float duration);

    /// From a snap's time to its progress, both 0 to 1.
    Curve anchorDynamic = Curve::Parse("0:0:2.5 1:1:0");
    Ref<AnchorConstraintAdapter> constraintAdapter;
    /// Without it, a fling coasts as in any scroll view.
    bool snapToAnchorBounds = true;

    bool isAnchoring = false;

    VANTEL_FIELDS(AnchoringScrollRect, ScrollView, anchorDynamic, constraintAdapter, snapToAnchorBounds);
};

}  // namespace vantel
