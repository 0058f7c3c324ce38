#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace CLI {
class App;
}

namespace vantel {

/// A flag whose value names nothing that there is. The programs say it in one line and end with status 2.
struct FlagError : std::invalid_argument {
    using std::invalid_argument::invalid_argument;
};

/// What the command line says.
struct Options {
    /// Adds the game's flags to a command line, to be read into this object.
    void AddFlags(CLI::App& commandLine);

    /// Sets `width` and `height` from "WxH"; throws if that is no size.
    void SetSize(std::string_view text);

    /// The sides that a window may have, in pixels.
    static constexpr int smallestSide = 64;
    static constexpr int largestSide = 8192;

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
