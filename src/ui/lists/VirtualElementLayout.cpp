/*
 * Turns the sizes of a group's items into positions, as a column, a row or lines that wrap. Each
 * `GenerateLayout` calls `Measure`, places the entries from the content's top left corner with y
 * falling downwards, and lets `Finish` shift them to the content's pivot. `Finish` also derives
 * the volumes and the order of slots that `IsElementVisible` and `SlotsNear` search, so positions
 * must be final when it is called, apart from that shift.
 */
#include "ui/lists/VirtualElementLayout.h"

#include <algorithm>

#include "ui/lists/VirtualElementGroup.h"

namespace vantel {

using Data = VirtualElementLayout::Data;

bool VirtualElementLayout::IsElementVisible(const VirtualElement& element, const Rect& view, const Data& data) const {
    const ElementData* entry = data.Find(element);
    if (entry == nullptr) return false;
    const Rect& volume = entry->localVolume;
    // An item that only touches the edge counts as visible, and the other axis is not looked at.
    if (VisibilityAxis() == Vertical) return volume.min.y <= view.max.y && volume.max.y >= view.min.y;
    return volume.min.x <= view.max.x && volume.max.x >= view.min.x;
}

std::vector<size_t> VirtualElementLayout::SlotsNear(const Rect& view, const Data& data) const {
    // In canvas units; rounding must not lose an entry that just touches the view.
    constexpr float margin = 1;
    const int along = VisibilityAxis() == Vertical ? 1 : 0;
    const auto start = [&](size_t slot) { return data.elements[slot].localVolume.min[along]; };
    // Slots are sorted by where their entries start, and an entry that starts before the view can
    // reach into it by no more than the longest size. For a view from 1000 to 1600 and a longest
    // size of 200, this takes starts from 799 to 1600. Some of these may end before the view,
    // which `IsElementVisible` sorts out.
    const auto first =
        std::ranges::lower_bound(data.slotsByStart, view.min[along] - data.longestVolume - margin, {}, start);
    return {first, std::ranges::upper_bound(first, data.slotsByStart.end(), view.max[along], {}, start)};
}

Data VirtualElementLayout::Measure(const VirtualElementGroup& group) {
    Data data;
    data.elements.reserve(group.Elements().size());
    // A copy, because measuring runs the items' listeners.
    for (const auto& element : std::vector(group.Elements())) {
        const Vec2 size = element->GetSize();
        data.elements.push_back({element.get(), Vec3(0, 0, element->z), element->GetPivot(), size});
    }
    // Written after all the measuring, because a listener run by it could start another layout,
    // which writes slots of its own.
    for (size_t slot = 0; slot < data.elements.size(); ++slot) data.elements[slot].element->layoutSlot = slot;
    return data;
}

void VirtualElementLayout::Finish(Data& data, Vec2 shift) const {
    const int along = VisibilityAxis() == Vertical ? 1 : 0;
    for (ElementData& entry : data.elements) {
        entry.localPosition += Vec3(shift, 0);
        // Follows the shift, since the volume depends on the final position.
        entry.RecalculateVolume();
        data.longestVolume = std::max(data.longestVolume, entry.size[along]);
        data.slotsByStart.push_back(data.slotsByStart.size());
    }
    std::ranges::sort(data.slotsByStart, {}, [&](size_t slot) { return data.elements[slot].localVolume.min[along]; });
}

float VirtualElementLayout::TopAlignedY(float contentHeight) const {
    // Puts the content's top edge on its parent's: with the parent's top at 300, a height of 800
    // and a pivot of 0.5, y is -100, and the content reaches 400 above that.
    return Rectangle().ParentRect()->LocalRect().max.y - contentHeight * (1 - Rectangle().Pivot().y);
}

Data VerticalVirtualElementLayout::GenerateLayout(VirtualElementGroup& group) {
    Data data = Measure(group);
    float cursor = padding.top;
    for (ElementData& entry : data.elements) {
        if (&entry != data.elements.data()) cursor += distanceBetweenElements;
        entry.localPosition.x = padding.left - padding.right;
        // Puts the item's top edge at the cursor. With a height of 100, a pivot of 0.5 and the
        // cursor at 10, y is -60, and the top lies at -10.
        entry.localPosition.y = entry.size.y * (entry.pivot.y - 1) - cursor;
        cursor += entry.size.y + entry.element->padding.Total().y;
    }
    const float height = cursor + padding.bottom;
    // The height is known only now, so the entries were placed as if the pivot were at the top.
    // With a pivot of 0.5 and a height of 800, they all move up by 400.
    Finish(data, {0, (1 - Rectangle().Pivot().y) * height});
    data.contentHeight = height;
    data.initalParentPosition = Host().LocalPosition();
    data.initalParentPosition.y = TopAlignedY(height);
    return data;
}

Data HorizontalVirtualElementLayout::GenerateLayout(VirtualElementGroup& group) {
    Data data = Measure(group);
    float cursor = padding.left - padding.right;
    for (ElementData& entry : data.elements) {
        if (&entry != data.elements.data()) cursor += distanceBetweenElements;
        entry.localPosition.x = cursor + entry.size.x * entry.pivot.x;
        entry.localPosition.y = -padding.top;
        cursor += entry.size.x + entry.element->padding.Total().x;
    }
    const float width = cursor + padding.right;
    const float pivotX = Rectangle().Pivot().x * width;
    Finish(data, {-pivotX, 0});
    data.contentWidth = width;
    data.initalParentPosition = Host().LocalPosition();
    // Puts the content's left edge on its parent's: for a left edge at -300, a width of 1000 and a
    // pivot of 0.5, x is 200.
    data.initalParentPosition.x = Rectangle().ParentRect()->LocalRect().min.x + pivotX;
    return data;
}

Data HorizontalPackVirtualElementLayout::GenerateLayout(VirtualElementGroup& group) {
    Data data = Measure(group);
    const float width = group.Content()->Width();
    const float available = width - padding.Total().x;
    float x = padding.left;
    float lineTop = -padding.top;
    float lineHeight = 0;
    bool previousEndsLine = false;
    auto lineStart = data.elements.begin();

    for (auto entry = data.elements.begin(); entry != data.elements.end(); ++entry) {
        const VirtualElement& element = *entry->element;
        const VirtualPadding& own = element.padding;
        x += own.left;
        // Without paddings, with 300 available and a distance of 10, items 100 wide start at 0 and
        // 110; the third would end at 320, so it starts a new line.
        if (x + entry->size.x + own.right > available || previousEndsLine || element.HasTag(moveMeToNewLineTag)) {
            // A line can be aligned only once it is complete, which shows when the next one
            // begins. The last line has no successor and is aligned after the loop.
            if (align.mode == AlignMode::EachLine) Align({lineStart, entry}, available);
            lineStart = entry;
            x = padding.left + own.left;
            lineTop -= std::exchange(lineHeight, 0) + distanceBetweenLines;
        }
        entry->localPosition.x = x + entry->size.x * entry->pivot.x;
        entry->localPosition.y = entry->size.y * (entry->pivot.y - 1) + lineTop + own.top;
        lineHeight = std::max(lineHeight, entry->size.y + own.Total().y);
        x += entry->size.x + own.right + distanceBetweenElements;
        // Takes effect on the next item, so the tag on the last item adds no empty line.
        previousEndsLine = element.HasTag(startNewLineAfterMeTag);
    }
    if (align.mode == AlignMode::WholePack) Align(data.elements, available);
    if (align.mode == AlignMode::EachLine) Align({lineStart, data.elements.end()}, available);

    // The top of the last line is negative, so subtracting it adds the lines above: a top of -55,
    // a line of 40 and a bottom padding of 5 make 100.
    const float height = lineHeight - lineTop + padding.bottom;
    const Vec2 pivot = Rectangle().Pivot();
    Finish(data, {-pivot.x * width, (1 - pivot.y) * height});
    data.contentHeight = height;
    if (overrideWidth) data.contentWidth = Rectangle().ParentRect()->Width();
    data.initalParentPosition = {0, TopAlignedY(height), Host().LocalPosition().z};
    return data;
}

void HorizontalPackVirtualElementLayout::Align(std::span<ElementData> entries, float maxWidth) const {
    float minX = std::numeric_limits<float>::max();
    float maxX = std::numeric_limits<float>::lowest();
    for (const ElementData& entry : entries) {
        const float left = entry.localPosition.x - entry.size.x * entry.pivot.x;
        minX = std::min(minX, left);
        maxX = std::max(maxX, left + entry.size.x + entry.element->padding.right);
    }
    const float target = padding.left + maxWidth * Clamp01(align.alignTo);
    // All entries move by the same amount, which keeps their distances. For entries from 0 to 210,
    // a width of 300, no padding and both settings at 0.5, the middle at 105 goes to 150, so each
    // moves by 45. With no entries, the extremes above are not used.
    for (ElementData& entry : entries) entry.localPosition.x += target - Lerp(minX, maxX, align.align);
}

}  // namespace vantel
