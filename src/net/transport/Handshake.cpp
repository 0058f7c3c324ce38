/*
 * Formats the upgrade request and judges the bytes that answer it. Outcome::Classify waits for the
 * closing blank line, parses the text and matches it against the constants of the header. Names
 * and values, the session id among them, are put in lower case on both paths, so lookups and
 * comparisons need no further folding.
 */
#include "net/transport/Handshake.h"

#include <algorithm>

#include "engine/base/Strings.h"

namespace vantel::handshake {
namespace {

using engine::ToLower;
using engine::Trim;

/// Removes the first line from `text` and returns it, with its CR if it has one.
std::string_view TakeLine(std::string_view& text) {
    // Without a LF, find yields npos and the rest is the line; for "ab" std::min(3, 2) then keeps
    // remove_prefix within the text.
    const std::string_view line = text.substr(0, text.find('\n'));
    text.remove_prefix(std::min(line.size() + 1, text.size()));
    return line;
}

}  // namespace

HttpRequest::HttpRequest(std::string_view method, std::string url)
    : method(engine::ToUpper(method)), url(std::move(url)) {}

void HttpRequest::SetHeader(std::string_view name, std::string_view value) {
    headers[ToLower(name)] = ToLower(value);
}

std::string HttpRequest::FormatString() const {
    std::string text = method + " " + url + " HTTP/1.1\r\n";
    for (const auto& [name, value] : headers) text.append(name).append(": ").append(value).append("\r\n");
    return text + "\r\n";
}

std::optional<HttpResponse> HttpResponse::Parse(std::string_view text) {
    text = Trim(text);
    HttpResponse response;
    response.responseLine = Trim(TakeLine(text));
    if (!response.responseLine.starts_with("HTTP/")) return std::nullopt;

    while (!text.empty()) {
        const std::string_view line = TakeLine(text);
        // A line that is just a CR is not empty: it has no colon and makes the response malformed.
        if (line.empty()) continue;
        const size_t colon = line.find(':');
        if (colon == std::string_view::npos) return std::nullopt;
        // The first colon splits, so "host: a:80" keeps "a:80" as its value. A repeated name keeps
        // its last value.
        response.headers[ToLower(Trim(line.substr(0, colon)))] = ToLower(Trim(line.substr(colon + 1)));
    }
    return response;
}

std::optional<std::string> HttpResponse::GetHeader(std::string_view name) const {
    const std::string* value = headers.Find(ToLower(name));
    return value ? std::optional(*value) : std::nullopt;
}

Outcome Outcome::Classify(std::string_view received) {
    if (!received.ends_with(blankLine)) return {Kind::Incomplete};
    const auto response = HttpResponse::Parse(received);
    if (!response) return {Kind::Malformed};
    if (response->ResponseLine() == rejectedLine) return {Kind::Rejected};

    const auto session = response->GetHeader(sessionHeader);
    if (response->ResponseLine() == acceptedLine && response->GetHeader("connection") == "upgrade" &&
        response->GetHeader("upgrade") == protocol && session) {
        return {Kind::Accepted, *session};
    }
    // For example a 101 without a session header, or any status line other than the two known
    // ones.
    return {Kind::Ignored};
}

}  // namespace vantel::handshake
