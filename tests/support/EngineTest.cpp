/*
 * Runs the engine in steps of one frame on a manual clock, so that tests don't depend on real
 * time. Everything that waits goes through `Frames`, and spawned objects go through asset files
 * like the game's own.
 */
#include "tests/support/EngineTest.h"

#include "engine/base/Background.h"

namespace engine {
namespace {

// The engine keeps a pointer to the clock, so the clock must outlive it. The test's folder goes
// first among the roots.
EngineConfig Complete(EngineConfig config, const Clock& clock, const TempFolder& assets) {
    config.clock = &clock;
    config.assetRoots.insert(config.assetRoots.begin(), assets.Path());
    return config;
}

}  // namespace

EngineTest::EngineTest(EngineConfig config) : engine(Complete(std::move(config), clock, assets)) {}

void EngineTest::Frames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        clock.Advance(FromSeconds(Time::frameSeconds));
        engine.Step();
    }
}

void EngineTest::Seconds(double seconds) {
    Frames(RoundToInt(seconds * Time::framesPerSecond));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, double maxSeconds) {
    // The condition is checked before each frame, so none runs if it already holds.
    for (int left = RoundToInt(maxSeconds * Time::framesPerSecond); left > 0 && !condition(); --left) {
        Background::Wait();
        Frames();
    }
    return condition();
}

void EngineTest::WriteAsset(const std::string& path, std::string_view content) {
    assets.Write(path, content);
    // The file may be new, so the asset index is refreshed.
    Resources::Rescan();
}

Ref<SceneObject> EngineTest::Spawn(std::string_view xml, Ref<SceneObject> parent) {
    // A fresh name per call keeps templates apart.
    const std::string name = fmt::format("Spawned{}", ++spawnCount);
    WriteAsset("templates/" + name + ".xml", xml);
    return Templates::Instantiate(name, parent);
}

}  // namespace engine
