#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace engine {

/// A map that keeps its entries in insertion order. Look-ups walk the entries, which is the quickest way for the few
/// dozen that the game's maps hold. Adding or erasing invalidates references, as with a vector.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> initial) : entries(initial) {}

    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    void clear() { entries.clear(); }

    /// The value under `key`, or null.
    Value* Find(const auto& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    const Value* Find(const auto& key) const {
        for (const value_type& entry : entries) {
            if (entry.first == key) return &entry.second;
        }
        return nullptr;
    }

    bool contains(const auto& key) const { return Find(key) != nullptr; }

    Value& at(const auto& key) { return const_cast<Value&>(std::as_const(*this).at(key)); }
    const Value& at(const auto& key) const {
        if (const Value* value = Find(key)) return *value;
        if constexpr (std::is_constructible_v<std::string, decltype(key)>) {
            throw std::out_of_range("no entry for the key \"" + std::string(key) + "\"");
        }
        throw std::out_of_range("no entry for the key");
    }

    Value& operator[](const Key& key) {
        if (Value* value = Find(key)) return *value;
        return entries.emplace_back(key, Value{}).second;
    }

    /// Appends an entry unless the key is taken, and tells whether it did.
    bool TryAdd(Key key, Value value) {
        if (contains(key)) return false;
        entries.emplace_back(std::move(key), std::move(value));
        return true;
    }

    bool erase(const auto& key) {
        const auto found = std::ranges::find_if(entries, [&](const value_type& entry) { return entry.first == key; });
        if (found == entries.end()) return false;
        entries.erase(found);
        return true;
    }

    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<value_type> entries;
};

}  // namespace engine
