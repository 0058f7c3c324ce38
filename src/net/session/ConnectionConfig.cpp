/*
 * Looks up a server entry by id and turns an entry into the settings that a transport needs. A
 * missing host or a malformed pin surfaces here, before a connection is tried, as an error that
 * names the server.
 */
#include "net/session/ConnectionConfig.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "net/transport/TransportSettings.h"

namespace vantel {

TransportSettings ConnectionConfig::Transport() const {
    if (host.empty()) {
        throw std::runtime_error(fmt::format("The server \"{}\" has no host: give it one in the settings file.", id));
    }
    TransportSettings settings{.host = host, .port = port, .encrypted = encrypted, .path = path};
    for (const std::string& pin : pins) {
        try {
            settings.certificatePins.push_back(ParseCertificatePin(pin));
        } catch (const std::invalid_argument&) {
            throw std::runtime_error(fmt::format(
                "The server \"{}\" has the pin \"{}\": a pin is the SHA-256 of a public key, in 64 hexadecimal digits.",
                id, pin));
        }
    }
    return settings;
}

std::string ConnectionConfig::ToString() const {
    return fmt::format("{}:{}{} \n {} \n {}", host, port, path, httpUrl, assetBundlesUrl);
}

// Gives the first match as a pointer into configs, so adding or removing entries can leave it
// dangling.
ConnectionConfig* ServerTable::Find(std::string_view id) {
    const auto found = std::ranges::find(configs, id, &ConnectionConfig::id);
    return found != configs.end() ? &*found : nullptr;
}

}  // namespace vantel
