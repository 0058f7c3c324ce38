#pragma once

#include "tests/driven/DrivenTest.h"

namespace vantel {

/// The real game on its main screen, with everything unlocked and without tutorials.
class ScreenTest : public DrivenTest {
protected:
    void SetUp() override {
        Play({R"(content {"settings": {"enableTutorialBlends": false}})", "server advanced", "home"});
    }
};

}  // namespace vantel
