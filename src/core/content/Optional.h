#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/OrderedMap.h"

namespace vantel {

/// A text, list, map or record that a document may leave out. It is used like the value itself: an absent one reads
/// as empty, and `IsAbsent()` tells the two apart where that matters.
template <class T>
class Optional : public T {
public:
    Optional() : T() {}
    explicit Optional(T value) : T(std::move(value)), absent(false) {}

    Optional& operator=(T value) {
        static_cast<T&>(*this) = std::move(value);
        absent = false;
        return *this;
    }

    bool IsAbsent() const { return absent; }

private:
    bool absent = true;
};

using ContentText = Optional<std::string>;
template <class T>
using ContentList = Optional<std::vector<T>>;
template <class Key, class Value>
using ContentMap = Optional<engine::OrderedMap<Key, Value>>;

/// A record of some class derived from `Base`. It tests false when the document gave none, and using it then throws.
template <class Base>
class AnyRecord {
public:
    AnyRecord() = default;
    explicit AnyRecord(std::shared_ptr<const Base> held) : record(std::move(held)) {}

    explicit operator bool() const { return record != nullptr; }
    const Base* operator->() const { return &**this; }
    const Base& operator*() const {
        if (!record) throw std::runtime_error("the content has no record here");
        return *record;
    }

    /// The record if it is a `Derived`, else null.
    template <class Derived>
    const Derived* As() const {
        return dynamic_cast<const Derived*>(record.get());
    }

private:
    std::shared_ptr<const Base> record;
};

}  // namespace vantel
