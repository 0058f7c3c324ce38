#pragma once

#include "hunt/hud/HuntWindow.h"

namespace vantel {

/// Base of the two windows that close a hunt.
class ResultWindow : public HuntWindow {
protected:
    /// Back to the duel or the main window; after the intro there is neither, and a main window is made.
    static void ReturnToMenu();
    static void EndHunt(bool isFailed);

    VANTEL_FIELDS(ResultWindow, HuntWindow);
};

}  // namespace vantel
