#pragma once

#include <functional>
#include <map>
#include <span>

#include "server/ServerOptions.h"
#include "server/game/Turn.h"
#include "server/storage/AccountStore.h"

namespace server {

/// A client's session, as the game sees it.
class Peer {
public:
    virtual ~Peer() = default;

    struct Outgoing {
        const vantel::WireMessage& message;
        /// 0 for a push.
        int32_t requestNo;
    };

    /// Sends them in order, and counts them as sent all at once: whoever waits for the server to fall silent must
    /// not take the pause between a reply and its pushes for the end.
    virtual void Send(std::span<const Outgoing> messages) = 0;
    void Send(const vantel::WireMessage& message, int32_t requestNo) {
        const Outgoing one{message, requestNo};
        Send(std::span(&one, 1));
    }
    /// Cuts the connection; the client can resume.
    virtual void Disconnect() = 0;
    /// Cuts it for good; the client has to start again.
    virtual void End() = 0;
};

/// Plays the turns of the players who are logged in. What a turn changes is committed before anything of it is sent.
class GameService {
public:
    using Action = std::function<void(Turn&)>;

    GameService(const Catalogue& catalogue, AccountStore& accounts, const engine::Clock& clock,
                const ServerOptions& options, bool isPrivate);

    /// Sends exactly one reply.
    void Handle(Peer& peer, const vantel::WireMessage& request, int32_t requestNo);
    void RunDue(Peer& peer);
    void Leave(Peer& peer);

    Steering& Steered() { return world.steering; }
    const vantel::ContentModel& Content() const { return world.catalogue.Content(); }
    /// How many requests of a type have arrived.
    int Received(const std::string& type) const { return ValueOr(received, type); }
    /// The latest request of a type, in the text format; empty for a type that carries a secret.
    std::string Latest(const std::string& type) const {
        return requestTexts.contains(type) ? requestTexts.at(type) : "";
    }

    /// The client that logged in last. Throws when there is none.
    Peer& LatestPeer() const;
    /// Plays a turn for the player who logged in last; when there is none, for the next one, as part of the login.
    void Direct(const Action& action);

private:
    struct Seat {
        Player player;
        Visit visit;
    };

    void LogIn(Peer& peer, const LoginRequest& request, int32_t requestNo);
    /// `action` may make a reply, which is sent ahead of the pushes.
    void Play(Peer& peer, const std::function<std::unique_ptr<vantel::WireMessage>(Turn&)>& action,
              int32_t requestNo = 0);
    void Deliver(Peer& peer, Turn& turn, const vantel::WireMessage* reply, int32_t requestNo);

    World world;
    std::map<Peer*, Seat> seats;
    Peer* latest = nullptr;
    std::vector<Action> awaitingLogin;
    std::map<std::string, int> received;
    std::map<std::string, std::string> requestTexts;
};

}  // namespace server
