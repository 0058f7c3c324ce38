/*
 * Holds what text widgets share: finding the label, looking up and formatting texts, and drawing
 * them, with a redraw when the texts change.
 */
#include "ui/texts/TextWidget.h"

#include "core/texts/LingroveManager.h"
#include "engine/canvas/Text.h"

namespace vantel {

Ref<Text> TextWidget::Label() const {
    if (!label) label = GetComponent<Text>();
    return label;
}

void TextWidget::SetTextColor(Color color) const {
    Label()->SetColor(color);
}

std::string TextWidget::Lingrove(const std::string& id) {
    return Manager::m.lingroveManager ? Manager::m.lingroveManager->GetLingrove(id) : id;
}

std::string TextWidget::Formatted(const std::string& format, std::span<const FormatArg> arguments) {
    try {
        return FormatList(format, arguments);
    } catch (const FormatError& failure) {
        // A format that fails is logged and shown raw, so the caller still gets a text.
        Log::Error("Cannot format \"{}\": {}", format, failure.what());
        return format;
    }
}

void TextWidget::Show(std::string text) {
    // Subscribes once, at the first drawing that finds a manager. The manager is tested first, so
    // an earlier drawing does not use up the flag.
    if (Manager::m.lingroveManager && !std::exchange(followsLanguage, true)) {
        Manager::m.lingroveManager->onTextsChanged.Add(this, &TextWidget::Refresh);
    }
    Label()->SetText(std::move(text));
}

void TextWidget::Validate() {
    if (!GetComponent<Text>()) throw std::runtime_error("it needs a Text on its object");
}

void FormattedWidget::SetFormat(std::string value) {
    format = std::move(value);
    Refresh();
}

void FormattedWidget::SetLocalizerId(std::string id) {
    localizerId = std::move(id);
    Refresh();
}

void FormattedWidget::ShowValue(const FormatArg& value) {
    // A localizer id takes precedence over the format, and the value is the one argument, number
    // 0.
    Show(Formatted(localizerId.empty() ? format : Lingrove(localizerId), {&value, 1}));
}

}  // namespace vantel
