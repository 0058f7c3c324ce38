/*
 * Walks from an object up through its parents until an enabled group forbids interaction or cuts
 * off the groups above it. A disabled group is passed over together with its `ignoreParentGroups`.
 */
#include "engine/canvas/CanvasGroup.h"

namespace engine {

bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
    for (const SceneObject* at = &object; at; at = at->Parent().Get()) {
        const RectTransform* rectangle = RectTransform::Of(*at);
        const CanvasGroup* group = rectangle ? rectangle->GetParts().group : nullptr;
        if (!group || !group->IsEnabled()) continue;
        if (!group->interactable) return false;
        if (group->ignoreParentGroups) break;
    }
    return true;
}

}  // namespace engine
