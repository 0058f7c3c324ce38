// vantel-watch WINDOW [STALL-SECONDS]: watches a window of the game on the X display, and says so when it stops drawing
// or stops answering. The window tests run it beside the game.
// vantel-watch --shot WINDOW FILE: saves what the window shows as a PNG.
// vantel-watch --close WINDOW: asks the window to close, as the close button on a desktop's frame of it does.
// vantel-watch --like WINDOW FILE X Y W H: succeeds if that part of the window (in shares of it, from the top left, by
// its centre and size) looks as in the picture FILE, at the same size, in most pixels; prints the share of them.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/render/Bitmap.h"

namespace {

using Clock = std::chrono::steady_clock;

/// A window that has gone away is the end of the watch, not a failure: the game ended, and the test judges how. A
/// picture of it cannot be had, though.
int goneStatus = 0;

int OnError(Display* /*display*/, XErrorEvent* error) {
    if (error->error_code == BadWindow || error->error_code == BadDrawable || error->error_code == BadMatch) {
        std::exit(goneStatus);
    }
    char text[256];
    XGetErrorText(error->display, error->error_code, text, sizeof text);
    std::fprintf(stderr, "vantel-watch: %s\n", text);
    std::exit(3);
}

/// Sends the window one of the window manager's protocol messages, as a desktop does, with its two arguments.
void SendProtocol(Display* display, Window window, const char* protocol, long first, long second) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, protocol, False));
    event.xclient.data.l[1] = first;
    event.xclient.data.l[2] = second;
    XSendEvent(display, window, False, NoEventMask, &event);
    XSync(display, False);
}

/// Asks the window's owner to answer at once. The toolkit answers from its event loop, so an answer proves that the
/// game's main loop still reads its events.
void Ping(Display* display, Window window, long serial) {
    SendProtocol(display, window, "_NET_WM_PING", serial, static_cast<long>(window));
}

/// What a window manager sends when the player presses the close button on the window's frame.
void Close(Display* display, Window window) {
    SendProtocol(display, window, "WM_DELETE_WINDOW", CurrentTime, 0);
}

/// The picture as the X server holds it, whatever the order of the colours in its pixels.
engine::Bitmap Picture(Display* display, Window window) {
    XWindowAttributes attributes;
    XGetWindowAttributes(display, window, &attributes);
    XImage* image = XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    if (image == nullptr) throw std::runtime_error("the window's picture cannot be read");
    const auto channel = [](unsigned long pixel, unsigned long mask) {
        const unsigned long most = mask >> std::countr_zero(mask);
        return static_cast<std::uint8_t>(((pixel & mask) >> std::countr_zero(mask)) * 255 / most);
    };
    engine::Bitmap picture(image->width, image->height);
    for (int y = 0; y < image->height; ++y) {
        for (int x = 0; x < image->width; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            // Bitmaps count rows from the bottom.
            picture.At(x, image->height - 1 - y) = {channel(pixel, image->red_mask), channel(pixel, image->green_mask),
                                                    channel(pixel, image->blue_mask), 255};
        }
    }
    XDestroyImage(image);
    return picture;
}

/// The share of the pixels in a part of two pictures of one size that differ by a few shades at most. Counting pixels
/// rather than shades lets a control's own pixels speak, whatever shows through its clear parts.
double Alike(const engine::Bitmap& a, const engine::Bitmap& b, double x, double y, double w, double h) {
    if (a.width != b.width || a.height != b.height) return 0;
    const int left = std::clamp(static_cast<int>((x - w / 2) * a.width), 0, a.width - 1);
    const int right = std::clamp(static_cast<int>((x + w / 2) * a.width), left + 1, a.width);
    const int top = std::clamp(static_cast<int>((y - h / 2) * a.height), 0, a.height - 1);
    const int bottom = std::clamp(static_cast<int>((y + h / 2) * a.height), top + 1, a.height);
    int alike = 0;
    for (int row = top; row < bottom; ++row) {
        for (int column = left; column < right; ++column) {
            const engine::Rgba p = a.At(column, a.height - 1 - row);
            const engine::Rgba q = b.At(column, b.height - 1 - row);
            alike += std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)}) <= 16 ? 1 : 0;
        }
    }
    return static_cast<double>(alike) / ((right - left) * (bottom - top));
}

}  // namespace

