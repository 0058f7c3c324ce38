/*
 * Turns numbers and texts into display text, working on decimal digits instead of binary values.
 * FormatList copies plain characters and hands what stands between braces to Fill, which picks the
 * argument, has ToText draw it and pads the result. A number becomes Digits first; DrawNumber then
 * writes it in general form, as padded digits, in hex or through a Picture, into which F, N and P
 * are translated as well. No state is kept between calls.
 */
#include "engine/base/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

#include <fmt/format.h>

namespace engine {
namespace {

// Significant digits, not decimals: 0.1f widens to 0.10000000149, and seven digits bring it back
// to 0.1.
constexpr int floatDigits = 7;
constexpr int doubleDigits = 15;
/// The general form turns to an exponent outside these powers of ten.
constexpr int smallestPlainExponent = -4;
// An int64_t has at most 19 digits, so its exponent stays within 18 and General writes integers in
// full.
constexpr int largestPlainExponent = 18;
/// Formats come with downloaded texts, so a width must not be able to ask for gigabytes.
constexpr int widestField = 1000;

/// A number as 0.<digits> x 10^point. Rounding decimal digits makes 1.005 come out as 1.01, as a reader expects.
class Digits {
public:
    // `negative` is declared before `digits`, so it is set when the minus is cut off. Going
    // through text also handles the lowest int64_t, whose absolute value does not fit the type.
    // 1200 ends as digits "12" and point 4.
    explicit Digits(int64_t number) : negative(number < 0), digits(std::to_string(number).substr(negative ? 1 : 0)) {
        point = static_cast<int>(digits.size());
        Trim();
    }

    // Needs a finite number, since "inf" and "nan" have no exponent to split off; DrawReal sorts
    // those out. 0.05 prints as "5.000000e-02" and ends as digits "5" and point -1, one above the
    // exponent because the first digit moves behind the point.
    Digits(double number, int precision) : negative(number < 0) {
        const std::string scientific = fmt::format("{:.{}e}", std::abs(number), precision - 1);
        const size_t exponent = scientific.find('e');
        digits = scientific.substr(0, 1) + scientific.substr(2, exponent - 2);
        point = std::stoi(scientific.substr(exponent + 1)) + 1;
        Trim();
    }

    bool IsZero() const { return digits.empty(); }
    bool IsNegative() const { return negative && !IsZero(); }
    std::string Sign() const { return IsNegative() ? "-" : ""; }

    // Zero must keep point 0; a zero with point 2 would draw as "00".
    void Scale(int powerOfTen) { point += IsZero() ? 0 : powerOfTen; }

    void Round(int decimals) {
        // The number of stored digits that survive. 0.004 to one decimal has point -2, so `kept`
        // is -1 and nothing remains but zero.
        const int kept = point + decimals;
        if (kept >= std::ssize(digits)) return;
        const bool up = kept >= 0 && digits[static_cast<size_t>(kept)] >= '5';
        digits.resize(static_cast<size_t>(std::max(kept, 0)));
        // Nines pass the carry on: 9.96 to one decimal keeps "99", which empties and becomes "1"
        // with the point one further, so 10.
        if (up) {
            while (digits.ends_with('9')) digits.pop_back();
            if (digits.empty()) {
                digits = "1";
                ++point;
            } else {
                ++digits.back();
            }
        }
        Trim();
    }

    // Pads on the left: 7 with three digits is the slice from -2 to 1, "007". A number below one
    // gives an empty text when no digit is required, so "#.0" draws 0.5 as ".5".
    std::string Whole(int leastDigits) const { return Slice(std::min(0, point - leastDigits), point); }

    // 0.05 has point -1, so the slice from -1 to 1 supplies the leading zero of "05".
    std::string Fraction(int leastDigits) const {
        return Slice(point, std::max(static_cast<int>(digits.size()), point + leastDigits));
    }

    std::string General() const {
        const int exponent = point - 1;
        if (!IsZero() && (exponent < smallestPlainExponent || exponent > largestPlainExponent)) {
            return fmt::format("{}{}{}{}E{:+03}", Sign(), digits[0], digits.size() > 1 ? "." : "", digits.substr(1),
                               exponent);
        }
        const std::string fraction = Fraction(0);
        return Sign() + Whole(1) + (fraction.empty() ? "" : "." + fraction);
    }

private:
    // Leaves one form for each value, with no digits as the mark of zero. Dropping zeros at the
    // end does not move the point, which counts from the first digit.
    void Trim() {
        while (digits.ends_with('0')) digits.pop_back();
        if (digits.empty()) point = 0;
    }

    std::string Slice(int from, int to) const {
        std::string slice;
        for (int i = from; i < to; ++i)
            slice += i >= 0 && i < std::ssize(digits) ? digits[static_cast<size_t>(i)] : '0';
        return slice;
    }

