/*
 * Holds the scalar conversions that the header's templates end up in, the member lookup they share
 * and the functions that throw. Float and int accept numbers written as text too, which go through
 * ToNumber. A refused value throws DeserializationException, but Overflow throws
 * std::overflow_error, so catching the first alone misses the second.
 */
#include "core/content/json/Deserializer.h"

#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/format.h>
#include <boost/core/demangle.hpp>

namespace vantel {

namespace {

/// How much of a refused value a message quotes, in bytes.
constexpr size_t quotedLength = 200;

/// Reads the whole of `text` as a decimal number; blanks around it and a plus sign are allowed.
template <class Number>
std::optional<Number> ToNumber(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    // Text of blanks alone shrinks to nothing here, and from_chars then refuses it.
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    text = text.substr(0, text.find_last_not_of(blanks) + 1);
    // from_chars takes a minus sign but no plus, so " +12 " becomes "12", while "+-5" keeps its
    // plus and is refused.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Leftover characters count as failure: "12px" gives no number instead of 12.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

std::string Refusal(const Json& json, const std::type_info& target) {
    return fmt::format("Cannot convert {} to {}", json.type_name(), boost::core::demangle(target.name()));
}

}  // namespace

void Deserializer::Read(const Json& json, bool& target) {
    if (!json.is_boolean()) CannotConvert(json, typeid(bool));
    target = json.get<bool>();
}

void Deserializer::Read(const Json& json, double& target) {
    if (!json.is_number()) CannotConvert(json, typeid(double));
    target = json.get<double>();
}

void Deserializer::Read(const Json& json, float& target) {
    std::optional<double> number;
    if (json.is_number()) number = json.get<double>();
    if (json.is_string()) number = ToNumber<double>(json.get_ref<const std::string&>());
    if (!number) CannotConvert(json, typeid(float));
    // The negated <= also catches NaN, for which the comparison is false, along with infinity and
    // numbers beyond float.
    if (!(std::abs(*number) <= std::numeric_limits<float>::max())) Overflow(json, typeid(float));
    target = static_cast<float>(*number);
}

void Deserializer::Read(const Json& json, int& target) {
    // The explicit <int> picks the header's integer template, which checks the range; a plain call
    // would come back to this overload.
    if (json.is_number_integer()) return Read<int>(json, target);
    // Other kinds go through their text: "12" gives 12, while 3.5, true and null are refused.
    const std::optional<int> number = ToInteger(TextForm(json));
    if (!number) CannotConvert(json, typeid(int));
    target = *number;
}

void Deserializer::Read(const Json& json, std::optional<int>& target) {
    target = json.is_null() ? std::nullopt : std::optional(Deserialize<int>(json));
}

void Deserializer::Read(const Json& json, AssetBundleEntry& target) {
    const bool given = IsRecord(json, typeid(AssetBundleEntry));
    target = given ? AssetBundleEntry(TextForm(MemberOrNull(json, "assetName"))) : AssetBundleEntry();
}

bool Deserializer::IsRecord(const Json& json, const std::type_info& target) {
    if (!json.is_object() && !json.is_null()) CannotConvertValue(json, target);
    return json.is_object();
}

// The caller must pass a JSON object, since get_ref throws for other kinds.
const Json* Deserializer::Member(const Json& object, std::string_view key) {
    for (const auto& [name, value] : object.get_ref<const Json::object_t&>()) {
        if (name == key) return &value;
    }
    return nullptr;
}

const Json& Deserializer::MemberOrNull(const Json& object, std::string_view key) {
    // Static, so that the reference returned for a missing key outlives the call; a found one
    // points into the object.
    static const Json null;
    const Json* value = Member(object, key);
    return value ? *value : null;
}

std::optional<int> Deserializer::ToInteger(std::string_view text) {
    return ToNumber<int>(text);
}

void Deserializer::CannotConvert(const Json& json, const std::type_info& target) {
    throw DeserializationException(Refusal(json, target));
}

void Deserializer::CannotConvertValue(const Json& json, const std::type_info& target) {
    throw DeserializationException(Refusal(json, target) + " " + TextForm(json).substr(0, quotedLength));
}

void Deserializer::Overflow(const Json& json, const std::type_info& target) {
    throw std::overflow_error(fmt::format("{} does not fit {}", TextForm(json), boost::core::demangle(target.name())));
}

void Deserializer::MissingField(std::string_view record, std::string_view field) {
    throw DeserializationConstraintException(
        fmt::format("Class {} required field {} cannot be defined.", record, field));
}

}  // namespace vantel
