#pragma once

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/Scene.h"
#include "tests/support/LogWatch.h"
#include "tests/support/TempFolder.h"

namespace engine {

/// A running engine on a manual clock, with the game's assets and a folder of the test's own in front of them.
class EngineTest : public testing::Test, public Owner {
protected:
    /// `config` gets the clock and the test's asset folder.
    explicit EngineTest(EngineConfig config = {});

    void Frames(int count = 1);
    void Seconds(double seconds);
    /// Runs frames until the condition holds, waiting for background work; false if it never does.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double maxSeconds = 30);

    /// Adds a file such as "templates/Card.xml" to the assets.
    void WriteAsset(const std::string& path, std::string_view content);
    /// Makes an instance of a template that is given as XML.
    Ref<SceneObject> Spawn(std::string_view xml, Ref<SceneObject> parent = {});

    void ExpectError(std::string text) { log.Expect(std::move(text)); }

    LogWatch log;
    TempFolder assets;
    ManualClock clock;
    Engine engine;

private:
    int spawnCount = 0;
};

}  // namespace engine
