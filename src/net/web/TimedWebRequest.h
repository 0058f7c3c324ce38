#pragma once

#include <optional>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/http/Http.h"

namespace corvane::networking {

/// One part of a multipart form.
struct MultipartSection {
    std::string name;
    std::string data;
    /// Both are empty for a plain field.
    std::string fileName;
    std::string contentType;
};

/// A web request that measures the time from sending to its end. Destroying it aborts it. Main thread only.
class TimedWebRequest : public engine::Owner {
public:
    explicit TimedWebRequest(engine::HttpRequest wrapped = {}) : request(std::move(wrapped)) {}
    TimedWebRequest(std::string url, std::string method, std::string body = {});
    TimedWebRequest(const TimedWebRequest&) = delete;
    TimedWebRequest& operator=(const TimedWebRequest&) = delete;
    ~TimedWebRequest() { Dispose(); }

    static TimedWebRequest Get(std::string url) { return {std::move(url), "GET"}; }
    static TimedWebRequest Delete(std::string url) { return {std::move(url), "DELETE"}; }
    static TimedWebRequest Head(std::string url) { return {std::move(url), "HEAD"}; }
    static TimedWebRequest Put(std::string url, std::string body) { return {std::move(url), "PUT", std::move(body)}; }
    static TimedWebRequest Post(std::string url, std::string body);
    static TimedWebRequest Post(std::string url, const engine::HttpFields& form);
    /// Without a boundary, one is chosen that no section holds.
    static TimedWebRequest Post(std::string url, const std::vector<MultipartSection>& sections,
                                std::string boundary = {});

    /// Allowed once.
    engine::HttpCall SendWebRequest();
    bool IsDone() const { return call && call->IsDone(); }
    /// The status, headers, body and error. Throws until the request is done.
    const engine::HttpResponse& Response() const { return call.value().Response(); }
    void Abort() const;

    /// Closes the measurement; only the first call after sending counts.
    void LogStats();
    /// Nothing until the measurement is closed.
    std::optional<engine::Duration> Elapsed() const { return elapsed; }
    void Dispose();

    /// The method, address, headers and body, open to changes until it is sent.
    engine::HttpRequest request;

private:
    std::optional<engine::HttpCall> call;
    engine::Duration sentAt{};
    std::optional<engine::Duration> elapsed;
};

// Downloads of assets. The engine decodes assets from files only, so the response's body is the asset's bytes.

struct TimedWebRequestAssetBundle {
    static TimedWebRequest GetAssetBundle(std::string url);
};

struct TimedWebRequestMultimedia {
    /// `audioType` is a media subtype, such as "wav".
    static TimedWebRequest GetAudioClip(std::string url, const std::string& audioType);
};

struct TimedWebRequestTexture {
    static TimedWebRequest GetTexture(std::string url);
};

}  // namespace corvane::networking
