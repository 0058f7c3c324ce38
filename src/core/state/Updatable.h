#pragma once

#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "core/Vantel.h"
#include "messages/Messages.h"

namespace vantel {

class Updatable;

/// Holds back the notifications of an object and all below it: `const Lock lock = model->ModelLock();`.
class [[nodiscard]] Lock {
public:
    explicit Lock(Updatable& locked);
    Lock(Lock&& other) noexcept : target(std::exchange(other.target, nullptr)) {}
    Lock& operator=(Lock&&) = delete;
    /// Releases the lock. A listener that fails here is logged.
    ~Lock();

    /// Releases the lock early. A listener that fails here throws to the caller.
    void Dispose();

private:
    Ref<Updatable> target;
};

/// Base of the observable state. A change is announced at once, unless the object or an ancestor is locked; then every
/// changed object is announced once when the lock goes, children before their parent.
class Updatable : public Owner {
public:
    Updatable(const Updatable&) = delete;
    Updatable& operator=(const Updatable&) = delete;
    virtual ~Updatable() = default;

    Lock ModelLock() { return Lock(*this); }
    /// Whether this object or an ancestor is locked.
    bool IsLocked() const;

    /// Empty without a parent; throws when the parent is no `T`.
    template <class T>
    Ref<T> GetParent() const {
        return parent ? &dynamic_cast<T&>(*parent) : nullptr;
    }

    /// The object's own `OnValueChanged` is its first subscriber.
    Event<> onValueChanged;

protected:
    Updatable();

    virtual void OnValueChanged() {}
    void SignalValueChanged();

    /// Puts `child` under this object's lock. It neither keeps the child alive nor listens to it.
    void SetChild(Updatable& child);
    /// `SetChild`, and the child's changes count as this object's too.
    void ObserveChild(Updatable& child);
    void OnChildUpdated();

private:
    friend class Lock;

    void Unlock();

    Ref<Updatable> parent;
    std::vector<Ref<Updatable>> children;
    int lockCount = 0;
    bool updateOnUnlock = false;
    bool isDuringUnlocking = false;
};

/// Whether storing `next` over `current` changes nothing. NaN equals NaN; pointers are equal when they are the same or
/// their targets compare equal, as messages do; storing nothing over nothing counts as a change.
template <class T>
bool IsSameValue(const T& current, const T& next) {
    if constexpr (std::is_floating_point_v<T>) {
        return current == next || (std::isnan(current) && std::isnan(next));
    } else if constexpr (requires { *current == *next; }) {
        return current && next && *current == *next;
    } else if constexpr (requires { current.operator->(); } || std::is_pointer_v<T>) {
        return current && current == next;
    } else {
        return current == next;
    }
}

/// Base of the runtime models, whose setters store through `UpdateValue`.
class UpdatableModel : public Updatable {
protected:
    /// Stores and announces the value unless it is the same; tells whether it did.
    template <class T>
    bool UpdateValue(T& currentValue, std::type_identity_t<T> newValue) {
        if (IsSameValue(currentValue, newValue)) return false;
        currentValue = std::move(newValue);
        SignalValueChanged();
        return true;
    }

    /// Any other list counts as a change, even one with the same content.
    template <class T>
    bool UpdateValue(std::vector<T>& currentValue, const std::type_identity_t<std::vector<T>>& newValue) {
        if (&currentValue == &newValue) return false;
        currentValue = newValue;
        SignalValueChanged();
        return true;
    }
};

}  // namespace vantel
