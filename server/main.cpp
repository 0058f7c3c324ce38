#include <csignal>
#include <cstdio>
#include <cstdlib>

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "engine/Engine.h"
#include "server/LocalServer.h"

namespace {

namespace fs = std::filesystem;

fs::path DefaultDataDir() {
    const char* data = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    const fs::path base = data && *data ? fs::path(data) : fs::path(home ? home : ".") / ".local/share";
    return base / "vantel-server";
}

}  // namespace

int main(int argc, char** argv) try {
    auto options = server::ServerOptions::ForAssets(engine::EngineConfig::InstalledAssetRoots().front());
    options.port = 8300;
    options.httpPort = 8305;
    options.dataDir = DefaultDataDir();

    CLI::App flags("The stand-in game server of Vantel.", "vantel-server");
    flags.set_version_flag("--version", "vantel-server " VANTEL_VERSION);
    flags.add_option("--port", options.port, "The game's port; 0 takes a free one")->capture_default_str();
    flags.add_option("--http-port", options.httpPort, "The port for content and texts")->capture_default_str();
    flags.add_option("--listen", options.address, "The address to listen on")->capture_default_str();
    flags.add_option("--data-dir", options.dataDir, "Where the accounts are kept")->capture_default_str();
    flags.add_option("--content", options.contentFile, "The content document");
    flags.add_option("--minigame", options.minigame, "Give every login this minigame");
    flags.add_option("--seed", options.seed, "Seed the game's chance");
    CLI::Option* certificate = flags.add_option("--cert", options.certificateFile, "Serve TLS with this PEM chain");
    certificate->needs(flags.add_option("--key", options.keyFile, "The certificate's PEM key")->needs(certificate));
    flags.add_flag("--debug", options.debug, "Honour the debug console's grants");
    CLI11_PARSE(flags, argc, argv);

    // Blocked before the server's thread starts, so that only the wait below receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const engine::SystemClock clock;
    const server::LocalServer running(options, clock);
    fmt::print("Serving the game on port {} and its content at {}\n", running.Port(), running.HttpUrl());
    std::fflush(stdout);

    int received = 0;
    sigwait(&stopSignals, &received);
    return EXIT_SUCCESS;
} catch (const std::exception& failure) {
    std::fprintf(stderr, "vantel-server: %s\n", failure.what());
    return EXIT_FAILURE;
}
