#pragma once

#include <atomic>
#include <map>

#include "engine/base/Clock.h"
#include "server/transport/Network.h"

namespace server {

class GameService;

/// The game's port: the upgrade, the frames, and the sessions that outlive their connections.
class GameEndpoint final : public Endpoint {
public:
    GameEndpoint(GameService& game, const engine::Clock& clock);
    ~GameEndpoint() override;

    std::unique_ptr<LinkHandler> Accept(Link& link) override;

    /// Lets the game run what is due for the connected players, and forgets the sessions that nobody came back to.
    void Tick();

    /// The last frame given to the newest session, or 0 while it has no connection. Any thread may ask.
    int32_t LastSeqSent() const { return lastSeqSent; }
    /// The sessions whose client is connected now.
    int ConnectedSessions() const;

private:
    class Connection;
    class Session;

    GameService& game;
    const engine::Clock& clock;
    std::string newestSession;
    std::atomic<int32_t> lastSeqSent = 0;
    std::map<std::string, std::shared_ptr<Session>> sessions;
};

}  // namespace server
