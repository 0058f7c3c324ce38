#pragma once

#include "core/util/CallbackHandler.h"

namespace vantel {

/// Signals once, when no camera has drawn its object's renderer for a while, and then removes itself.
class VisibilityChecker : public Component {
public:
    /// In seconds.
    static constexpr double THRESHOLD = 2;

    bool IsVisible() const { return Time::SinceSceneLoad() - lastTimeVisible < THRESHOLD; }

    CallbackHandler onHidden;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnSeen() { lastTimeVisible = Time::SinceSceneLoad(); }

    double lastTimeVisible = 0;

    VANTEL_FIELDS(VisibilityChecker, Component);
};

}  // namespace vantel
