#pragma once

#include "ui/windows/WindowPort.h"

namespace vantel {

/// Answers the window stack from the layers above it.
class GameWindowPort final : public WindowPort {
public:
    Ref<Camera> InterfaceCamera() override;
    void SetLocationVisible(bool visible) override;
};

}  // namespace vantel
