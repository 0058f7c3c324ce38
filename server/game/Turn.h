#pragma once

#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/math/Random.h"
#include "messages/Messages.h"
#include "server/content/Catalogue.h"
#include "server/game/Steering.h"
#include "server/storage/Player.pb.h"

namespace server {

class AccountStore;

using vantel::AnimalContentModel;

/// A Unix time, or a span of time, in milliseconds.
using Millis = int64_t;
constexpr Millis second = 1000;
constexpr Millis minute = 60 * second;
constexpr Millis day = minute * 60 * 24;

/// The client runs its countdowns by itself and ends them up to a second early, so it is believed within this much.
constexpr Millis clockTolerance = 5 * second;

/// One of the equal spans into which a recurring timer cuts the calendar.
struct Period {
    static Period At(Millis time, Millis length, Millis offset) { return {(time - offset) / length, length, offset}; }

    Millis Start() const { return index * length + offset; }
    Millis End() const { return Start() + length; }

    int64_t index;
    Millis length;
    Millis offset;
};

/// The request cannot be granted. Whatever its turn had changed is dropped, and the client gets a `ServerError`.
struct Refusal : std::runtime_error {
    using runtime_error::runtime_error;
};

inline void Require(bool holds, const char* reason) {
    if (!holds) throw Refusal(reason);
}

/// The entry of a content map that a request names.
template <class Map>
const typename Map::mapped_type& Named(const Map& map, const std::string& id) {
    Require(map.contains(id), "unknown content id");
    return map.at(id);
}

/// The value under `key` in a stored or a content map, or an empty one.
template <class Map>
typename Map::mapped_type ValueOr(const Map& map, const typename Map::key_type& key) {
    return map.contains(key) ? map.at(key) : typename Map::mapped_type{};
}

/// What the server remembers of a player only until the client's run ends.
struct Visit {
    enum class Queue { Outside, Waiting, Confirming };

    Queue queue = Queue::Outside;
    Millis queueMovesAt = 0;
    Millis duelAnnouncedAt = 0;
    Millis standingsCheckedAt = 0;
    engine::Duration loggedInAt{};
    /// Until it has, the client drops news of events.
    bool clientHasContent = false;
};

/// What every turn is played with.
struct World {
    const Catalogue& catalogue;
    const engine::Clock& clock;
    AccountStore& accounts;
    engine::Random random;
    Steering steering;
    bool allowsDebugGrants = false;
    /// No platform can be asked whether a sign-in is genuine, so sign-ins count only on a private or a debug server.
    bool trustsSignIns = false;
};

/// One step of one player's game: a request, a command or the passing of time. It works on copies, which are stored,
/// and its pushes sent, only if it runs to its end.
class Turn {
public:
    Turn(World& world, Player player, Visit visit);

    /// A new message, sent after the reply.
    template <class Message>
    Message& Push() {
        return static_cast<Message&>(*pushes.emplace_back(std::make_unique<Message>()));
    }

    /// Rounded up, so that the client's countdown never ends before ours; 0 for a time past.
    int SecondsUntil(Millis time) const;
    int NextSerial();

    World& world;
    const Catalogue& catalogue;
    const vantel::ContentModel& content;
    const Rules& rules;
    engine::Random& random;
    const Millis now;

    Player player;
    Visit visit;
    std::vector<std::unique_ptr<vantel::WireMessage>> pushes;
};

}  // namespace server
