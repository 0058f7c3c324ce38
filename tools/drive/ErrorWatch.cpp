/*
 * Takes the place of the log's sink and collects distinct error texts. Take removes errors already
 * collected, while Allow leaves them in the list and Unexpected filters them out of its copy.
 */
#include "tools/drive/ErrorWatch.h"

#include <algorithm>

namespace vantel::drive {

using engine::Log;
using engine::LogLevel;

ErrorWatch::ErrorWatch(bool verbose) {
    previous = Log::SetSink([this, verbose](LogLevel level, std::string_view text) {
        if (level != LogLevel::Error) {
            if (verbose) fmt::print(stderr, "{}\n", text);
            return;
        }
        // Texts are compared whole, so messages that differ in a number are kept apart. An error
        // that Take has removed is collected and printed again when it returns.
        const std::scoped_lock lock(mutex);
        // A fault in a frame step comes sixty times a second.
        if (std::ranges::count(errors, text) > 0) return;
        errors.emplace_back(text);
        fmt::print(stderr, "error: {}\n", text);
    });
}

ErrorWatch::~ErrorWatch() {
    // The sink holds a pointer to this object, so it must be replaced before the members go.
    Log::SetSink(std::move(previous));
}

bool ErrorWatch::Take(std::string_view text) {
    const std::scoped_lock lock(mutex);
    return std::erase_if(errors, [&](const std::string& error) { return error.find(text) != std::string::npos; }) > 0;
}

void ErrorWatch::Allow(std::string text) {
    allowed.push_back(std::move(text));
}

std::vector<std::string> ErrorWatch::Unexpected() const {
    const std::scoped_lock lock(mutex);
    std::vector<std::string> unexpected = errors;
    for (const std::string& text : allowed) {
        std::erase_if(unexpected, [&](const std::string& error) { return error.find(text) != std::string::npos; });
    }
    return unexpected;
}

}  // namespace vantel::drive
