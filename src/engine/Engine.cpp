#include "engine/Engine.h"

#include "engine/EngineComponents.h"
#include "engine/base/Services.h"
#include "engine/math/Random.h"
#include "engine/scene/World.h"

namespace engine {

Engine* Engine::current = nullptr;

std::vector<std::filesystem::path> EngineConfig::InstalledAssetRoots() {
    const auto share = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / "vantel";
    return {share / "assets", share / "generated"};
}

Engine::Engine(EngineConfig configuration) : config(std::move(configuration)), world(std::make_unique<World>()) {
    if (current != nullptr) throw std::logic_error("an engine is running already");
    if (config.clock == nullptr) throw std::invalid_argument("the engine needs a clock");
    current = this;
    Time::state = {};
    Services::Provide<Random>(std::make_shared<Random>(config.seed));
    RegisterEngineComponents();
}

Engine::~Engine() {
    world->UnloadEverything();
    deferred.clear();
    Services::EndAll();
    current = nullptr;
}

Engine& Engine::Current() {
    if (current == nullptr) throw std::logic_error("no engine is running");
    return *current;
}

void Engine::Step(bool draw) {
    drawing = draw;
    ++Time::state.frame;
    Time::state.delta = Time::frameSeconds * Time::state.scale;
    Time::state.now += static_cast<double>(Time::state.scale) / Time::framesPerSecond;

    // Deferred calls are the frame's logic too: what they send must not be answered in time for this frame's
    // beginning, or a quick server would make the same run come out differently.
    Raise(FramePhase::Begin);
    RunDeferred();
    RunFixedSteps();
    Raise(FramePhase::Pointer);
    world->RunFrameSteps();
    world->Routines().Resume(RoutinePhase::Frame);
    Raise(FramePhase::Tweens);
    Raise(FramePhase::Animation);
    world->RunLateSteps();
    world->FlushDestruction();
    // The interface pass places things on the view as the late steps left it, and before the layout and the picture:
    // after them, whatever it moved would be drawn a frame late, behind an animal while the view turns.
    world->RunImmediateGui();
    Raise(FramePhase::Layout);
    Raise(FramePhase::Cameras);
    world->Routines().Resume(RoutinePhase::EndOfFrame);
    world->FlushDestruction();
    world->ChangeSceneIfRequested();
    Raise(FramePhase::End);

    if (std::exchange(drawing, false)) ++pictureCount;
}

void Engine::Raise(FramePhase phase) const {
    phases.at(static_cast<size_t>(phase)).RaiseGuarded("frame");
}

void Engine::Defer(Callback<> callback) {
    Current().deferred.push_back(std::move(callback));
}

void Engine::RunDeferred() {
    for (const Callback<>& callback : std::exchange(deferred, {})) Guarded("deferred call", callback);
}

void Engine::RunFixedSteps() {
    auto& time = Time::state;
    const float frameDelta = time.delta;
    while (time.fixedNow + time.fixedDelta <= time.now) {
        time.fixedNow += time.fixedDelta;
        time.delta = time.fixedDelta;
        world->RunFixedSteps();
        world->Routines().Resume(RoutinePhase::FixedStep);
    }
    time.delta = frameDelta;
}

void Engine::SetPaused(bool paused) {
    Engine& engine = Current();
    if (std::exchange(engine.paused, paused) != paused) engine.world->RunPauseSteps(paused);
}

}  // namespace engine
