#pragma once

#include <vector>

#include "core/Vantel.h"
#include "engine/base/OrderedMap.h"

namespace vantel {

/// Keeps the idle copies of templates, inactive under one root. It never destroys any.
class Pool {
public:
    explicit Pool(Ref<SceneObject> idleParent) : root(idleParent) {}

    /// An active copy: the one pushed last, or else a new one.
    Ref<SceneObject> Pop(Ref<SceneObject> objectTemplate, bool& wasCreated);
    /// Does nothing for a template that it never gave out, or an object that is idle already.
    void Push(Ref<SceneObject> objectTemplate, Ref<SceneObject> object);
    void PushAll();

private:
    struct Copies {
        std::vector<Ref<SceneObject>> idle;
        std::vector<Ref<SceneObject>> created;
    };

    Ref<SceneObject> root;
    OrderedMap<Ref<SceneObject>, Copies> data;
    int createdCount = 0;
};

}  // namespace vantel
