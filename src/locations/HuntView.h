#pragma once

#include "core/Vantel.h"
#include "engine/base/Services.h"

namespace engine {
class Camera;
}

namespace vantel {

class Location;

enum class ECameraState { LOBBY, SCOPE, FAIL, BULLET_CAM, SUMMARY };
VANTEL_ENUM(ECameraState, LOBBY, SCOPE, FAIL, BULLET_CAM, SUMMARY);

/// The port between a location's effects and the hunt's cameras. Without a hunt nothing is ever raised.
struct HuntView {
    static HuntView& Get() { return Services::Get<HuntView>(); }

    /// For the camera manager, whenever it assigns the camera that renders the hunt.
    void SetCamera(Ref<Camera> value) {
        camera = value;
        onCurrentCameraChanged(value);
    }

    /// Empty while a location changes.
    Ref<Camera> camera;
    Event<Ref<Camera>> onCurrentCameraChanged;
    /// Raised by the camera manager.
    Event<ECameraState> onCameraStateChanged;

    /// Raised for the camera manager, when the scope's blur reaches 1 and when it leaves 1.
    Event<> onBlurOpaque;
    Event<> onBlurTransparent;

    /// Gives its test harness to a location that was opened without the game.
    std::function<void(Location&)> addHarness;
};

}  // namespace vantel
