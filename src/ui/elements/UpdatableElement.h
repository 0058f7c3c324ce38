#pragma once

#include <functional>
#include <memory>

#include "core/state/Updatable.h"
#include "ui/elements/SetupableElement.h"

namespace vantel {

/// Base of an element that shows an observable model and draws it again when it changes. Changes that come while the
/// element is hidden or suspended make one redraw later. A class that overrides `OnEnable` or `OnDisable` calls these.
template <class T>
class UpdatableElement : public SetupableElement<std::shared_ptr<T>> {
public:
    /// Does nothing for the model that is shown already.
    void Setup(std::shared_ptr<T> newModel) override {
        if (IsSameValue(this->model, newModel)) return;
        UnregisterForUpdate();
        SetupableElement<std::shared_ptr<T>>::Setup(std::move(newModel));
        RegisterForUpdate();
    }

    bool DisableElementUpdate() const { return disableElementUpdate; }
    /// Suspends redrawing; resuming draws what was missed, also while hidden.
    void SetDisableElementUpdate(bool value) {
        if (std::exchange(disableElementUpdate, value) != value) CatchUp();
    }

    void UpdateElementNow() {
        const std::shared_ptr<T> valid = modelChangedValidator ? modelChangedValidator(this->model) : this->model;
        if (valid != this->model) {
            Setup(valid);
        } else {
            this->OnModelChanged();
        }
    }

    /// Asked before each redraw; it may give another model to show.
    std::function<std::shared_ptr<T>(const std::shared_ptr<T>&)> modelChangedValidator;
    /// Whether the element keeps listening while it is hidden.
    bool updateWhenNonActive = true;

protected:
    void OnEnable() override {
        RegisterForUpdate();
        CatchUp();
    }

    void OnDisable() override {
        if (!updateWhenNonActive) UnregisterForUpdate();
    }

private:
    void RegisterForUpdate() {
        if (!this->model || !(updateWhenNonActive || this->IsActiveAndEnabled())) return;
        this->model->onValueChanged.AddOnce(this, &UpdatableElement::ModelChangedCallback);
    }

    void UnregisterForUpdate() {
        if (this->model) this->model->onValueChanged.Remove(this, &UpdatableElement::ModelChangedCallback);
    }

    void ModelChangedCallback() {
        isDirty = true;
        if (this->IsActiveAndEnabled()) CatchUp();
    }

    void CatchUp() {
        if (!disableElementUpdate && std::exchange(isDirty, false)) UpdateElementNow();
    }

    bool isDirty = false;
    bool disableElementUpdate = false;

    VANTEL_FIELDS(UpdatableElement, Component, updateWhenNonActive);
};

}  // namespace vantel
