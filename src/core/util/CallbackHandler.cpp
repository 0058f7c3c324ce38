/*
 * Runs late callbacks at once and keeps early ones for the signal.
 */
#include "core/util/CallbackHandler.h"

namespace vantel {

void CallbackHandler::AddCallback(Callback<> action) {
    if (isFinished) {
        action();
    } else {
        onFinished.Add(std::move(action));
    }
}

void CallbackHandler::SignalFinished() {
    // A subscriber may destroy this object.
    const Ref self = this;
    onFinished();
    if (self) isFinished = true;
}

}  // namespace vantel
