#pragma once

#include <optional>

#include "ui/texts/TextWidget.h"

namespace vantel {

/// Shows a number through a format. Until it is given one, the text stays as the template has it.
class AmountDisplayer : public FormattedWidget {
public:
    float Amount() const { return amount; }

    /// A whole number is shown exactly, however large; any other as a float.
    template <class Number>
        requires std::is_arithmetic_v<Number>
    void SetAmount(Number value) {
        amount = static_cast<float>(value);
        wholeAmount = std::integral<Number> ? std::optional(static_cast<int64_t>(value)) : std::nullopt;
        Refresh();
    }

    void Refresh() override { ShowValue(wholeAmount ? FormatArg(*wholeAmount) : FormatArg(amount)); }

private:
    float amount = 0;
    std::optional<int64_t> wholeAmount;

    VANTEL_FIELDS(AmountDisplayer, FormattedWidget, amount);
};

}  // namespace vantel
