#pragma once

#include <map>
#include <optional>
#include <vector>

#include "core/content/Placeholder.h"
#include "core/texts/LingroveManager.h"
#include "ui/texts/TextWidget.h"

namespace vantel {

/// Shows the text of an id, with its parameters filled in. A parameter that is itself a text id is translated too.
class Localizer : public TextWidget {
public:
    const std::string& Id() const { return id; }
    /// The parameters stay.
    void SetId(std::string textId);

    /// The parameters are numbers and strings.
    template <std::convertible_to<FormatArg>... Values>
    void SetText(std::string textId, const Values&... values) {
        SetText(std::move(textId), std::vector<std::string>{ToText(values)...});
    }
    void SetText(std::string textId, std::vector<std::string> values);

    template <std::convertible_to<FormatArg>... Values>
    void SetParameters(const Values&... values) {
        SetParameters(std::vector<std::string>{ToText(values)...});
    }
    void SetParameters(std::vector<std::string> values);

    void SetTextDontTranslate(std::string text);

    /// Fills named placeholders such as {weight} from the fields of a record.
    template <Described Record>
    void TranslateParametrizedText(const std::string& textId, const Record& record) {
        TranslateParametrizedText(textId, PlaceholderLookup([&](std::string_view name) {
                                      if constexpr (requires { record.Placeholder(name); }) {
                                          return record.Placeholder(name);
                                      } else {
                                          return FindPlaceholder(record, name);
                                      }
                                  }));
    }
    void TranslateParametrizedText(const std::string& textId, const PlaceholderLookup& lookup);

    /// The text of an id with its line breaks, in capitals if this widget shows them.
    std::string TranslateText(const std::string& textId) const;

    void Refresh() override;

private:
    /// Without an id the text is left to the template, or to whatever else writes it.
    void OnCreate() override {
        if (!id.empty()) Refresh();
    }

    /// The final text unless `translateText` is set.
    std::string id;
    bool uppercase = false;
    std::vector<std::string> parameters;
    bool translateText = true;
    /// What a text with named placeholders took from its record, to fill it again in another language.
    std::optional<std::map<std::string, PlaceholderValue, std::less<>>> placeholders;

    VANTEL_FIELDS(Localizer, Component, id, uppercase, parameters, translateText);
};

}  // namespace vantel
