#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "core/Vantel.h"
#include "engine/http/Http.h"

namespace engine {
class Sprite;
}

namespace vantel::common {

/// One promotion of another game, as the service describes it.
struct CrosspromoDefinition {
    /// Nothing when the promotion is disabled; throws when the answer is an error or lacks something.
    static std::optional<CrosspromoDefinition> Parse(std::string_view answer);

    bool IsValid() const { return texture && !clickUrl.empty(); }
    std::string ToString() const;

    std::shared_ptr<Sprite> texture;
    std::string textureUrl;
    std::string clickUrl;
    /// In seconds.
    float duration = std::numeric_limits<float>::max();
    std::string campaignId;
    std::string bannerId;
};

/// One call of the promotion service, in JSON-RPC.
class CrosspromoConnection {
public:
    CrosspromoConnection(std::string application, std::string endpoint, std::string player)
        : gamename(std::move(application)), homeURL(std::move(endpoint)), playerId(std::move(player)) {}

    bool Running() const { return routine.IsRunning(); }

protected:
    HttpCall Post(std::string_view method) const;

    RoutineHandle routine;

private:
    std::string gamename;
    std::string homeURL;
    std::string playerId;
};

/// Asks for a definition and fetches its picture.
class CrosspromoConnectionDownload : public CrosspromoConnection {
public:
    using CrosspromoConnection::CrosspromoConnection;

    /// `onDefinition` runs only with a valid one.
    void Start(Component& host, Callback<const CrosspromoDefinition&> onDefinition);

private:
    Routine Download(Callback<const CrosspromoDefinition&> onDefinition);
};

class CrosspromoConnectionClick : public CrosspromoConnection {
public:
    using CrosspromoConnection::CrosspromoConnection;

    void Start(Component& host) { routine = host.StartRoutine(Report()); }

private:
    Routine Report();
};

/// Whether the address starts with "http://" or "https://".
bool IsWebAddress(std::string_view address);

}  // namespace vantel::common
