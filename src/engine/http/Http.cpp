/*
 * Runs an HTTP request as a libcurl transfer in the background and delivers the answer through
 * shared state. Send creates a Transfer that the returned HttpCall, the work and the finishing
 * step hold together, so it lives as long as one of them does. Perform sets up the curl handle,
 * Drive runs it until it ends or is stopped, and the outcome becomes an HttpResponse. A failed
 * transfer leaves the status at 0, while an HTTP error keeps its status, headers and body.
 */
#include "engine/http/Http.h"

#include <stop_token>

#include <curl/curl.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include "engine/Engine.h"
#include "engine/base/Background.h"
#include "engine/base/Strings.h"

namespace engine {
namespace {

// This is 256 MiB: 256 shifted left by 20 bits makes 268,435,456 bytes.
constexpr size_t largestBodyBytes = 256U << 20U;
constexpr long mostRedirects = 10;
/// A server that sends nothing for this long has failed, however long the request may take as a whole.
constexpr long longestSilenceSeconds = 30;
// The longest wait between two looks at the transfer; network activity or a wakeup ends it sooner.
constexpr int pollMilliseconds = 1000;

// Owns a C library's object. The release function is part of the type, so the pointer needs no
// room for a deleter, and null is not released.
template <class T, auto release>
using Held = std::unique_ptr<T, std::integral_constant<decltype(release), release>>;

size_t TakeBody(char* data, size_t /*unit*/, size_t size, void* target) {
    std::string& body = static_cast<HttpResponse*>(target)->body;
    // Curl takes any count other than the one it handed over as a write error, so 0 ends the
    // transfer. The part received so far is then dropped with the response.
    if (body.size() + size > largestBodyBytes) return 0;
    body.append(data, size);
    return size;
}

// Replaces OpenSSL's whole verification of the chain. Only the server's own certificate is passed
// on, as DER bytes that OpenSSL allocates here and that are freed after the verdict. The answer
// starts as a refusal and changes only when the request's function returns true.
int JudgeCertificate(X509_STORE_CTX* store, void* source) {
    unsigned char* bytes = nullptr;
    const int size = i2d_X509(X509_STORE_CTX_get0_cert(store), &bytes);
    bool accepted = false;
    Guarded("judging a certificate", [&] {
        const HttpRequest& request = *static_cast<const HttpRequest*>(source);
        accepted = size > 0 && request.validateCertificate({reinterpret_cast<char*>(bytes), static_cast<size_t>(size)});
    });
    OPENSSL_free(bytes);
    X509_STORE_CTX_set_error(store, accepted ? X509_V_OK : X509_V_ERR_CERT_REJECTED);
    return accepted ? 1 : 0;
}

// Curl calls this while it prepares a TLS context, before the handshake, so the judge is in place
// when the certificate arrives.
CURLcode InstallJudge(CURL* /*easy*/, void* context, void* request) {
    SSL_CTX_set_cert_verify_callback(static_cast<SSL_CTX*>(context), JudgeCertificate, request);
    return CURLE_OK;
}

bool IsLoopback(const std::string& url) {
    const Held<CURLU, curl_url_cleanup> parts(curl_url());
    char* found = nullptr;
    curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), 0);
    if (curl_url_get(parts.get(), CURLUPART_HOST, &found, 0) != CURLUE_OK) return false;
    const Held<char, curl_free> held(found);
    const std::string_view host = found;
    const bool isNumeric = host.find_first_not_of("0123456789.") == std::string_view::npos;
    return host == "localhost" || host == "[::1]" || (isNumeric && host.starts_with("127."));
}

void Configure(CURL* easy, const HttpRequest& request) {
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect must not lead around the check of the certificate.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR,
                     ToLower(request.url).starts_with("https:") ? "https" : "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, mostRedirects);
    // Curl's timeouts must not use signals, which act on the whole process, because transfers run
    // beside other threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_TIMEOUT, static_cast<long>(request.timeoutSeconds));
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, longestSilenceSeconds);
    // Less than one byte a second over the whole period counts as silence.
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, longestSilenceSeconds);
    // A proxy set in the environment could not reach a server on this machine under that address.
    if (IsLoopback(request.url)) curl_easy_setopt(easy, CURLOPT_NOPROXY, "*");

    if (request.method == "POST" || !request.body.empty()) {
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        // Curl does not copy the body, so the request must outlive the transfer. The size is given
        // on its own, so zero bytes in the body do not cut it short.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
    }
    if (request.method == "HEAD") curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
    // Setting a body turns the request into a POST, so the name puts a PUT, for example, back in
    // place. For HEAD the name alone is not enough: without the option above, curl would wait for
    // a body.
    if (request.method != "POST") curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());

    if (request.validateCertificate) {
        // Curl compares the host name apart from the verify callback, so this check is turned off
        // to leave the verdict to the function alone. Peer verification stays on by default, and a
        // refusal ends the handshake.
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 0L);
        curl_easy_setopt(easy, CURLOPT_SSL_CTX_FUNCTION, InstallJudge);
        curl_easy_setopt(easy, CURLOPT_SSL_CTX_DATA, &request);
    }
}

/// Like curl's own blocking call, but it can be woken to give up.
CURLcode Drive(CURL* easy, const std::stop_token& stop) {
    const Held<CURLM, curl_multi_cleanup> multi(curl_multi_init());
    // Declared after the multi handle and so destroyed before it: a late stop cannot wake a handle
    // that is already gone.
    const std::stop_callback wake(stop, [&] { curl_multi_wakeup(multi.get()); });
    curl_multi_add_handle(multi.get(), easy);
    int running = 0;
    while (curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0 && !stop.stop_requested()) {
        curl_multi_poll(multi.get(), nullptr, 0, pollMilliseconds, nullptr);
    }
    int queued = 0;
    // The message has to be read before the handle is removed, which invalidates it. There is none
    // when the loop was left early, and that is reported as an abort.
    const CURLMsg* end = curl_multi_info_read(multi.get(), &queued);
    const CURLcode result = end != nullptr ? end->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(multi.get(), easy);
    return result;
}

