#pragma once

#include <gmock/gmock.h>

#include "tools/drive/Inspector.h"
#include "tools/drive/Script.h"
#include "ui/windows/WindowManager.h"

namespace vantel {

/// The real game on its main screen, with everything unlocked and without tutorials.
class ScreenTest : public testing::Test {
protected:
    void SetUp() override {
        Play({R"(content {"settings": {"enableTutorialBlends": false}})", "server advanced", "home"});
    }
    void TearDown() override { EXPECT_THAT(errors.Unexpected(), testing::IsEmpty()); }

    void Play(std::initializer_list<std::string> commands) {
        for (const std::string& command : commands) script.Execute(command);
    }

    static WindowManager& Windows() { return *Manager::m.windowManager; }

    drive::ErrorWatch errors{false};
    drive::DrivenGame game{{}, 1};
    drive::Script script{game, errors};
};

}  // namespace vantel
