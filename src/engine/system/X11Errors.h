#pragma once

struct SDL_Window;

namespace engine {

/// Lets the game hear that another program destroyed its X window, instead of Xlib ending the process at the first
/// request that names the window: its default answer to an error prints it and exits with status 1, from whatever
/// call and thread met it. Other errors go on to the handler that was there before. Does nothing on other drivers.
class X11Errors {
public:
    explicit X11Errors(SDL_Window* window);
    X11Errors(const X11Errors&) = delete;
    X11Errors& operator=(const X11Errors&) = delete;
    ~X11Errors();

    /// Whether a request has been refused because the window no longer exists.
    bool WindowGone() const;
};

}  // namespace engine
