#pragma once

#include "ui/windows/WindowManager.h"

namespace vantel {

/// Base of the hunt's displays and results: they stand over the location, and during a duel over its window.
class HuntWindow : public Window {
public:
    bool IsFullscreen() const override { return !Manager::m.windowManager->GetWindow(WindowKind::Duel); }
    LocationVisibility ShowLocation() const override { return LocationVisibility::ON; }
    vantel::TopBarVisibility TopBarVisibility() const override { return TopBarVisibility::DISABLED; }

    VANTEL_FIELDS(HuntWindow, Window);
};

/// Closes the window of that class, and leaves alone whatever has come over it, such as an error panel.
template <std::derived_from<HuntWindow> T>
void CloseHuntWindow() {
    WindowManager& windows = *Manager::m.windowManager;
    windows.IsCurrentWindow<T>() ? windows.Pop() : windows.PopInMiddle<T>();
}

/// A pop-up between two hunts. It only states its wishes: no screen pushes it, so it has no template.
class GameLoopWindow final : public Window {
public:
    bool IsFullscreen() const override { return false; }
    LocationVisibility ShowLocation() const override { return LocationVisibility::ON_IF_SETTINGS; }
    vantel::TopBarVisibility TopBarVisibility() const override { return TopBarVisibility::INHERIT; }
    BlendKind BlendType() const override { return BlendKind::POPUP; }
    ESortLayer SortLayer() const override { return ESortLayer::ABOVE_TOP_BAR; }

    VANTEL_FIELDS(GameLoopWindow, Window);
};

}  // namespace vantel
