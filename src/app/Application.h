#pragma once

#include <memory>
#include <optional>

#include "app/Options.h"
#include "engine/Engine.h"

namespace server {
class LocalServer;
}

namespace vantel {

/// The whole game, put together: the engine, every port, and the local server if that is the one to play on. The first
/// scene is loaded by the first frame.
class Application {
public:
    /// Where time, chance and the content come from.
    struct Environment {
        /// It must outlive the application.
        const engine::Clock* clock = nullptr;
        /// Without one, every run differs.
        std::optional<uint32_t> seed;
        /// False for a clock that is moved by hand.
        bool clockRuns = true;
        /// What the local server serves in place of the assets' own content.
        std::filesystem::path contentFile;
    };

    /// Throws, with a sentence for the user, if the options or the files they name cannot be used.
    Application(const Options& options, const Environment& environment);
    ~Application();

    engine::Engine& GetEngine() { return *gameEngine; }
    /// Null when the game plays on a server outside the process.
    server::LocalServer* Server() const { return localServer.get(); }
    bool PlaysOnThisMachine() const { return serverIsLoopback; }

private:
    /// Before the engine, so that it is still there for what the game sends last.
    std::unique_ptr<server::LocalServer> localServer;
    std::optional<engine::Engine> gameEngine;
    bool serverIsLoopback = false;
};

}  // namespace vantel
