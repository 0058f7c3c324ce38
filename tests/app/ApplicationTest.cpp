/*
 * Checks that the program comes up complete, both at first and after a reload, and that a settings
 * file is laid over built-in values or refused with an exception.
 */
#include "app/SettingsFile.h"
#include "core/Game.h"
#include "net/session/SessionPorts.h"
#include "tests/support/LogWatch.h"
#include "tests/support/TempFolder.h"
#include "tools/drive/Player.h"

namespace vantel {
namespace {

using testing::HasSubstr;

TEST(Application, HasEveryManagerInItsFirstSceneAndAllLoginHandlersAlsoAfterARestart) {
    const LogWatch log;
    drive::DrivenGame game({}, 1);
    game.TellServer("consent");
    drive::Player player(game);
    // The second pass examines the game that the reload at the end of the first one made.
    for (int run = 0; run < 2; ++run) {
        player.GoHome();
        int managers = 0;
        ForEachField<ManagerReferences>([&](std::string_view name, auto member) {
            EXPECT_TRUE(Manager::m.*member) << name;
            ++managers;
        });
        // These counts are exact, so adding a manager reference or a login handler means raising
        // the number here.
        EXPECT_EQ(managers, 34);
        EXPECT_EQ(Game::Instance()->Host().ChildCount(), 0) << "a manager that the scene lacks is made below the game";
        EXPECT_EQ(Services::Get<LoginHandlers>().inOrder.size(), 21U);

        // Gives the reload something to reset; at the usual scale of 1 the check below would prove
        // nothing.
        Time::SetScale(0.1f);
        Game::ReloadGame();
        game.Frames();
        EXPECT_EQ(Time::Scale(), 1);
    }
}

TEST(SettingsFiles, LieOverTheBuiltInTable) {
    const TempFolder folder;
    SettingsFile settings = SettingsFile::Load(folder.Write("settings.json", R"({
        "servers": {"production": {"host": "game.example", "pins": ["ab"]}, "mine": {"port": 9}},
        "services": {"pushAppId": "push"},
        "minigame": "shake"})"));
    EXPECT_EQ(settings.servers.Find("production")->host, "game.example");
    // The file does not mention encryption, so this value must come from the built-in entry: an
    // entry is merged field by field, not replaced.
    EXPECT_TRUE(settings.servers.Find("production")->encrypted);
    EXPECT_EQ(settings.servers.Find("mine")->port, 9);
    EXPECT_EQ(settings.services.pushAppId, "push");
    EXPECT_EQ(settings.minigame, "shake");
}

TEST(SettingsFiles, AreRefusedRatherThanHalfUnderstood) {
    const TempFolder folder;
    // Each text is paired with a part of the message it must cause. "server" and "pin" are near
    // misses of real names, and 70000 lies above 65535, the highest port.
    const std::pair<std::string_view, std::string_view> faults[] = {
        {"{", "parse error"},
        {R"({"server": {}})", "no section \"server\""},
        {R"({"servers": {"production": {"pin": []}}})", "no setting \"pin\""},
        {R"({"servers": {"production": {"port": 70000}}})", "70000"},
    };
    for (const auto& [text, complaint] : faults) {
        const auto file = folder.Write("settings.json", text);
        EXPECT_THAT([&] { SettingsFile::Load(file); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr(complaint)));
    }
}

}  // namespace
}  // namespace vantel
