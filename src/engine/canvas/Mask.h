#pragma once

#include "engine/canvas/RectTransform.h"

namespace engine {

/// Cuts the graphics below its object to its rectangle, for the eye and for the finger. It costs no draw call.
class RectMask final : public CanvasElement {
public:
    Rect ClipRect() const { return padding.Shrink(Rectangle().LocalRect()); }

private:
    void OnCreate() override { Rectangle(); }

    Padding padding;

    VANTEL_FIELDS(RectMask, Component, padding);
};

/// Cuts the graphics below its object to the shape of the object's own graphic, with smooth edges. Where such masks
/// nest, the outer ones cut to their rectangles.
class Mask final : public Component {
public:
    bool ShowsMaskGraphic() const { return showMaskGraphic; }
    void SetShowMaskGraphic(bool value) { showMaskGraphic = value; }

private:
    bool showMaskGraphic = true;

    VANTEL_FIELDS(Mask, Component, showMaskGraphic);
};

}  // namespace engine
