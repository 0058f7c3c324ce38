#pragma once

#include <array>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/DataNode.h"
#include "engine/base/Fields.h"
#include "engine/base/Ref.h"
#include "engine/base/Strings.h"
#include "engine/math/Color.h"

// How the values in field tables are read from XML, cloned and animated.
namespace engine {

class ReferenceScope;

/// One value as an asset writes it: an attribute's text, or a whole element.
class ValueSource {
public:
    /// An attribute of `at`.
    ValueSource(const DataNode& at, std::string_view attributeText, const ReferenceScope* references = nullptr)
        : node(&at), text(attributeText), scope(references) {}
    /// The element itself.
    explicit ValueSource(const DataNode& element, const ReferenceScope* references = nullptr);

    /// The attribute's text; of an element, its attribute "value" or else its content.
    std::string_view Text() const { return text; }
    bool IsElement() const { return isElement; }
    const DataNode& Node() const { return *node; }
    /// Resolves "@name"; null outside templates and scenes.
    const ReferenceScope* Scope() const { return scope; }

    /// The entries of a list: an element's children, or else the words of the text.
    std::vector<ValueSource> Items() const;

    template <class T>
    T As() const;

private:
    const DataNode* node;
    std::string_view text;
    const ReferenceScope* scope;
    bool isElement = false;
};

/// Leads from the objects and components of a tree to those of its copy.
class CloneMap {
public:
    void Add(const Owner& original, Owner& copy) { copies.emplace(original.Life().Slot(), Pair{&original, &copy}); }

    /// A reference to something outside the tree stays as it is.
    template <class T>
    Ref<T> operator()(const Ref<T>& original) const {
        const auto [part, life] = Map(original.Get(), original.Life());
        return {static_cast<T*>(part), life};
    }

private:
    struct Pair {
        const Owner* original;
        Owner* copy;
    };

    std::pair<void*, Lifetime> Map(void* part, Lifetime life) const;

    std::unordered_map<uint32_t, Pair> copies;
};

/// Specialise this to give a type a form in XML: `static void Read(T&, const ValueSource&)`, and, if it holds
/// references, `static void Copy(T& to, const T& from, const CloneMap&)`. A type of our own more simply offers
/// `static T Parse(std::string_view)`, or `static T Read(const ValueSource&)`, or has a field table.
template <class T>
struct ValueFormat;

/// What can be done with a field whose type is known only at run time.
struct FieldType {
    void (*read)(void* value, const ValueSource& source);
    void (*copy)(void* to, const void* from, const CloneMap& map);
    /// How many numbers make up the value for an animation; 0 when it cannot be animated.
    int channels;
    /// True for bool, int and enumerations, which have no values in between.
    bool discrete;
    float (*getChannel)(const void* value, int channel);
    void (*setChannel)(void* value, int channel, float number);
    const std::type_info* id;
};

/// One entry of a field table.
struct FieldInfo {
    /// `object` points at the record, or at the `Component` part of a component.
    void* In(void* object) const { return static_cast<char*>(object) + offset; }
    const void* In(const void* object) const { return static_cast<const char*>(object) + offset; }

