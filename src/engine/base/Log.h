#pragma once

#include <exception>
#include <functional>
#include <string_view>

#include <fmt/core.h>

namespace engine {

enum class LogLevel { Message, Warning, Error };

/// The three-level log. Any thread may write to it. A lone argument is logged as it stands; more are formatted.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Message(std::string_view text) { Write(LogLevel::Message, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }

    template <class First, class... Rest>
    static void Message(fmt::format_string<const First&, const Rest&...> text, const First& a, const Rest&... b) {
        WriteFormatted(LogLevel::Message, text, fmt::make_format_args(a, b...));
    }
    template <class First, class... Rest>
    static void Warning(fmt::format_string<const First&, const Rest&...> text, const First& a, const Rest&... b) {
        WriteFormatted(LogLevel::Warning, text, fmt::make_format_args(a, b...));
    }
    template <class First, class... Rest>
    static void Error(fmt::format_string<const First&, const Rest&...> text, const First& a, const Rest&... b) {
        WriteFormatted(LogLevel::Error, text, fmt::make_format_args(a, b...));
    }

    static void Write(LogLevel level, std::string_view text);

    /// Lines below this level are dropped.
    static void SetFilter(LogLevel lowest);
    static bool Passes(LogLevel level);

    /// Sends the lines to `sink` in place of standard error, one call at a time. Returns the sink it replaces.
    static Sink SetSink(Sink sink);

private:
    static void WriteFormatted(LogLevel level, fmt::string_view text, fmt::format_args arguments);
};

/// The exception boundary: runs `action` and logs what it throws. Returns whether it ran to its end.
template <class Action>
bool Guarded(std::string_view context, Action&& action) noexcept {
    try {
        action();
        return true;
    } catch (const std::exception& failure) {
        Log::Error("{}: {}", context, failure.what());
    } catch (...) {
        Log::Error("{}: unknown failure", context);
    }
    return false;
}

}  // namespace engine