int Usage() {
    std::fprintf(stderr,
                 "usage: vantel-watch WINDOW [STALL-SECONDS] | --shot WINDOW FILE | --close WINDOW\n"
                 "                    | --like WINDOW FILE X Y W H\n");
    return 2;
}

int Watch(int argc, char** argv);

int main(int argc, char** argv) {
    try {
        return Watch(argc, argv);
    } catch (const std::invalid_argument&) {
        // A window or a number that is not one.
        return Usage();
    } catch (const std::out_of_range&) {
        return Usage();
    }
}

int Watch(int argc, char** argv) {
    const bool shot = argc == 4 && std::string(argv[1]) == "--shot";
    const bool like = argc == 8 && std::string(argv[1]) == "--like";
    const bool close = argc == 3 && std::string(argv[1]) == "--close";
    if (argc < 2 || (argc > 3 && !shot && !like)) return Usage();
    // Read before the display is opened, so that a word in its place is told as a usage, display or not.
    const Window window = std::stoul(shot || like || close ? argv[2] : argv[1], nullptr, 0);
    // Closed on every way out, so that the leak checker of a sanitizer build finds the connection freed.
    const std::unique_ptr<Display, decltype(&XCloseDisplay)> connection(XOpenDisplay(nullptr), XCloseDisplay);
    Display* display = connection.get();
    if (display == nullptr) {
        std::fprintf(stderr, "vantel-watch: cannot open the display\n");
        return 2;
    }
    XSetErrorHandler(OnError);
    goneStatus = shot || like || close ? 1 : 0;
    if (close) {
        Close(display, window);
        return 0;
    }
    if (shot) {
        Picture(display, window).SavePng(argv[3]);
        return 0;
    }
    if (like) {
        // Shades differ a little between two drawings of one screen; another screen differs by tens in most pixels.
        const double alike = Alike(Picture(display, window), engine::Bitmap::Load(argv[3]), std::stod(argv[4]),
                                   std::stod(argv[5]), std::stod(argv[6]), std::stod(argv[7]));
        std::printf("%.2f\n", alike);
        return alike >= 0.4 ? 0 : 1;
    }
    const auto stall = std::chrono::duration<double>(argc == 3 ? std::stod(argv[2]) : 10.0);
    int damageEvent = 0;
    int damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "vantel-watch: the display cannot report drawing\n");
        return 2;
    }
    const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
    const Atom ping = XInternAtom(display, "_NET_WM_PING", False);
    // Answers to a ping go to the root window; every presented picture damages the window, even one like the last.
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSelectInput(display, window, StructureNotifyMask);
    const Damage damage = XDamageCreate(display, window, XDamageReportNonEmpty);
    XSync(display, False);

    long serial = 0;
    bool answered = true;
    bool drawn = false;
    auto lastPicture = Clock::now();
    auto asked = Clock::now();
    // Both clocks start with the first picture and the first answer: loading may take long in a sanitizer build.
    bool started = false;
    for (;;) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == damageEvent + XDamageNotify) {
                XDamageSubtract(display, damage, None, None);
                lastPicture = Clock::now();
                drawn = true;
            } else if (event.type == DestroyNotify && event.xdestroywindow.window == window) {
                return 0;
            } else if (event.type == ClientMessage && event.xclient.message_type == protocols &&
                       static_cast<Atom>(event.xclient.data.l[0]) == ping &&
                       static_cast<Window>(event.xclient.data.l[2]) == window && event.xclient.data.l[1] == serial) {
                answered = true;
                started = true;
            }
        }
        const auto now = Clock::now();
        if (drawn && now - lastPicture > stall) {
            std::printf("the window drew nothing for %.0f s\n", stall.count());
            return 1;
        }
        if (started && !answered && now - asked > stall) {
            std::printf("the window answered no ping for %.0f s\n", stall.count());
            return 1;
        }
        // A new question only once the last is answered, so that a slow answer counts from the question it answers.
        if (answered && now - asked >= std::chrono::seconds(1)) {
            answered = false;
            asked = now;
            Ping(display, window, ++serial);
        }
        pollfd descriptor{ConnectionNumber(display), POLLIN, 0};
        poll(&descriptor, 1, 100);
    }
}
