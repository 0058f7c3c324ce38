#pragma once

#include "core/Vantel.h"
#include "engine/canvas/layout/GridLayoutGroup.h"

namespace vantel {

/// A grid whose last, incomplete row or column stands in the middle. Without a constraint, that is so only once the
/// children reach the last line that the rectangle has room for.
class GridLayoutCentered : public GridLayoutGroup {
    float LastLineAlignment() const override { return 0.5f; }

    VANTEL_FIELDS(GridLayoutCentered, GridLayoutGroup);
};

}  // namespace vantel
