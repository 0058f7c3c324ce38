#pragma once

#include <string>
#include <vector>

#include "engine/base/Fields.h"

namespace vantel {

struct TransportSettings;

/// One game server, with its addresses and the keys by which it is known.
struct ConnectionConfig {
    /// Throws, with a sentence for the user, if there is no host or a pin is malformed.
    TransportSettings Transport() const;
    std::string ToString() const;

    std::string id;
    std::string host;
    uint16_t port = 0;
    /// The target of the upgrade request.
    std::string path = "/";
    bool encrypted = false;
    /// The base address of the content and the texts, ending in "/".
    std::string httpUrl;
    /// For the game connection: SHA-256 digests of bare public keys, in hexadecimal.
    std::vector<std::string> pins;
    /// For the downloads: public keys, in upper-case hexadecimal.
    std::vector<std::string> publicKeys;
    std::string assetBundlesUrl;

    VANTEL_RECORD(ConnectionConfig, id, host, port, path, encrypted, httpUrl, pins, publicKeys, assetBundlesUrl);
};

/// The servers to choose from, as a service. Only the loopback has its addresses built in: the program fills in the
/// others from the settings file.
struct ServerTable {
    static constexpr std::string_view localId = "local";

    /// Null if there is no such entry.
    ConnectionConfig* Find(std::string_view id);

    std::vector<ConnectionConfig> configs = {
        {.id = "production", .port = 443, .encrypted = true},
        {.id = "main-dev", .port = 80, .path = "/tamblin/8800"},
        {.id = std::string(localId), .host = "127.0.0.1", .port = 8300, .httpUrl = "http://127.0.0.1:8305/"},
        {.id = "developer", .port = 8300},
    };
};

}  // namespace vantel
