/*
 * Checks number formatting through ToText and placeholder filling through Format, which hands each
 * argument the pattern after its colon. Malformed patterns must throw FormatError.
 */
#include "engine/base/Format.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Format, WritesNumbers) {
    // Rounding works on the decimal digits a number prints with, half away from zero: 1.005f is
    // stored slightly below 1.005 yet gives 1.01. A result that rounds to zero loses its minus
    // sign and takes the third section, as 0.2f does.
    const std::tuple<FormatArg, const char*, const char*> cases[] = {
        {0, "", "0"},
        {0.1f, "", "0.1"},
        {-12.5f, "", "-12.5"},
        {1.f / 3, "", "0.3333333"},
        {12345678.f, "", "12345678"},
        {0.00001f, "", "1E-05"},
        {INT64_MIN, "", "-9223372036854775808"},
        {1.005f, "F2", "1.01"},
        {2.5f, "F0", "3"},
        {-0.004, "F2", "0.00"},
        {999.96f, "N1", "1,000.0"},
        {-1234567, "N0", "-1,234,567"},
        {0.125, "P1", "12.5%"},
        {-7, "D3", "-007"},
        {255, "X4", "00FF"},
        {0.256f, "0.##%", "25.6%"},
        {0.5f, "0.##%", "50%"},
        {0.995f, "0%", "100%"},
        {2, "0.0x", "2.0x"},
        {0.04f, "0.0x", "0.0x"},
        {0.05f, "#.##", ".05"},
        {5, "00", "05"},
        {1234567, "#,0,'k'", "1,235k"},
        {3, "+0;-0;none", "+3"},
        {-3, "+0;(0);none", "(3)"},
        {0.2f, "+0;-0;none", "none"},
        {std::nanf(""), "0.0", "NaN"},
    };
    for (const auto& [value, format, expected] : cases) EXPECT_EQ(ToText(value, format), expected) << format;
}

TEST(Format, FillsPlaceholders) {
    EXPECT_EQ(Format("{1} x{0}, {0:0.0} {{{2,3}|{2,-3}}}", 4, "elk", "a"), "elk x4, 4.0 {  a|a  }");
    EXPECT_EQ(Format("plain"), "plain");
}

TEST(Format, RefusesMalformedFormats) {
    // With one argument, index 1 is already out of range. D2 is refused because 1.5f is no
    // integer.
    for (const char* format : {"{1}", "{-1}", "{", "}", "{name}", "{}", "{0,99999999}", "{0:Q}", "{0:D2}"}) {
        EXPECT_THROW(Format(format, 1.5f), FormatError) << format;
    }
}

}  // namespace
}  // namespace engine
