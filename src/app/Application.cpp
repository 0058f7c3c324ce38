/*
 * Starts the game from its options and environment. It picks a server entry, settles the data
 * folder, starts the local server if that entry asks for it, and only then builds the engine,
 * wires the ports and requests the first scene. The chosen entry is a reference into the settings,
 * so what is written to it on the way reaches the wiring.
 */
#include "app/Application.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <random>
#include <ranges>

#include <fmt/ranges.h>

#include "app/GameComponents.h"
#include "app/SettingsFile.h"
#include "app/wiring/Wiring.h"
#include "core/Game.h"
#include "engine/assets/Values.h"
#include "engine/base/Services.h"
#include "engine/scene/Scene.h"
#include "net/transport/TransportSettings.h"
#include "server/LocalServer.h"

namespace vantel {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view developerId = "developer";
constexpr std::string_view firstScene = "Main";

/// The build record is read here without the engine, which cannot start before the server's folder is known.
std::string DefaultConfigId(const fs::path& assets) {
    return std::string(
        DataNode::Load(assets / "settings" / "BuildData.xml").Text("defaultConfig", ServerTable::localId));
}

ConnectionConfig& ChooseServer(ServerTable& table, const Options& options, const fs::path& assets) {
    if (options.server.empty()) {
        const std::string id = options.config.empty() ? DefaultConfigId(assets) : options.config;
        ConnectionConfig* config = table.Find(id);
        if (config == nullptr) {
            const auto ids = table.configs | std::views::transform(&ConnectionConfig::id);
            throw FlagError(fmt::format("There is no server \"{}\": the settings name {}.", id, fmt::join(ids, ", ")));
        }
        return *config;
    }

    // The last colon splits the text, so "a:b:80" gives the host "a:b" and the port 80.
    const size_t colon = options.server.rfind(':');
    const auto port = colon != std::string::npos ? TryParseInteger(options.server.substr(colon + 1)) : std::nullopt;
    if (!port || *port < 1 || *port > UINT16_MAX) throw FlagError("--server is written like 127.0.0.1:8300.");
    // Overwrites the table's developer entry, which has to exist. Fields not named here get their
    // defaults, and the content address ends in a slash either way.
    return *table.Find(developerId) = {.id = std::string(developerId),
                                       .host = options.server.substr(0, colon),
                                       .port = static_cast<uint16_t>(*port),
                                       .httpUrl = options.httpUrl + (options.httpUrl.ends_with('/') ? "" : "/")};
}

/// A folder for each server, because an account's id means nothing to another one and would be replaced.
fs::path DefaultDataDir(const ConnectionConfig& config) {
    // All development servers share one id, so host and port tell their folders apart: "a.b" with
    // port 80 becomes "a-b-80".
    std::string name = config.id == developerId ? fmt::format("{}-{}", config.host, config.port) : config.id;
    std::ranges::replace_if(
        name, [](unsigned char letter) { return std::isalnum(letter) == 0; }, '-');

    const char* dataHome = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // An empty or relative value is passed over in favour of the home folder.
    if (dataHome != nullptr && *dataHome == '/') return fs::path(dataHome) / "vantel" / name;
    if (home == nullptr)
        throw std::runtime_error("There is no home folder: say where to keep the account with --data-dir.");
    return fs::path(home) / ".local" / "share" / "vantel" / name;
}

}  // namespace

Application::Application(const Options& options, const Environment& environment) {
    EngineConfig config{.clock = environment.clock,
                        .seed = environment.seed ? *environment.seed : std::random_device()(),
                        .debugBuild = options.debug};
    // A copy, since `config` is moved into the engine further down.
    const fs::path assets = config.assetRoots.front();
    SettingsFile settings = options.configFile.empty() ? SettingsFile() : SettingsFile::Load(options.configFile);
    ConnectionConfig& chosen = ChooseServer(settings.servers, options, assets);
    config.dataDir = options.dataDir.empty() ? DefaultDataDir(chosen) : options.dataDir;
    fs::create_directories(config.dataDir);

    if (chosen.id == ServerTable::localId) {
        auto serverOptions = server::ServerOptions::ForAssets(assets);
        if (!environment.contentFile.empty()) serverOptions.contentFile = environment.contentFile;
        serverOptions.dataDir = config.dataDir / "server";
        serverOptions.debug = options.debug;
        serverOptions.minigame = settings.minigame;
        // Passed on as it is: without a seed, the server does not receive the number drawn for the
        // engine.
        serverOptions.seed = environment.seed;
        serverOptions.keepsTime = environment.clockRuns;
        localServer = std::make_unique<server::LocalServer>(serverOptions, *environment.clock);
        // The port and the content address are known only once the server has been constructed.
        // `WirePorts` later reads them from this same entry.
        chosen = {.id = chosen.id,
                  .host = serverOptions.address,
                  .port = localServer->Port(),
                  .httpUrl = localServer->HttpUrl()};
    }
    chosen.Transport();  // Says now, and not behind the splash screen, if the entry is unusable.
    // Compares the text alone; no name is resolved.
    serverIsLoopback = chosen.host == "localhost" || chosen.host == "::1" || chosen.host.starts_with("127.");

    gameEngine.emplace(std::move(config));
    RegisterGameComponents();
    // Replaces the build's default, so that the record names the server really chosen.
    Game::BuildData().defaultConfig = chosen.id;
    WirePorts(settings);
    Scenes::LoadSingle(std::string(firstScene));
}

// Defined here because the header only declares LocalServer, and destroying the unique pointer
// needs the whole type.
Application::~Application() = default;

}  // namespace vantel
