#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include "server/transport/Network.h"

namespace server {

/// An option that names what the content does not have. The server refuses it, in one sentence, before it listens.
struct UnusableOption : std::invalid_argument {
    using std::invalid_argument::invalid_argument;
};

/// How a server is started.
struct ServerOptions {
    /// The options that serve the content and texts of an assets folder on free loopback ports.
    static ServerOptions ForAssets(const std::filesystem::path& assets) {
        return {.contentFile = assets / "content" / "model.json", .textsDir = assets / "texts"};
    }

    std::filesystem::path contentFile;
    /// Holds a folder of JSON files for each language.
    std::filesystem::path textsDir;
    /// Where the accounts are kept; when empty, they last only as long as the server.
    std::filesystem::path dataDir;

    std::string address = "127.0.0.1";
    /// 0 takes a free port.
    uint16_t port = 0;
    uint16_t httpPort = 0;
    /// PEM files; with them both ports speak TLS.
    std::filesystem::path certificateFile;
    std::filesystem::path keyFile;

    /// Honours the debug console's grants.
    bool debug = false;
    /// The minigame of every login; when empty, they take turns.
    std::string minigame;
    /// Seeds the game's chance. Secrets never come from it.
    std::optional<uint32_t> seed;
    /// Off for a manual clock: timed things then happen only at a request and in `LocalServer::RunDue`.
    bool keepsTime = true;
    /// What a peer may hold of the server, in connections and in time for a message to arrive whole.
    NetworkLimits limits;
};

}  // namespace server
