/*
 * Collects the log while a test runs and judges it on destruction: an error that wasn't expected
 * fails the test, and so does an expected error that never came.
 */
#include "tests/support/LogWatch.h"

#include <algorithm>
#include <set>

#include <gtest/gtest.h>

namespace engine {
namespace {

bool Holds(std::string_view line, std::string_view text) {
    return line.find(text) != std::string_view::npos;
}

}  // namespace

LogWatch::LogWatch() {
    Log::SetFilter(LogLevel::Message);
    previous = Log::SetSink([this](LogLevel level, std::string_view text) {
        // Background threads may log too.
        const std::scoped_lock lock(mutex);
        lines.push_back({level, std::string(text)});
    });
}

LogWatch::~LogWatch() {
    // Done first, so no new lines reach this object during the checks.
    Log::SetSink(std::move(previous));
    // A set reports a repeated error only once.
    std::set<std::string> errors;
    for (const Line& line : lines) {
        if (line.level == LogLevel::Error) errors.insert(line.text);
    }
    for (const std::string& error : errors) {
        if (std::ranges::none_of(expected, [&](const std::string& text) { return Holds(error, text); })) {
            ADD_FAILURE() << "Unexpected error in the log: " << error;
        }
    }
    for (const std::string& text : expected) {
        if (std::ranges::none_of(errors, [&](const std::string& error) { return Holds(error, text); })) {
            ADD_FAILURE() << "No error in the log contains: " << text;
        }
    }
}

int LogWatch::Count(std::string_view text) const {
    const std::scoped_lock lock(mutex);
    // Counts lines of any level, not just errors.
    return static_cast<int>(std::ranges::count_if(lines, [&](const Line& line) { return Holds(line.text, text); }));
}

}  // namespace engine
