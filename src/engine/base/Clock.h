#pragma once

#include <atomic>
#include <chrono>

namespace engine {

using Duration = std::chrono::microseconds;
using UtcTime = std::chrono::sys_time<Duration>;

constexpr Duration FromSeconds(double seconds) {
    return std::chrono::round<Duration>(std::chrono::duration<double>(seconds));
}

constexpr double ToSeconds(Duration duration) {
    return std::chrono::duration<double>(duration).count();
}

/// The source of real and calendar time. Any thread may read it.
class Clock {
public:
    virtual ~Clock() = default;

    /// The time since the clock was made; it never jumps.
    virtual Duration Elapsed() const = 0;
    virtual UtcTime Utc() const = 0;
};

/// The machine's clock.
class SystemClock final : public Clock {
public:
    Duration Elapsed() const override { return std::chrono::floor<Duration>(std::chrono::steady_clock::now() - start); }
    UtcTime Utc() const override { return std::chrono::floor<Duration>(std::chrono::system_clock::now()); }

private:
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

/// A clock that moves only when it is told to.
class ManualClock final : public Clock {
public:
    static constexpr UtcTime defaultStart =
        std::chrono::sys_days{std::chrono::year{2030} / 1 / 7} + std::chrono::hours{9};

    explicit ManualClock(UtcTime utcStart = defaultStart) : utcAtZero(utcStart) {}

    Duration Elapsed() const override { return elapsed; }
    UtcTime Utc() const override { return utcAtZero.load() + elapsed.load(); }

    void Advance(Duration duration) { elapsed = elapsed.load() + duration; }
    /// Moves the calendar alone, as when a phone wakes from sleep.
    void SkipUtc(Duration duration) { utcAtZero = utcAtZero.load() + duration; }

private:
    std::atomic<Duration> elapsed{};
    std::atomic<UtcTime> utcAtZero;
};

}  // namespace engine
