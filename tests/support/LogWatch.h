#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/base/Log.h"

namespace engine {

/// Takes over the log. At its end it fails the test for each error that was not expected, and each that did not come.
class LogWatch {
public:
    LogWatch();
    LogWatch(const LogWatch&) = delete;
    LogWatch& operator=(const LogWatch&) = delete;
    ~LogWatch();

    /// One or more errors, earlier or later, must contain this text.
    void Expect(std::string text) { expected.push_back(std::move(text)); }
    /// How many lines of any level contain the text.
    int Count(std::string_view text) const;

private:
    struct Line {
        LogLevel level;
        std::string text;
    };

    mutable std::mutex mutex;
    std::vector<Line> lines;
    std::vector<std::string> expected;
    Log::Sink previous;
};

}  // namespace engine