    bool negative;
    std::string digits;
    int point = 0;
};

/// One section of a picture such as "#,0.0# kg", split into digit places and literal characters.
class Picture {
public:
    // Returns at least one section, even for an empty format, so callers may index the first.
    // Quoted and escaped characters bypass Add: a quoted % is drawn but does not scale. An open
    // quote runs to the end of the format.
    static std::vector<Picture> ParseSections(std::string_view format) {
        std::vector<Picture> sections(1);
        char quote = 0;
        for (size_t i = 0; i < format.size(); ++i) {
            const char symbol = format[i];
            if (quote != 0 && symbol == quote) {
                quote = 0;
            } else if (quote != 0) {
                sections.back().parts.push_back({Kind::Literal, symbol});
            } else if (symbol == '\'' || symbol == '"') {
                quote = symbol;
            } else if (symbol == '\\') {
                if (++i < format.size()) sections.back().parts.push_back({Kind::Literal, format[i]});
            } else if (symbol == ';') {
                sections.emplace_back();
            } else {
                sections.back().Add(symbol);
            }
        }
        return sections;
    }

    bool IsEmpty() const { return parts.empty(); }

    Digits Rounded(Digits number) const {
        // Scaling comes first: under "0.#%" 0.256 becomes 25.6 and keeps its decimal, while
        // rounding first would make it 0.3 and then 30.
        number.Scale(powerOfTen - 3 * trailingCommas);
        number.Round(fractionPlaces);
        return number;
    }

    /// Draws a rounded number without its sign.
    std::string Draw(const Digits& number) const {
        const std::string whole = number.Whole(leastWhole);
        const std::string fraction = number.Fraction(leastFraction);
        std::string text;
        int wholeLeft = static_cast<int>(whole.size());
        // Writes whole digits until `left` of them remain. The comma depends on how many are still
        // to come, which turns 1234567 into "1,234,567".
        const auto writeWholeUntil = [&](int left) {
            while (wholeLeft > left) {
                text += whole[whole.size() - static_cast<size_t>(wholeLeft--)];
                if (grouped && wholeLeft > 0 && wholeLeft % 3 == 0) text += ',';
            }
        };
        int placesLeft = wholePlaces;
        size_t fractionWritten = 0;
        for (const Part& part : parts) {
            switch (part.kind) {
                case Kind::Literal: text += part.symbol; break;
                // The first place also takes the digits for which there are no places: 12345 under
                // "00-00" gives "123-45".
                case Kind::WholePlace: writeWholeUntil(--placesLeft); break;
                case Kind::Point:
                    // Writes the whole digits of a picture that has no place for them: 12.5 under
                    // ".0" is still "12.5".
                    writeWholeUntil(0);
                    if (!fraction.empty()) text += '.';
                    break;
                case Kind::FractionPlace:
                    if (fractionWritten < fraction.size()) text += fraction[fractionWritten++];
                    break;
            }
        }
        return text;
    }

private:
    enum class Kind { Literal, WholePlace, Point, FractionPlace };
    struct Part {
        Kind kind;
        char symbol;
    };

    void Add(char symbol) {
        const bool isPlace = symbol == '0' || symbol == '#';
        if (isPlace && hasPoint) {
            ++fractionPlaces;
            if (symbol == '0') leastFraction = fractionPlaces;
            parts.push_back({Kind::FractionPlace, symbol});
        } else if (isPlace) {
            ++wholePlaces;
            // From the first 0 on, each whole place demands a digit: "#,##0" asks for one, "0##"
            // for three.
            if (symbol == '0' || leastWhole > 0) ++leastWhole;
            // A place after a comma proves that the comma stood between places, so it groups and
            // no longer divides. "#,0" groups, while "0," draws 12000 as "12".
            grouped |= std::exchange(trailingCommas, 0) > 0;
            parts.push_back({Kind::WholePlace, symbol});
        } else if (symbol == '.') {
            if (!std::exchange(hasPoint, true)) parts.push_back({Kind::Point, symbol});
        } else if (symbol == ',') {
            if (wholePlaces > 0 && !hasPoint) ++trailingCommas;
        } else {
            if (symbol == '%') powerOfTen += 2;
            parts.push_back({Kind::Literal, symbol});
        }
    }

