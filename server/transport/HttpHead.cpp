/*
 * Parses a request head with Beast and answers lookups on it. `Path` and `Parameter` return views
 * into `target`, valid only while that string lives unchanged.
 */
#include "server/transport/HttpHead.h"

#include <boost/algorithm/string/case_conv.hpp>
#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/parser.hpp>

namespace server {

namespace http = boost::beast::http;

std::optional<HttpHead> HttpHead::Take(std::string& received) {
    http::request_parser<http::empty_body> parser;
    boost::system::error_code failure;
    const size_t used = parser.put(boost::asio::const_buffer(received.data(), received.size()), failure);
    if (failure == http::error::need_more) return std::nullopt;
    if (failure) throw std::runtime_error("malformed HTTP request (" + failure.message() + ")");

    HttpHead head{std::string(parser.get().method_string()), std::string(parser.get().target())};
    for (const auto& field : parser.get()) {
        // A field that comes twice keeps its last value.
        head.headers[boost::algorithm::to_lower_copy(std::string(field.name_string()))] = std::string(field.value());
    }
    // Only the head goes; bytes that came after it stay for the caller.
    received.erase(0, used);
    return head;
}

std::string HttpHead::Header(std::string_view name) const {
    const auto found = headers.find(name);
    return found == headers.end() ? "" : found->second;
}

std::string_view HttpHead::Path() const {
    return std::string_view(target).substr(0, target.find('?'));
}

std::string_view HttpHead::Parameter(std::string_view name) const {
    // For "/a?x=1&y=2" and the name "y", the first round reads "x=1" from 3 to 6, and the second
    // starts at 7 and returns "2". After the last pair `mark` is npos, which ends the loop.
    for (size_t mark = target.find('?'); mark != target.npos;) {
        const size_t start = mark + 1;
        mark = target.find('&', start);
        const std::string_view pair = std::string_view(target).substr(start, mark - start);
        if (pair.starts_with(name) && pair.substr(name.size()).starts_with('=')) return pair.substr(name.size() + 1);
    }
    return {};
}

}  // namespace server
