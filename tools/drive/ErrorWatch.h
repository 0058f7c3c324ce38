#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/base/Log.h"

namespace vantel::drive {

/// Keeps the errors of the log until a script has accounted for them.
class ErrorWatch {
public:
    /// Errors always go to standard error; with `verbose`, all lines do.
    explicit ErrorWatch(bool verbose);
    ErrorWatch(const ErrorWatch&) = delete;
    ErrorWatch& operator=(const ErrorWatch&) = delete;
    ~ErrorWatch();

    /// Accounts for the errors so far that contain the text; false if there is none.
    bool Take(std::string_view text);
    /// Accounts for all that contain it, earlier or later.
    void Allow(std::string text);
    std::vector<std::string> Unexpected() const;

private:
    mutable std::mutex mutex;
    std::vector<std::string> errors;
    std::vector<std::string> allowed;
    engine::Log::Sink previous;
};

}  // namespace vantel::drive
