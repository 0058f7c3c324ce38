/*
 * Reads the flags into the server's options, starts the server, and sleeps until SIGINT or SIGTERM
 * asks it to stop. The server works while the `running` object lives, and leaving the try block
 * ends it. Flags and options that cannot be taken give exit code 2, other exceptions EXIT_FAILURE.
 */
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "engine/Engine.h"
#include "server/LocalServer.h"
#include "server/transport/Network.h"

namespace {

namespace fs = std::filesystem;

fs::path DefaultDataDir() {
    const char* data = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // An empty XDG_DATA_HOME counts as unset, as the XDG convention has it. With no HOME either,
    // the folder ends up under the working directory.
    const fs::path base = data && *data ? fs::path(data) : fs::path(home ? home : ".") / ".local/share";
    return base / "vantel-server";
}

/// A flag that cannot be taken is said in one line, and ends the server before it listens.
int Refuse(const char* reason) {
    std::fprintf(stderr, "vantel-server: %s\n", reason);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App flags("The stand-in game server of Vantel.", "vantel-server");
    try {
        auto options = server::ServerOptions::ForAssets(engine::EngineConfig::InstalledAssetRoots().front());
        // The defaults must be in place before the flags are declared, because capture_default_str
        // copies the value of that moment into the help text.
        options.port = 8300;
        options.httpPort = 8305;
        options.dataDir = DefaultDataDir();

        const CLI::Range port(0, UINT16_MAX);
        // A CLI11 validator accepts by returning an empty string; any other text becomes the
        // complaint.
        const CLI::Validator address(
            [](const std::string& text) {
                return server::Network::IsAddress(text) ? std::string() : "an address is written like 127.0.0.1 or ::1";
            },
            "ADDRESS");
        flags.set_version_flag("--version", "vantel-server " VANTEL_VERSION);
        flags.add_option("--port", options.port, "The game's port; 0 takes a free one")
            ->check(port)
            ->capture_default_str();
        flags.add_option("--http-port", options.httpPort, "The port for content and texts")
            ->check(port)
            ->capture_default_str();
        flags.add_option("--listen", options.address, "The address to listen on")
            ->check(address)
            ->capture_default_str();
        flags.add_option("--data-dir", options.dataDir, "Where the accounts are kept")->capture_default_str();
        flags.add_option("--content", options.contentFile, "The content document")->check(CLI::ExistingFile);
        flags.add_option("--minigame", options.minigame, "Give every login this minigame, one of the content's");
        flags.add_option("--seed", options.seed, "Seed the game's chance")->check(CLI::Range(0U, UINT32_MAX));
        CLI::Option* certificate = flags.add_option("--cert", options.certificateFile, "Serve TLS with this PEM chain")
                                       ->check(CLI::ExistingFile);
        // Each of the two flags needs the other, so a certificate without its key, or a key alone,
        // is refused while parsing.
        certificate->needs(flags.add_option("--key", options.keyFile, "The certificate's PEM key")
                               ->check(CLI::ExistingFile)
                               ->needs(certificate));
        flags.add_flag("--debug", options.debug, "Honour the debug console's grants");
        flags.add_option("--max-connections", options.limits.maxConnections, "Connections held open at once")
            ->check(CLI::Range(size_t{1}, size_t{100'000}))
            ->capture_default_str();
        // The flag is read as a plain number of seconds, then turned back into a duration after
        // the parse: 0.1 becomes 100 ms. The lower bound keeps the rounded deadline from reaching
        // zero.
        double frameSeconds = std::chrono::duration<double>(options.limits.frameDeadline).count();
        flags.add_option("--frame-seconds", frameSeconds, "How long a frame that has begun may take to arrive whole")
            ->check(CLI::Range(0.1, 3600.0))
            ->capture_default_str();
        flags.parse(argc, argv);
        options.limits.frameDeadline =
            std::chrono::round<std::chrono::milliseconds>(std::chrono::duration<double>(frameSeconds));

        // Blocked before the server's thread starts, so that only the wait below receives them.
        sigset_t stopSignals;
        sigemptyset(&stopSignals);
        sigaddset(&stopSignals, SIGINT);
        sigaddset(&stopSignals, SIGTERM);
        // Threads inherit the mask of the one that starts them. Were this done after the server's
        // start, a signal could reach a thread that has not blocked it and kill the process
        // without any unwinding.
        pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

        const engine::SystemClock clock;
        // Declared after the clock it refers to, so it is destroyed first.
        const server::LocalServer running(options, clock);
        // The port is asked of the server rather than of the options, since 0 in the options
        // stands for whichever port was free.
        fmt::print("Serving the game on port {} and its content at {}\n", running.Port(), running.HttpUrl());
        // Output to a pipe or a file is buffered in blocks, so without the flush a program waiting
        // for this line would not see it while the server runs.
        std::fflush(stdout);

        int received = 0;
        sigwait(&stopSignals, &received);
        return EXIT_SUCCESS;
    } catch (const CLI::ParseError& refused) {
        // CLI11 reports --help and --version as exceptions too, with exit code 0; exit() prints
        // their text.
        if (refused.get_exit_code() == 0) return flags.exit(refused);  // --help, --version
        return Refuse(refused.what());
    } catch (const server::UnusableOption& refused) {
        return Refuse(refused.what());
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "vantel-server: %s\n", failure.what());
        return EXIT_FAILURE;
    }
}
