#pragma once

#include "ui/windows/WindowPort.h"

namespace vantel {

/// Answers the window stack from the layers above it.
class GameWindowPort final : public WindowPort {
public:
    Ref<TopBar> CreateProfileBar(Ref<SceneObject> parent) override;
    Ref<TopBar> CreateShortBar(Ref<SceneObject> parent) override;
    void PushFirstWindow() override;

    void SendUrlMeasureTime(const std::string& from, const std::string& to) override;
    void StartTimeMeasure() override;

    Ref<Camera> InterfaceCamera() override;
    void SetLocationVisible(bool visible) override;
};

}  // namespace vantel
