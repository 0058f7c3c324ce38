#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Clock.h"
#include "server/ServerOptions.h"

namespace server {

/// The stand-in game server, running on a thread of its own for as long as this object lives. See docs/server.md.
class LocalServer {
public:
    /// Listens when it returns. Throws, with one sentence for the user, if a port is taken or a file is unusable.
    /// The clock must outlive the server.
    LocalServer(const ServerOptions& options, const engine::Clock& clock);
    ~LocalServer();

    uint16_t Port() const;
    uint16_t HttpPort() const;
    /// The base address of the content and the texts, ending in "/".
    std::string HttpUrl() const;

    /// Runs what the clock has made due, and returns when the resulting pushes are written. Cheap enough for every
    /// frame.
    void RunDue();

    /// The sequence number of the last frame given to the newest session; 0 while that session has no connection. The
    /// client has had everything once its `LastSeqReceived()` has reached this and none of its requests is outstanding.
    int32_t LastSeqSent() const;

    /// Runs one of the commands listed in docs/server.md and returns its output, once its pushes are written. Throws if
    /// the command is wrong or cannot be done.
    std::string Command(std::string_view line);

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};

}  // namespace server
