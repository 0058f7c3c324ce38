#include "engine/system/Display.h"

#include <SDL.h>
#include <SDL_image.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/render/gl/GlDevice.h"
#include "engine/system/Screen.h"
#include "engine/system/SdlInput.h"
#include "engine/system/X11Errors.h"

namespace engine {
namespace {

constexpr int smallestWidth = 480;
constexpr int smallestHeight = 270;

/// A software renderer takes megabytes for each picture's triangles and frees them again. Left alone, the allocator
/// hands them back to the system every time, and faulting them in anew makes a triangle three times as dear.
void KeepFreedMemory() {
#ifdef __GLIBC__
    constexpr int megabyte = 1 << 20;
    mallopt(M_TRIM_THRESHOLD, 128 * megabyte);
    mallopt(M_MMAP_THRESHOLD, 4 * megabyte);
#endif
}

constexpr std::string_view noDisplay = "There is no display to open a window on: run the game from a desktop.";

/// Without a compositor's address the Wayland driver cannot connect, and its library would print a complaint of its
/// own beside the game's.
bool WaylandIsOutOfReach() {
    return SDL_getenv("WAYLAND_DISPLAY") == nullptr && SDL_getenv("WAYLAND_SOCKET") == nullptr &&
           SDL_getenv("XDG_RUNTIME_DIR") == nullptr;
}

[[noreturn]] void Fail(std::string_view what) {
    throw DisplayError(fmt::format("{} ({}).", what, SDL_GetError()));
}

/// Holds SDL's video subsystem open.
class Video {
public:
    explicit Video(bool offscreen) {
        const char* asked = SDL_getenv("SDL_VIDEODRIVER");
        if (offscreen) {
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        } else if (asked == nullptr && WaylandIsOutOfReach()) {
            if (SDL_getenv("DISPLAY") == nullptr) throw DisplayError(std::string(noDisplay));
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_OVERRIDE);
        }
        // Without a window nobody would collect the quit event that SDL makes of a signal.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
        const int result = SDL_InitSubSystem(SDL_INIT_VIDEO);
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        if (result != 0) Fail("No display could be opened");

        const std::string_view driver = SDL_GetCurrentVideoDriver();
        if (!offscreen && (driver == "offscreen" || driver == "dummy") && (asked == nullptr || driver != asked)) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            throw DisplayError(std::string(noDisplay));
        }
    }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

/// Makes the device's gyroscope, if it has one, send events.
class Gyroscope {
public:
    Gyroscope() : started(SDL_InitSubSystem(SDL_INIT_SENSOR) == 0) {
        for (int index = 0; started && index < SDL_NumSensors() && sensor == nullptr; ++index) {
            if (SDL_SensorGetDeviceType(index) == SDL_SENSOR_GYRO) sensor = SDL_SensorOpen(index);
        }
    }
    Gyroscope(const Gyroscope&) = delete;
    Gyroscope& operator=(const Gyroscope&) = delete;
    ~Gyroscope() {
        if (sensor != nullptr) SDL_SensorClose(sensor);
        if (started) SDL_QuitSubSystem(SDL_INIT_SENSOR);
    }

private:
    bool started;
    SDL_Sensor* sensor = nullptr;
};

}  // namespace

class Display::Window {
public:
    explicit Window(const DisplayConfig& config) : offscreen(config.offscreen), video(config.offscreen) {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
            SDL_GL_SetAttribute(channel, 8);
        // Everything is drawn into the screen texture; the window only receives a copy.
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

        // A desktop hands the focus to a window on the press that lands on it; SDL would drop that press, so the
        // player's first tap after coming back from another program would do nothing.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                             (config.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        handle.reset(SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      config.width, config.height, flags));
        if (!handle) Fail("No window with OpenGL ES could be opened");
        context.reset(SDL_GL_CreateContext(handle.get()));
        if (!context) Fail("This display does not offer OpenGL ES 3.0");
        device.emplace();

        if (offscreen) {
            Screen::SetSize(config.width, config.height);
            return;
        }
        SDL_SetWindowMinimumSize(handle.get(), std::min(smallestWidth, config.width),
                                 std::min(smallestHeight, config.height));
        ShowIcon(config.icon);
        x11Errors.emplace(handle.get());
        SDL_GL_SetSwapInterval(1);
        SDL_StartTextInput();
        gyroscope.emplace();
        ReportSize();
    }

    void ShowIcon(const std::string& name) const {
        const auto file = Resources::Find("icons", name, {".svg", ".png"});
        const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> icon(file ? IMG_Load(file->c_str()) : nullptr,
                                                                            SDL_FreeSurface);
        if (icon) SDL_SetWindowIcon(handle.get(), icon.get());
    }

    void ReportSize() const {
        glm::ivec2 size;
        SDL_GL_GetDrawableSize(handle.get(), &size.x, &size.y);
        Screen::SetSize(size.x, size.y);
    }

    Vec2 Size() const {
        glm::ivec2 size;
        SDL_GetWindowSize(handle.get(), &size.x, &size.y);
        return glm::max(size, 1);
    }

    bool offscreen;
    Video video;
    // Outlives the window and its context, whose teardown names the window again.
    std::optional<X11Errors> x11Errors;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> handle{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, SDL_GL_DeleteContext};
    std::optional<GlDevice> device;
    std::optional<Gyroscope> gyroscope;
    SdlInput input;
};

Display::Display(const DisplayConfig& config) : window(std::make_unique<Window>(config)) {
    KeepFreedMemory();
}

Display::~Display() = default;

void Display::PollEvents() {
    const auto setPaused = [](bool paused) {
        if (paused != Engine::IsPaused()) Engine::SetPaused(paused);
    };
    if (window->x11Errors && window->x11Errors->WindowGone() && !Engine::IsQuitRequested()) {
        Log::Warning("Another program destroyed the window, so the game ends");
        Engine::RequestQuit();
    }
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        const int change = event.type == SDL_WINDOWEVENT ? event.window.event : SDL_WINDOWEVENT_NONE;
        if (event.type == SDL_QUIT) {
            Engine::RequestQuit();
        } else if (event.type == SDL_APP_WILLENTERBACKGROUND || change == SDL_WINDOWEVENT_MINIMIZED) {
            setPaused(true);
        } else if (event.type == SDL_APP_DIDENTERFOREGROUND || change == SDL_WINDOWEVENT_RESTORED ||
                   change == SDL_WINDOWEVENT_MAXIMIZED) {
            setPaused(false);
        } else if (change == SDL_WINDOWEVENT_SIZE_CHANGED && !window->offscreen) {
            window->ReportSize();
        } else if (const auto input = window->input.Translate(event, window->Size())) {
            RawInput::Send(*input);
        }
    }
}

void Display::Present() {
    if (window->offscreen) {
        window->device->Finish();
    } else {
        window->device->CopyToWindow(*Graphics::ScreenTexture(), Screen::Width(), Screen::Height());
        SDL_GL_SwapWindow(window->handle.get());
    }
    window->device->EndPicture();
}

Bitmap Display::Screenshot() {
    Bitmap picture = window->device->Read(*Graphics::ScreenTexture());
    for (Rgba& pixel : picture.pixels) pixel.a = 255;
    return picture;
}

std::string Display::DeviceName() const {
    return window->device->Name();
}

}  // namespace engine
