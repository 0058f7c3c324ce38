#include "net/transport/Handshake.h"

#include <algorithm>
#include <locale>

namespace vantel {
namespace {

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view whiteSpace = " \t\n\v\f\r";
    const size_t first = text.find_first_not_of(whiteSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(whiteSpace) - first + 1);
}

std::string Lowered(std::string_view text) {
    std::string lowered(text);
    for (char& letter : lowered) letter = std::tolower(letter, std::locale::classic());
    return lowered;
}

/// Removes the first line from `text` and returns it, with its CR if it has one.
std::string_view TakeLine(std::string_view& text) {
    const std::string_view line = text.substr(0, text.find('\n'));
    text.remove_prefix(std::min(line.size() + 1, text.size()));
    return line;
}

}  // namespace

HttpRequest::HttpRequest(std::string method, std::string url) : method(std::move(method)), url(std::move(url)) {
    for (char& letter : this->method) letter = std::toupper(letter, std::locale::classic());
}

void HttpRequest::SetHeader(std::string_view name, std::string_view value) {
    headers[Lowered(name)] = Lowered(value);
}

std::string HttpRequest::FormatString() const {
    std::string text = method + " " + url + " HTTP/1.1\r\n";
    for (const auto& [name, value] : headers) text += name + ": " + value + "\r\n";
    return text + "\r\n";
}

std::optional<HttpResponse> HttpResponse::Parse(std::string_view text) {
    text = Trimmed(text);
    HttpResponse response;
    response.responseLine = Trimmed(TakeLine(text));
    if (!response.responseLine.starts_with("HTTP/")) return std::nullopt;

    while (!text.empty()) {
        const std::string_view line = TakeLine(text);
        if (line.empty()) continue;
        const size_t colon = line.find(':');
        if (colon == std::string_view::npos) return std::nullopt;
        response.headers[Lowered(Trimmed(line.substr(0, colon)))] = Lowered(Trimmed(line.substr(colon + 1)));
    }
    return response;
}

std::optional<std::string> HttpResponse::GetHeader(std::string_view name) const {
    const std::string* value = headers.Find(Lowered(name));
    return value ? std::optional(*value) : std::nullopt;
}

HandshakeOutcome HandshakeOutcome::Classify(std::string_view received) {
    if (!received.ends_with(handshake::blankLine)) return {Kind::Incomplete};
    const auto response = HttpResponse::Parse(received);
    if (!response) return {Kind::Malformed};
    if (response->ResponseLine() == handshake::rejectedLine) return {Kind::Rejected};

    const auto session = response->GetHeader(handshake::sessionHeader);
    if (response->ResponseLine() == handshake::acceptedLine && response->GetHeader("connection") == "upgrade" &&
        response->GetHeader("upgrade") == handshake::protocol && session) {
        return {Kind::Accepted, *session};
    }
    return {Kind::Ignored};
}

}  // namespace vantel
