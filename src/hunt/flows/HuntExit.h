#pragma once

namespace vantel {

/// The port through which a hunt that has no main window to return to, the intro's, gets one.
class HuntExit {
public:
    virtual ~HuntExit() = default;

    virtual void SpawnMainWindow() = 0;
};

}  // namespace vantel
