#pragma once

#include <vector>

#include "ui/lists/VirtualElement.h"

namespace vantel {

/// Base of what places the items of the group on its object. It only places them: objects keep their template's size.
class VirtualElementLayout : public CanvasElement {
public:
    /// One item's place in the element parent.
    struct ElementData {
        void RecalculateVolume() { localVolume = Rect::FromSize(Vec2(localPosition) - pivot * size, size); }

        Ref<VirtualElement> element;
        Vec3 localPosition{0};
        Vec2 pivot{0};
        Vec2 size{0};
        Rect localVolume;
    };

    struct Data {
        /// Null for an item that was added since.
        const ElementData* Find(const VirtualElement& element) const {
            const size_t slot = element.layoutSlot;
            return slot < elements.size() && elements[slot].element.Life() == element.Life() ? &elements[slot]
                                                                                             : nullptr;
        }

        /// The size that the element parent takes; without one it keeps its own.
        std::optional<float> contentWidth;
        std::optional<float> contentHeight;
        /// The content's local position that shows the start of the list.
        Vec3 initalParentPosition{0};
        /// In the order of the list.
        std::vector<ElementData> elements;
        /// Every entry's slot, by where its volume starts along the axis of visibility; and the longest volume.
        std::vector<size_t> slotsByStart;
        float longestVolume = 0;
    };

    virtual Data GenerateLayout(VirtualElementGroup& group) = 0;
    /// `view` is the window's rectangle less the content's position. Touching its edge counts.
    bool IsElementVisible(const VirtualElement& element, const Rect& view, const Data& data) const;
    /// The slots of all visible entries, and perhaps of a few more, found without walking the list.
    std::vector<size_t> SlotsNear(const Rect& view, const Data& data) const;

protected:
    /// The axis along which items leave the window.
    virtual RectAxis VisibilityAxis() const = 0;

    /// An entry for each item, with its size, pivot and depth.
    static Data Measure(const VirtualElementGroup& group);
    /// Moves every entry and works out its volume.
    void Finish(Data& data, Vec2 shift) const;
    /// The content's local y that puts its top edge on the window's.
    float TopAlignedY(float contentHeight) const;

    float distanceBetweenElements = 0;
    VirtualPadding padding;

    VANTEL_FIELDS(VirtualElementLayout, Component, distanceBetweenElements, padding);
};

/// A column. The items' pivots stand on the content's pivot, moved right by the left padding less the right.
class VerticalVirtualElementLayout : public VirtualElementLayout {
public:
    Data GenerateLayout(VirtualElementGroup& group) override;

private:
    RectAxis VisibilityAxis() const override { return Vertical; }

    VANTEL_FIELDS(VerticalVirtualElementLayout, VirtualElementLayout);
};

/// A row. It starts at the left padding less the right; the items' pivots lie the top padding below the content's.
class HorizontalVirtualElementLayout : public VirtualElementLayout {
public:
    Data GenerateLayout(VirtualElementGroup& group) override;

private:
    RectAxis VisibilityAxis() const override { return Horizontal; }

    VANTEL_FIELDS(HorizontalVirtualElementLayout, VirtualElementLayout);
};

/// Rows that wrap like text. Rows above and below the window keep their objects.
class HorizontalPackVirtualElementLayout : public VirtualElementLayout {
public:
    static constexpr std::string_view moveMeToNewLineTag = "moveMeToNextLine";
    static constexpr std::string_view startNewLineAfterMeTag = "startNewLineAfterMe";

    enum class AlignMode { None, WholePack, EachLine };
    VANTEL_NESTED_ENUM(AlignMode, None, WholePack, EachLine);

    /// Puts the point `align` of the items' extent on the point `alignTo` of the padded width, both from 0 to 1.
    struct AlignOptions {
        AlignMode mode = AlignMode::WholePack;
        float align = 0.5f;
        float alignTo = 0.5f;

        VANTEL_RECORD(AlignOptions, mode, align, alignTo);
    };

    Data GenerateLayout(VirtualElementGroup& group) override;
    VirtualPadding& LayoutPadding() { return padding; }

private:
    RectAxis VisibilityAxis() const override { return Horizontal; }
    /// The entries' x counts from the content's left edge.
    void Align(std::span<ElementData> entries, float maxWidth) const;

    float distanceBetweenLines = 0;
    /// Makes the content as wide as the window, from the next layout on.
    bool overrideWidth = true;
    AlignOptions align;

    VANTEL_FIELDS(HorizontalPackVirtualElementLayout, VirtualElementLayout, distanceBetweenLines, overrideWidth, align);
};

}  // namespace vantel
