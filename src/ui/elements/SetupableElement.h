#pragma once

#include "core/Vantel.h"

namespace vantel {

/// Base of an element that shows one value: a message, a pointer to a model, a number.
template <class T>
class SetupableElement : public Component {
public:
    virtual void Setup(T newModel) {
        model = std::move(newModel);
        OnModelChanged();
    }

    const T& Model() const { return model; }

protected:
    /// Draws the model.
    virtual void OnModelChanged() {}

    T model{};
};

}  // namespace vantel
