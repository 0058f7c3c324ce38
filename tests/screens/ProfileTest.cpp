/*
 * Checks the profile screens with names, replies and levels that strain them, and the older panels
 * that are set up on their own. Models and replies are handed directly to single panels where the
 * content matters, and whole windows are opened by script where the flow matters. Numbers that
 * depend on the account or on earlier requests are read first and compared by difference. The
 * experience bar is followed frame by frame, since its path counts as well as its end.
 */
#include "core/assets/AssetBundleImage.h"
#include "core/assets/SpriteManager.h"
#include "engine/assets/Templates.h"
#include "engine/audio/AudioSource.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Scene.h"
#include "meta/player/PlayerPublicInfoModel.h"
#include "screens/bars/ProfileProgressBar.h"
#include "screens/profile/PlayerInfo.h"
#include "screens/profile/PlayerProfileStatPanel.h"
#include "screens/profile/PlayerProfileWindow.h"
#include "screens/profile/older/OlderPanels.h"
#include "screens/settings/SettingsPanels.h"
#include "tests/online/OnlineTest.h"
#include "tests/screens/ScreenTest.h"
#include "tools/drive/Script.h"
#include "ui/windows/WindowManager.h"

namespace vantel {
namespace {

using ProfileTest = ScreenTest;

TEST_F(ProfileTest, NoNameCanBringItsOwnMarkup) {
    const auto block = Show<PlayerInfo>("Gui/Elements/PlayerInfo");
    // Each pair gives a name and the text that must be visible. Ordinary tags stay as typed. A
    // name wrapped as a whole in noparse loses just that wrapping, but a name that closes noparse
    // early, to get the rest read as markup, is shown in full.
    const std::pair<std::string, std::string> names[] = {
        {"<b>Bob</b>", "<b>Bob</b>"},
        {"<noparse>Ann</noparse>", "Ann"},
        {"<noparse></noparse><b>x</b>", "<noparse></noparse><b>x</b>"},
        {"a</noparse><size=200>b</size><noparse>", "a</noparse><size=200>b</size><noparse>"},
    };
    for (const auto& [name, shown] : names) {
        PlayerPublicInfo info;
        info.set_name(name);
        // The id does not fit into 32 bits. Its low half is 0x80000000, which as a signed number
        // is -2147483648, and that value has no positive counterpart in 32 bits. Picking an avatar
        // from it must still give one.
        info.set_player_id(0x1'8000'0000);
        block->SetInfo(std::make_shared<PlayerPublicInfoModel>(info));
        EXPECT_EQ(block->Host().FindDescendant("playerNameTMP")->GetComponent<Text>()->VisibleText(), shown);
    }
    EXPECT_TRUE(block->GetComponentInChildren<AssetBundleImage>()->Entry()) << "the lowest 32-bit id has an avatar too";
}

TEST_F(ProfileTest, AnOddReplyIsShownAsFarAsItGoes) {
    const auto panel = Show<PlayerProfileStatPanel>(PlayerProfileStatPanel::templatePath);
    // No animal is called dodo, so the best hunt is hidden and the first statistic appears as the
    // raw text. The second has no count to split off and is shown raw as well. Only the third is
    // complete and becomes a proper line, so one odd entry must not stop those after it.
    panel->PlayerProfileReply(Wire<GetPlayerProfileStatsReply>(R"(
        best_prey_info {animal_id: 'dodo'}
        player_stats [{player_stat_type: MOST_HUNTED_ANIMAL value: 'dodo:3'}, {player_stat_type: MOST_HUNTED_ANIMAL value: 'many'},
                      {player_stat_type: MOST_HUNTED_ANIMAL value: 'sus_scrofa:41'}])"));
    for (const char* line : {"expect dodo:3", "expect many", "expect Most hunted Wild", "expect-hidden bestHunt"})
        script.Execute(line);
}

TEST_F(ProfileTest, TheOwnProfileIsAskedForOnceAndAnotherKeepsItsName) {
    // The profile may have been asked for before the test began, so the count is taken first and
    // only the increase is checked. Opening the own profile twice adds one request.
    const int askedBefore = std::stoi(game.TellServer("received GetPlayerProfileStatsRequest"));
    PlayerProfileWindow::Open();
    script.Execute("tap closeButton");
    PlayerProfileWindow::Open();
    EXPECT_EQ(std::stoi(game.TellServer("received GetPlayerProfileStatsRequest")), askedBefore + 1);

    // Another player's profile is opened while the own one is still open. There must be one window
    // in the stack afterwards, not two.
    PlayerProfileWindow::Open(1);
    game.Frames(3);
    const auto name = Inspector::FindVisible("playerNameTMP").at(0)->GetComponent<Text>();
    const std::string otherName = name->VisibleText();
    // Thawing a window may refresh it. The name of the other player must not be replaced by the
    // player's own, and the button to change it must stay hidden.
    Manager::m.windowManager->GetCurrentWindow()->Unfreeze();
    EXPECT_EQ(name->VisibleText(), otherName);
    EXPECT_EQ(Manager::m.windowManager->GetWindowCountInStack<PlayerProfileWindow>(), 1);
    script.Execute("expect-hidden changeNameButton");
}

TEST_F(ProfileTest, TheSwitchesActAndALinkedAccountBringsItsPicture) {
    const auto soundsPlaying = [] {
        return std::ranges::count_if(Scenes::FindAll<AudioSource>(),
                                     [](const auto& source) { return source->IsPlaying(); });
    };
    // Something has to be heard at the start, or the silence after both switches would prove
    // nothing.
    EXPECT_GT(soundsPlaying(), 0);
    for (const char* line :
         {"tap settingsButton", "tap soundsToggle", "tap musicToggle", "tap facebookButton", "home", "seconds 5"})
        script.Execute(line);
    EXPECT_EQ(soundsPlaying(), 0);

    for (const char* line : {"tap profileButton", "tap closeButton"}) script.Execute(line);
    // The five seconds before gave the linked account's picture time to arrive. Any sprite other
    // than the default avatar counts, as the test does not know the picture itself.
    EXPECT_NE(Inspector::FindVisible("playerInfo/picture").at(0)->GetComponent<Image>()->GetSprite(),
              Manager::m.spriteManager->defaultAvatar);
}

TEST_F(ProfileTest, TheExperienceBarRunsFullForEachLevelGainedAndCopesWithTheLastLevel) {
    Play({"tap albumButton"});
    const auto fill = Visible<RectTransform>("profileProgressBar/fill");
    const auto level = [](int number, int current, int next) {
        PlayerLevelInfo info;
        info.set_level(number);
        info.set_current_level_xp(current);
        info.set_next_level_xp(next);
        Manager::m.playerManager->SetLevelInfo(info);
    };
    // The account's level is read from the model and raised by two, so the number of full runs
    // does not depend on the account.
    const int now = Manager::m.playerManager->Model()->PublicInfo()->level.Value();
    level(now + 2, 30, 120);
    int fullRuns = 0;
    float previous = fill->AnchorMax().x;
    // Four seconds are watched one frame at a time. A full run is a drop from above 0.99 to below
    // 0.1 between two frames, so longer steps could miss one. Two levels gained must give two such
    // drops, and the bar then rests at 30 of 120, or 0.25.
    for (int frame = 0; frame < 4 * Time::framesPerSecond; ++frame) {
        game.Frames(1);
        if (previous > 0.99f && fill->AnchorMax().x < 0.1f) ++fullRuns;
        previous = fill->AnchorMax().x;
    }
    EXPECT_EQ(fullRuns, 2);
    EXPECT_NEAR(previous, 0.25f, 0.001f);

    // A next level of 0 experience marks the last level, where a share cannot be worked out. With
    // 500 points the bar must be full and with none practically empty. The level number stays the
    // same, so no full run is started.
    for (const auto& [current, shown] : {std::pair{500, 1.f}, {0, 0.0001f}}) {
        level(now + 2, current, 0);
        game.Frames(2 * Time::framesPerSecond);
        EXPECT_NEAR(fill->AnchorMax().x, shown, 0.0001f) << "a last level with " << current << " experience";
    }
}

TEST_F(ProfileTest, TheOlderPanelsStillFillThemselves) {
    const auto progress = Show<PlayerProgressPanel>("Gui/PlayerProfile/Older/PlayerProgressPanel");
    progress->Setup();
    // The number of entries is held within bounds, 5 to 14, and not to one exact value.
    EXPECT_THAT(progress->Host().FindDescendant("items")->ChildCount(),
                testing::AllOf(testing::Ge(5), testing::Le(14)));
    Show<ProfilePanel>("Gui/PlayerProfile/Older/ProfilePanel")->Setup(true);
    for (const char* line : {"tap inboxButton", "expect-hidden newMessageMarker"}) script.Execute(line);
    // The panels are shown one after another and none is removed, so from here on the paths begin
    // with the panel's name to reach the right button.
    Show<AchievementPanel>("Gui/PlayerProfile/Older/AchievementPanel")->Setup();
    script.Execute("tap AchievementPanel/claimButton");
    Show<CollectionsPanel>("Gui/PlayerProfile/Older/CollectionsPanel")->Setup();
    for (const char* line : {"tap CollectionsPanel/leftButton", "expect 5. Vizivud"}) script.Execute(line);
    Show<SettingsPanel>("Gui/Windows/Settings/OlderSettingsPanel")->Setup();
    for (const char* line : {"tap OlderSettingsPanel/changeNameButton", "wait ChangeNameWindow 1"})
        script.Execute(line);
}

}  // namespace
}  // namespace vantel
