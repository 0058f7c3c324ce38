#include <cctype>
#include <set>

#include "tests/driven/DrivenTest.h"

namespace vantel {
namespace {

/// Every visible text with the name of its object. Digits are left out: a countdown may have moved meanwhile.
std::multiset<std::string> WhatTheScreenSays() {
    std::multiset<std::string> said;
    for (const Ref<SceneObject>& object : Inspector::FindText("")) {
        std::string text = object->Name() + ": " + object->GetComponent<Text>()->VisibleText();
        std::erase_if(text, [](unsigned char letter) { return std::isdigit(letter) != 0; });
        said.insert(std::move(text));
    }
    return said;
}

using LanguageTest = DrivenTest;

// The main window waits below the settings while the language changes, and must write every one of its texts again.
TEST_F(LanguageTest, AChangeLeavesTheScreenAsAStartInThatLanguageShowsIt) {
    Play({"server advanced", "home"});
    const std::multiset<std::string> english = WhatTheScreenSays();
    Play({"tap settingsButton", "wait SettingsWindow", "tap changeLanguageButton", "tap lang_de",
          "expect Sprache: Deutsch", "home"});
    const std::multiset<std::string> changed = WhatTheScreenSays();
    EXPECT_NE(changed, english);

    game.Relaunch();
    Play({"home"});
    EXPECT_EQ(changed, WhatTheScreenSays());
}

}  // namespace
}  // namespace vantel
