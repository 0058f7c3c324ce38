#pragma once

#include <memory>
#include <stdexcept>

#include "core/Vantel.h"
#include "messages/Messages.h"

namespace vantel {

class VirtualElement;
class VirtualElementGroup;

/// What an item's data may derive from, to hear of its own item before any listener does.
class VirtualElementDataListener {
public:
    virtual ~VirtualElementDataListener() = default;

    virtual void OnSetup(Ref<VirtualElementGroup> /*group*/, Ref<VirtualElement> /*element*/,
                         Ref<SceneObject> /*object*/) {}
    virtual void OnReleased(Ref<VirtualElementGroup> /*group*/, Ref<VirtualElement> /*element*/,
                            Ref<SceneObject> /*object*/) {}
};

/// What a list item shows: a value of any type, or none. It is read back as exactly the type it was given as.
class ItemData {
public:
    ItemData() = default;
    template <class T>
        requires(!std::same_as<T, ItemData>)
    explicit ItemData(T data) : value(std::make_shared<T>(std::move(data))), type(&typeid(T)), equal(&AreEqual<T>) {
        listener = ListenerOf(*static_cast<T*>(value.get()));
    }

    explicit operator bool() const { return value != nullptr; }

    /// Null unless it is a `T`.
    template <class T>
    const T* TryAs() const {
        return value && *type == typeid(T) ? static_cast<const T*>(value.get()) : nullptr;
    }

    /// Throws unless it is a `T`.
    template <class T>
    const T& As() const {
        if (const T* data = TryAs<T>()) return *data;
        throw std::logic_error("the item's data is no " + TypeName(typeid(T)));
    }

    /// Pointers compare by identity, and values by their `==` where they have one.
    bool operator==(const ItemData& other) const {
        return value == other.value ||
               (value && other.value && *type == *other.type && equal(value.get(), other.value.get()));
    }

    VirtualElementDataListener* Listener() const { return listener; }

private:
    template <class T>
    static bool AreEqual([[maybe_unused]] const void* first, [[maybe_unused]] const void* second) {
        if constexpr (requires(const T& data) { data == data; }) {
            return *static_cast<const T*>(first) == *static_cast<const T*>(second);
        } else {
            return false;
        }
    }

    template <class T>
    static VirtualElementDataListener* ListenerOf(T& data) {
        if constexpr (std::is_convertible_v<T*, VirtualElementDataListener*>) {
            return &data;
        } else if constexpr (std::is_convertible_v<T, std::shared_ptr<VirtualElementDataListener>>) {
            return data.get();
        } else {
            return nullptr;
        }
    }

    std::shared_ptr<void> value;
    const std::type_info* type = nullptr;
    bool (*equal)(const void*, const void*) = nullptr;
    VirtualElementDataListener* listener = nullptr;
};

}  // namespace vantel
