/*
 * Gives out copies of a template and takes them back, so that objects are reused instead of cloned
 * for each need. `Pop` takes an idle copy and clones only when none is left, and `Push` returns
 * one.
 */
#include "ui/lists/Pool.h"

#include <algorithm>

namespace vantel {

Ref<SceneObject> Pool::Pop(Ref<SceneObject> objectTemplate, bool& wasCreated) {
    std::vector<Ref<SceneObject>>& idle = data[objectTemplate].idle;
    // `Push` takes no empty reference, so one found here has become empty while idle and cannot be
    // given out.
    std::erase_if(idle, [](const Ref<SceneObject>& object) { return !object; });
    wasCreated = idle.empty();

    Ref<SceneObject> object;
    if (wasCreated) {
        object = objectTemplate->Clone(root);
        object->SetName(fmt::format("{}-pool{}", objectTemplate->Name(), ++createdCount));
        data[objectTemplate].created.push_back(object);
    } else {
        object = idle.back();
        idle.pop_back();
    }
    object->SetActive(true);
    return object;
}

// `PushAll` passes idle copies too; listed twice, an object would be given out twice.
void Pool::Push(Ref<SceneObject> objectTemplate, Ref<SceneObject> object) {
    Copies* copies = data.Find(objectTemplate);
    if (copies == nullptr || !object || std::ranges::find(copies->idle, object) != copies->idle.end()) return;
    copies->idle.push_back(object);
    object->SetActive(false);
    if (object->Parent() != root) object->SetParent(root, Keep::Local);
}

void Pool::PushAll() {
    for (const auto& [objectTemplate, copies] : OrderedMap(data)) {
        for (const Ref<SceneObject>& object : copies.created) Push(objectTemplate, object);
    }
}

}  // namespace vantel
