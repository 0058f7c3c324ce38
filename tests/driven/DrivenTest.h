#pragma once

#include <gmock/gmock.h>

#include "engine/assets/Templates.h"
#include "engine/canvas/Text.h"
#include "tools/drive/Inspector.h"
#include "tools/drive/Script.h"
#include "ui/windows/WindowManager.h"

namespace vantel {

using drive::Inspector;

/// The real game under the driver, for the states that no script can bring about and those that none can see.
class DrivenTest : public testing::Test {
protected:
    explicit DrivenTest(Options options = {}) : game(std::move(options), 1) {}
    void TearDown() override { EXPECT_THAT(errors.Unexpected(), testing::IsEmpty()); }

    /// Runs lines of a script, up to the first that fails.
    void Play(std::initializer_list<std::string_view> lines) {
        for (const std::string_view line : lines)
            ASSERT_NO_THROW(script.Execute(line)) << line << "\n" << Inspector::Dump();
    }

    static WindowManager& Windows() { return *Manager::m.windowManager; }
    static Ref<SceneObject> TopWindow() { return &Windows().GetCurrentWindow()->Host(); }

    /// Puts a copy of the template into the top window.
    template <class T>
    static Ref<T> Show(std::string_view templateName) {
        return Templates::Instantiate(templateName, TopWindow())->GetComponent<T>();
    }

    /// Of the first visible object with that path.
    template <class T>
    static Ref<T> Visible(std::string_view path) {
        return Inspector::FindVisible(path).at(0)->GetComponent<T>();
    }

    /// What the visible objects with that path say, once the screen has been redrawn.
    std::vector<std::string> Texts(std::string_view path) {
        game.Frames(3);
        std::vector<std::string> texts;
        for (const auto& object : Inspector::FindVisible(path))
            texts.push_back(object->GetComponent<Text>()->VisibleText());
        return texts;
    }

    drive::ErrorWatch errors{false};
    drive::DrivenGame game;
    drive::Script script{game, errors};
};

}  // namespace vantel
