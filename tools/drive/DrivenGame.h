#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

#include "app/Application.h"
#include "core/Vantel.h"
#include "engine/render/Bitmap.h"

namespace engine {
class Display;
class ScriptedDevice;
}  // namespace engine

namespace vantel::drive {

/// A command could not do what it was told.
class Failure : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// The real game on a manual clock, without a display. Every frame first waits for whatever is under way outside the
/// main thread, so a seed gives the same run every time.
class DrivenGame {
public:
    /// Without a data folder in the options, a temporary one is used.
    DrivenGame(Options gameOptions, uint32_t runSeed);
    ~DrivenGame();

    void Frames(int count = 1);
    void Seconds(double seconds) { Frames(RoundToInt(seconds * Time::framesPerSecond)); }
    /// False if the condition does not come true within that much game time.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double maxSeconds);
    /// Moves the calendar at once, for client and server.
    void SkipUtc(double seconds);
    /// Lets real time pass without a frame, as when a picture takes long to draw.
    void Lag(double seconds) { clock.Advance(FromSeconds(seconds)); }
    /// Ends the program and starts it again on the same data folder.
    void Relaunch();
    /// Relaunches with the local server's content changed by a JSON merge patch.
    void PatchContent(std::string_view mergePatch);

    /// Runs frames that end in a picture.
    void DrawFrames(int count = 1);
    Bitmap Screenshot();
    void SetSize(std::string_view size);

    /// Throws when the game plays on a server outside the process.
    std::string TellServer(std::string_view command);
    ScriptedDevice& GetDevice() const { return *device; }
    const Options& GetOptions() const { return options; }
    uint32_t Seed() const { return seed; }

    /// How long each frame took since the last call, in milliseconds, without the waiting.
    std::vector<double> TakeFrameTimes() { return std::exchange(frameTimes, {}); }

    /// Raised before each frame, for whoever watches or steers while time passes.
    Event<> onFrame;

private:
    void Launch();
    void Shutdown();
    void Step(bool draw);
    void Settle();
    bool IsSettled() const;

    Options options;
    uint32_t seed;
    std::filesystem::path temporaryDataDir;
    std::filesystem::path patchedContent;
    ManualClock clock;
    std::optional<Application> application;
    std::shared_ptr<ScriptedDevice> device;
    std::unique_ptr<Display> display;
    std::chrono::steady_clock::time_point lastFrameAt;
    std::vector<double> frameTimes;
};

}  // namespace vantel::drive
