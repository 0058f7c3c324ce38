#pragma once

#include <string>
#include <vector>

#include "engine/http/Http.h"

namespace vantel {

/// Accepts a certificate by its public key alone.
struct CustomCertificateHandler {
    bool ValidateCertificate(std::string_view certificateData) const;

    /// In upper-case hexadecimal, as `Http::PublicKeyOf` gives them.
    std::vector<std::string> publicKeys;
};

/// Where the content and the texts are downloaded from.
struct ContentServer {
    /// A GET of `httpUrl` followed by `path`.
    engine::HttpRequest Request(std::string_view path) const;

    /// Ends in "/".
    std::string httpUrl;
    /// The keys that the server may have. Without any, its certificate must pass the standard checks.
    std::vector<std::string> publicKeys;
};

}  // namespace vantel
