#pragma once

#include <optional>
#include <vector>

#include "ui/windows/TopBar.h"

namespace vantel {

class Localizer;
class Timer;
class Tooltip;

/// The title bar: the way back and a window's name, with an optional countdown and help.
class TopBarShort : public TopBar {
public:
    static constexpr std::string_view templatePath = "Gui/Elements/TopBarShort";

    void SetTittle(const std::string& nameLocalizerId) override;
    void SetTittle(const std::string& nameLocalizerId, std::vector<std::string> parameters);
    void SetupTooltipAndTimer(const std::string& title, const std::string& description) override;

    // No value hides the countdown, as does every change of the bars.
    void SetTimerTimestamp(std::optional<int64_t> unixSeconds);
    void SetTimerInSeconds(std::optional<int64_t> seconds);

private:
    Ref<Localizer> windowName;
    Ref<Timer> timer;
    Ref<SceneObject> timerParent;
    /// Its parent is the help button.
    Ref<Tooltip> tooltip;

    VANTEL_FIELDS(TopBarShort, TopBar, windowName, timer, timerParent, tooltip);
};

}  // namespace vantel
