#pragma once

#include "core/Vantel.h"

namespace vantel {

/// Keeps an instance of a template below its object.
class InjectPrefab : public Component {
public:
    /// Brings the instance in step with `injectPrefab` first; empty without one.
    Ref<SceneObject> InjectedInstance();
    template <class T>
    Ref<T> GetComponentFromInject() {
        const Ref<SceneObject> instance = InjectedInstance();
        return instance ? instance->GetComponent<T>() : nullptr;
    }

    void RefreshInjected();
    void InjectedCreate();
    void InjectedDestroy();
    /// Destroys the object at the end of the frame, and clears the reference.
    static void DestroySmart(Ref<SceneObject>& object);

    Ref<SceneObject> injectPrefab;

private:
    void OnCreate() override { RefreshInjected(); }
    void OnDestroy() override { InjectedDestroy(); }

    /// Makes the instance fill this object.
    bool stretchAnchors = false;
    // In the field table, so that the copy of an object adopts the copy of its instance.
    Ref<SceneObject> injectedTemplate;
    Ref<SceneObject> injectedInstance;

    VANTEL_FIELDS(InjectPrefab, Component, injectPrefab, stretchAnchors, injectedTemplate, injectedInstance);
};

}  // namespace vantel
