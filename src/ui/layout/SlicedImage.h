#pragma once

#include "core/Vantel.h"
#include "engine/canvas/Image.h"

namespace vantel {

/// A nine-sliced image that its fill amount cuts from the right, for bars with rounded ends. A sprite without a border
/// is shown whole.
class SlicedImage : public Image {
    void OnPopulateMesh(CanvasMesh& target) override;

    VANTEL_FIELDS(SlicedImage, Image);
};

}  // namespace vantel
