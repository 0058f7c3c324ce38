#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The runs of text between white space.
std::vector<std::string_view> Words(std::string_view text);
/// The pieces between separators, empty ones too.
std::vector<std::string_view> Split(std::string_view text, char separator);
std::string_view Trim(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
/// These two change ASCII letters only.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

/// The whole text must be the number.
std::optional<int64_t> TryParseInteger(std::string_view text);
std::optional<double> TryParseDouble(std::string_view text);

/// These throw `std::invalid_argument`.
int ParseInt(std::string_view text);
int64_t ParseInteger(std::string_view text, int64_t lowest, int64_t highest);
float ParseFloat(std::string_view text);
double ParseDouble(std::string_view text);
bool ParseBool(std::string_view text);

}  // namespace engine
