#pragma once

#include "core/Vantel.h"

namespace vantel {

/// Keeps a call on an object for whoever edits it; in the running game it only removes itself.
class MethodCaller : public Component {
    void OnCreate() override { DestroyComponent(); }

    BoundCall call;

    VANTEL_FIELDS(MethodCaller, Component, call);
};

}  // namespace vantel
