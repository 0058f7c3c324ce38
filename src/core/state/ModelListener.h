#pragma once

#include "core/state/Updatable.h"

namespace vantel {

/// Relays the changes of one model, and follows when that model is replaced.
template <class T>
class ModelListener : public Owner {
public:
    ModelListener() = default;
    ModelListener(const ModelListener&) = delete;
    ModelListener& operator=(const ModelListener&) = delete;

    const std::shared_ptr<T>& Model() const { return model; }

    /// Raises nothing by itself.
    void SetModel(std::shared_ptr<T> value) {
        if (value == model) return;
        if (model) model->onValueChanged.Remove(this, &ModelListener::OnModelChanged);
        model = std::move(value);
        if (model) model->onValueChanged.Add(this, &ModelListener::OnModelChanged);
    }

    Event<std::shared_ptr<T>> onModelChanged;

private:
    void OnModelChanged() { onModelChanged(model); }

    std::shared_ptr<T> model;
};

}  // namespace vantel
