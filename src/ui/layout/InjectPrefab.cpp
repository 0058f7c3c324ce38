/*
 * Replaces the instance when the wanted template differs from the one last used; the getter
 * refreshes first, so that callers get the current one.
 */
#include "ui/layout/InjectPrefab.h"

#include "engine/canvas/RectTransform.h"

namespace vantel {

Ref<SceneObject> InjectPrefab::InjectedInstance() {
    RefreshInjected();
    return injectedInstance;
}

void InjectPrefab::RefreshInjected() {
    if (injectedTemplate == injectPrefab) return;
    // The old instance goes first, since InjectedCreate overwrites the reference to it.
    InjectedDestroy();
    InjectedCreate();
}

void InjectPrefab::InjectedCreate() {
    if (!injectPrefab) return;
    injectedTemplate = injectPrefab;
    injectedInstance = Instantiate(injectPrefab, &Host());
    if (stretchAnchors) injectedInstance->GetOrAddComponent<RectTransform>()->Stretch();
}

void InjectPrefab::InjectedDestroy() {
    DestroySmart(injectedInstance);
    injectedTemplate = nullptr;
}

void InjectPrefab::DestroySmart(Ref<SceneObject>& object) {
    if (object) object->Destroy();
    object = nullptr;
}

}  // namespace vantel
