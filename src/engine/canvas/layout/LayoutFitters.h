#pragma once

#include "engine/canvas/layout/Layout.h"

namespace engine {

/// Sizes its own rectangle.
class LayoutFitter : public LayoutComponent {
public:
    /// Whether it decides that axis.
    virtual bool Fits(RectAxis axis) const = 0;
    virtual void Fit(RectAxis axis) = 0;
};

/// Makes its rectangle as large as its text or its layout group asks.
class ContentSizeFitter final : public LayoutFitter {
public:
    bool Fits(RectAxis axis) const override { return axis == Horizontal ? width : height; }
    void Fit(RectAxis axis) override;

private:
    bool width = false;
    bool height = false;
    /// Above 0, the width stops growing here; a text then wraps.
    float maxWidth = 0;

    VANTEL_FIELDS(ContentSizeFitter, Component, width, height, maxWidth);
};

/// Keeps its rectangle in one shape.
class AspectRatioFitter final : public LayoutFitter {
public:
    enum class Mode { WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };
    VANTEL_NESTED_ENUM(Mode, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent);

    /// Width over height.
    void SetAspectRatio(float value) { SetProperty(aspectRatio, value); }
    bool Fits(RectAxis axis) const override;
    void Fit(RectAxis axis) override;

private:
    Mode mode = Mode::FitInParent;
    float aspectRatio = 1;

    VANTEL_FIELDS(AspectRatioFitter, Component, mode, aspectRatio);
};

}  // namespace engine
