#pragma once

#include <optional>

#include "ui/texts/TextWidget.h"

namespace vantel {

/// Counts down to a moment, showing the two largest units of what is left: "1h 2min".
class Timer : public FormattedWidget {
public:
    static std::string RemainingText(int64_t seconds, bool showSeconds);

    /// The end in Unix seconds. Setting either this or the seconds left starts the countdown.
    int64_t Timestamp() const;
    void SetTimestamp(int64_t unixSeconds);
    /// Negative after the end.
    int64_t TimeInSeconds() const;
    void SetTimeInSeconds(int64_t seconds);

    /// Ends the countdown without its event.
    void Stop() { countTime = false; }

    void Refresh() override;

    /// Once, late in the frame in which the time is up.
    Event<> EndTimeAction;

private:
    void OnLateFrame() override;
    void CountDownTo(UtcTime end);
    int64_t SecondsLeft() const;

    bool showSeconds = false;

    std::optional<UtcTime> endTime;
    int64_t shownSeconds = 0;
    bool countTime = false;

    VANTEL_FIELDS(Timer, FormattedWidget, showSeconds);
};

}  // namespace vantel
