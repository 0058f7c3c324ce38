#pragma once

#include <array>
#include <vector>

#include "engine/canvas/layout/Layout.h"

namespace engine {

/// Base of the components that place their object's children. The four passes run in the order of their declaration.
class LayoutGroup : public LayoutComponent {
public:
    virtual void CalculateLayoutInputHorizontal() = 0;
    virtual void SetLayoutHorizontal() = 0;
    virtual void CalculateLayoutInputVertical() = 0;
    virtual void SetLayoutVertical() = 0;

    /// Finds the children that take part: those that are active and do not ignore the layout.
    void CollectChildren();
    const LayoutSize& LayoutInput(RectAxis axis) const { return input[axis]; }

    const Padding& GetPadding() const { return padding; }
    void SetPadding(const Padding& value) { SetProperty(padding, value); }
    void SetChildAlignment(TextAnchor value) { SetProperty(childAlignment, value); }

protected:
    /// Valid during the passes.
    const std::vector<RectTransform*>& RectChildren() const { return rectChildren; }
    void SetLayoutInput(RectAxis axis, const LayoutSize& size) { input[axis] = size; }
    /// Where a block of that size starts, from the left or the top edge, by the padding and the alignment.
    float GetStartOffset(RectAxis axis, float requiredSpace) const;

    void OnChildrenChanged() override { SetDirty(); }

    Padding padding;
    TextAnchor childAlignment = TextAnchor::MiddleCenter;

private:
    std::vector<RectTransform*> rectChildren;
    std::array<LayoutSize, 2> input;

    VANTEL_FIELDS(LayoutGroup, Component, padding, childAlignment);
};

/// Lines its children up. A child with a size of its own keeps it. Any other gets what its content asks for along the
/// line, or without content a share of the rest, and fills the line's breadth.
class LinearLayoutGroup : public LayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override { CalculateAlong(Horizontal); }
    void SetLayoutHorizontal() override { PlaceAlong(Horizontal); }
    void CalculateLayoutInputVertical() override { CalculateAlong(Vertical); }
    void SetLayoutVertical() override { PlaceAlong(Vertical); }

    float Spacing() const { return spacing; }
    void SetSpacing(float value) { SetProperty(spacing, value); }

protected:
    explicit LinearLayoutGroup(RectAxis lineAxis) : line(lineAxis) {}

private:
    /// A child's wishes as they are seen from outside, its scale included where that counts.
    struct Wish {
        LayoutSize size;
        float scale = 1;
        bool fixed = false;
        bool fillsBreadth = false;
    };

    Wish WishOf(const RectTransform& child, RectAxis axis) const;
    void CalculateAlong(RectAxis axis);
    void PlaceAlong(RectAxis axis);

    RectAxis line;
    float spacing = 0;
    /// Children without a size of their own share the whole line equally.
    bool expand = false;
    bool reverse = false;
    /// Children take the room of their scaled size.
    bool useChildScale = false;

    VANTEL_FIELDS(LinearLayoutGroup, LayoutGroup, spacing, expand, reverse, useChildScale);
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(Horizontal) {}

    VANTEL_FIELDS(HorizontalLayoutGroup, LinearLayoutGroup);
};

class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(Vertical) { childAlignment = TextAnchor::UpperCenter; }

    VANTEL_FIELDS(VerticalLayoutGroup, LinearLayoutGroup);
};

}  // namespace engine
