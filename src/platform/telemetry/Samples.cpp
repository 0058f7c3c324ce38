/*
 * Turns loading stages and drawn pictures into report messages. A time sample yields its stage's
 * length in one call. A frame-rate sample gathers lengths through AddFrame until Close works out
 * three rates from a sorted copy.
 */
#include "platform/telemetry/Samples.h"

#include <algorithm>
#include <numeric>
#include <span>

namespace vantel {
namespace {

// A hitch of 4 s is entered as 1 s, so a single stall can't swamp the rates.
constexpr float longestFrameSeconds = 1;

/// Nothing when no time has passed.
std::optional<float> RateOf(std::span<const float> frameTimes) {
    const double total = std::accumulate(frameTimes.begin(), frameTimes.end(), 0.0);
    if (total <= 0) return std::nullopt;
    return static_cast<float>(static_cast<double>(frameTimes.size()) / total);
}

}  // namespace

TimeElapsedSampleInfoRequest TimeElapsedSample::EndSample() const {
    const double now = Time::Real();
    TimeElapsedSampleInfoRequest request;
    request.set_type(std::string(EnumName(type)));
    request.set_version(VERSION);
    request.set_relative_time(now - beginSampleTime);
    request.set_absolute_time(now);
    return request;
}

// Relies on the order of the enum: a type inserted between the two bounds counts as gameplay too.
bool FrameRateSample::IsGameplaySample() const {
    return (type >= Type::MINIGAME_BALANCE && type <= Type::MINIGAME_FOLLOW) || type == Type::MINIGAME_MANUAL_MULTI;
}

void FrameRateSample::AddFrame(float seconds) {
    frameTimes.push_back(std::min(seconds, longestFrameSeconds));
}

std::optional<FrameRateSampleInfo> FrameRateSample::Close() const {
    if (TimeElapsed() < MIN_SAMPLE_TIME) return std::nullopt;
    std::vector<float> sorted = frameTimes;
    std::ranges::sort(sorted, std::greater());
    // Rounded down, slowest first: of 60 pictures, 3 are slow. If those took 0.1 s each and the
    // other 57 took 0.02 s, the average is about 41.7, the discard rate 50 and the low rate 10.
    const auto slowCount = static_cast<size_t>(static_cast<float>(sorted.size()) * BORDER_RATE);
    const auto averageFps = RateOf(sorted);
    const auto discardFps = RateOf(std::span(sorted).subspan(slowCount));
    if (!averageFps || !discardFps) return std::nullopt;

    FrameRateSampleInfo info;
    info.set_type(std::string(EnumName(type)));
    info.set_average_fps(*averageFps);
    info.set_discard_fps(*discardFps);
    // With fewer than 20 pictures slowCount is 0, so the average stands in for the low rate.
    info.set_low_fps(RateOf(std::span(sorted).first(slowCount)).value_or(*averageFps));
    info.set_time_elapsed(TruncateToInt(TimeElapsed() * 1000));
    info.set_version(version);
    return info;
}

}  // namespace vantel
