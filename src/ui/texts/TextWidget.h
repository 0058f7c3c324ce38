#pragma once

#include <span>
#include <string>

#include "core/Vantel.h"
#include "engine/base/Format.h"
#include "engine/math/Color.h"

namespace engine {
class Text;
}

namespace vantel {

/// Base of the components that write the `Text` on their object. They write it again when the language changes.
class TextWidget : public Component {
public:
    virtual void Refresh() = 0;

    Ref<Text> Label() const;
    void SetTextColor(Color color) const;

protected:
    /// The text of an id; outside a running game, the id.
    static std::string Lingrove(const std::string& id);
    /// A format that cannot be filled is logged and comes back as it is.
    static std::string Formatted(const std::string& format, std::span<const FormatArg> arguments);

    void Show(std::string text);
    void Validate() override;

private:
    mutable Ref<Text> label;
    bool followsLanguage = false;
};

/// Base of the widgets that show one value through a format.
class FormattedWidget : public TextWidget {
public:
    void SetFormat(std::string value);
    /// The text of this id then serves as the format.
    void SetLocalizerId(std::string id);

protected:
    void ShowValue(const FormatArg& value);

private:
    std::string format = "{0}";
    std::string localizerId;

    VANTEL_FIELDS(FormattedWidget, Component, format, localizerId);
};

}  // namespace vantel
