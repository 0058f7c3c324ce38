#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/base/Event.h"

namespace engine {

class World;

/// What the program decides for the engine.
struct EngineConfig {
    /// The assets and the generated assets beside the running program.
    static std::vector<std::filesystem::path> InstalledAssetRoots();

    /// It must outlive the engine.
    const Clock* clock = nullptr;
    uint32_t seed = 0;
    bool debugBuild = false;
    /// Searched in this order.
    std::vector<std::filesystem::path> assetRoots = InstalledAssetRoots();
    /// Where the player's files are kept; empty keeps nothing.
    std::filesystem::path dataDir;
};

/// The points of a frame at which the engine's subsystems work, in their order. See `Engine::Step`.
enum class FramePhase { Begin, Pointer, Tweens, Animation, Layout, Cameras, End };

/// The running engine: its scenes, services and frames. One exists at a time.
class Engine : public Owner {
public:
    explicit Engine(EngineConfig configuration);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    static bool Exists() { return current != nullptr; }
    static Engine& Current();
    static const EngineConfig& Config() { return Current().config; }
    static bool IsDebugBuild() { return Config().debugBuild; }

    /// Runs one frame of 1/60 s:
    /// Begin, fixed steps, Pointer, frame steps, routines, Tweens, Animation, late steps, destruction, Layout, Cameras,
    /// the immediate interface pass, end-of-frame routines, destruction, a waiting scene change, End.
    /// Every one of them runs whether or not the frame is drawn.
    void Step(bool draw = false);
    /// Whether the running frame ends in a picture.
    static bool IsDrawing() { return Current().drawing; }

    static Event<>& On(FramePhase phase) { return Current().phases.at(static_cast<size_t>(phase)); }
    /// Runs the callback at the start of the next frame, after the `Begin` phase.
    static void Defer(Callback<> callback);
    static bool HasDeferred() { return !Current().deferred.empty(); }

    /// Tells every enabled component that the program went to the background or came back.
    static void SetPaused(bool paused);
    static bool IsPaused() { return Current().paused; }

    /// The most pictures a second; 0 or less means as many as there are frames.
    static int TargetFrameRate() { return Current().targetFrameRate; }
    static void SetTargetFrameRate(int rate) { Current().targetFrameRate = rate; }
    /// How many frames have ended in a picture.
    static uint64_t PictureCount() { return Current().pictureCount; }

    static void RequestQuit() { Current().quitRequested = true; }
    static bool IsQuitRequested() { return Current().quitRequested; }

private:
    friend class World;

    void Raise(FramePhase phase) const;
    void RunDeferred();
    void RunFixedSteps();

    static Engine* current;

    EngineConfig config;
    std::unique_ptr<World> world;
    std::array<Event<>, static_cast<size_t>(FramePhase::End) + 1> phases;
    std::vector<Callback<>> deferred;
    uint64_t pictureCount = 0;
    int targetFrameRate = 0;
    bool drawing = false;
    bool paused = false;
    bool quitRequested = false;
};

}  // namespace engine
