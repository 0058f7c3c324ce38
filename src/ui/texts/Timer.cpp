/*
 * Turns an end moment into a countdown text and one event. Both setters bound the server's number
 * and meet in CountDownTo, which sets the end before the counting flag. OnLateFrame then rewrites
 * the text when the whole second changes and raises the event once the end is reached.
 */
#include "ui/texts/Timer.h"

#include <algorithm>

namespace vantel {
namespace {

struct Period {
    int64_t seconds;
    std::string_view symbol;
};

constexpr std::array<Period, 6> periodsInOrder = {
    {{31'536'000, "y"}, {2'592'000, "m"}, {86'400, "d"}, {3'600, "h"}, {60, "min"}, {1, "sec"}}};

/// The server's numbers must not overflow the clock's microseconds.
Duration Bounded(int64_t seconds) {
    constexpr int64_t limit = 100'000 * periodsInOrder.front().seconds;
    return std::chrono::seconds(std::clamp(seconds, -limit, limit));
}

// Rounds down instead of towards zero: half a second past the end is -1, not 0.
int64_t WholeSeconds(Duration duration) {
    return std::chrono::floor<std::chrono::seconds>(duration).count();
}

}  // namespace

// Periods run from largest to smallest, and the last one allowed is the fallback when none before
// it fits: without seconds, 59 gives "0min". 3725 gives "1h 2min": 3725 / 3600 is 1, and the
// remainder 125 / 60 is 2.
std::string Timer::RemainingText(int64_t seconds, bool showSeconds) {
    const auto last = periodsInOrder.end() - (showSeconds ? 1 : 2);
    const auto unit =
        std::find_if(periodsInOrder.begin(), last, [&](const Period& period) { return seconds >= period.seconds; });
    std::string first = fmt::format("{}{}", seconds / unit->seconds, unit->symbol);
    if (unit == last) return first;
    const Period& next = unit[1];
    return fmt::format("{} {}{}", first, seconds % unit->seconds / next.seconds, next.symbol);
}

int64_t Timer::Timestamp() const {
    return WholeSeconds(endTime.value_or(UtcTime()).time_since_epoch());
}

void Timer::SetTimestamp(int64_t unixSeconds) {
    CountDownTo(UtcTime(Bounded(unixSeconds)));
}

int64_t Timer::TimeInSeconds() const {
    return Timestamp() - WholeSeconds(Time::Utc().time_since_epoch());
}

void Timer::SetTimeInSeconds(int64_t seconds) {
    CountDownTo(Time::Utc() + Bounded(seconds));
}

void Timer::CountDownTo(UtcTime end) {
    endTime = end;
    countTime = true;
    Refresh();
}

int64_t Timer::SecondsLeft() const {
    return endTime ? std::max<int64_t>(0, WholeSeconds(*endTime - Time::Utc())) : 0;
}

void Timer::Refresh() {
    if (!endTime) return;
    shownSeconds = SecondsLeft();
    ShowValue(RemainingText(shownSeconds, showSeconds));
}

void Timer::OnLateFrame() {
    if (!countTime) return;
    if (SecondsLeft() != shownSeconds) Refresh();
    if (Time::Utc() < endTime) return;
    // Cleared before the event, so that a handler can start a new countdown without it being
    // cancelled here.
    countTime = false;
    EndTimeAction();
}

}  // namespace vantel
