/*
 * Sets a rectangle's own size, one axis per call, from its content or from a ratio of width to
 * height. With WidthControlsHeight the height is worked out from the current width, so the width
 * has to be final by then.
 */
#include "engine/canvas/layout/LayoutFitters.h"

namespace engine {

void ContentSizeFitter::Fit(RectAxis axis) {
    if (!Fits(axis)) return;
    const float preferred = Layout::Measure(Rectangle(), axis).preferred;
    Rectangle().DriveSize(axis, axis == Horizontal && maxWidth > 0 ? std::min(preferred, maxWidth) : preferred);
}

bool AspectRatioFitter::Fits(RectAxis axis) const {
    return mode != (axis == Horizontal ? Mode::WidthControlsHeight : Mode::HeightControlsWidth);
}

void AspectRatioFitter::Fit(RectAxis axis) {
    RectTransform& rectangle = Rectangle();
    if (aspectRatio <= 0 || !Fits(axis)) return;
    if (mode == Mode::WidthControlsHeight) return rectangle.DriveSize(axis, rectangle.Width() / aspectRatio);
    if (mode == Mode::HeightControlsWidth) return rectangle.DriveSize(axis, rectangle.Height() * aspectRatio);

    const Ref<RectTransform> parent = rectangle.ParentRect();
    if (!parent) return;
    const Vec2 shape(aspectRatio, 1);
    // A parent of 300 by 100 and a ratio of 2 give scales of 150 and 100. FitInParent takes the
    // smaller, for 200 by 100; EnvelopeParent takes the larger, for 300 by 150.
    const Vec2 scale = parent->Size() / shape;
    // Stretched anchors make the rectangle change with its parent, which has it fitted again.
    rectangle.SetAnchors(Vec2(0), Vec2(1));
    rectangle.DriveSize(
        axis, shape[axis] * (mode == Mode::FitInParent ? std::min(scale.x, scale.y) : std::max(scale.x, scale.y)));
}

}  // namespace engine
