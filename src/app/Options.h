#pragma once

#include <filesystem>
#include <string>

namespace CLI {
class App;
}

namespace vantel {

/// What the command line says.
struct Options {
    /// Adds the game's flags to a command line, to be read into this object.
    void AddFlags(CLI::App& commandLine);

    /// Sets `width` and `height` from "WxH"; throws if that is no size.
    void SetSize(std::string_view text);

    /// An id of the server table; empty for the build's default.
    std::string config;
    std::filesystem::path configFile;
    /// "HOST:PORT" of a plain development server, and the address of its content.
    std::string server;
    std::string httpUrl;
    std::filesystem::path dataDir;
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool debug = false;
};

}  // namespace vantel