    std::vector<Part> parts;
    int wholePlaces = 0;
    int leastWhole = 0;
    int fractionPlaces = 0;
    int leastFraction = 0;
    int powerOfTen = 0;
    /// Each comma after the last whole place divides by a thousand.
    int trailingCommas = 0;
    bool hasPoint = false;
    bool grouped = false;
};

std::string DrawPicture(const Digits& number, std::string_view format) {
    const std::vector<Picture> sections = Picture::ParseSections(format);
    const auto has = [&](size_t index) { return index < sections.size() && !sections[index].IsEmpty(); };
    // A section for negatives brings its own sign, so the minus is put in front only when the
    // first section has to serve.
    const bool ownNegative = number.IsNegative() && has(1);
    const Picture& picture = sections[ownNegative ? 1 : 0];
    const Digits rounded = picture.Rounded(number);
    // Tested after rounding, so -0.4 under "+0;-0;0" draws "0" and not "-0".
    if (rounded.IsZero()) return sections[has(2) ? 2 : 0].Draw(rounded);
    return (ownNegative ? "" : rounded.Sign()) + picture.Draw(rounded);
}

// Takes the whole text or nothing: an empty text, "1x" or a number beyond int gives no value.
std::optional<int> ParseInt(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

// The format must not be empty, because front() needs a character. The length limit keeps the
// count below 100; "kg" is no letter with a count and so counts as a picture.
bool IsStandard(std::string_view format) {
    return format.size() <= 3 && std::isalpha(static_cast<unsigned char>(format.front())) != 0 &&
           format.find_first_not_of("0123456789", 1) == std::string_view::npos;
}

std::string DrawNumber(const Digits& number, std::optional<int64_t> integer, std::string_view format) {
    if (format.empty() || format == "G" || format == "g") return number.General();
    if (!IsStandard(format)) return DrawPicture(number, format);

    const std::optional<int> count = ParseInt(format.substr(1));
    // A lone letter has no count; F, N and P then take two decimals, D and X at least one digit.
    const std::string decimals(static_cast<size_t>(count.value_or(2)), '0');
    const int letter = std::toupper(format.front());
    // "F0" becomes "0.", which draws no point because the fraction is empty.
    if (letter == 'F') return DrawPicture(number, "0." + decimals);
    if (letter == 'N') return DrawPicture(number, "#,0." + decimals);
    if (letter == 'P') return DrawPicture(number, "#,0." + decimals + "%");
    if (integer && letter == 'D') return number.Sign() + number.Whole(std::max(1, count.value_or(1)));
    // Hex shows the 64-bit two's complement, so -1 comes out as sixteen F.
    if (integer && format.front() == 'X')
        return fmt::format("{:0{}X}", static_cast<uint64_t>(*integer), count.value_or(1));
    if (integer && format.front() == 'x')
        return fmt::format("{:0{}x}", static_cast<uint64_t>(*integer), count.value_or(1));
    // D or X on a real number ends here, and so does G with a count.
    throw FormatError(fmt::format("\"{}\" is no format for this number", format));
}

std::string DrawReal(double number, int precision, std::string_view format) {
    if (std::isnan(number)) return "NaN";
    if (std::isinf(number)) return number > 0 ? "Infinity" : "-Infinity";
    return DrawNumber(Digits(number, precision), std::nullopt, format);
}

/// `placeholder` is what stands between the braces.
std::string Fill(std::string_view placeholder, std::span<const FormatArg> arguments) {
    const size_t colon = placeholder.find(':');
    const std::string_view head = placeholder.substr(0, colon);
    // The comma is sought only before the first colon, so the one in "{0:#,0}" belongs to the
    // number format.
    const size_t comma = head.find(',');
    const std::optional<int> index = ParseInt(head.substr(0, comma));
    const std::optional<int> width = comma == std::string_view::npos ? 0 : ParseInt(head.substr(comma + 1));
    if (!index || !width || *width < -widestField || *width > widestField) {
        throw FormatError(fmt::format("malformed placeholder {{{}}}", placeholder));
    }
    if (*index < 0 || *index >= std::ssize(arguments)) {
        throw FormatError(fmt::format("no argument for {{{}}}", placeholder));
    }
    const std::string_view numberFormat = colon == std::string_view::npos ? "" : placeholder.substr(colon + 1);
    const std::string text = arguments[static_cast<size_t>(*index)].ToText(numberFormat);
    // A negative width aligns left: "{0,-5}" turns "ab" into "ab" and three spaces. Longer text is
    // not cut.
    return *width < 0 ? fmt::format("{:<{}}", text, -*width) : fmt::format("{:>{}}", text, *width);
}

}  // namespace

std::string FormatArg::ToText(std::string_view numberFormat) const {
    if (const auto* integer = std::get_if<int64_t>(&value)) return DrawNumber(Digits(*integer), *integer, numberFormat);
    if (const auto* single = std::get_if<float>(&value)) {
        // A whole amount of eight digits or more is shown as it is held, not rounded to seven.
        const bool isLarge = std::abs(*single) >= 1e7f && std::abs(*single) < 1e15f;
        // 12345678 held in a float prints in full, where seven digits would give 12345680.
        return DrawReal(*single, isLarge ? doubleDigits : floatDigits, numberFormat);
    }
    if (const auto* real = std::get_if<double>(&value)) return DrawReal(*real, doubleDigits, numberFormat);
    return std::get<std::string>(value);
}

std::string FormatList(std::string_view format, std::span<const FormatArg> arguments) {
    std::string text;
    for (size_t i = 0; i < format.size(); ++i) {
        const char symbol = format[i];
        if (symbol != '{' && symbol != '}') {
            text += symbol;
        } else if (i + 1 < format.size() && format[i + 1] == symbol) {
            // Steps over the first brace of the pair; the loop steps over the second.
            text += format[i++];
        } else {
            // The first closing brace ends the placeholder, even one quoted inside its number
            // format.
            const size_t close = format.find('}', i);
            if (symbol == '}' || close == std::string_view::npos) throw FormatError("stray brace");
            text += Fill(format.substr(i + 1, close - i - 1), arguments);
            i = close;
        }
    }
    return text;
}

}  // namespace engine
