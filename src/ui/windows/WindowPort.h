#pragma once

#include <string>

#include "ui/windows/TopBar.h"

namespace engine {
class Camera;
}

namespace vantel {

/// What the window stack needs from the layers above it. The program provides it as a service; by itself it stands for
/// a game that has nothing but windows.
class WindowPort {
public:
    virtual ~WindowPort() = default;

    virtual Ref<TopBar> CreateProfileBar(Ref<SceneObject> /*parent*/) { return {}; }
    virtual Ref<TopBar> CreateShortBar(Ref<SceneObject> /*parent*/) { return {}; }
    virtual void PushFirstWindow() {}

    /// The window `from` has given way to `to`; `StartTimeMeasure` follows.
    virtual void SendUrlMeasureTime(const std::string& /*from*/, const std::string& /*to*/) {}
    virtual void StartTimeMeasure() {}

    virtual Ref<Camera> InterfaceCamera() { return {}; }
    virtual void SetLocationVisible(bool /*visible*/) {}
};

}  // namespace vantel
