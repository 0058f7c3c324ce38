#pragma once

#include <gmock/gmock.h>

#include "engine/system/Preferences.h"
#include "hunt/flows/AGameplayFlow.h"
#include "hunt/flows/HuntingManager.h"
#include "hunt/minigames/AMinigame.h"
#include "tools/drive/Inspector.h"
#include "tools/drive/Script.h"

namespace vantel {

/// The real game, for hunts that no script can bring about.
class HuntFixture : public testing::Test {
protected:
    explicit HuntFixture(Options options = {}) : game(std::move(options), 1) {}
    void TearDown() override { EXPECT_THAT(errors.Unexpected(), testing::IsEmpty()); }

    void Play(std::initializer_list<std::string_view> lines) {
        for (const std::string_view line : lines)
            ASSERT_NO_THROW(script.Execute(line)) << line << "\n" << drive::Inspector::Dump();
    }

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

    drive::ErrorWatch errors{false};
    drive::DrivenGame game;
    drive::Script script{game, errors};
};

}  // namespace vantel
