#include "platform/purchases/Money.h"

#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "engine/base/Strings.h"

namespace vantel {
namespace {

constexpr size_t decimals = 6;
constexpr int64_t perUnit = 1'000'000;
constexpr int64_t perHundredth = perUnit / 100;

int32_t Narrow(int64_t value) {
    if (!std::in_range<int32_t>(value)) throw std::overflow_error("the price is too large to send");
    return static_cast<int32_t>(value);
}

}  // namespace

Money Money::FromHundredths(int64_t hundredths) {
    Money money;
    money.millionths = hundredths * perHundredth;
    return money;
}

Money Money::Parse(std::string_view text) {
    const auto parts = engine::Split(text, '.');
    const std::string_view fraction = parts.size() > 1 ? parts[1] : "";
    if (parts.size() > 2 || fraction.size() > decimals)
        throw std::invalid_argument(fmt::format("\"{}\" is no price", text));
    Money money;
    money.millionths = engine::ParseInteger(fmt::format("{}{:0<{}}", parts[0], fraction, decimals), 0, INT64_MAX);
    return money;
}

int32_t Money::Hundredths() const {
    return Narrow(millionths / perHundredth);
}

int32_t Money::WholeUnits() const {
    return Narrow(millionths / perUnit);
}

std::string Money::ToString() const {
    std::string fraction = fmt::format("{:0{}}", millionths % perUnit, decimals);
    while (fraction.size() > 2 && fraction.back() == '0') fraction.pop_back();
    return fmt::format("{}.{}", millionths / perUnit, fraction);
}

}  // namespace vantel
