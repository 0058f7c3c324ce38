/*
 * Drives the debug console by touch: a tap with three fingers opens it, a simulated finger presses
 * its buttons and typed text fills its arguments. The commands go into the shared DebugCommands
 * service before the console opens, and the test then checks the rows built from them and the
 * values that come back. Without the debug flag the same gesture must find no console.
 */
#include "core/debug/DebugCommandView.h"
#include "core/debug/DebugManager.h"
#include "core/debug/ToggleCommands.h"
#include "tests/support/Finger.h"
#include "tests/support/PictureTest.h"
#include "tests/support/UiTest.h"

// The console is part of the core, but its templates are made of the kit.
namespace vantel {
namespace {

// Keeps the submitted values, so that a refused submit (still empty) can be told from one that
// went through. Its arguments cover a choice, a number and free text.
struct GiveCards : DebugCommand {
    std::string Name() const override { return "Give Cards"; }
    std::vector<CommandArgument> Arguments() const override {
        return {CommandArgument::Choice("animalId",
                                        [] {
                                            return std::vector<std::string>{"elk", "fox", "lynx", "bison"};
                                        }),
                CommandArgument::Int("amount"), CommandArgument::String("note")};
    }
    void Submit(const std::vector<DebugValue>& values) override { submitted = values; }

    std::vector<DebugValue> submitted;
};

class DebugConsole : public UiTest {
protected:
    explicit DebugConsole(bool debugBuild = true) : UiTest({.debugBuild = debugBuild}) {
        StartGame(R"(<Object><Camera clearFlags="SolidColor"/></Object>)");
    }

    void ThreeFingerTap() {
        // All three pointers go down before a frame runs, so they are held together, and the
        // frames in between let the game see the press before the release.
        for (const auto phase : {RawPointer::Phase::Down, RawPointer::Phase::Up}) {
            for (const int id : {0, 1, 2}) RawInput::Send(RawPointer{phase, id, Vec2(5)});
            Frames(3);
        }
    }

    static SceneObject& Named(std::string_view name) {
        return *Scenes::Find<DebugOverlay>()->Host().FindDescendant(name);
    }

    Finger finger{[this] { Frames(); }};
};

TEST_F(DebugConsole, BuildsARowForEachCommandAndSubmitsWhatWasEntered) {
    Display display({.width = 1280, .height = 720, .offscreen = true});
    const Ref<SceneObject> rock = SceneObject::Create("rock");
    DebugCommands& all = Services::Get<DebugCommands>();
    while (all.commands.size() < 3) all.commands.push_back(std::make_unique<ToggleObjectDebugCommand>(rock));
    const auto& give = static_cast<GiveCards&>(*all.commandsUsingContent.emplace_back(std::make_unique<GiveCards>()));

    ThreeFingerTap();
    EXPECT_EQ(Scenes::FindAll<DebugCommandView>().size(), 3U);
    finger.Tap(Named("submitButton"));
    EXPECT_FALSE(rock->IsActive());
    EXPECT_EQ(Named("commandName").GetComponent<Text>()->GetText(), "Show object rock");
    finger.Tap(Named("exitButton"));
    EXPECT_FALSE(m.debugManager->IsDebugMenuVisible());

    LoadContent();
    ThreeFingerTap();
    // Three rows as before, and one for the command in commandsUsingContent, which gets its row
    // once content is loaded.
    EXPECT_EQ(Scenes::FindAll<DebugCommandView>().size(), 4U);
    const SceneObject& submit = *Named("Give Cards").FindDescendant("submitButton");
    // The amount is still blank, so this submit logs an error and does not reach the command.
    ExpectError("whole number");
    finger.Tap(submit);
    EXPECT_TRUE(give.submitted.empty());

    finger.Tap(Named("amount"));
    RawInput::Send(RawText{"250"});
    Frames();
    finger.Tap(Named("animalId"));
    DrawPicture(display);
    // Index 1 of the choices is "fox", the value expected below.
    finger.Tap(Named("options").GetComponentsInChildren<Button>().at(1)->Host());
    finger.Tap(submit);
    EXPECT_EQ(give.submitted, (std::vector<DebugValue>{"fox", 250, ""}));
}

struct ReleaseBuild : DebugConsole {
    ReleaseBuild() : DebugConsole(false) {}
};

TEST_F(ReleaseBuild, HasNoConsole) {
    ThreeFingerTap();
    // The wider search would also find an overlay that exists but is inactive.
    EXPECT_FALSE(Scenes::Find<DebugOverlay>(Search::WithInactive));
}

}  // namespace
}  // namespace vantel
