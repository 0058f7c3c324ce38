#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace server {

/// The request line and the headers of an HTTP request.
struct HttpHead {
    /// Takes the head off the front of `received`; nothing while it is incomplete. Throws if it is malformed or too
    /// long.
    static std::optional<HttpHead> Take(std::string& received);

    /// The value of a header, asked for in lower case; empty when it is missing.
    std::string Header(std::string_view name) const;
    /// The target without its query.
    std::string_view Path() const;
    /// The value of a query parameter as it is written; empty when it is missing.
    std::string_view Parameter(std::string_view name) const;

    std::string method;
    std::string target;
    std::map<std::string, std::string, std::less<>> headers;
};

}  // namespace server
