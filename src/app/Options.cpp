/*
 * Binds the command line's flags to the fields of an Options object and parses the window size.
 * The flags keep references to that object, so it must stay where it is until parsing is done.
 * Validators return an empty string for good input and the message for the user otherwise.
 */
#include "app/Options.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "engine/base/Strings.h"

namespace vantel {

void Options::AddFlags(CLI::App& commandLine) {
    commandLine.set_version_flag("--version", "Vantel " VANTEL_VERSION);
    auto* configFlag =
        commandLine
            .add_option("--config", config, "The server to play on (default: local, which runs inside the game)")
            ->type_name("ID");
    commandLine.add_option("--config-file", configFile, "The settings file: servers, pins, keys and service ids")
        ->check(CLI::ExistingFile)
        ->type_name("FILE");
    const CLI::Validator hostAndPort(
        [](const std::string& text) {
            const size_t colon = text.rfind(':');
            const auto port = colon != text.npos ? engine::TryParseInteger(text.substr(colon + 1)) : std::nullopt;
            // A colon at 0 means an empty host. Text without a colon passes the first test, as
            // npos is large, but fails for want of a port.
            const bool valid = colon > 0 && port && *port >= 1 && *port <= UINT16_MAX;
            return valid ? std::string() : "a server is written like 127.0.0.1:8300, with a port from 1 to 65535";
        },
        "HOST:PORT");
    auto* serverFlag = commandLine.add_option("--server", server, "Play on a plain development server")
                           ->check(hostAndPort)
                           ->type_name("HOST:PORT");
    const CLI::Validator web(
        [](const std::string& text) {
            const bool valid = (text.starts_with("http://") || text.starts_with("https://")) && !text.ends_with("//");
            return valid ? std::string() : "an address is written like http://127.0.0.1:8305/";
        },
        "URL");
    auto* httpFlag = commandLine.add_option("--http-url", httpUrl, "Where that server has its content")
                         ->check(web)
                         ->type_name("URL");
    // `--server` and `--http-url` are accepted only together, and `--server` cannot be combined
    // with `--config`.
    serverFlag->needs(httpFlag)->excludes(configFlag);
    httpFlag->needs(serverFlag);
    commandLine.add_option("--data-dir", dataDir, "Where the account and the settings are kept")->type_name("DIR");
    const CLI::Validator size(
        [](const std::string& text) {
            try {
                // Tried on a throwaway object, so the check and the real setter share one set of
                // rules.
                Options{}.SetSize(text);
                return std::string();
            } catch (const std::invalid_argument&) {
                return fmt::format("a size is written like 1280x720, each side from {} to {}", smallestSide,
                                   largestSide);
            }
        },
        "WxH");
    commandLine
        .add_option_function<std::string>(
            "--size", [this](const std::string& text) { SetSize(text); }, "The window's size (default: 1280x720)")
        ->check(size)
        ->type_name("WxH");
    commandLine.add_flag("--fullscreen", fullscreen, "Fill the screen");
    commandLine.add_flag("--debug", debug, "Log everything, and offer the server picker and the debug console (F1)");
}

void Options::SetSize(std::string_view text) {
    const auto sides = engine::Split(text, 'x');
    // "1280x720" splits into two parts; "1280" gives one and "1x2x3" three, and both are refused.
    if (sides.size() != 2) throw std::invalid_argument("a size is written like 1280x720");
    width = static_cast<int>(engine::ParseInteger(sides[0], smallestSide, largestSide));
    height = static_cast<int>(engine::ParseInteger(sides[1], smallestSide, largestSide));
}

}  // namespace vantel
