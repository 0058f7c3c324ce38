#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/render/Bitmap.h"

namespace engine {

struct DisplayConfig {
    std::string title;
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    /// Draws without showing a window, and needs no display; the size then follows `Screen::SetSize`.
    bool offscreen = false;
    /// The name of a picture in assets/icons; none for the desktop's own.
    std::string icon;
};

/// There is no display, or it cannot draw. The message is one sentence for the player.
class DisplayError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// The window and its graphics device. While one exists, `Engine::Step(true)` draws a picture; it may be opened at any
/// time while the engine runs.
class Display {
public:
    /// Throws `DisplayError`.
    explicit Display(const DisplayConfig& config);
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;
    ~Display();

    /// Passes on what has happened: input to `RawInput`, the size to `Screen`, pausing and quitting to `Engine`.
    void PollEvents();
    /// Shows the last picture, and returns when it has been drawn.
    void Present();
    /// The last picture, opaque.
    Bitmap Screenshot();

    /// Such as "llvmpipe (LLVM 15.0.6, 256 bits)".
    std::string DeviceName() const;

private:
    class Window;
    std::unique_ptr<Window> window;
};

}  // namespace engine
