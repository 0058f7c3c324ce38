/*
 * Fills a tooltip's box from text ids and parameters; the timed box first takes the last parameter
 * for its countdown and leaves the rest to the plain one.
 */
#include "ui/tooltips/TooltipBoxes.h"

#include "core/util/ExtensionMethods.h"
#include "engine/base/Strings.h"
#include "ui/texts/Localizer.h"
#include "ui/texts/Timer.h"

namespace vantel {

void GenericTooltip::Setup(const GenericTooltipInfo& info, std::vector<std::string> parameters) {
    description->SetText(info.description, std::move(parameters));
    title->SetText(info.title);
    SetActive(title, !info.title.empty());
}

void GenericTooltipWithTimer::Setup(const GenericTooltipInfo& info, std::vector<std::string> parameters) {
    if (parameters.empty()) throw std::invalid_argument("a tooltip with a timer needs the seconds to count down");
    timer->SetTimeInSeconds(ParseInteger(parameters.back(), INT64_MIN, INT64_MAX));
    // Taken off so that the description gets just its own values: from "5" and "3600" it receives
    // "5".
    parameters.pop_back();
    GenericTooltip::Setup(info, std::move(parameters));
}

}  // namespace vantel