    std::string_view name;
    const FieldType* type;
    ptrdiff_t offset;
};

template <class T>
std::vector<FieldInfo> DescribeFields(const T& sample, const void* origin);

namespace detail {

/// Reads as many numbers as `numbers` holds; a single one stands for all.
void ReadNumbers(std::string_view text, std::span<float> numbers);
void ReadRecord(void* record, std::span<const FieldInfo> fields, const ValueSource& source);
void CopyFields(void* to, const void* from, std::span<const FieldInfo> fields, const CloneMap& map);

template <class T>
std::span<const FieldInfo> RecordFields(const T& sample) {
    static const std::vector<FieldInfo> fields = DescribeFields(sample, &sample);
    return fields;
}

/// A member's name, a number, or several of them joined by "|".
template <class Enum>
Enum ParseEnum(std::string_view text) {
    int64_t bits = 0;
    for (const std::string_view part : Split(text, '|')) {
        auto member = TryParseInteger(Trim(part));
        if constexpr (boost::describe::has_describe_enumerators<Enum>::value) {
            if (const auto named = EnumFromName<Enum>(Trim(part))) member = static_cast<int64_t>(*named);
        }
        if (!member) throw std::invalid_argument(std::string(part) + " is no member of " + TypeName(typeid(Enum)));
        bits |= *member;
    }
    return static_cast<Enum>(bits);
}

template <class T>
constexpr int channelCount = std::is_arithmetic_v<T> || std::is_enum_v<T> ? 1 : 0;
template <glm::length_t count>
constexpr int channelCount<glm::vec<count, float>> = count;
template <>
inline constexpr int channelCount<Color> = 4;

template <class T>
auto& Channel(T& value, int channel) {
    if constexpr (std::same_as<std::remove_const_t<T>, Color>) {
        return value.*std::array{&Color::r, &Color::g, &Color::b, &Color::a}.at(channel);
    } else if constexpr (channelCount<std::remove_const_t<T>> > 1) {
        return value[channel];
    } else {
        return value;
    }
}

template <class T>
float GetChannel(const void* value, int channel) {
    return static_cast<float>(Channel(*static_cast<const T*>(value), channel));
}

template <class T>
void SetChannel(void* value, int channel, float number) {
    auto& target = Channel(*static_cast<T*>(value), channel);
    using Number = std::remove_reference_t<decltype(target)>;
    if constexpr (std::is_floating_point_v<Number>) {
        target = number;
    } else {
        target = static_cast<Number>(RoundToInt(number));
    }
}

}  // namespace detail

/// Reads a value over what `value` holds: a record keeps the fields that the source leaves out; a list is replaced.
template <class T>
void ReadValue(T& value, const ValueSource& source) {
    if constexpr (requires { ValueFormat<T>::Read(value, source); }) {
        ValueFormat<T>::Read(value, source);
    } else if constexpr (requires { T::Read(source); }) {
        value = T::Read(source);
    } else if constexpr (Described<T>) {
        if constexpr (requires { T::Parse(source.Text()); }) {
            if (!source.Text().empty()) {
                value = T::Parse(source.Text());
                return;
            }
        }
        detail::ReadRecord(&value, detail::RecordFields(value), source);
    } else if constexpr (requires { T::Parse(source.Text()); }) {
        value = T::Parse(source.Text());
    } else if constexpr (std::is_enum_v<T>) {
        value = detail::ParseEnum<T>(source.Text());
    } else if constexpr (std::same_as<T, bool>) {
        value = ParseBool(source.Text());
    } else if constexpr (std::is_integral_v<T>) {
        constexpr auto highest = std::min<uint64_t>(std::numeric_limits<T>::max(), INT64_MAX);
        value = static_cast<T>(ParseInteger(source.Text(), std::numeric_limits<T>::min(), highest));
    } else if constexpr (std::is_floating_point_v<T>) {
        value = static_cast<T>(ParseDouble(source.Text()));
    } else {
        static_assert(std::same_as<T, std::string>, "this type has no form in XML: see ValueFormat");
        value = source.Text();
    }
}

template <class T>
void CopyValue(T& to, const T& from, const CloneMap& map) {
    if constexpr (requires { ValueFormat<T>::Copy(to, from, map); }) {
        ValueFormat<T>::Copy(to, from, map);
    } else if constexpr (Described<T>) {
        if constexpr (std::is_copy_assignable_v<T>) to = from;
        detail::CopyFields(&to, &from, detail::RecordFields(from), map);
    } else {
        to = from;
    }
}

template <class T>
T ValueSource::As() const {
    T value{};
    ReadValue(value, *this);
    return value;
}

template <class T>
const FieldType& FieldTypeOf() {
    static constexpr FieldType type = [] {
        FieldType result{
            .read = [](void* value, const ValueSource& source) { ReadValue(*static_cast<T*>(value), source); },
            .copy = [](void* to, const void* from,
                       const CloneMap& map) { CopyValue(*static_cast<T*>(to), *static_cast<const T*>(from), map); },
            .channels = detail::channelCount<T>,
            .discrete = std::is_integral_v<T> || std::is_enum_v<T>,
            .id = &typeid(T)};
        if constexpr (detail::channelCount<T> > 0) {
            result.getChannel = &detail::GetChannel<T>;
            result.setChannel = &detail::SetChannel<T>;
        }
        return result;
    }();
    return type;
}

/// The table of `T`, with the offsets measured from `origin` in a real instance.
template <class T>
std::vector<FieldInfo> DescribeFields(const T& sample, const void* origin) {
    std::vector<FieldInfo> fields;
    ForEachField<T>([&](std::string_view name, auto member) {
        const auto& value = sample.*member;
        fields.push_back({name, &FieldTypeOf<std::remove_cvref_t<decltype(value)>>(),
                          reinterpret_cast<const char*>(&value) - static_cast<const char*>(origin)});
    });
    return fields;
}

/// "1 2 3", or one number for all.
template <glm::length_t count>
struct ValueFormat<glm::vec<count, float>> {
    static void Read(glm::vec<count, float>& value, const ValueSource& source) {
        detail::ReadNumbers(source.Text(), {&value.x, count});
    }
};

/// Euler angles.
template <>
struct ValueFormat<Quat> {
    static void Read(Quat& value, const ValueSource& source) { value = FromEuler(source.As<Vec3>()); }
};

template <class T>
struct ValueFormat<std::optional<T>> {
    static void Read(std::optional<T>& value, const ValueSource& source) {
        ReadValue(value ? *value : value.emplace(), source);
    }
    static void Copy(std::optional<T>& to, const std::optional<T>& from, const CloneMap& map) {
        to.reset();
        if (from) CopyValue(to.emplace(), *from, map);
    }
};

/// Words in an attribute, or one child element an entry.
template <class T>
struct ValueFormat<std::vector<T>> {
    static void Read(std::vector<T>& list, const ValueSource& source) {
        list.clear();
        for (const ValueSource& item : source.Items()) {
            if constexpr (requires { ValueFormat<T>::Append(list, item); }) {
                ValueFormat<T>::Append(list, item);
            } else {
                list.push_back(item.As<T>());
            }
        }
    }
    static void Copy(std::vector<T>& to, const std::vector<T>& from, const CloneMap& map) {
        to.resize(from.size());
        if constexpr (std::is_arithmetic_v<T>) {
            to = from;
        } else {
            for (size_t index = 0; index < from.size(); ++index) CopyValue(to[index], from[index], map);
        }
    }
};

/// One child element an entry: `<Item key="RARE" value="#39f"/>`; a record's fields stand beside the key.
template <class Key, class Value>
struct ValueFormat<OrderedMap<Key, Value>> {
    static void Read(OrderedMap<Key, Value>& map, const ValueSource& source) {
        for (const ValueSource& item : source.Items()) {
            DataNode entry = item.Node();
            const Key key = ValueSource(entry, entry.Require("key"), item.Scope()).As<Key>();
            entry.attributes.erase("key");
            ReadValue(map[key], ValueSource(entry, item.Scope()));
        }
    }
    static void Copy(OrderedMap<Key, Value>& to, const OrderedMap<Key, Value>& from, const CloneMap& map) {
        to.clear();
        for (const auto& [key, value] : from) CopyValue(to[key], value, map);
    }
};

}  // namespace engine
