#pragma once

#include "core/state/Updatable.h"

namespace vantel {

/// One observable value.
template <class T>
class StateField final : public Updatable {
public:
    const T& Value() const { return currentValue; }
    /// The value before the last change; under a lock, before the first change of the batch.
    const T& PreviousValue() const { return previousValue; }

    void SetValue(T value) {
        if (IsSameValue(currentValue, value)) return;
        if (!IsLocked() || !std::exchange(valueChanged, true)) previousValue = std::move(currentValue);
        currentValue = std::move(value);
        SignalValueChanged();
    }

    /// Raised before the outside subscribers of `onValueChanged`.
    Event<StateField&> onStateChanged;

private:
    void OnValueChanged() override {
        valueChanged = false;
        onStateChanged(*this);
    }

    T currentValue{};
    T previousValue{};
    bool valueChanged = false;
};

}  // namespace vantel
