#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vantel {

/// The SHA-256 digest of a certificate's bare public key, without the algorithm identifier around it.
using CertificatePin = std::array<uint8_t, 32>;

/// Reads a pin from its 64 hexadecimal digits. Throws std::invalid_argument for anything else.
CertificatePin ParseCertificatePin(const std::string& digits);

/// Gives the numeric addresses of a host, or throws. It may block: it is called on a thread of its own.
using HostResolver = std::function<std::vector<std::string>(const std::string& host)>;

/// Where the game server is, and how to tell that it is ours.
struct TransportSettings {
    std::string host;
    uint16_t port = 0;
    bool encrypted = false;
    /// One key of the verified chain must be among these, unless there are none.
    std::vector<CertificatePin> certificatePins;
    /// The target of the upgrade request.
    std::string path = "/";
    /// How many of the latest frames are sent again after a reconnect.
    size_t outputBufferSize = 2;
    /// Empty for the system's.
    HostResolver resolver;
};

}  // namespace vantel
