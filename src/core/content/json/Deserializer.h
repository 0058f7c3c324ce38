#pragma once

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <typeinfo>
#include <utility>

#include "core/content/AssetBundleEntry.h"
#include "core/content/Optional.h"
#include "core/content/json/Json.h"
#include "engine/base/Fields.h"
#include "engine/base/Log.h"

namespace vantel {

/// A pair written as an object with the keys "key" and "value".
template <class Key, class Value>
struct KeyValue {
    Key key{};
    Value value{};
};

/// Turns parsed JSON into typed records: a field's key is its name, and its shape follows from its type. A failure
/// logs the field, key or index of each level on its way out. Any thread may use it.
///
/// A record may declare:
/// - `requiredFields`, the names of the fields that must be present;
/// - `ChildTypes`, the classes that an `AnyRecord` of it can hold. The class is the one that `GetChildType()` gives for
///   the `Selector` under the key `selectorField`; without those, the one whose `sheetClass` stands under "@type".
class Deserializer {
public:
    /// A value cannot become the target type.
    struct DeserializationException : std::runtime_error {
        using runtime_error::runtime_error;
    };
    /// A required field is missing.
    struct DeserializationConstraintException : std::runtime_error {
        using runtime_error::runtime_error;
    };

    /// Null gives an absent `Optional`, and a plain list, map or record as it is made.
    template <class T>
    static T Deserialize(const Json& json) {
        T result{};
        Read(json, result);
        return result;
    }

private:
    static void Read(const Json& json, Json& target) { target = json; }
    static void Read(const Json& json, std::string& target) { target = TextForm(json); }
    static void Read(const Json& json, bool& target);
    static void Read(const Json& json, double& target);
    static void Read(const Json& json, float& target);
    static void Read(const Json& json, int& target);
    static void Read(const Json& json, std::optional<int>& target);
    static void Read(const Json& json, AssetBundleEntry& target);

    template <std::integral Integer>
    static void Read(const Json& json, Integer& target) {
        if (!json.is_number_integer()) CannotConvert(json, typeid(Integer));
        const bool fits = json.is_number_unsigned() ? std::in_range<Integer>(json.get<uint64_t>())
                                                    : std::in_range<Integer>(json.get<int64_t>());
        if (!fits) Overflow(json, typeid(Integer));
        target = json.get<Integer>();
    }

    template <class Enum>
        requires std::is_enum_v<Enum>
    static void Read(const Json& json, Enum& target) {
        const std::string text = TextForm(json);
        if (const std::optional<Enum> member = engine::EnumFromName<Enum>(text)) {
            target = *member;
        } else if (const std::optional<int> number = ToInteger(text)) {
            target = static_cast<Enum>(*number);
        } else {
            CannotConvertValue(json, typeid(Enum));
        }
    }

    template <class T>
    static void Read(const Json& json, Optional<T>& target) {
        if (json.is_null() && !std::is_same_v<T, std::string>) {
            target = Optional<T>();
        } else {
            target = Deserialize<T>(json);
        }
    }

    template <class Element>
    static void Read(const Json& json, std::vector<Element>& target) {
        target.clear();
        if (IsNullOrEmpty(json)) return;
        if (!json.is_array()) CannotConvert(json, typeid(target));
        target.reserve(json.size());
        for (const Json& element : json) {
            Traced("idx=", target.size(), [&] { target.push_back(Deserialize<Element>(element)); });
        }
    }

    template <class Key, class Value>
    static void Read(const Json& json, engine::OrderedMap<Key, Value>& target) {
        target.clear();
        if (IsNullOrEmpty(json)) return;
        if (!json.is_object()) CannotConvertValue(json, typeid(target));
        if constexpr (std::is_same_v<Key, std::string> || std::is_same_v<Key, int> || std::is_enum_v<Key>) {
            for (const auto& entry : json.get_ref<const Json::object_t&>()) {
                Traced("key=", entry.first, [&] {
                    if (!target.TryAdd(Deserialize<Key>(entry.first), Deserialize<Value>(entry.second))) {
                        throw DeserializationException("The map already has the key " + entry.first);
                    }
                });
            }
        }
    }

    template <class Key, class Value>
    static void Read(const Json& json, KeyValue<Key, Value>& target) {
        if (!IsRecord(json, typeid(target))) return;
        Read(MemberOrNull(json, "key"), target.key);
        Read(MemberOrNull(json, "value"), target.value);
    }

    template <engine::Described Record>
    static void Read(const Json& json, Record& target) {
        if (!IsRecord(json, typeid(Record))) return;
        engine::ForEachField<Record>([&](std::string_view name, auto field) {
            if (const Json* value = Member(json, name)) {
                Traced("field name=", name, [&] { Read(*value, target.*field); });
            } else if constexpr (requires { Record::requiredFields; }) {
                if (std::ranges::count(Record::requiredFields, name) > 0) MissingField(Record::className, name);
            }
        });
    }

    template <class Base>
    static void Read(const Json& json, AnyRecord<Base>& target) {
        using Children = typename Base::ChildTypes;
        target = {};
        if (!IsRecord(json, typeid(Base))) return;
        boost::mp11::mp_with_index<boost::mp11::mp_size<Children>>(ChildIndex<Base>(json), [&](auto index) {
            const auto record = std::make_shared<boost::mp11::mp_at_c<Children, index>>();
            Read(json, *record);
            target = AnyRecord<Base>(record);
        });
    }

    template <class Base>
    static size_t ChildIndex(const Json& json) {
        if constexpr (requires { Base::selectorField; }) {
            return Base::GetChildType(Deserialize<typename Base::Selector>(MemberOrNull(json, Base::selectorField)));
        } else {
            using Children = typename Base::ChildTypes;
            const Json& name = MemberOrNull(json, "@type");
            std::optional<size_t> found;
            boost::mp11::mp_for_each<boost::mp11::mp_iota<boost::mp11::mp_size<Children>>>([&](auto index) {
                if (TextForm(name) == boost::mp11::mp_at_c<Children, index>::sheetClass) found = index;
            });
            if (!found) CannotConvertValue(name, typeid(Base));
            return *found;
        }
    }

    /// Runs one level of the conversion, and logs which it was if it fails.
    static void Traced(std::string_view label, const auto& place, const auto& convert) {
        try {
            convert();
        } catch (...) {
            engine::Log::Error("{}{}", label, place);
            throw;
        }
    }

    /// True for an object, false for null; anything else fails.
    static bool IsRecord(const Json& json, const std::type_info& target);
    /// Some writers cannot tell an empty list from an empty map, so either stands for both.
    static bool IsNullOrEmpty(const Json& json) { return json.empty(); }
    static const Json* Member(const Json& object, std::string_view key);
    static const Json& MemberOrNull(const Json& object, std::string_view key);
    static std::optional<int> ToInteger(std::string_view text);

    [[noreturn]] static void CannotConvert(const Json& json, const std::type_info& target);
    [[noreturn]] static void CannotConvertValue(const Json& json, const std::type_info& target);
    [[noreturn]] static void Overflow(const Json& json, const std::type_info& target);
    [[noreturn]] static void MissingField(std::string_view record, std::string_view field);
};

}  // namespace vantel
