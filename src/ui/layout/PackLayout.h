#pragma once

#include "core/Vantel.h"
#include "engine/canvas/RectTransform.h"

namespace vantel {

/// Packs children of differing widths into rows that wrap, and aligns the block. It does so when it starts and when it
/// is asked to, not by itself.
class PackLayout : public CanvasElement {
public:
    void Revalidate();
    void AddElement(Ref<SceneObject> object, bool revalidate = true);
    void ResizeHeightToChildren(float delta);

    /// 0 for the left and for the bottom.
    float HorizontalAlignMultiplier() const { return AlignmentOf(alignment).x; }
    float VerticalAlignMultiplier() const { return 1 - AlignmentOf(alignment).y; }

private:
    void OnStart() override { Revalidate(); }

    TextAnchor alignment = TextAnchor::UpperLeft;
    float elementSeparation = 0;
    /// How far a row may overrun the width before it wraps.
    float horizontalOverpackTolerance = 0.1f;
    float distanceBetweenRows = 0;

    VANTEL_FIELDS(PackLayout, Component, alignment, elementSeparation, horizontalOverpackTolerance,
                  distanceBetweenRows);
};

}  // namespace vantel
