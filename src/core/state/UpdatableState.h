#pragma once

#include "core/state/StateField.h"
#include "core/state/UpdatableList.h"

/// Stands last in a state and lists its observable fields: `StateField`s, `UpdatableList`s and nested states, the last
/// by value or as a `shared_ptr`, which is filled. They are its children by the time its constructor's body runs.
#define VANTEL_STATE(Class, ...)                         \
private:                                                 \
    [[maybe_unused]] bool fieldsAdopted = AdoptFields(); \
    VANTEL_RECORD(Class, __VA_ARGS__)

namespace vantel {

/// Base of a composite state `T`: a change of one of its fields is a change of the whole. See `VANTEL_STATE`.
template <class T>
class UpdatableState : public Updatable {
public:
    Event<T&> onStateChanged;

protected:
    bool AdoptFields() {
        ForEachField<T>(
            [this](std::string_view /*name*/, auto member) { this->Adopt(static_cast<T&>(*this).*member); });
        return true;
    }

    void OnValueChanged() override { onStateChanged(static_cast<T&>(*this)); }

private:
    void Adopt(Updatable& field) { ObserveChild(field); }

    template <class State>
    void Adopt(std::shared_ptr<State>& field) {
        if (!field) field = std::make_shared<State>();
        ObserveChild(*field);
    }
};

}  // namespace vantel
