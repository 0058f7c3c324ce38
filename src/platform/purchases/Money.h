#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vantel {

/// An exact decimal amount that is not negative. As a binary fraction, 19.99 times 100 would be cut down to 1998.
class Money {
public:
    Money() = default;
    static Money FromHundredths(int64_t hundredths);
    /// "4.99", with six decimals at most; throws on anything else.
    static Money Parse(std::string_view text);

    /// Both cut off what is left over, and throw if the result does not fit.
    int32_t Hundredths() const;
    int32_t WholeUnits() const;
    /// With a point and at least two decimals, whatever the language.
    std::string ToString() const;

    bool operator==(const Money&) const = default;

private:
    int64_t millionths = 0;
};

}  // namespace vantel
