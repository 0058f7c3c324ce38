/*
 * Filters log lines by level and passes them, under one lock, to the installed sink or else to
 * standard error.
 */
#include "engine/base/Log.h"

#include <array>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <utility>

namespace engine {
namespace {

std::atomic<LogLevel> filter = LogLevel::Message;
// Recursive, so that a sink may itself log on the same thread without a deadlock.
std::recursive_mutex sinkMutex;
Log::Sink currentSink;

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    if (!Passes(level)) return;
    const std::scoped_lock lock(sinkMutex);
    if (currentSink) {
        currentSink(level, text);
        return;
    }
    // Indexed by the value of LogLevel, so the order must match the enumeration.
    static constexpr std::array prefixes{"", "warning: ", "error: "};
    std::fputs(fmt::format("{}{}\n", prefixes.at(static_cast<size_t>(level)), text).c_str(), stderr);
}

void Log::WriteFormatted(LogLevel level, fmt::string_view text, fmt::format_args arguments) {
    // Checked before formatting, to spare dropped lines that cost.
    if (Passes(level)) Write(level, fmt::vformat(text, arguments));
}

void Log::SetFilter(LogLevel lowest) {
    filter = lowest;
}

bool Log::Passes(LogLevel level) {
    return level >= filter;
}

Log::Sink Log::SetSink(Sink sink) {
    const std::scoped_lock lock(sinkMutex);
    return std::exchange(currentSink, std::move(sink));
}

}  // namespace engine
