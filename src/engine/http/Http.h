#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Callback.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Routine.h"

namespace engine {

using HttpFields = OrderedMap<std::string, std::string>;

/// What to ask of a web server.
struct HttpRequest {
    static HttpRequest Get(std::string url);
    static HttpRequest Post(std::string url, std::string body, std::string contentType);
    static HttpRequest PostForm(std::string url, const HttpFields& form);

    std::string method = "GET";
    /// An http or https address, sent as it stands: see `Http::Escape`.
    std::string url;
    HttpFields headers;
    std::string body;
    /// When set, it alone judges the server's certificate (DER), in place of the checks of chain and host name.
    /// It runs on another thread.
    std::function<bool(std::string_view certificate)> validateCertificate;
    /// 0 waits for ever.
    int timeoutSeconds = 0;
};

/// How a request ended.
struct HttpResponse {
    /// No whole answer came: no connection, a refused certificate, a cut transfer.
    bool IsNetworkError() const { return status == 0; }
    bool IsHttpError() const { return status >= 400; }
    bool Succeeded() const { return !IsNetworkError() && !IsHttpError(); }

    int status = 0;
    /// The names are in lower case.
    HttpFields headers;
    std::string body;
    /// Says what went wrong, for either kind of error.
    std::string error;
};

/// A request on its way: `const HttpResponse response = co_await Http::Send(request);`. Dropping it aborts nothing.
class HttpCall {
public:
    bool IsDone() const;
    /// Throws until the request is done.
    const HttpResponse& Response() const;
    /// The request then ends as a network error.
    void Abort() const;

    auto operator co_await() const;

private:
    friend class Http;
    struct Transfer;

    explicit HttpCall(std::shared_ptr<Transfer> started) : transfer(std::move(started)) {}

    std::shared_ptr<Transfer> transfer;
};

inline auto HttpCall::operator co_await() const {
    struct Awaiter : Until {
        explicit Awaiter(const HttpCall& awaited) : Until([awaited] { return awaited.IsDone(); }), call(awaited) {}
        HttpResponse await_resume() const { return call.Response(); }

        HttpCall call;
    };
    return Awaiter(*this);
}

/// The HTTP client.
class Http {
public:
    /// The request runs in the background and ends on the main thread, at the start of a later frame.
    static HttpCall Send(HttpRequest request, Callback<const HttpResponse&> onDone = {});

    /// The text as it can stand in a query or a form.
    static std::string Escape(std::string_view text);
    /// The public key of a DER certificate in upper-case hexadecimal; empty when the bytes are no certificate.
    static std::string PublicKeyOf(std::string_view certificate);
};

}  // namespace engine
