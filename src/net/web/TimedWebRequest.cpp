/*
 * Builds HTTP requests, sends each at most once and measures how long it runs. The factories fill
 * in `request`, which SendWebRequest passes to Http::Send, keeping the returned call. The callback
 * to LogStats closes the measurement, or Dispose does if it comes first, before it aborts the
 * call.
 */
#include "net/web/TimedWebRequest.h"

#include <algorithm>

#include "engine/Engine.h"

namespace corvane::networking {

using namespace engine;

namespace {

TimedWebRequest Download(std::string url, std::string mediaType) {
    return TimedWebRequest({.url = std::move(url), .headers = {{"Accept", std::move(mediaType)}}});
}

// Tries form-boundary-0, form-boundary-1 and so on until no section's data contains the candidate.
// The search is for a substring, so data holding "form-boundary-10" rules out form-boundary-1 as
// well.
std::string UnusedBoundary(const std::vector<MultipartSection>& sections) {
    for (int attempt = 0;; ++attempt) {
        std::string boundary = fmt::format("form-boundary-{}", attempt);
        const auto holdsIt = [&](const auto& section) { return section.data.find(boundary) != std::string::npos; };
        if (std::ranges::none_of(sections, holdsIt)) return boundary;
    }
}

}  // namespace

TimedWebRequest::TimedWebRequest(std::string url, std::string method, std::string body)
    : request{.method = std::move(method), .url = std::move(url), .body = std::move(body)} {}

TimedWebRequest TimedWebRequest::Post(std::string url, std::string body) {
    return TimedWebRequest(HttpRequest::Post(std::move(url), std::move(body), "text/plain; charset=utf-8"));
}

TimedWebRequest TimedWebRequest::Post(std::string url, const HttpFields& form) {
    return TimedWebRequest(HttpRequest::PostForm(std::move(url), form));
}

TimedWebRequest TimedWebRequest::Post(std::string url, const std::vector<MultipartSection>& sections,
                                      std::string boundary) {
    if (boundary.empty()) boundary = UnusedBoundary(sections);
    std::string body;
    for (const MultipartSection& section : sections) {
        body +=
            fmt::format("--{}\r\nContent-Disposition: form-data; name=\"{}\"", boundary, Http::Escape(section.name));
        if (!section.fileName.empty()) body += fmt::format("; filename=\"{}\"", Http::Escape(section.fileName));
        if (!section.contentType.empty()) body += "\r\nContent-Type: " + section.contentType;
        // The empty line ends the part's headers. The line break after the data belongs to the
        // delimiter that follows, not to the data.
        body += "\r\n\r\n" + section.data + "\r\n";
    }
    // The two closing hyphens mark the end of the form; with no sections, this line is the whole
    // body.
    body += "--" + boundary + "--\r\n";
    return TimedWebRequest(
        HttpRequest::Post(std::move(url), std::move(body), "multipart/form-data; boundary=" + boundary));
}

HttpCall TimedWebRequest::SendWebRequest() {
    // `call` stays set after the request has ended, so a finished request cannot be sent again
    // either.
    if (call) throw std::logic_error("the request has been sent before");
    // Read before sending, so that the time spent inside Http::Send counts too.
    sentAt = Engine::Config().clock->Elapsed();
    return call.emplace(Http::Send(request, {this, &TimedWebRequest::LogStats}));
}

void TimedWebRequest::Abort() const {
    if (call) call->Abort();
}

void TimedWebRequest::LogStats() {
    // Does nothing before sending, when `sentAt` has no meaning, or once closed, so a later
    // Dispose keeps the first measurement.
    if (call && !elapsed) elapsed = Engine::Config().clock->Elapsed() - sentAt;
}

void TimedWebRequest::Dispose() {
    // Closed before the abort, so that the abort's own duration is left out.
    LogStats();
    Abort();
}

TimedWebRequest TimedWebRequestAssetBundle::GetAssetBundle(std::string url) {
    return Download(std::move(url), "application/octet-stream");
}

TimedWebRequest TimedWebRequestMultimedia::GetAudioClip(std::string url, const std::string& audioType) {
    return Download(std::move(url), "audio/" + audioType);
}

TimedWebRequest TimedWebRequestTexture::GetTexture(std::string url) {
    return Download(std::move(url), "image/*");
}

}  // namespace corvane::networking
