#pragma once

#include <optional>
#include <string_view>
#include <type_traits>

#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>

/// Declares the field table of a class that derives from `Base`. It stands last in the class, and may list private
/// fields (52 at most). The table serves template loading, cloning, animation, JSON mapping and text placeholders.
#define VANTEL_FIELDS(Class, Base, ...)                                    \
public:                                                                    \
    using FieldOwner = Class;                                              \
    using FieldBase = Base;                                                \
    [[maybe_unused]] static constexpr std::string_view className = #Class; \
    BOOST_DESCRIBE_CLASS(Class, (), (__VA_ARGS__), (), ())                 \
    static_assert(true)

/// The field table of a class without a base that has one.
#define VANTEL_RECORD(Class, ...) VANTEL_FIELDS(Class, void, __VA_ARGS__)

/// Declares the names of an enumeration's members; it follows the enumeration, in a namespace or in a class.
#define VANTEL_ENUM(Enum, ...) BOOST_DESCRIBE_ENUM(Enum, __VA_ARGS__) static_assert(true)
#define VANTEL_NESTED_ENUM(Enum, ...) BOOST_DESCRIBE_NESTED_ENUM(Enum, __VA_ARGS__) static_assert(true)

namespace engine {

/// A class with a field table of its own or of a base.
template <class T>
concept Described = requires { typename T::FieldOwner; };

/// Calls `visit(name, pointer to member)` for every field of `T` in table order, inherited fields first.
template <class T, class Visitor>
constexpr void ForEachField(Visitor&& visit) {
    if constexpr (Described<T>) {
        ForEachField<typename T::FieldBase>(visit);
        using Fields = boost::describe::describe_members<typename T::FieldOwner, boost::describe::mod_any_access>;
        boost::mp11::mp_for_each<Fields>([&](auto field) { visit(std::string_view(field.name), field.pointer); });
    }
}

/// The member of that exact name.
template <class Enum>
std::optional<Enum> EnumFromName(std::string_view name) {
    std::optional<Enum> found;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<Enum>>([&](auto member) {
        if (name == member.name) found = member.value;
    });
    return found;
}

/// The member's name; empty for a value that has none.
template <class Enum>
std::string_view EnumName(Enum value) {
    return boost::describe::enum_to_string(value, "");
}

}  // namespace engine
