/*
 * Sets the title, the tooltip and the timer of the short bar. Both timer setters share one timer,
 * so the later call decides what it shows.
 */
#include "screens/bars/TopBarShort.h"

#include "ui/texts/Localizer.h"
#include "ui/texts/Timer.h"
#include "ui/tooltips/Tooltip.h"
#include "ui/tooltips/TooltipBoxes.h"

namespace vantel {

void TopBarShort::SetTittle(const std::string& nameLocalizerId) {
    if (!nameLocalizerId.empty()) windowName->SetText(nameLocalizerId);
}

void TopBarShort::SetTittle(const std::string& nameLocalizerId, std::vector<std::string> parameters) {
    // Unlike the overload above, this one passes on an empty id too.
    windowName->SetText(nameLocalizerId, std::move(parameters));
}

void TopBarShort::SetupTooltipAndTimer(const std::string& title, const std::string& description) {
    // Setting up the tooltip hides the timer, so a caller who wants both must set the time
    // afterwards.
    SetTimerTimestamp(std::nullopt);
    tooltip->Host().Parent()->SetActive(!title.empty());
    if (!title.empty()) tooltip->SetupTooltip(GenericTooltipInfo{title, description});
}

void TopBarShort::SetTimerTimestamp(std::optional<int64_t> unixSeconds) {
    // No value hides the timer and leaves its old time untouched; 0 is a value and shows it.
    timerParent->SetActive(unixSeconds.has_value());
    if (unixSeconds) timer->SetTimestamp(*unixSeconds);
}

void TopBarShort::SetTimerInSeconds(std::optional<int64_t> seconds) {
    timerParent->SetActive(seconds.has_value());
    if (seconds) timer->SetTimeInSeconds(*seconds);
}

}  // namespace vantel
