#pragma once

#include "core/Manager.h"

namespace engine {
class Button;
class ScrollView;
}  // namespace engine

namespace vantel {

/// The console itself: a row for each command, built anew each time it is shown.
class DebugOverlay : public Component {
public:
    static constexpr std::string_view templatePath = "Debug/DebugOverlay";

private:
    void OnCreate() override;
    void OnEnable() override;

    Ref<Button> exitButton;
    Ref<ScrollView> scroll;

    VANTEL_FIELDS(DebugOverlay, Component, exitButton, scroll);
};

/// Opens the console when three fingers are down, in a debug build only.
class DebugManager : public Manager {
public:
    bool IsDebugMenuVisible() const { return debugOverlay && debugOverlay->Host().IsActive(); }
    void SetIsDebugMenuVisible(bool visible);

    /// Where the console is made; the window manager hands in the interface's root.
    Ref<SceneObject> overlayParent;

private:
    static constexpr int touchCountToShowMenu = 3;

    void OnFrame() override;

    Ref<DebugOverlay> debugOverlay;

    VANTEL_FIELDS(DebugManager, Manager);
};

}  // namespace vantel
