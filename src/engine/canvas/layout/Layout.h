#pragma once

#include <cstdint>

#include "engine/canvas/RectTransform.h"

namespace engine {

/// What a rectangle asks of a layout, on one axis.
struct LayoutSize {
    float min = 0;
    float preferred = 0;
    /// Its share of the room that is left over.
    float flexible = 0;
};

/// Runs layout groups and fitters: once a frame, after the late steps, and only where something has changed. Widths are
/// settled before heights.
class Layout {
public:
    /// Has the layout that this rectangle takes part in run again.
    static void MarkDirty(RectTransform& rectangle);
    /// Lays out the rectangle and all below it now, active in the hierarchy or not.
    static void ForceRebuild(RectTransform& rectangle);
    /// Runs every layout that is due.
    static void Flush();

    /// What the content asks for: the layout element's values, else those of the group or the text. A rectangle with no
    /// wish at all takes a share of what is left.
    static LayoutSize Measure(const RectTransform& rectangle, RectAxis axis);

    /// How many layouts have run, for the statistics.
    static std::uint64_t RebuildCount();
};

/// A component whose values a layout depends on.
class LayoutComponent : public CanvasElement {
public:
    void OnFieldsChanged() override { SetDirty(); }

protected:
    void SetDirty() const;
    void OnCreate() override { Rectangle(); }
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }

    /// Stores a value, and has the layout run again if it is a new one.
    template <class T>
    void SetProperty(T& field, std::type_identity_t<T> value) {
        if (field == value) return;
        field = std::move(value);
        SetDirty();
    }
};

/// Overrides what its object asks of a layout. Negative values override nothing.
class LayoutElement final : public LayoutComponent {
public:
    bool IgnoresLayout() const { return ignoreLayout; }
    void SetIgnoreLayout(bool value) { SetProperty(ignoreLayout, value); }
    float PreferredWidth() const { return preferredWidth; }
    float PreferredHeight() const { return preferredHeight; }
    void SetPreferredWidth(float value) { SetProperty(preferredWidth, value); }
    void SetPreferredHeight(float value) { SetProperty(preferredHeight, value); }
    void SetMinWidth(float value) { SetProperty(minWidth, value); }
    void SetMinHeight(float value) { SetProperty(minHeight, value); }
    void SetFlexibleWidth(float value) { SetProperty(flexibleWidth, value); }
    void SetFlexibleHeight(float value) { SetProperty(flexibleHeight, value); }

    LayoutSize Overrides(RectAxis axis) const;

private:
    bool ignoreLayout = false;
    float minWidth = -1;
    float minHeight = -1;
    float preferredWidth = -1;
    float preferredHeight = -1;
    float flexibleWidth = -1;
    float flexibleHeight = -1;

    VANTEL_FIELDS(LayoutElement, Component, ignoreLayout, minWidth, minHeight, preferredWidth, preferredHeight,
                  flexibleWidth, flexibleHeight);
};

}  // namespace engine
