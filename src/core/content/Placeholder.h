#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include <fmt/format.h>

#include "core/content/AssetBundleEntry.h"
#include "engine/base/Fields.h"

namespace vantel {

/// What a record's field puts in place of a named placeholder of a text, such as {animalStars} or {place.max}.
struct PlaceholderValue {
    /// How `text` becomes what the player reads.
    enum class Kind { AsItIs, TextId, AnimalId, LocationId };

    std::string text;
    Kind kind = Kind::AsItIs;

    bool operator==(const PlaceholderValue&) const = default;
};

/// Follows a dotted path through the field tables, starting at `value`; none when the path names no showable field.
/// An enumeration gives its `LingroveIdOf()` where there is one, else its member's name. A record marks the fields
/// that hold ids of other content with a static `KindOfField(name)`.
template <class T>
std::optional<PlaceholderValue> FindPlaceholder(const T& value, std::string_view path) {
    using Kind = PlaceholderValue::Kind;
    if constexpr (requires { value.IsAbsent(); }) {
        if (value.IsAbsent()) return std::nullopt;
    }
    if constexpr (engine::Described<T>) {
        const size_t dot = path.find('.');
        std::string_view wanted = path.substr(0, dot);
        if (path == "animal_id") wanted = "animal";
        const std::string_view rest = dot == path.npos ? std::string_view() : path.substr(dot + 1);

        std::optional<PlaceholderValue> found;
        engine::ForEachField<T>([&](std::string_view name, auto field) {
            if (name == wanted) found = FindPlaceholder(value.*field, rest);
        });
        if constexpr (requires { T::KindOfField(wanted); }) {
            if (found && found->kind == Kind::AsItIs) found->kind = T::KindOfField(wanted);
        }
        return found;
    } else if constexpr (std::is_same_v<T, AssetBundleEntry>) {
        if (path == "assetName") return PlaceholderValue{value.assetName};
    } else if (path.empty()) {
        if constexpr (requires { LingroveIdOf(value); }) {
            return PlaceholderValue{std::string(LingroveIdOf(value)), Kind::TextId};
        } else if constexpr (std::is_enum_v<T>) {
            return PlaceholderValue{std::string(engine::EnumName(value)), Kind::TextId};
        } else if constexpr (std::is_same_v<T, bool>) {
            return PlaceholderValue{value ? "True" : "False"};
        } else if constexpr (std::is_arithmetic_v<T>) {
            return PlaceholderValue{fmt::to_string(value)};
        } else if constexpr (std::is_base_of_v<std::string, T>) {
            return PlaceholderValue{value};
        }
    }
    return std::nullopt;
}

}  // namespace vantel
