#pragma once

#include "tests/support/CanvasTest.h"
#include "tests/support/Finger.h"
#include "tests/support/UiTest.h"

namespace vantel {

/// A running game with a canvas to put widgets on.
class WidgetTest : public CanvasTestOn<UiTest> {
protected:
    WidgetTest() { StartGame(); }

    Finger finger{[this] { Frames(); }};
};

}  // namespace vantel
