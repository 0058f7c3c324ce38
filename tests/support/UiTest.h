#pragma once

#include "tests/support/GameTest.h"
#include "ui/UiComponents.h"
#include "ui/windows/WindowManager.h"

namespace vantel {

/// A game that also has the window stack and the pop-up queue.
class UiTest : public GameTest {
protected:
    explicit UiTest(EngineConfig config = {.debugBuild = true}) : GameTest(std::move(config)) {
        RegisterUiComponents();
    }

    void StartGame(std::string_view moreObjects = {}) {
        GameTest::StartGame(R"(<Object name="Interface" use="Managers/Interface"/>)" + std::string(moreObjects));
    }
};

}  // namespace vantel
