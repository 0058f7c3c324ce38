#include "app/Options.h"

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
        ->type_name("FILE");
    auto* serverFlag =
        commandLine.add_option("--server", server, "Play on a plain development server")->type_name("HOST:PORT");
    auto* httpFlag =
        commandLine.add_option("--http-url", httpUrl, "Where that server has its content")->type_name("URL");
    serverFlag->needs(httpFlag)->excludes(configFlag);
    httpFlag->needs(serverFlag);
    commandLine.add_option("--data-dir", dataDir, "Where the account and the settings are kept")->type_name("DIR");
    commandLine
        .add_option_function<std::string>(
            "--size", [this](const std::string& text) { SetSize(text); }, "The window's size (default: 1280x720)")
        ->type_name("WxH");
    commandLine.add_flag("--fullscreen", fullscreen, "Fill the screen");
    commandLine.add_flag("--debug", debug, "Log everything, and offer the server picker and the debug console (F1)");
}

void Options::SetSize(std::string_view text) {
    constexpr int smallest = 64;
    constexpr int largest = 8192;
    const auto sides = engine::Split(text, 'x');
    if (sides.size() != 2) throw std::invalid_argument("a size is written like 1280x720");
    width = static_cast<int>(engine::ParseInteger(sides[0], smallest, largest));
    height = static_cast<int>(engine::ParseInteger(sides[1], smallest, largest));
}

}  // namespace vantel
