/*
 * Answers one GET on each connection with a document from the catalogue, then finishes the link.
 * An Exchange gathers bytes until they hold a whole request head, and Respond chooses the answer.
 */
#include "server/transport/ContentEndpoint.h"

#include <fmt/format.h>

#include "server/content/Catalogue.h"
#include "server/game/Steering.h"
#include "server/transport/HttpHead.h"

namespace server {

namespace {

std::string Response(std::string_view status, std::string_view body = "") {
    // The length counts bytes, not characters, as HTTP demands; the two differ for texts beyond
    // ASCII.
    return fmt::format(
        "HTTP/1.1 {}\r\nContent-Type: application/json; charset=utf-8\r\nContent-Length: {}\r\n"
        "Connection: close\r\n\r\n{}",
        status, body.size(), body);
}

}  // namespace

class ContentEndpoint::Exchange final : public LinkHandler {
public:
    Exchange(const ContentEndpoint& endpoint, Link& link) : endpoint(endpoint), link(link) {}

    void OnBytes(std::string_view bytes) override {
        // A head may arrive in several pieces, so they are joined until Take finds it complete.
        received += bytes;
        if (const std::optional<HttpHead> request = HttpHead::Take(received)) {
            link.Send(endpoint.Respond(*request));
            link.Finish();
        }
    }

private:
    const ContentEndpoint& endpoint;
    Link& link;
    std::string received;
};

std::unique_ptr<LinkHandler> ContentEndpoint::Accept(Link& link) {
    return std::make_unique<Exchange>(*this, link);
}

std::string ContentEndpoint::Respond(const HttpHead& request) const {
    if (request.method != "GET") return Response("501 Not Implemented");
    // Read afresh for each request, so a command that changes the steering affects the next
    // download.
    if (steering.downloadsFail) return Response("503 Service Unavailable");

    // There is one version of each, so the hashes in the query only serve to defeat caches.
    const std::string* body = nullptr;
    if (request.Path() == "/content/model") body = &catalogue.PublishedModel();
    if (request.Path() == "/content/lingrove") body = catalogue.Texts(request.Parameter("lang"));
    // An unknown path leaves the body null, and so does a null from Texts; both become a 404.
    return body ? Response("200 OK", *body) : Response("404 Not Found");
}

}  // namespace server
