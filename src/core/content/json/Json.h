#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace vantel {

/// A parsed JSON value whose objects keep the order of the document.
using Json = nlohmann::ordered_json;

/// Copying, comparing and writing a value all recurse, so documents nested deeper than this are refused.
constexpr int maxJsonDepth = 200;

/// Parses text that comes from outside. Throws a `std::exception` when it is malformed or nested too deeply.
Json ParseJson(std::string_view text);

/// A value as plain text: a string without quotes, "True" or "False", a number in its shortest form, nothing for null.
std::string TextForm(const Json& value);

}  // namespace vantel
