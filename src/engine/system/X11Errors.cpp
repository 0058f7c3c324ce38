#include "engine/system/X11Errors.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <atomic>

namespace engine {
namespace {

#ifdef SDL_VIDEO_DRIVER_X11
// Xlib keeps one handler for the whole process and calls it from the thread whose request failed.
std::atomic<::Window> watched{0};
std::atomic<bool> gone{false};
std::atomic<::Display*> connection{nullptr};
std::atomic<XErrorHandler> previous{nullptr};

int OnError(::Display* display, XErrorEvent* error) {
    // Once the window is gone, the requests still queued for it, and for the drawing surfaces made on it, fail too.
    const bool ofGoneWindow = error->error_code == BadWindow || error->error_code == BadDrawable ||
                              (gone && (error->error_code == BadMatch || error->error_code == BadGC));
    if (ofGoneWindow && display == connection && (error->resourceid == watched || gone)) {
        gone = true;
        return 0;
    }
    const XErrorHandler next = previous;
    return next != nullptr ? next(display, error) : 0;
}
#endif

}  // namespace

X11Errors::X11Errors([[maybe_unused]] SDL_Window* window) {
#ifdef SDL_VIDEO_DRIVER_X11
    gone = false;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return;
    watched = info.info.x11.window;
    connection = info.info.x11.display;
    previous = XSetErrorHandler(OnError);
#endif
}

X11Errors::~X11Errors() {
#ifdef SDL_VIDEO_DRIVER_X11
    if (watched == 0) return;
    // The answers to the window's own teardown come back later; they must find this handler still in place.
    XSync(connection, False);
    XSetErrorHandler(previous);
    watched = 0;
#endif
}

bool X11Errors::WindowGone() const {
#ifdef SDL_VIDEO_DRIVER_X11
    return gone;
#else
    return false;
#endif
}

}  // namespace engine
