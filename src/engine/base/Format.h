#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

/// A format that is malformed or names an argument it was not given.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A number or a text on its way into a format. Whatever the machine's locale, numbers are written the en-US way.
class FormatArg {
public:
    FormatArg(std::integral auto number) : value(static_cast<int64_t>(number)) {}
    FormatArg(bool flag) : value(flag ? "True" : "False") {}
    FormatArg(float number) : value(number) {}
    FormatArg(double number) : value(number) {}
    FormatArg(std::string text) : value(std::move(text)) {}
    FormatArg(std::string_view text) : value(std::string(text)) {}
    FormatArg(const char* text) : value(std::string(text)) {}

    /// The text form. A text ignores `numberFormat`; a number takes
    /// - nothing or "G": as many decimals as it has (a float has 7 digits, a double 15);
    /// - a letter and a count: "F2" fixed, "N0" with thousands separators, "P1" per cent, "D3" zero-padded, "X2" hex;
    /// - a picture: "0.0x", "0.##%", "#,0", "+0;-0;0" (positive; negative; zero), with 'quoted' or \-escaped literals.
    /// Halves round away from zero.
    std::string ToText(std::string_view numberFormat = {}) const;

private:
    std::variant<int64_t, float, double, std::string> value;
};

/// `ToText(0.256f, "0.#%")` is "25.6%".
inline std::string ToText(const FormatArg& value, std::string_view numberFormat = {}) {
    return value.ToText(numberFormat);
}

/// Fills the placeholders "{index[,width][:number format]}" of `format`; "{{" and "}}" are braces. Throws FormatError.
std::string FormatList(std::string_view format, std::span<const FormatArg> arguments);

template <class... Args>
std::string Format(std::string_view format, const Args&... arguments) {
    return FormatList(format, std::array<FormatArg, sizeof...(Args)>{FormatArg(arguments)...});
}

}  // namespace engine
