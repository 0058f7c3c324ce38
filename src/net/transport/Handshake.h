#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/OrderedMap.h"

// The HTTP upgrade that opens every connection.
namespace vantel::handshake {

using HttpHeaders = engine::OrderedMap<std::string, std::string>;

constexpr std::string_view protocol = "tamblin";
constexpr std::string_view sessionHeader = "tamblin-session";
constexpr std::string_view lastSeqHeader = "tamblin-last-seq-received";
constexpr std::string_view acceptedLine = "HTTP/1.1 101 Switching Protocols";
constexpr std::string_view rejectedLine = "HTTP/1.1 400 Bad Request";
constexpr std::string_view blankLine = "\r\n\r\n";

/// The upgrade request. Header names and values go out in lower case, in the order they were first set.
class HttpRequest {
public:
    HttpRequest(std::string_view method, std::string url);

    void SetHeader(std::string_view name, std::string_view value);
    std::string FormatString() const;

private:
    std::string method;
    std::string url;
    HttpHeaders headers;
};

/// The server's answer to the upgrade request, with header names and values in lower case.
class HttpResponse {
public:
    /// Nothing if the text is malformed.
    static std::optional<HttpResponse> Parse(std::string_view text);

    const std::string& ResponseLine() const { return responseLine; }
    std::optional<std::string> GetHeader(std::string_view name) const;

private:
    std::string responseLine;
    HttpHeaders headers;
};

/// What the bytes received since the upgrade request amount to.
struct Outcome {
    enum class Kind { Incomplete, Malformed, Accepted, Rejected, Ignored };

    /// A response counts only if `received` ends at its blank line: the server stays silent until our first frame.
    static Outcome Classify(std::string_view received);

    Kind kind = Kind::Incomplete;
    /// The session id of an accepted upgrade.
    std::string session;
};

}  // namespace vantel::handshake