HttpResponse Perform(const HttpRequest& request, const std::stop_token& stop) {
    // Curl keeps plain pointers to the response, the error buffer and the header list, so they are
    // declared before the handle and outlive it.
    HttpResponse response;
    std::array<char, CURL_ERROR_SIZE> reason{};
    Held<curl_slist, curl_slist_free_all> headers;
    for (const auto& [name, value] : request.headers) {
        // Appending returns the head of the list. Ownership is let go first, so that the reset
        // does not free the list it is about to hold.
        headers.reset(curl_slist_append(headers.release(), fmt::format("{}: {}", name, value).c_str()));
    }
    const Held<CURL, curl_easy_cleanup> easy(curl_easy_init());
    Configure(easy.get(), request);
    curl_easy_setopt(easy.get(), CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(easy.get(), CURLOPT_ERRORBUFFER, reason.data());
    curl_easy_setopt(easy.get(), CURLOPT_WRITEFUNCTION, TakeBody);
    curl_easy_setopt(easy.get(), CURLOPT_WRITEDATA, &response);

    if (const CURLcode result = Drive(easy.get(), stop); result != CURLE_OK) {
        // Curl does not fill the buffer for every failure; the general text for the code then
        // stands in.
        return {.error = reason.front() != 0 ? reason.data() : curl_easy_strerror(result)};
    }
    long status = 0;
    curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    if (!response.Succeeded()) response.error = fmt::format("HTTP status {}", status);
    // The -1 selects the last response, so headers of the redirects before it are left out. A name
    // that comes twice keeps its later value.
    for (curl_header* header = nullptr;
         (header = curl_easy_nextheader(easy.get(), CURLH_HEADER, -1, header)) != nullptr;) {
        response.headers[ToLower(header->name)] = header->value;
    }
    return response;
}

}  // namespace

struct HttpCall::Transfer {
    std::stop_source abort;
    /// The worker's until `done` is set on the main thread.
    HttpResponse response;
    // A plain flag without a lock, so it should be read on the thread that sets it.
    bool done = false;
};

HttpRequest HttpRequest::Get(std::string url) {
    return {.url = std::move(url)};
}

HttpRequest HttpRequest::Post(std::string url, std::string body, std::string contentType) {
    return {"POST", std::move(url), {{"Content-Type", std::move(contentType)}}, std::move(body)};
}

HttpRequest HttpRequest::PostForm(std::string url, const HttpFields& form) {
    std::string body;
    for (const auto& [name, value] : form) {
        // Escaping each part keeps its own separators apart from those of the form: a = "b c" and
        // d = "1&2" become "a=b%20c&d=1%262".
        body += fmt::format("{}{}={}", body.empty() ? "" : "&", Http::Escape(name), Http::Escape(value));
    }
    return Post(std::move(url), std::move(body), "application/x-www-form-urlencoded");
}

bool HttpCall::IsDone() const {
    return transfer->done;
}

const HttpResponse& HttpCall::Response() const {
    if (!transfer->done) throw std::logic_error("the request has not ended yet");
    return transfer->response;
}

void HttpCall::Abort() const {
    // Wakes Drive if it is waiting. A transfer that has already ended keeps its result, and
    // repeated calls change nothing.
    transfer->abort.request_stop();
}

HttpCall Http::Send(HttpRequest request, Callback<const HttpResponse&> onDone) {
    // A static local is initialised once, even if several threads send their first request
    // together.
    [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    const auto transfer = std::make_shared<HttpCall::Transfer>();
    // The work owns the request, since curl and the certificate check point into it until Perform
    // returns.
    const auto work = [transfer, request = std::move(request)](const std::stop_token& engineEnds) {
        // Joins both reasons to stop, the engine's end and the caller's Abort, in the one token
        // that Drive watches.
        const std::stop_callback relay(engineEnds, [&] { transfer->abort.request_stop(); });
        transfer->response = Perform(request, transfer->abort.get_token());
    };
    const auto finish = [transfer, onDone = std::move(onDone)] {
        // Set before the callback, which may then already call Response on the HttpCall.
        transfer->done = true;
        onDone(transfer->response);
    };
    Background::Run(work, {&Engine::Current(), finish});
    return HttpCall(transfer);
}

std::string Http::Escape(std::string_view text) {
    const Held<char, curl_free> escaped(
        curl_easy_escape(nullptr, std::string(text).c_str(), static_cast<int>(text.size())));
    return escaped ? escaped.get() : "";
}

std::string Http::PublicKeyOf(std::string_view certificate) {
    // Parsing moves this pointer forward, so it works on a copy and not on the view.
    const auto* bytes = reinterpret_cast<const unsigned char*>(certificate.data());
    const Held<X509, X509_free> parsed(d2i_X509(nullptr, &bytes, std::ssize(certificate)));
    const ASN1_BIT_STRING* key = parsed ? X509_get0_pubkey_bitstr(parsed.get()) : nullptr;
    if (key == nullptr) return {};
    // Covers only the key's bits, without the name of the algorithm. Each byte gives two digits,
    // so 0x30 and 0x0A become "300A".
    return fmt::format("{:02X}", fmt::join(key->data, key->data + key->length, ""));
}

}  // namespace engine
