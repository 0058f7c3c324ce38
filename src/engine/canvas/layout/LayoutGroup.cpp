/*
 * Collects the children that take part, adds up what they ask for and places them, one axis at a
 * time. CollectChildren has to come first, because the other steps walk its list. On each axis
 * CalculateAlong stores the group's total, and PlaceAlong reads it back to see how far the line
 * can grow. Both get a child's share from WishOf, so sums and places follow the same rules.
 */
#include "engine/canvas/layout/LayoutGroup.h"

#include <algorithm>

#include "engine/canvas/Graphic.h"
#include "engine/canvas/layout/LayoutFitters.h"

namespace engine {

void LayoutGroup::CollectChildren() {
    rectChildren.clear();
    for (const auto& child : Host().Children()) {
        RectTransform* rectangle = RectTransform::Of(*child);
        if (!rectangle || !child->IsActive()) continue;
        if (const Graphic* graphic = rectangle->GetParts().graphic; graphic && graphic->IsCollapsed()) continue;
        const LayoutElement* element = rectangle->GetParts().layoutElement;
        // A disabled layout element counts as none, so its wish to be ignored has no effect.
        if (!element || !element->IsEnabled() || !element->IgnoresLayout()) rectChildren.push_back(rectangle);
    }
}

float LayoutGroup::GetStartOffset(RectAxis axis, float requiredSpace) const {
    // In a width of 100 with 10 of padding on both sides, a block of 50 leaves 30; an alignment
    // factor of 0.5 starts it at 10 + 15 = 25. A block that is too large makes the surplus
    // negative and moves the start back.
    const float surplus = Rectangle().Size()[axis] - padding.Total()[axis] - requiredSpace;
    return (axis == Horizontal ? padding.left : padding.top) + surplus * AlignmentOf(childAlignment)[axis];
}

LinearLayoutGroup::Wish LinearLayoutGroup::WishOf(const RectTransform& child, RectAxis axis) const {
    const RectTransform::Parts& parts = child.GetParts();
    bool overridden = false;
    if (parts.layoutElement && parts.layoutElement->IsEnabled()) {
        const LayoutSize overrides = parts.layoutElement->Overrides(axis);
        // Unset values are -1, so one value of 0 or more is enough to count as an override.
        overridden = std::max({overrides.min, overrides.preferred, overrides.flexible}) >= 0;
    }
    const bool fitted =
        std::ranges::any_of(parts.fitters, [&](auto* fitter) { return fitter->IsEnabled() && fitter->Fits(axis); });

    Wish wish{.scale = useChildScale ? std::abs(child.Host().LocalScale()[axis]) : 1,
              .fixed = fitted || (child.HasOwnSize(axis) && !overridden)};
    // Equal minimum and preferred sizes with no flexible part keep a fixed child from shrinking or
    // growing with the line.
    if (wish.fixed) {
        wish.size = {child.Size()[axis], child.Size()[axis], 0};
    } else {
        wish.size = Layout::Measure(child, axis);
        if (expand && axis == line) wish.size = {0, 0, std::max(wish.size.flexible, 1.0f)};
        wish.fillsBreadth = !overridden || wish.size.flexible > 0;
    }
    // The flexible part is a weight and not a length, so it stays unscaled.
    wish.size.min *= wish.scale;
    wish.size.preferred *= wish.scale;
    return wish;
}

void LinearLayoutGroup::CalculateAlong(RectAxis axis) {
    LayoutSize total;
    for (const RectTransform* child : RectChildren()) {
        const LayoutSize size = WishOf(*child, axis).size;
        if (axis == line) {
            total = {total.min + size.min, total.preferred + size.preferred, total.flexible + size.flexible};
        } else {
            total = {std::max(total.min, size.min), std::max(total.preferred, size.preferred), 0};
        }
    }
    // The count is unsigned, so subtracting 1 from an empty list would wrap around to a huge
    // number.
    const float gaps =
        axis == line && !RectChildren().empty() ? spacing * static_cast<float>(RectChildren().size() - 1) : 0;
    const float extra = gaps + padding.Total()[axis];
    SetLayoutInput(axis, {total.min + extra, total.preferred + extra, total.flexible});
}

void LinearLayoutGroup::PlaceAlong(RectAxis axis) {
    const auto place = [&](RectTransform& child, const Wish& wish, float offset, float room) {
        // Room is measured after scaling: at a scale of 0.5, a room of 50 needs a size of 100. A
        // scale of 0 cannot be divided by, so the size stays.
        const float size = wish.fixed || wish.scale == 0 ? child.Size()[axis] : room / wish.scale;
        // Offsets run down from the top edge, while the pivot counts up from the bottom.
        const float pivot = axis == Horizontal ? child.Pivot().x : 1 - child.Pivot().y;
        child.DrivePlace(axis, offset + (room - size) * pivot, size);
    };
    const float length = Rectangle().Size()[axis];
    if (axis != line) {
        const float breadth = length - padding.Total()[axis];
        for (RectTransform* child : RectChildren()) {
            const Wish wish = WishOf(*child, axis);
            const float room = wish.fillsBreadth ? breadth : Clamp(breadth, wish.size.min, wish.size.preferred);
            place(*child, wish, GetStartOffset(axis, room), room);
        }
        return;
    }

    const LayoutSize& total = LayoutInput(axis);
    // The total includes padding and gaps, so it compares directly with the length. With a total
    // of 100 to 200, a length of 150 gives 0.5, and a child of 20 to 60 gets 40.
    const float grown = InverseLerp(total.min, total.preferred, length);
    const float share = total.flexible > 0 ? std::max(0.0f, length - total.preferred) / total.flexible : 0;
    const float used = Lerp(total.min, total.preferred, grown) + share * total.flexible;
    // GetStartOffset takes the padding off by itself, so it must not be counted here as well.
    float offset = GetStartOffset(axis, used - padding.Total()[axis]);
    for (std::size_t i = 0; i < RectChildren().size(); ++i) {
        RectTransform& child = *RectChildren()[reverse ? RectChildren().size() - 1 - i : i];
        const Wish wish = WishOf(child, axis);
        const float room = Lerp(wish.size.min, wish.size.preferred, grown) + share * wish.size.flexible;
        place(child, wish, offset, room);
        offset += room + spacing;
    }
}

}  // namespace engine
