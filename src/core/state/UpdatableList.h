#pragma once

#include <algorithm>

#include "core/state/Updatable.h"

namespace vantel {

/// An observable list. Writes go to a pending copy, which readers see only once the change is announced.
template <class T>
class UpdatableList final : public Updatable {
public:
    using List = std::vector<T>;

    /// The committed list. A loop whose body may write to this list walks a copy.
    const List& Value() const { return *currentValue; }
    const List& PreviousValue() const { return *previousValue; }
    auto begin() const { return currentValue->begin(); }
    auto end() const { return currentValue->end(); }
    int Count() const { return static_cast<int>(currentValue->size()); }
    /// Both throw when there is no such element.
    const T& operator[](int index) const { return currentValue->at(static_cast<size_t>(index)); }
    const T& First() const { return (*this)[0]; }

    /// Does nothing when the committed element is the same.
    void Set(int index, T value) {
        if (IsSameValue((*this)[index], value)) return;
        Pending().at(static_cast<size_t>(index)) = std::move(value);
        SignalValueChanged();
    }

    void Add(T value) {
        Pending().push_back(std::move(value));
        SignalValueChanged();
    }

    void FromList(List list) {
        storedValue = std::move(list);
        SignalValueChanged();
    }

    /// Removes the first equal element, if there is one.
    void Remove(const T& value) {
        const List& list = Latest();
        const auto found =
            std::ranges::find_if(list, [&](const T& item) { return item == value || IsSameValue(item, value); });
        if (found != list.end()) RemoveAt(static_cast<int>(found - list.begin()));
    }

    void RemoveAt(int index) {
        if (index < 0 || index >= std::ssize(Latest())) throw std::out_of_range("no such element to remove");
        List& list = Pending();
        list.erase(list.begin() + index);
        SignalValueChanged();
    }

    void Clear() {
        if (!Latest().empty()) FromList({});
    }

    /// The new list, then the previous one.
    Event<const List&, const List&> onStateChanged;

private:
    const List& Latest() const { return storedValue ? *storedValue : *currentValue; }
    List& Pending() { return storedValue ? *storedValue : storedValue.emplace(*currentValue); }

    void OnValueChanged() override {
        previousValue = currentValue;
        if (storedValue) currentValue = std::make_shared<const List>(*std::exchange(storedValue, std::nullopt));
        // Held here, because a listener may commit again.
        const auto current = currentValue;
        const auto previous = previousValue;
        onStateChanged(*current, *previous);
    }

    std::shared_ptr<const List> currentValue = std::make_shared<const List>();
    std::shared_ptr<const List> previousValue = currentValue;
    std::optional<List> storedValue;
};

}  // namespace vantel
