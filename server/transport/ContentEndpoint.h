#pragma once

#include "server/transport/Network.h"

namespace server {

class Catalogue;
struct HttpHead;
struct Steering;

/// Serves the content document and the texts over HTTP, one request a connection.
class ContentEndpoint final : public Endpoint {
public:
    ContentEndpoint(const Catalogue& catalogue, const Steering& steering) : catalogue(catalogue), steering(steering) {}

    std::unique_ptr<LinkHandler> Accept(Link& link) override;

private:
    class Exchange;

    std::string Respond(const HttpHead& request) const;

    const Catalogue& catalogue;
    const Steering& steering;
};

}  // namespace server
