/*
 * Builds download requests and, when the server lists keys, attaches a check that looks for the
 * certificate's key among them.
 */
#include "core/content/ContentServer.h"

#include <algorithm>

namespace vantel {

bool CustomCertificateHandler::ValidateCertificate(std::string_view certificateData) const {
    const std::string key = engine::Http::PublicKeyOf(certificateData);
    return !key.empty() && std::ranges::find(publicKeys, key) != publicKeys.end();
}

engine::HttpRequest ContentServer::Request(std::string_view path) const {
    auto request = engine::HttpRequest::Get(httpUrl + std::string(path));
    if (!publicKeys.empty()) {
        // The bound handler holds its own copy of the keys, so the request may outlive this
        // server.
        request.validateCertificate =
            std::bind_front(&CustomCertificateHandler::ValidateCertificate, CustomCertificateHandler{publicKeys});
    }
    return request;
}

}  // namespace vantel
