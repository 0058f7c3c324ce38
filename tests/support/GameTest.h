#pragma once

#include "core/CoreComponents.h"
#include "core/Game.h"
#include "core/content/ContentManager.h"
#include "engine/system/Device.h"
#include "tests/support/EngineTest.h"

namespace vantel {

/// A game with the core's managers on a scripted device. A higher layer's fixture registers its components, then calls
/// `StartGame` with the managers it wants; `Game::Get<T>()` adds one later. It is a debug build unless told otherwise.
class GameTest : public EngineTest {
protected:
    explicit GameTest(EngineConfig config = {.debugBuild = true}) : EngineTest(std::move(config)) {
        RegisterCoreComponents();
        Services::Provide<Device>(device);
    }

    /// Loads a first scene that also holds `moreObjects`, and runs until every manager has started.
    void StartGame(std::string_view moreObjects = {}) {
        WriteAsset("scenes/TestGame.xml", fmt::format(R"(<Scene>
            <Object name="Game"><Game createMissingManagers="false"/></Object>
            <Object name="Core" use="Managers/Core"/>{}</Scene>)",
                                                      moreObjects));
        Scenes::LoadSingle("TestGame");
        Frames(2);
    }

    void RestartGame() {
        Game::ReloadGame();
        Frames(2);
    }

    /// Installs a content document as if it had been downloaded, and runs until it has been announced.
    void LoadContent(std::string_view json = "{}") {
        m.contentManager->Install(ContentModel::Parse(json));
        Frames();
    }

    /// Adds built-in texts, as a flat JSON object, for the next start of the game.
    void WriteTexts(std::string_view json, const std::string& lang = "en") {
        WriteAsset("texts/" + lang + "/test.json", json);
    }

    ManagerReferences& m = Manager::m;
    std::shared_ptr<ScriptedDevice> device = std::make_shared<ScriptedDevice>();
};

}  // namespace vantel
