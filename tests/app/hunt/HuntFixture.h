#pragma once

#include "engine/system/Preferences.h"
#include "hunt/flows/AGameplayFlow.h"
#include "hunt/flows/HuntingManager.h"
#include "hunt/minigames/AMinigame.h"
#include "tests/driven/DrivenTest.h"

namespace vantel {

/// The real game, for hunts that no script can bring about.
class HuntFixture : public DrivenTest {
protected:
    explicit HuntFixture(Options options = {}) : DrivenTest(std::move(options)) {}

    /// Goes to the main window, past the tutorial.
    void LogIn(const std::string& minigame) {
        Play({"server advanced", "server minigame " + minigame});
        if (game.GetOptions().debug) Play({"tap connect"});
        Play({"home"});
        Preferences::SetInt(AMinigame::matchNumberKey, 10);
    }

    void StartHunt() {
        Play({"tap huntButton"});
        AwaitMinigame();
    }

    void AwaitMinigame() {
        ASSERT_TRUE(game.RunUntil([] { return Hunting().Minigame()->IsEnabled(); }, 10));
    }

    static HuntingManager& Hunting() { return *Manager::m.huntingManager; }
};

}  // namespace vantel
